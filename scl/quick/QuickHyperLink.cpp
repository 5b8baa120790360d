#include "scl/quick/QuickHyperLink.h"

#include "scl/widgets/StyleSheetColor.h"

namespace Vivor::scl {

namespace {

// Style bit a link label is created with.
constexpr std::uint32_t kLinkStyle = 0x4;
// Text.RichText of the item's "textFormat".
constexpr int kRichTextFormat = 1;

} // namespace

CQuickHyperLink::CQuickHyperLink(IHyperLinkEvents* eventProcessor) : CHyperLinkImpl(eventProcessor) {}

CQuickHyperLink::~CQuickHyperLink() = default;

void CQuickHyperLink::create(IWindow* parent, const CPosition& position, const qal::base::CStringUtf8& text,
                             const qal::base::CStringUtf8& url, const CFont& font, const CFont& hoverFont,
                             std::uint32_t style, int dlgCtrlID)
{
    if (!buildItem(parent, style | kLinkStyle, dlgCtrlID))
        return;
    item()->setProperty("textFormat", kRichTextFormat);
    IHyperLink::create(parent, position, text, url, font, hoverFont);
    applyTextStyle();
    applyText(storedText());
}

QString CQuickHyperLink::styleSheet() const
{
    if (!isWindow())
        return QString();
    const bool hot = (const_cast<CQuickHyperLink*>(this)->controlState() & stHot) != 0;
    const CFont& shownFont = hot ? downFont() : font();
    QString sheet = QStringLiteral("color: %1;").arg(colorStyleText(shownFont.color()));
    if (!shownFont.isUnderline())
        sheet += QStringLiteral("text-decoration: none;");
    return sheet;
}

} // namespace Vivor::scl
