#include "scl/widgets/WidgetBackEnd.h"

#include "scl/control/ControlFactory.h"

namespace Vivor::scl {

void registerWidgetBackEnd()
{
    // One line per control interface: CControlFactory<IXxx, ...>::setMaker(wsWidgets, ...).
}

} // namespace Vivor::scl
