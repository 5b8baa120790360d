#include "scl/widgets/SkinnedText.h"

#include "config/common/QtText.h"
#include "scl/control/IControl.h"
#include "scl/text/LabelText.h"

#include <QAbstractTextDocumentLayout>
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtWidgets/qtwidgetsglobal.h>

#include <cmath>

// Qt Widgets' own image blur (the one its drop-shadow effect uses), exported
// by the library though declared in no public header.
QT_BEGIN_NAMESPACE
Q_WIDGETS_EXPORT void qt_blurImage(QPainter* p, QImage& blurImage, qreal radius, bool quality, bool alphaOnly,
                                   int transposed = 0);
QT_END_NAMESPACE

namespace Vivor::scl {

namespace {

// The flags used when shrinking a text to fit: codes outside 0 to 2 add none.
int fitHorizontalFlag(int alignment)
{
    switch (alignment) {
    case 0:
        return Qt::AlignLeft;
    case 1:
        return Qt::AlignHCenter;
    case 2:
        return Qt::AlignRight;
    default:
        return 0;
    }
}

int fitVerticalFlag(int alignment)
{
    switch (alignment) {
    case 0:
        return Qt::AlignTop;
    case 1:
        return Qt::AlignVCenter;
    case 2:
        return Qt::AlignBottom;
    default:
        return 0;
    }
}

bool hasShadow(const CFont& font)
{
    return font.shadowBlurRadius() != 0 || font.shadowOffset().x != 0 || font.shadowOffset().y != 0;
}

// An image of the rectangle's size grown by the shadow offsets, with what
// draw paints on it (already moved by the offsets) blurred and turned into
// the shadow colour. Null when the offsets leave no room.
template <typename Draw>
QImage shadowImage(const CFont& font, const QSize& size, const QPainter& painter, Draw draw)
{
    const CPoint offset = font.shadowOffset();
    const QSize imageSize(offset.x + size.width(), offset.y + size.height());
    if (imageSize.isEmpty())
        return QImage();
    QImage sharp(imageSize, QImage::Format_ARGB32_Premultiplied);
    sharp.fill(Qt::transparent);
    {
        QPainter shadowPainter(&sharp);
        shadowPainter.setOpacity(painter.opacity());
        shadowPainter.setPen(painter.pen());
        shadowPainter.setBrush(painter.brush());
        shadowPainter.setFont(painter.font());
        shadowPainter.translate(offset.x, offset.y);
        draw(shadowPainter);
    }
    QImage blurred(imageSize, QImage::Format_ARGB32_Premultiplied);
    blurred.fill(Qt::transparent);
    {
        QPainter blurPainter(&blurred);
        qt_blurImage(&blurPainter, sharp, font.shadowBlurRadius(), false, true);
    }
    {
        QPainter colourPainter(&blurred);
        colourPainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        colourPainter.fillRect(blurred.rect(), colorFromValue(font.shadowColor()));
    }
    return blurred;
}

int roundHalfAway(qreal value)
{
    return static_cast<int>(std::round(value));
}

void drawRichText(QString text, bool hadLineFeed, const CFont& font, const QRect& rect, int horizontalAlignment,
                  int verticalAlignment, QPainter& painter)
{
    QTextDocument document;
    if (hadLineFeed) {
        document.setTextWidth(rect.width());
        if (text.endsWith(QLatin1Char('\n')))
            text.chop(1);
        text.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    }
    if (horizontalAlignment == 1)
        text = QLatin1String("<div style=\"text-align: center;\">") + text + QLatin1String("</div>");
    else if (horizontalAlignment == 2)
        text = QLatin1String("<div style=\"text-align: right;\">") + text + QLatin1String("</div>");
    document.setHtml(text);
    document.setDocumentMargin(1);
    document.setDefaultFont(*font.qFont());

    QAbstractTextDocumentLayout::PaintContext context;
    context.cursorPosition = -1;
    context.palette.setBrush(QPalette::All, QPalette::Text, QBrush(colorFromValue(font.color())));

    QAbstractTextDocumentLayout* layout = document.documentLayout();
    QRectF extent;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (const QTextLayout* blockLayout = block.layout())
            extent |= blockLayout->boundingRect().translated(blockLayout->position());
    }
    const int width = roundHalfAway(extent.width());
    const int height = roundHalfAway(extent.height());

    int left = rect.left();
    int top = rect.top();
    const int right = rect.right();
    const int bottom = rect.bottom();
    if (verticalAlignment == 1)
        top += (bottom - height - top + 1) / 2;
    else if (verticalAlignment == 2)
        top = bottom - height + 1;
    if (horizontalAlignment == 1)
        left += (right - width - left + 1) / 2;
    else if (horizontalAlignment == 2)
        left = right - width + 1;

    painter.save();
    painter.translate(left, top);
    painter.setClipRect(QRect(QPoint(0, 0), QPoint(right - left, bottom - top)), Qt::IntersectClip);
    if (hasShadow(font)) {
        const QImage shadow = shadowImage(font, rect.size(), painter,
                                          [&](QPainter& shadowPainter) { layout->draw(&shadowPainter, context); });
        if (!shadow.isNull())
            painter.drawImage(0, 0, shadow);
    }
    painter.setOpacity(painter.opacity() * 0.95);
    layout->draw(&painter, context);
    painter.restore();
}

} // namespace

QColor colorFromValue(std::uint32_t color)
{
    return QColor(static_cast<int>(color & 0xFFu), static_cast<int>((color >> 8) & 0xFFu),
                  static_cast<int>((color >> 16) & 0xFFu), static_cast<int>((color >> 24) & 0xFFu));
}

std::uint32_t colorValue(const QColor& color)
{
    return static_cast<std::uint32_t>(color.red()) | static_cast<std::uint32_t>(color.green()) << 8
           | static_cast<std::uint32_t>(color.blue()) << 16 | static_cast<std::uint32_t>(color.alpha()) << 24;
}

void drawSkinnedText(const QString& text, const CFont& font, const QRect& rect, int horizontalAlignment,
                     int verticalAlignment, const CControlText& measurer, TextMeasure measure, QPainter& painter,
                     bool adjustFont)
{
    const QChar lineFeed(QLatin1Char('\n'));
    const bool hadLineFeed = text.contains(lineFeed);
    QString trimmed = text;
    if (hadLineFeed && trimmed.endsWith(lineFeed))
        trimmed.chop(1);
    if (trimmed.isEmpty())
        return;
    // One line feed, at the end: a line that may wrap when it does not fit.
    const bool wrapHint = hadLineFeed && !trimmed.contains(lineFeed) && text.endsWith(lineFeed);
    bool multiLine = hadLineFeed && !wrapHint;

    if (isRichText(trimmed)) {
        drawRichText(trimmed, hadLineFeed, font, rect, horizontalAlignment, verticalAlignment, painter);
        return;
    }

    CFont shown(font);
    if (adjustFont) {
        const int fitFlags = Qt::TextSingleLine | Qt::TextDontClip | (hadLineFeed ? Qt::TextWordWrap : 0)
                             | fitHorizontalFlag(horizontalAlignment) | fitVerticalFlag(verticalAlignment);
        QFont fitted = *shown.qFont();
        int pixels = fitted.pixelSize();
        while (pixels >= 6) {
            fitted.setPixelSize(pixels);
            if (rect.contains(QFontMetrics(fitted).boundingRect(rect, fitFlags, trimmed)))
                break;
            --pixels;
        }
        if (pixels <= 5)
            pixels = 6;
        shown.setSize(pixelsToPoints(pixels));
    }
    const QFont qFont = *shown.qFont();

    QString elided;
    if (!multiLine) {
        elided = QFontMetrics(qFont).elidedText(trimmed, Qt::ElideRight, rect.width(), Qt::TextShowMnemonic);
        if (wrapHint)
            multiLine = elided != trimmed;
    }

    const int horizontalFlag = int(toQtHorizontalAlignment(horizontalAlignment));
    QRect area = rect;
    int flags = 0;
    QString drawn;
    if (multiLine) {
        flags = horizontalFlag | Qt::TextWordWrap | Qt::TextShowMnemonic;
        drawn = text;
        if (verticalAlignment != 0) {
            const int height = (measurer.*measure)(fromQString(text), rect.width(), &shown).height;
            if (verticalAlignment == 1)
                area.setTop(area.top() + (area.bottom() - height - area.top() + 1) / 2);
            else if (verticalAlignment == 2)
                area.setTop(area.bottom() - height + 1);
        }
    } else {
        flags = horizontalFlag | int(toQtVerticalAlignment(verticalAlignment)) | Qt::TextShowMnemonic;
        drawn = elided;
    }

    painter.setPen(colorFromValue(font.color()));
    painter.setFont(qFont);
    if (hasShadow(font)) {
        const QImage shadow = shadowImage(font, area.size(), painter, [&](QPainter& shadowPainter) {
            shadowPainter.drawText(QRect(QPoint(0, 0), area.size()), flags, drawn);
        });
        if (!shadow.isNull())
            painter.drawImage(area.topLeft(), shadow);
    }
    painter.setOpacity(painter.opacity() * 0.95);
    painter.drawText(area, flags, drawn);
}

} // namespace Vivor::scl
