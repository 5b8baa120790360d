// The skinned caption painter on rendered images: line feeds, wrapping,
// eliding, shrinking to fit, rich text placement, the drop shadow and what
// it leaves of the painter, checked on sampled pixels and ink extents.

#include "config/common/QtText.h"
#include "scl/graphics/GraphicsText.h"
#include "scl/widgets/SkinnedText.h"

#include "scl/graphics/GraphicsTestSupport.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>

using qal::base::CStringUtf8;
using namespace Vivor::scl;
using graphicstest::robotoFont;

namespace skinnedtexttest {

// A measuring window whose texts are all of one height, to see where a
// wrapped block is placed.
class CFixedHeightText : public CGraphicsText
{
public:
    explicit CFixedHeightText(int height) : m_height(height) {}
    CSize textSize(const CStringUtf8&, int maxWidth, int& lines, const CFont*) const override
    {
        lines = 1;
        return CSize(maxWidth, m_height);
    }
    CSize textSize(const CStringUtf8& text, int maxWidth, const CFont* font) const override
    {
        int lines = 0;
        return textSize(text, maxWidth, lines, font);
    }

private:
    int m_height;
};

struct CDrawing
{
    QImage image;
    qreal opacityAfter = 0;
};

// The text drawn on a transparent canvas of that size.
CDrawing draw(const QString& text, const CFont& font, const QRect& rect, int h, int v, bool adjustFont = false,
              const CControlText* measurer = nullptr, QSize canvas = QSize(240, 100))
{
    static const CGraphicsText realMeasurer;
    CDrawing result;
    result.image = QImage(canvas, QImage::Format_ARGB32_Premultiplied);
    result.image.fill(Qt::transparent);
    QPainter painter(&result.image);
    drawSkinnedText(text, font, rect, h, v, measurer ? *measurer : realMeasurer, &CControlText::textSize, painter,
                    adjustFont);
    result.opacityAfter = painter.opacity();
    return result;
}

// The bounding box of the pixels with at least that alpha; null when none.
QRect inkBounds(const QImage& image, int minAlpha = 1)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    int left = argb.width(), top = argb.height(), right = -1, bottom = -1;
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(argb.pixel(x, y)) >= minAlpha) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

int maxAlpha(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    int best = 0;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            best = std::max(best, qAlpha(argb.pixel(x, y)));
    return best;
}

// The highest ink row among the last columns of the ink: an ellipsis is
// three dots on the baseline, so nothing of it rises above the letters'
// lower part.
int topOfLastColumns(const QImage& image, int columns)
{
    const QRect ink = inkBounds(image, 100);
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    int top = ink.bottom() + 1;
    for (int x = ink.right() - columns + 1; x <= ink.right(); ++x)
        for (int y = ink.top(); y <= ink.bottom(); ++y)
            if (qAlpha(argb.pixel(x, y)) >= 100)
                top = std::min(top, y);
    return top;
}

class SkinnedTextTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { graphicstest::ensureApplicationWithFonts(); }
};

} // namespace skinnedtexttest

using namespace skinnedtexttest;

TEST_F(SkinnedTextTest, EmptyTextsAndALoneLineFeedDrawNothing)
{
    for (const char* text : {"", "\n"}) {
        SCOPED_TRACE(text);
        const CDrawing drawn = draw(QString::fromUtf8(text), robotoFont(14.0, 0xFF0000FFu), QRect(0, 0, 200, 40), 0, 0);
        EXPECT_TRUE(inkBounds(drawn.image).isNull());
        EXPECT_EQ(drawn.opacityAfter, 1.0);
    }
}

TEST_F(SkinnedTextTest, ASingleLineTooWideEndsInAnEllipsis)
{
    const CFont font = robotoFont(14.0, 0xFF0000FFu);
    const QString text = QStringLiteral("Table limits raised tonight");
    const QRect narrow(10, 0, 90, 40);
    ASSERT_GT(QFontMetrics(*font.qFont()).horizontalAdvance(text), narrow.width());

    const CDrawing cut = draw(text, font, narrow, 0, 1);
    graphicstest::saveGrab(cut.image, "skinnedtext-elided");
    const QRect ink = inkBounds(cut.image);
    EXPECT_GE(ink.left(), narrow.left());
    EXPECT_LE(ink.right(), narrow.right());
    // One line, centred on the rectangle's middle.
    const int lineHeight = QFontMetrics(*font.qFont()).height();
    EXPECT_LE(ink.height(), lineHeight);
    EXPECT_NEAR(ink.center().y(), 20, 4);
    // The last glyph is the ellipsis: its top lies in the lower part of the line.
    const QRect strong = inkBounds(cut.image, 100);
    EXPECT_GT(topOfLastColumns(cut.image, 8), strong.top() + strong.height() / 2);

    const CDrawing whole = draw(text, font, QRect(10, 0, 230, 40), 0, 1);
    graphicstest::saveGrab(whole.image, "skinnedtext-whole");
    EXPECT_GT(inkBounds(whole.image).right(), narrow.right() + 40);
    EXPECT_LT(topOfLastColumns(whole.image, 4), inkBounds(whole.image, 100).top() + 3); // a "t" stands tall
}

TEST_F(SkinnedTextTest, ATrailingLineFeedStaysOnOneLineWhereItFitsAndWrapsWhereNot)
{
    const CFont font = robotoFont(14.0, 0xFF0000FFu);
    const int lineHeight = QFontMetrics(*font.qFont()).height();

    // Where it fits it is the same picture as the text without the line feed.
    const QRect wide(0, 0, 200, 60);
    EXPECT_EQ(draw(QStringLiteral("Fold\n"), font, wide, 1, 1).image,
              draw(QStringLiteral("Fold"), font, wide, 1, 1).image);

    // Where it does not, it is word-wrapped over several lines, not elided.
    const QRect narrow(0, 0, 70, 100);
    const CDrawing wrapped = draw(QStringLiteral("Fold every hand\n"), font, narrow, 0, 0);
    graphicstest::saveGrab(wrapped.image, "skinnedtext-wraphint-wrapped");
    const QRect ink = inkBounds(wrapped.image);
    EXPECT_GT(ink.height(), lineHeight * 3 / 2);
    EXPECT_LE(ink.right(), narrow.right());
    EXPECT_NE(wrapped.image, draw(QStringLiteral("Fold every hand"), font, narrow, 0, 0).image);
}

TEST_F(SkinnedTextTest, AMiddleLineFeedWrapsAndIsPlacedByItsMeasuredHeight)
{
    const CFont font = robotoFont(14.0, 0xFF0000FFu);
    const QFontMetrics metrics(*font.qFont());
    const QString text = QStringLiteral("Pot split between\nthree players");
    const QRect rect(0, 0, 90, 100);

    // Never elided: every word is there, wrapped within the width.
    const CDrawing real = draw(text, font, rect, 0, 0);
    graphicstest::saveGrab(real.image, "skinnedtext-multiline");
    EXPECT_GE(inkBounds(real.image).height(), metrics.height() * 2);
    EXPECT_LE(inkBounds(real.image).right(), rect.right());

    // The block starts where the measured height puts it: top + (100 - H) / 2
    // when centred, bottom - H + 1 at the bottom.
    struct Case
    {
        int height;
        int vertical;
        int blockTop;
    };
    for (const Case& c : {Case{60, 1, 20}, Case{20, 1, 40}, Case{30, 2, 70}, Case{90, 0, 0}}) {
        SCOPED_TRACE(c.blockTop);
        const CFixedHeightText measurer(c.height);
        const CDrawing placed = draw(text, font, rect, 0, c.vertical, false, &measurer);
        const QRect ink = inkBounds(placed.image, 60);
        // The first line's ascent above its tallest glyph is a few pixels.
        EXPECT_GE(ink.top(), c.blockTop);
        EXPECT_LE(ink.top(), c.blockTop + metrics.ascent() - metrics.capHeight() + 2);
    }
}

TEST_F(SkinnedTextTest, AdjustFontShrinksToFitButNotBelowSixPixels)
{
    const CFont big = robotoFont(24.0, 0xFF0000FFu); // 32 px
    const QString text = QStringLiteral("Showdown");
    const QRect box(0, 0, 60, 30);

    const CDrawing shrunk = draw(text, big, box, 0, 0, true);
    graphicstest::saveGrab(shrunk.image, "skinnedtext-shrunk");
    const QRect ink = inkBounds(shrunk.image);
    EXPECT_TRUE(box.contains(ink));
    // Shrunk, not elided: the last glyph "n" rises as high as the others.
    EXPECT_LT(topOfLastColumns(shrunk.image, 3), inkBounds(shrunk.image, 100).top() + ink.height() / 2);
    EXPECT_EQ(big.size(), 24.0);
    EXPECT_EQ(big.qFont()->pixelSize(), 32);

    // Without the flag the same font is elided instead.
    const CDrawing elided = draw(text, big, box, 0, 0, false);
    EXPECT_GT(inkBounds(elided.image).height(), ink.height());

    // A box nothing fits in stops at 6 pixels, and a font that starts below
    // 6 pixels is raised to 6: both are the 6-pixel font's picture.
    CFont six = big;
    six.setSize(pixelsToPoints(6));
    CFont four = big;
    four.setSize(pixelsToPoints(4));
    const QRect tiny(0, 0, 14, 4);
    const QImage sixPixels = draw(text, six, tiny, 0, 0, false).image;
    ASSERT_FALSE(inkBounds(sixPixels).isNull());
    EXPECT_EQ(draw(text, big, tiny, 0, 0, true).image, sixPixels);
    EXPECT_EQ(draw(text, four, QRect(0, 0, 200, 60), 0, 0, true).image,
              draw(text, six, QRect(0, 0, 200, 60), 0, 0, false).image);
    EXPECT_NE(draw(text, four, QRect(0, 0, 200, 60), 0, 0, false).image,
              draw(text, six, QRect(0, 0, 200, 60), 0, 0, false).image);
}

TEST_F(SkinnedTextTest, TextAtNinetyFivePercentAndAShadowOnlyWhenTheFontAsksForOne)
{
    CFont font = robotoFont(28.0, 0xFF0000FFu);
    font.setBold(true);
    const QRect rect(10, 10, 200, 60);
    const CDrawing plain = draw(QStringLiteral("ALL IN"), font, rect, 0, 0);
    graphicstest::saveGrab(plain.image, "skinnedtext-plain");
    EXPECT_NEAR(maxAlpha(plain.image), 242, 1);
    EXPECT_NEAR(plain.opacityAfter, 0.95, 1e-9);

    // A shadow colour alone, with no radius and no offset, draws no shadow.
    CFont colourOnly = font;
    colourOnly.setShadowColor(0xFFFF0000u);
    EXPECT_EQ(draw(QStringLiteral("ALL IN"), colourOnly, rect, 0, 0).image, plain.image);
}

TEST_F(SkinnedTextTest, AnOffsetShadowIsASharpCopyInTheShadowColour)
{
    CFont font = robotoFont(28.0, 0xFF0000FFu); // red text
    font.setBold(true);
    const QRect rect(10, 10, 200, 60);
    const QImage plain = draw(QStringLiteral("ALL IN"), font, rect, 0, 0).image.convertToFormat(QImage::Format_ARGB32);
    CFont shadowed = font;
    shadowed.setShadowColor(0xFFFF0000u); // blue shadow
    shadowed.setShadowOffset(CPoint(4, 3));
    const QImage drawn =
        draw(QStringLiteral("ALL IN"), shadowed, rect, 0, 0).image.convertToFormat(QImage::Format_ARGB32);
    graphicstest::saveGrab(drawn, "skinnedtext-offset-shadow");

    // Wherever only the moved copy of the text falls, the shadow is solid blue
    // at full opacity; nowhere else does blue appear.
    int shadowOnly = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const bool text = qAlpha(plain.pixel(x, y)) > 0;
            const bool moved = x >= 4 && y >= 3 && qAlpha(plain.pixel(x - 4, y - 3)) >= 240;
            const bool movedAny = x >= 4 && y >= 3 && qAlpha(plain.pixel(x - 4, y - 3)) > 0;
            const QRgb p = drawn.pixel(x, y);
            if (moved && !text) {
                ++shadowOnly;
                EXPECT_TRUE(qBlue(p) > 240 && qRed(p) < 10 && qAlpha(p) >= 250)
                    << x << "," << y << " " << std::hex << p;
            } else if (!movedAny && !text) {
                ASSERT_EQ(qAlpha(p), 0) << x << "," << y;
            }
        }
    }
    EXPECT_GT(shadowOnly, 100);
}

TEST_F(SkinnedTextTest, ABlurRadiusSpreadsASoftShadowAroundTheText)
{
    CFont font = robotoFont(28.0, 0xFF0000FFu);
    font.setBold(true);
    const QRect rect(20, 20, 200, 60);
    const QImage plain = draw(QStringLiteral("ALL IN"), font, rect, 0, 0).image.convertToFormat(QImage::Format_ARGB32);
    CFont blurred = font;
    blurred.setShadowColor(0xFFFF0000u);
    blurred.setShadowBlurRadius(8);
    const QImage drawn =
        draw(QStringLiteral("ALL IN"), blurred, rect, 0, 0).image.convertToFormat(QImage::Format_ARGB32);
    graphicstest::saveGrab(drawn, "skinnedtext-blur-shadow");

    // Blue seeps out past the glyphs' edges, fading: a halo of partly
    // transparent pixels where the text itself left nothing. The shadow's
    // image starts at the rectangle's corner, so it spreads right and down.
    const QRect textInk = inkBounds(plain);
    const QRect halo = inkBounds(drawn);
    EXPECT_GE(halo.left(), rect.left());
    EXPECT_GE(halo.top(), rect.top());
    EXPECT_GT(halo.right(), textInk.right() + 2);
    EXPECT_GT(halo.bottom(), textInk.bottom() + 2);
    int soft = 0;
    int strongest = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (qAlpha(plain.pixel(x, y)) != 0)
                continue;
            const QRgb p = drawn.pixel(x, y);
            if (qAlpha(p) == 0)
                continue;
            EXPECT_GT(qBlue(p), qRed(p)) << x << "," << y;
            ++soft;
            strongest = std::max(strongest, qAlpha(p));
        }
    }
    EXPECT_GT(soft, 300);
    EXPECT_LT(strongest, 250);
}

TEST_F(SkinnedTextTest, RichTextIsPlacedByItsMeasuredExtentAndLeavesThePainterAsItWas)
{
    const CFont font = robotoFont(16.0, 0xFF00A000u);
    const QRect rect(0, 0, 240, 100);
    struct Case
    {
        int h;
        int v;
    };
    for (const Case& c : {Case{1, 1}, Case{2, 2}, Case{0, 0}}) {
        SCOPED_TRACE(c.h * 10 + c.v);
        QImage image(rect.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setOpacity(0.8);
        painter.translate(0.0, 0.0);
        painter.setClipRect(QRect(0, 0, 240, 100));
        const QTransform transform = painter.transform();
        drawSkinnedText(QStringLiteral("<b>Big</b> <i>pot</i>"), font, rect, c.h, c.v, CGraphicsText(),
                        &CControlText::textSize, painter, false);
        EXPECT_EQ(painter.opacity(), 0.8);
        EXPECT_EQ(painter.transform(), transform);
        EXPECT_EQ(painter.clipBoundingRect(), QRectF(0, 0, 240, 100));
        painter.end();
        if (c.h == 1)
            graphicstest::saveGrab(image, "skinnedtext-rich-centred");
        const QRect ink = inkBounds(image);
        const int width = ink.width();
        switch (c.h) {
        case 1:
            EXPECT_NEAR(ink.center().x(), 120, 3);
            EXPECT_NEAR(ink.center().y(), 50, 4);
            break;
        case 2:
            EXPECT_NEAR(ink.right(), 239 - 1, 3);
            EXPECT_NEAR(ink.bottom(), 99 - 1, 6);
            break;
        default:
            EXPECT_NEAR(ink.left(), 1, 3);
            EXPECT_LE(ink.top(), 6);
            break;
        }
        EXPECT_LT(width, 100); // the tags are not shown
    }
}

TEST_F(SkinnedTextTest, RichTextLineFeedsBreakLinesAndEveryShadowStaysInsideTheRectangle)
{
    CFont font = robotoFont(16.0, 0xFF00A000u);
    font.setShadowColor(0xFF000000u);
    font.setShadowOffset(CPoint(2, 2));
    font.setShadowBlurRadius(3);
    const QRect rect(20, 10, 160, 80);
    const CDrawing drawn = draw(QStringLiteral("<b>Pot</b>\nSplit\n"), font, rect, 1, 1);
    graphicstest::saveGrab(drawn.image, "skinnedtext-rich-lines-shadow");
    const QRect ink = inkBounds(drawn.image);
    EXPECT_TRUE(rect.contains(ink));
    EXPECT_GE(ink.height(), QFontMetrics(*font.qFont()).height() * 2 - 4);
    EXPECT_EQ(drawn.opacityAfter, 1.0);
}
