#include "scl/hyperlink/IInfoTip.h"

#include "scl/control/ControlFactory.h"
#include "scl/window/IWindow.h"

namespace Vivor::scl {

IInfoTip* IInfoTip::createInstance(int subsystem)
{
    return CControlFactory<IInfoTip>::create(subsystem);
}

CSize IInfoTip::tipSize() const
{
    const IWindow* window = WIN(this);
    return window->textSize(window->text(), 0);
}

} // namespace Vivor::scl
