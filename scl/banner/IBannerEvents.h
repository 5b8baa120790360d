#pragma once

// What a banner's owner hears from the page it shows: a request to close the
// window, a page command the banner does not serve itself, and a request for
// a context menu.

#include "base/strings/StringUtf8.h"
#include "scl/geometry/Point.h"

namespace Vivor::scl {

class IBanner;

class IBannerEvents
{
public:
    virtual ~IBannerEvents() = default;

    // The page asked to close its window and no pop-up page is open.
    virtual void webViewCloseRequested(IBanner* /*banner*/) {}
    // A command the banner does not serve; true when handled. The banner is
    // null for a command from a text link. While this runs,
    // IBanner::isCommandSourceTrusted tells whether the page that sent it is
    // one of the client's own or configured pages.
    virtual bool webViewCustomCommandIssued(IBanner* /*banner*/, const qal::base::CStringUtf8& /*command*/)
    {
        return false;
    }
    // The page asked for a context menu at a point of the page.
    virtual void webViewContextMenuRequested(IBanner* /*banner*/, const CPoint& /*point*/) {}
};

} // namespace Vivor::scl
