#include "scl/widgets/WidgetHyperLink.h"

#include "scl/widgets/QtCustomLabel.h"
#include "scl/widgets/StyleSheetColor.h"

namespace Vivor::scl {

namespace {

// Style bit a link label is created with.
constexpr std::uint32_t linkStyle = 0x4;

} // namespace

CWidgetHyperLink::CWidgetHyperLink(IHyperLinkEvents* eventProcessor) : CHyperLinkImpl(eventProcessor) {}

CWidgetHyperLink::~CWidgetHyperLink() = default;

void CWidgetHyperLink::create(IWindow* parent, const CPosition& position, const qal::base::CStringUtf8& text,
                              const qal::base::CStringUtf8& url, const CFont& font, const CFont& hoverFont,
                              std::uint32_t style, int dlgCtrlID)
{
    SavedParams saved = destroyAndSaveParams(style | linkStyle);
    createLabel(parent, dlgCtrlID, saved);
    QtCustomLabel* shown = label();
    if (shown == nullptr)
        return;
    shown->setAlignment(toQtAlignment(position.hAlign, position.vAlign));
    shown->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    shown->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    shown->setTextFormat(Qt::RichText);
    shown->setOpenExternalLinks(false);
    IHyperLink::create(parent, position, text, url, font, hoverFont);
}

QString CWidgetHyperLink::textColorStyleSheet() const
{
    if (!isWindow())
        return QString();
    auto* self = const_cast<CWidgetHyperLink*>(this);
    const bool hot = (self->controlState() & stHot) != 0;
    const CFont& shownFont = hot ? downFont() : font();
    QString sheet = QStringLiteral("background-color: transparent;color: %1;").arg(colorStyleText(shownFont.color()));
    if (!shownFont.isUnderline())
        sheet += QStringLiteral("text-decoration: none;");
    return sheet;
}

} // namespace Vivor::scl
