#pragma once

// The widgets back end's link: a rich-text QtCustomLabel whose link clicks
// go to the form first and otherwise to the browser, coloured by the normal
// font, or the hover font while the mouse is over it.

#include "scl/hyperlink/HyperLinkImpl.h"
#include "scl/widgets/WidgetStatic.h"

#include <cstdint>

namespace Vivor::scl {

class CWidgetHyperLink : public CHyperLinkImpl<CWidgetStatic>
{
public:
    explicit CWidgetHyperLink(IHyperLinkEvents* eventProcessor);
    ~CWidgetHyperLink() override;

    // Builds the link label in place of any earlier one, then the link.
    void create(IWindow* parent, const CPosition& position, const qal::base::CStringUtf8& text,
                const qal::base::CStringUtf8& url, const CFont& font, const CFont& hoverFont, std::uint32_t style,
                int dlgCtrlID) override;
    using IHyperLink::create;

    // A bare declaration list: transparent background, the text colour and,
    // for a font without underline, no text decoration.
    QString textColorStyleSheet() const override;
};

} // namespace Vivor::scl
