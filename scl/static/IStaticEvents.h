#pragma once

// What a form hears of its labels: the user's clicks and link activations.
// Setting a label's text or image reports nothing.

#include "base/strings/StringUtf8.h"

namespace Vivor::scl {

class IStatic;

class IStaticEvents
{
public:
    virtual void labelClicked(IStatic* /*label*/) {}
    // True when the form took care of the link; the label then leaves it.
    virtual bool labelLinkActivated(IStatic* /*label*/, const qal::base::CStringUtf8& /*link*/) { return false; }
    // True to let the label follow the link.
    virtual bool labelLinkClicked(IStatic* /*label*/, int /*reserved*/, const qal::base::CStringUtf8& link)
    {
        return !link.empty();
    }

protected:
    ~IStaticEvents() = default;
};

} // namespace Vivor::scl
