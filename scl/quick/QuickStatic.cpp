#include "scl/quick/QuickStatic.h"

#include "config/common/QtText.h"
#include "scl/quick/QtQuickLabel.h"
#include "scl/text/LabelText.h"

#include <QSignalBlocker>

#include <memory>

using qal::base::CStringUtf8;

namespace Vivor::scl {

namespace {

// Qt's text flag that shows mnemonics when a text is elided.
constexpr int kElideFlags = 0x800;
// Text.RichText of the item's "textFormat".
constexpr int kRichTextFormat = 1;

} // namespace

CQuickStatic::CQuickStatic(CImageFont* imageFont) : CStaticImpl(imageFont) {}

CQuickStatic::~CQuickStatic() = default;

bool CQuickStatic::buildItem(IWindow* parent, std::uint32_t style, int dlgCtrlID)
{
    return createQuickItem(std::make_unique<QtQuickLabel>(this), parent, style, dlgCtrlID);
}

void CQuickStatic::createStatic(IWindow* parent, const CPosition& position, const CStringUtf8& text,
                                const CFont& font, std::uint32_t style, int dlgCtrlID)
{
    if (!buildItem(parent, style, dlgCtrlID))
        return;
    setContent(parent, position, text, font);
    applyTextStyle();
    applyText(storedText());
}

bool CQuickStatic::isHelpHint() const
{
    const QQuickItem* label = item();
    return label != nullptr && label->property("isHelpHint").toBool();
}

void CQuickStatic::setHelpHint(bool helpHint)
{
    if (QQuickItem* label = item())
        label->setProperty("isHelpHint", helpHint);
}

bool CQuickStatic::isRichText() const
{
    const QQuickItem* label = item();
    if (label != nullptr) {
        const QVariant format = label->property("textFormat");
        if (format.isValid() && format.toInt() == kRichTextFormat)
            return true;
    }
    return IStatic::isRichText();
}

bool CQuickStatic::isWordWrap() const
{
    const QQuickItem* label = item();
    if (label == nullptr)
        return false;
    const QVariant mode = label->property("wrapMode");
    return mode.isValid() && mode.toInt() != 0;
}

void CQuickStatic::setWordWrap(bool wordWrap)
{
    if (QQuickItem* label = item())
        label->setProperty("wrapMode", wordWrap ? 1 : 0);
}

void CQuickStatic::detach()
{
    if (isWindow()) {
        if (auto* wrapper = quickControl<QtQuickLabel>())
            wrapper->forgetItem();
    }
    releaseQuickControl();
    CStaticImpl::detach();
}

QString CQuickStatic::shownText() const
{
    if (m_imageFont != nullptr)
        return QString();
    CStringUtf8 text = storedText();
    const QQuickItem* label = item();
    if (label != nullptr && !isWordWrap() && !isRichText() && !isElideDisabled())
        text = elideText(text, font(), static_cast<int>(label->width()), kElideFlags);
    return toQString(text);
}

void CQuickStatic::applyText(const CStringUtf8& /*text*/)
{
    QQuickItem* label = item();
    if (label == nullptr)
        return;
    // The label shows the stored text; a text drawn by an image font is in
    // the image. Putting a text in sets the wrap mode by its line feeds: word
    // wrap switched on for the label stays on.
    const bool wordWrap = isWordWrap();
    const QSignalBlocker blocker(label);
    QtQuickControl::setItemText(label, fromQString(shownText()), nullptr);
    if (wordWrap && !isWordWrap())
        setWordWrap(true);
}

void CQuickStatic::applyTextStyle()
{
    CStaticImpl::applyTextStyle();
    QQuickItem* label = item();
    if (label == nullptr)
        return;
    const CTextEdges paddings = textPaddings();
    label->setProperty("leftPadding", paddings.left);
    label->setProperty("topPadding", paddings.top);
    label->setProperty("rightPadding", paddings.right);
    label->setProperty("bottomPadding", paddings.bottom);
    label->setProperty("horizontalAlignment", static_cast<int>(toQtHorizontalAlignment(m_designPosition.hAlign)));
    label->setProperty("verticalAlignment", static_cast<int>(toQtVerticalAlignment(m_designPosition.vAlign)));
    label->setProperty("capitalize", isUpperCase());
}

void CQuickStatic::moveWindow(const CPosition& position)
{
    CStaticImpl::moveWindow(position);
    if (isWindow())
        applyText(storedText());
}

} // namespace Vivor::scl
