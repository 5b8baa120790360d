#pragma once

// The Qt Quick back end's link: a rich-text quick label holding one anchor,
// coloured by the normal font, or the hover font while the pointer is over
// it; a click goes to the form first and otherwise to the browser.

#include "scl/hyperlink/HyperLinkImpl.h"
#include "scl/quick/QuickStatic.h"

#include <cstdint>

namespace Vivor::scl {

class CQuickHyperLink : public CHyperLinkImpl<CQuickStatic>
{
public:
    explicit CQuickHyperLink(IHyperLinkEvents* eventProcessor);
    ~CQuickHyperLink() override;

    // Builds the link label in place of any earlier one, then the link.
    void create(IWindow* parent, const CPosition& position, const qal::base::CStringUtf8& text,
                const qal::base::CStringUtf8& url, const CFont& font, const CFont& hoverFont, std::uint32_t style,
                int dlgCtrlID) override;
    using CHyperLinkImpl::create;
    // A link is built only as a link.
    void createStatic(IWindow* /*parent*/, const CPosition& /*position*/, const qal::base::CStringUtf8& /*text*/,
                      const CFont& /*font*/, std::uint32_t /*style*/, int /*dlgCtrlID*/) override
    {
    }

    // The anchor's style: "color: <font colour>;" and, for a font without
    // underline, "text-decoration: none;".
    QString styleSheet() const override;
};

} // namespace Vivor::scl
