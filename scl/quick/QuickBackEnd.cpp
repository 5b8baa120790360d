#include "scl/quick/QuickBackEnd.h"

#include "scl/control/ControlFactory.h"
#include "scl/quick/QuickProgressBar.h"
#include "scl/quick/QuickTrackBar.h"

namespace Vivor::scl {

void registerQuickBackEnd()
{
    // One line per control interface: CControlFactory<IXxx, ...>::setMaker(wsQuick, ...).
    ITrackBar::Factory::setMaker(wsQuick,
                                 [](ITrackBarEvents* events) -> ITrackBar* { return new CQuickTrackBar(events); });
    IProgressBar::Factory::setMaker(wsQuick, [](int orientation) -> IProgressBar* {
        return new CQuickProgressBar(orientation);
    });
}

} // namespace Vivor::scl
