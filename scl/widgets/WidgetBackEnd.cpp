#include "scl/widgets/WidgetBackEnd.h"

#include "scl/control/ControlFactory.h"
#include "scl/widgets/WidgetButton.h"
#include "scl/widgets/WidgetCheckBox.h"

namespace Vivor::scl {

void registerWidgetBackEnd()
{
    // One line per control interface: CControlFactory<IXxx, ...>::setMaker(wsWidgets, ...).
    IButton::Factory::setMaker(wsWidgets, [](IButtonEvents* events, bool clickOnPress, bool adjustWidth) -> IButton* {
        return new CWidgetButton(events, clickOnPress, adjustWidth);
    });
    ICheckBox::Factory::setMaker(wsWidgets,
                                 [](ICheckBoxEvents* events) -> ICheckBox* { return new CWidgetCheckBox(events); });
}

} // namespace Vivor::scl
