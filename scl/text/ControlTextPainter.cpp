#include "scl/text/ControlTextPainter.h"

#include "config/common/QtText.h"
#include "scl/control/IControl.h"
#include "scl/text/LabelText.h"

#include <QAbstractTextDocumentLayout>
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>

namespace Vivor::scl {

namespace {

// The top of a block of that height in the rectangle.
int blockTop(const QRect& rect, int height, int verticalAlignment)
{
    if (verticalAlignment == vaTop)
        return rect.top();
    if (verticalAlignment == vaBottom)
        return rect.top() + rect.height() - height;
    return rect.top() + (rect.height() - height) / 2;
}

void paintRichText(QPainter& painter, const QString& text, const QRect& rect, const CFont& font,
                   int horizontalAlignment, int verticalAlignment)
{
    QTextDocument document;
    document.setDefaultFont(*font.qFont());
    document.setDocumentMargin(0);
    QTextOption option(toQtHorizontalAlignment(horizontalAlignment));
    option.setWrapMode(QTextOption::WordWrap);
    document.setDefaultTextOption(option);
    QString html = text;
    html.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    document.setHtml(html);
    document.setTextWidth(rect.width());

    const int height = static_cast<int>(document.size().height() + 0.5);
    const int top = blockTop(rect, height, verticalAlignment);
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.translate(rect.left(), top);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, colorFromValue(font.color()));
    context.clip = QRectF(0, rect.top() - top, rect.width(), rect.height());
    document.documentLayout()->draw(&painter, context);
}

} // namespace

QColor colorFromValue(std::uint32_t color)
{
    return QColor(static_cast<int>(color & 0xFFu), static_cast<int>((color >> 8) & 0xFFu),
                  static_cast<int>((color >> 16) & 0xFFu), static_cast<int>((color >> 24) & 0xFFu));
}

void paintControlText(QPainter& painter, const qal::base::CStringUtf8& text, const QRect& rect, const CFont& font,
                      int horizontalAlignment, int verticalAlignment, const CControlText& measurer,
                      TextMeasure measure)
{
    if (text.empty() || rect.isEmpty())
        return;
    painter.save();
    painter.setFont(*font.qFont());
    painter.setPen(colorFromValue(font.color()));
    const QString shown = toQString(text);
    if (isRichText(shown)) {
        paintRichText(painter, shown, rect, font, horizontalAlignment, verticalAlignment);
    } else {
        // The block the owner measured for this width, placed by the
        // vertical alignment; the lines inside it by the horizontal one.
        const CSize block = (measurer.*measure)(text, rect.width(), &font);
        const int height = std::min(block.height, rect.height());
        const QRect area(rect.left(), blockTop(rect, height, verticalAlignment), rect.width(), height);
        painter.setClipRect(rect, Qt::IntersectClip);
        painter.drawText(area, int(toQtHorizontalAlignment(horizontalAlignment)) | Qt::AlignTop | Qt::TextWordWrap
                                   | Qt::TextExpandTabs,
                         shown);
    }
    painter.restore();
}

} // namespace Vivor::scl
