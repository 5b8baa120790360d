#include "scl/text/ControlText.h"

#include "config/common/CommonHelpers.h"
#include "config/common/QtText.h"

#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QStringList>

#include <algorithm>
#include <climits>

namespace Vivor::scl {

namespace {

constexpr int kSingleLineFlags = Qt::AlignLeft | Qt::TextExpandTabs;
constexpr int kMultiLineFlags = Qt::AlignLeft | Qt::TextExpandTabs | Qt::TextWordWrap;
// Controls sized from a measured text leave a quarter of its width as room.
constexpr double kWidthAllowance = 1.25;

} // namespace

CPoint CControlText::textOffset() const
{
    const CTextEdges paddings = textPaddings();
    return CPoint(paddings.left, paddings.top);
}

CPoint CControlText::textEndPaddings() const
{
    const CTextEdges paddings = textPaddings();
    return CPoint(paddings.right, paddings.bottom);
}

CSize CControlText::textSize(const qal::base::CStringUtf8& text, int maxWidth, const CFont* font) const
{
    int lines = 0;
    return textSize(text, maxWidth, lines, font);
}

CSize CControlText::textSize(const qal::base::CStringUtf8& text, int maxWidth, int& lines, const CFont* font) const
{
    lines = 0;
    if (text.empty())
        return CSize(0, 0);
    const int widthLimit = maxWidth == 0 ? INT_MAX : maxWidth;
    if (font == nullptr)
        font = isHot() ? &hotFont() : isDown() ? &downFont() : &this->font();
    const QFontMetrics metrics(*font->qFont());

    QString measured = toQString(text);
    int flags = kSingleLineFlags;
    if (measured.contains(QLatin1Char('\n'))) {
        flags = kMultiLineFlags;
        if (measured.endsWith(QLatin1Char('\n')))
            measured.chop(1);
        if (measured.isEmpty())
            return CSize(0, 0);
    }

    const int unitLineHeight =
        std::max(1, metrics.boundingRect(QRect(0, 0, INT_MAX, INT_MAX), flags, QStringLiteral("W")).height());
    CSize size;
    for (const QString& part : measured.split(QLatin1Char('\n'))) {
        const QRect bounds = metrics.boundingRect(QRect(0, 0, widthLimit, INT_MAX), flags, part);
        const int width = std::min(common::roundToInt(bounds.width() * kWidthAllowance), widthLimit);
        size.width = std::max(size.width, width);
        size.height += bounds.height();
        lines += common::roundToInt(static_cast<double>(bounds.height()) / unitLineHeight);
    }
    return size;
}

qal::base::CStringUtf8 CControlText::displayText(const qal::base::CStringUtf8& text) const
{
    if (!isUpperCase())
        return text;
    return fromQString(toQString(text).toUpper());
}

qal::base::CStringUtf8 CControlText::text() const
{
    qal::base::CStringUtf8 current;
    getText(current);
    return current;
}

void CControlText::setTextPaddings(int left, int top, int right, int bottom)
{
    setTextPaddings(CTextEdges{left, top, right, bottom});
}

void CControlText::setTextArea(int left, int top, int right, int bottom)
{
    setTextArea(CTextEdges{left, top, right, bottom});
}

} // namespace Vivor::scl
