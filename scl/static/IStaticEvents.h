#pragma once

// What a form hears of its labels: the user's clicks and link activations,
// and a help hint's tool tip before it shows. Setting a label's text or
// image reports nothing.

#include "base/strings/StringUtf8.h"
#include "scl/geometry/Point.h"

namespace Vivor::scl {

class IStatic;

class IStaticEvents
{
public:
    virtual void labelClicked(IStatic* /*label*/) {}
    // True when the form took care of the link; the label then leaves it.
    virtual bool labelLinkActivated(IStatic* /*label*/, const qal::base::CStringUtf8& /*link*/) { return false; }
    // A help-hint label is about to show its tool tip at the global point:
    // the form may change the text; true shows it, false hides the tip.
    virtual bool labelLinkClicked(IStatic* /*label*/, const CPoint& /*globalPos*/, qal::base::CStringUtf8& toolTip)
    {
        return !toolTip.empty();
    }

protected:
    ~IStaticEvents() = default;
};

} // namespace Vivor::scl
