#pragma once

// What a form hears of its links, beside the label's events.

#include "scl/static/IStaticEvents.h"

namespace Vivor::scl {

class IHyperLink;

class IHyperLinkEvents : public IStaticEvents
{
public:
    // True when the form took care of the click; otherwise the link opens in
    // the browser.
    virtual bool hyperLinkClicked(IHyperLink* /*link*/) { return false; }

protected:
    ~IHyperLinkEvents() = default;
};

} // namespace Vivor::scl
