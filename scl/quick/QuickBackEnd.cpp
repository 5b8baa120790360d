#include "scl/quick/QuickBackEnd.h"

#include "scl/control/ControlFactory.h"
#include "scl/quick/edit/QuickEdit.h"
#include "scl/quick/richedit/QuickRichEdit.h"

namespace Vivor::scl {

void registerQuickBackEnd()
{
    // One line per control interface: CControlFactory<IXxx, ...>::setMaker(wsQuick, ...).
    CControlFactory<IEdit, IEditEvents*, bool, bool>::setMaker(
        wsQuick, [](IEditEvents* events, bool password, bool second) -> IEdit* {
            return new CQuickEdit(events, password, second);
        });
    IRichEdit::Factory::setMaker(wsQuick, [](IRichEditEvents* events) -> IRichEdit* { return new CQuickRichEdit(events); });
}

} // namespace Vivor::scl
