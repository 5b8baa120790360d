// A positioned text: sizing itself to its text on the skin's position, its
// line count, the offset of its text block by the alignments, copies, and
// painting into images.

#include "config/common/QtText.h"
#include "scl/graphics/GraphicsText.h"
#include "scl/images/Image.h"

#include "scl/graphics/GraphicsTestSupport.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using qal::base::CStringUtf8;
using namespace Vivor::scl;
using graphicstest::countPixels;
using graphicstest::robotoFont;

namespace graphicstexttest {

// A box of that size whose width and height the skin gave.
CPosition givenBox(int x, int y, int width, int height, int hAlign, int vAlign)
{
    CPosition position(x, y, width, height, hAlign, vAlign);
    position.widthGiven = true;
    position.heightGiven = true;
    return position;
}

// A text that measures every text as 30 x 12, to place its block by hand.
class CFixedSizeText : public CGraphicsText
{
public:
    using CGraphicsText::CGraphicsText;
    CSize textSize(const CStringUtf8& text, int, int& lines, const CFont*) const override
    {
        lines = text.empty() ? 0 : 1;
        return text.empty() ? CSize() : CSize(30, 12);
    }
    CSize textSize(const CStringUtf8& text, int maxWidth, const CFont* font) const override
    {
        int lines = 0;
        return textSize(text, maxWidth, lines, font);
    }
};

class GraphicsTextTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { graphicstest::ensureApplicationWithFonts(); }
};

} // namespace graphicstexttest

using namespace graphicstexttest;

TEST_F(GraphicsTextTest, MeasuresOnEveryChangeWhereTheSkinGaveNoSize)
{
    CGraphicsText text;
    EXPECT_EQ(text.lineCount(), -1);
    EXPECT_TRUE(text.position().isNull());

    text.setFont(robotoFont(12.0, 0xFF000000u));
    text.setText("first line\nsecond line");
    EXPECT_EQ(text.lineCount(), 2);
    const CSize measured = text.textSize("first line\nsecond line", 0);
    EXPECT_EQ(text.position().size(), measured);
    EXPECT_EQ(text.designPosition().size(), measured);

    // A new font measures again at once; so does a new text.
    text.setFont(robotoFont(20.0, 0xFF000000u));
    EXPECT_EQ(text.lineCount(), 2);
    EXPECT_GT(text.position().height, measured.height);
    text.setText("one line");
    EXPECT_EQ(text.lineCount(), 1);
}

TEST_F(GraphicsTextTest, AGivenWidthWrapsTheTextAndAGivenBoxIsNotMeasured)
{
    CPosition widthOnly(0, 0, 60, 0);
    widthOnly.widthGiven = true;
    CGraphicsText wrapped(widthOnly);
    wrapped.setFont(robotoFont(12.0, 0xFF000000u));
    wrapped.setText("a rather long first line\nend");
    EXPECT_GT(wrapped.lineCount(), 2);
    EXPECT_EQ(wrapped.position().width, 60);
    EXPECT_EQ(wrapped.position().height, wrapped.textSize("a rather long first line\nend", 60).height);

    CGraphicsText boxed(givenBox(5, 5, 80, 20, haLeft, vaTop));
    boxed.setText("first\nsecond");
    EXPECT_EQ(boxed.lineCount(), -1);
    EXPECT_EQ(boxed.position(), CPosition(5, 5, 80, 20));
}

TEST_F(GraphicsTextTest, UpperCaseAppliesToSetTextOnly)
{
    CGraphicsText constructed("Mixed Case");
    EXPECT_STREQ(constructed.text().c_str(), "Mixed Case");
    EXPECT_EQ(constructed.lineCount(), 1);

    constructed.setUpperCase(true);
    constructed.setText("Mixed ab");
    EXPECT_STREQ(constructed.text().c_str(), "MIXED AB");
}

TEST_F(GraphicsTextTest, ElideFlagIsTheTextsOwn)
{
    CGraphicsText text;
    text.setElideDisabled(true);
    EXPECT_TRUE(text.isElideDisabled());
    EXPECT_FALSE(text.CControlText::isElideDisabled());
}

TEST_F(GraphicsTextTest, TextOffsetPlacesTheMeasuredBlockInTheBox)
{
    struct Case
    {
        const char* name;
        int hAlign;
        int vAlign;
        CPoint expected;
    };
    const Case cases[] = {
        {"left, top", haLeft, vaTop, {0, 0}},
        {"right, top", haRight, vaTop, {70, 0}},
        {"centre, top", haCenter, vaTop, {35, 0}},
        {"left, middle", haLeft, vaMiddle, {0, 14}},
        {"right, bottom", haRight, vaBottom, {70, 28}},
        {"centre, middle", haCenter, vaMiddle, {35, 14}},
        {"an unknown alignment moves nothing", 7, 7, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFixedSizeText text("label", givenBox(100, 50, 100, 40, c.hAlign, c.vAlign));
        EXPECT_EQ(text.textOffset(), c.expected);
    }

    // With real measuring, an odd remainder is truncated.
    CGraphicsText measured("label", givenBox(0, 0, 101, 40, haCenter, vaTop));
    measured.setFont(robotoFont(12.0, 0xFF000000u));
    const CSize size = measured.textSize("label", 101);
    EXPECT_EQ(measured.textOffset(), CPoint((101 - size.width) / 2, 0));
}

TEST_F(GraphicsTextTest, CopiesTakeTextLooksAndTheCurrentPosition)
{
    CGraphicsText original("Seat 3", givenBox(40, 10, 90, 24, haRight, vaMiddle));
    original.setFont(robotoFont(14.0, 0xFF0000FFu));
    original.setHotFont(robotoFont(15.0, 0xFF00FF00u));
    original.setUpperCase(true);
    original.setElideDisabled(true);
    original.setTextPaddings(1, 2, 3, 4);
    original.setDesignPosition(CPosition(0, 0, 45, 12));

    CGraphicsText copy(original);
    EXPECT_STREQ(copy.text().c_str(), "Seat 3");
    EXPECT_EQ(copy.font().size(), 14.0);
    EXPECT_EQ(copy.hotFont().color(), 0xFF00FF00u);
    EXPECT_TRUE(copy.isUpperCase());
    EXPECT_TRUE(copy.isElideDisabled());
    EXPECT_EQ(copy.textPaddings(), (CTextEdges{1, 2, 3, 4}));
    EXPECT_EQ(copy.position(), original.position());
    EXPECT_EQ(copy.designPosition(), original.position());
    EXPECT_EQ(copy.lineCount(), -1);

    CGraphicsText assigned("old");
    assigned = original;
    EXPECT_STREQ(assigned.text().c_str(), "Seat 3");
    EXPECT_EQ(assigned.position(), original.position());
    EXPECT_EQ(assigned.font().size(), 14.0);
}

TEST_F(GraphicsTextTest, DrawToPaintsTheTextInItsBoxAndLeavesTheRestAlone)
{
    CImage image(160, 60);
    CGraphicsText text("Ag 42", givenBox(160, 30, 80, 60, haRight, vaMiddle));
    text.setFont(robotoFont(16.0, 0xFF0000FFu)); // opaque red

    text.drawTo(image);
    const QImage painted = image.pixmap().toImage();
    graphicstest::saveGrab(painted, "graphicstext-right-middle");
    EXPECT_GT(countPixels(painted, QRect(80, 0, 80, 60), graphicstest::isReddish), 40);
    // The box is the right half; the left half stays transparent.
    EXPECT_EQ(countPixels(painted, QRect(0, 0, 80, 60), graphicstest::isTransparent), 80 * 60);
    // Right-aligned and vertically centred: nothing in the box's top and
    // bottom rows, nothing at its left end.
    EXPECT_EQ(countPixels(painted, QRect(80, 0, 80, 12), graphicstest::isTransparent), 80 * 12);
    EXPECT_EQ(countPixels(painted, QRect(80, 48, 80, 12), graphicstest::isTransparent), 80 * 12);
    EXPECT_EQ(countPixels(painted, QRect(80, 0, 25, 60), graphicstest::isTransparent), 25 * 60);
}

TEST_F(GraphicsTextTest, DrawToPaintsRichTextWithoutItsTags)
{
    CImage image(200, 40);
    CGraphicsText text("<b>Big</b> <i>pot</i>", givenBox(0, 0, 200, 40, haLeft, vaTop));
    text.setFont(robotoFont(14.0, 0xFF00A000u)); // opaque green
    text.drawTo(image);
    const QImage painted = image.pixmap().toImage();
    graphicstest::saveGrab(painted, "graphicstext-rich");
    const int green = countPixels(painted, QRect(0, 0, 200, 40), graphicstest::isGreenish);
    EXPECT_GT(green, 30);
    // "Big pot" is far narrower than its markup would be.
    EXPECT_EQ(countPixels(painted, QRect(90, 0, 110, 40), graphicstest::isTransparent), 110 * 40);
}

TEST_F(GraphicsTextTest, DrawToWithNothingToDrawLeavesTheImageUntouched)
{
    CImage image(40, 20, 0xFF336699u);
    const QImage before = image.pixmap().toImage();
    CGraphicsText empty(givenBox(0, 0, 40, 20, haLeft, vaTop));
    empty.setFont(robotoFont(12.0, 0xFF0000FFu));
    empty.drawTo(image);
    empty.drawText(image, CPosition(0, 0, 40, 20));
    EXPECT_EQ(image.pixmap().toImage(), before);

    CImage nullImage;
    CGraphicsText text("x", givenBox(0, 0, 40, 20, haLeft, vaTop));
    text.drawTo(nullImage);
    text.drawText(nullImage, CPosition(0, 0, 40, 20));
    EXPECT_TRUE(nullImage.isNull());
}

TEST_F(GraphicsTextTest, DrawTextUsesTheGivenPositionAndTheFontColour)
{
    CImage image(120, 40);
    CGraphicsText text("Fold", givenBox(0, 0, 10, 10, haLeft, vaTop));
    text.setFont(robotoFont(15.0, 0xFFFF0000u)); // opaque blue
    text.drawText(image, CPosition(118, 20, 60, 40, haRight, vaMiddle));
    const QImage painted = image.pixmap().toImage();
    graphicstest::saveGrab(painted, "graphicstext-drawtext");
    EXPECT_GT(countPixels(painted, QRect(58, 0, 60, 40), graphicstest::isBluish), 30);
    EXPECT_EQ(countPixels(painted, QRect(0, 0, 58, 40), graphicstest::isTransparent), 58 * 40);
    EXPECT_EQ(countPixels(painted, QRect(118, 0, 2, 40), graphicstest::isTransparent), 2 * 40);
}

TEST_F(GraphicsTextTest, AVectorImageBecomesThePaintedPixmap)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("plate.svg"));
    QFile svg(file);
    ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
    svg.write("<svg xmlns='http://www.w3.org/2000/svg' width='100' height='40'>"
              "<rect width='100' height='40' fill='#ffffff'/></svg>");
    svg.close();

    for (const bool viaDrawText : {false, true}) {
        SCOPED_TRACE(viaDrawText ? "drawText" : "drawTo");
        CImage image;
        ASSERT_TRUE(image.load(Vivor::fromQString(file)));
        ASSERT_TRUE(image.isSvg());
        CGraphicsText text("7", givenBox(50, 20, 100, 40, haCenter, vaMiddle));
        text.setFont(robotoFont(20.0, 0xFF0000FFu));
        if (viaDrawText)
            text.drawText(image, text.position());
        else
            text.drawTo(image);
        EXPECT_FALSE(image.isSvg());
        const QImage painted = image.pixmap().toImage();
        graphicstest::saveGrab(painted, viaDrawText ? "graphicstext-svg-drawtext" : "graphicstext-svg-drawto");
        EXPECT_GT(countPixels(painted, QRect(35, 5, 30, 30), graphicstest::isReddish), 20);
        EXPECT_EQ(QColor(painted.pixel(2, 2)), QColor(Qt::white));
    }
}
