#include "scl/widgets/WidgetBackEnd.h"

#include "scl/control/ControlFactory.h"
#include "scl/widgets/menus/WidgetMenu.h"

namespace Vivor::scl {

void registerWidgetBackEnd()
{
    // One line per control interface: CControlFactory<IXxx, ...>::setMaker(wsWidgets, ...).
    registerWidgetMenus();
}

} // namespace Vivor::scl
