#pragma once

// A clickable link label: a text and an address shown as one HTML anchor in
// the label's colour style, a hover font, and a click that goes to the form
// first and otherwise to the browser. CHyperLinkImpl binds it to a back end's
// static label.

#include "base/strings/StringUtf8.h"
#include "scl/fonts/Font.h"
#include "scl/geometry/Position.h"
#include "scl/hyperlink/IHyperLinkEvents.h"

#include <cstdint>

class QUrl;

namespace Vivor::scl {

class IWindow;

class IHyperLink
{
public:
    // wsWidgets or wsQuick gives a new link of that back end, owned by the
    // caller; any other value, or a back end not in the program, none. A
    // null listener stops the program.
    static IHyperLink* createInstance(int subsystem, IHyperLinkEvents* listener);

    virtual ~IHyperLink() = default;

    // The address of the label's first link; empty when it has none.
    virtual qal::base::CStringUtf8 url() const = 0;
    // Keeps the link text.
    virtual void setUrl(const qal::base::CStringUtf8& url) = 0;
    // The back ends build the label first, then call this: fonts, the link
    // (when there is a text or an address) and the position, on a live label.
    virtual void create(IWindow* parent, const CPosition& position, const qal::base::CStringUtf8& text,
                        const qal::base::CStringUtf8& url, const CFont& font, const CFont& hoverFont);
    // Builds the back end's link label under the parent with the style and
    // the control id, in place of any earlier one, then runs the shared
    // part above.
    virtual void create(IWindow* parent, const CPosition& position, const qal::base::CStringUtf8& text,
                        const qal::base::CStringUtf8& url, const CFont& font, const CFont& hoverFont,
                        std::uint32_t style, int dlgCtrlID) = 0;
    virtual void setLinkText(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& url) = 0;
    // The back ends call it when the user activates the link.
    virtual void linkClicked() = 0;

    // The back ends call it when the cursor enters or leaves the label: the
    // hover font while hot, the normal one otherwise, and the link built
    // again in the new state's colours.
    void updateHoverState();

    // Only web addresses and mail links leave for the browser; anything else
    // could start a local program.
    static void openInBrowser(const QUrl& url);

protected:
    static void checkListener(const IHyperLinkEvents* eventProcessor);
};

} // namespace Vivor::scl
