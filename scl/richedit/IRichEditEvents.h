#pragma once

// What a form hears from a rich text control: link clicks, text changes and
// context-menu requests.

#include "base/strings/StringUtf8.h"
#include "scl/geometry/Point.h"

namespace Vivor::scl {

class IRichEdit;

class IRichEditEvents
{
public:
    // True when the form took care of the link; otherwise it goes to the
    // browser.
    virtual bool richEditLinkClicked(IRichEdit* /*richEdit*/, const qal::base::CStringUtf8& /*url*/) { return false; }
    virtual void richEditTextChanged(IRichEdit* /*richEdit*/) {}
    virtual void richEditContextMenuRequested(IRichEdit* /*richEdit*/, const CPoint& /*globalPos*/,
                                              const CPoint& /*localPos*/)
    {
    }

protected:
    ~IRichEditEvents() = default;
};

} // namespace Vivor::scl
