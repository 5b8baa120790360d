#include "scl/quick/QuickBackEnd.h"

#include "scl/control/ControlFactory.h"
#include "scl/quick/QuickProgressBar.h"
#include "scl/quick/QuickTrackBar.h"
#include "scl/quick/edit/QuickEdit.h"
#include "scl/quick/richedit/QuickRichEdit.h"

namespace Vivor::scl {

void registerQuickBackEnd()
{
    // One line per control interface: CControlFactory<IXxx, ...>::setMaker(wsQuick, ...).
    ITrackBar::Factory::setMaker(wsQuick, [](ITrackBarEvents* events) -> ITrackBar* { return new CQuickTrackBar(events); });
    IProgressBar::Factory::setMaker(wsQuick, [](int orientation) -> IProgressBar* {
        return new CQuickProgressBar(orientation);
    });
    CControlFactory<IEdit, IEditEvents*, bool, bool>::setMaker(
        wsQuick, [](IEditEvents* events, bool password, bool second) -> IEdit* {
            return new CQuickEdit(events, password, second);
        });
    IRichEdit::Factory::setMaker(wsQuick, [](IRichEditEvents* events) -> IRichEdit* { return new CQuickRichEdit(events); });
}

} // namespace Vivor::scl
