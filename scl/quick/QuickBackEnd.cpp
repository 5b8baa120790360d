#include "scl/quick/QuickBackEnd.h"

#include "scl/control/ControlFactory.h"

namespace Vivor::scl {

void registerQuickBackEnd()
{
    // One line per control interface: CControlFactory<IXxx, ...>::setMaker(wsQuick, ...).
}

} // namespace Vivor::scl
