// Measuring texts with the shipped Roboto, the font a text is measured with,
// the shown form of a text, and the paddings and text area an owner keeps.

#include "config/common/CommonHelpers.h"
#include "config/common/QtText.h"
#include "scl/text/ControlText.h"
#include "support/ShippedFonts.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>

#include <algorithm>
#include <climits>
#include <string>

using qal::base::CStringUtf8;
using Vivor::scl::CControlText;
using Vivor::scl::CFont;
using Vivor::scl::CPoint;
using Vivor::scl::CSize;
using Vivor::scl::CTextEdges;

namespace controltexttest {

// An owner of a text, hot or down as a test sets it, that hears its paddings.
class CTextOwner : public CControlText
{
public:
    using CControlText::setTextPaddings;

    bool hot = false;
    bool down = false;
    int paddingCalls = 0;

    bool isHot() const override { return hot; }
    bool isDown() const override { return down; }
    void getText(CStringUtf8& text) const override { text = m_text; }
    void setText(const CStringUtf8& text) override { m_text = displayText(text); }
    void setTextPaddings(const CTextEdges& paddings) override
    {
        ++paddingCalls;
        CControlText::setTextPaddings(paddings);
    }

private:
    CStringUtf8 m_text;
};

namespace {

CFont roboto(double size)
{
    CFont font;
    font.setFace("Roboto");
    font.setSize(size);
    return font;
}

// The bare width of one line in the font, by its advance, and the height of one line.
int advanceOf(const CFont& font, const char* text)
{
    return QFontMetrics(*font.qFont()).horizontalAdvance(QString::fromUtf8(text));
}
int lineHeightOf(const CFont& font)
{
    return QFontMetrics(*font.qFont()).height();
}

} // namespace

class ControlTextTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { testsupport::ensureShippedFonts("scl_tests"); }

    void SetUp() override
    {
        owner.setFont(roboto(10.0));
        owner.setHotFont(roboto(20.0));
        owner.setDownFont(roboto(30.0));
    }

    CTextOwner owner;
};

} // namespace controltexttest

using controltexttest::ControlTextTest;
using controltexttest::CTextOwner;

TEST_F(ControlTextTest, NothingToShowMeasuresNothing)
{
    const char* texts[] = {"", "\n"};
    const int limits[] = {0, 1, 45, -5};
    for (const char* text : texts) {
        for (int limit : limits) {
            SCOPED_TRACE(std::string("\"") + text + "\" limit " + std::to_string(limit));
            int lines = 99;
            EXPECT_EQ(owner.textSize(text, limit, lines), CSize(0, 0));
            EXPECT_EQ(lines, 0);
        }
    }
}

TEST_F(ControlTextTest, AOneLineTextIsAQuarterWiderThanItsGlyphsUpToTheLimit)
{
    const CFont& font = owner.font();
    const char* text = "Table 12: Hold'em";
    const int bare = controltexttest::advanceOf(font, text);
    const int widened = Vivor::common::roundToInt(bare * 1.25);
    ASSERT_GT(widened, bare + 10);

    struct Row
    {
        int limit;
        int width;
    };
    const Row rows[] = {
        {0, widened},
        {widened + 100, widened},
        {widened, widened},
        {bare + 5, bare + 5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.limit);
        int lines = 0;
        const CSize size = owner.textSize(text, row.limit, lines);
        EXPECT_EQ(size.width, row.width);
        EXPECT_EQ(size.height, controltexttest::lineHeightOf(font));
        EXPECT_EQ(lines, 1);
    }

    // Without a line feed the text is not wrapped, however narrow the limit.
    int lines = 0;
    EXPECT_EQ(owner.textSize(text, 20, lines), CSize(20, controltexttest::lineHeightOf(font)));
    EXPECT_EQ(lines, 1);
}

TEST_F(ControlTextTest, LinesAreMeasuredOneByOne)
{
    const CFont& font = owner.font();
    const int lineHeight = controltexttest::lineHeightOf(font);
    const int longest = Vivor::common::roundToInt(controltexttest::advanceOf(font, "Second, longer line") * 1.25);

    struct Row
    {
        const char* text;
        int width;
        int height;
        int lines;
    };
    const Row rows[] = {
        // One line feed at the end counts for nothing.
        {"Second, longer line\n", longest, lineHeight, 1},
        {"First\nSecond, longer line", longest, 2 * lineHeight, 2},
        {"Second, longer line\nFirst\n", longest, 2 * lineHeight, 2},
        // Only one of two line feeds at the end goes.
        {"Second, longer line\n\n", longest, 2 * lineHeight, 2},
        {"First\n\nSecond, longer line", longest, 3 * lineHeight, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        int lines = 0;
        EXPECT_EQ(owner.textSize(row.text, 0, lines), CSize(row.width, row.height));
        EXPECT_EQ(lines, row.lines);
    }
}

TEST_F(ControlTextTest, AWrappedLineCountsForEveryRowItTakes)
{
    const CFont& font = owner.font();
    const int lineHeight = controltexttest::lineHeightOf(font);
    // "fold fold" fits, a third word goes to a row of its own.
    const int limit = controltexttest::advanceOf(font, "fold fold") + 2;
    ASSERT_GT(controltexttest::advanceOf(font, "fold fold fold"), limit);

    int lines = 0;
    const CSize size = owner.textSize("fold fold fold\nall in", limit, lines);
    EXPECT_EQ(lines, 3);
    // Rows of one wrapped part may sit a little closer than separate lines.
    EXPECT_GT(size.height, 2 * lineHeight);
    EXPECT_LE(size.height, 3 * lineHeight);
    const int widestRow = controltexttest::advanceOf(font, "fold fold");
    EXPECT_EQ(size.width, std::min(Vivor::common::roundToInt(widestRow * 1.25), limit));
}

TEST_F(ControlTextTest, TheOwnersStateChoosesTheFontUnlessOneIsGiven)
{
    struct Row
    {
        bool hot;
        bool down;
        double size;
    };
    const Row rows[] = {
        {false, false, 10.0},
        {true, false, 20.0},
        {false, true, 30.0},
        {true, true, 20.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.size);
        owner.hot = row.hot;
        owner.down = row.down;
        const CFont expected = controltexttest::roboto(row.size);
        EXPECT_EQ(owner.textSize("Pot", 0).height, controltexttest::lineHeightOf(expected));

        const CFont given = controltexttest::roboto(40.0);
        EXPECT_EQ(owner.textSize("Pot", 0, &given).height, controltexttest::lineHeightOf(given));
    }
}

TEST_F(ControlTextTest, UpperCaseChangesOnlyTheShownText)
{
    struct Row
    {
        bool upperCase;
        const char* text;
        const char* shown;
    };
    const Row rows[] = {
        {true, "all in", "ALL IN"},
        {true, "straße über", "STRASSE ÜBER"},
        {true, "", ""},
        {false, "all in", "all in"},
        {false, "Straße\tüber\n", "Straße\tüber\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        owner.setUpperCase(row.upperCase);
        EXPECT_STREQ(owner.displayText(row.text).c_str(), row.shown);
        owner.setText(row.text);
        EXPECT_STREQ(owner.text().c_str(), row.shown);
    }
}

TEST_F(ControlTextTest, PaddingsAndTheTextAreaAreKeptForTheOwner)
{
    CTextOwner fresh;
    EXPECT_EQ(fresh.textPaddings(), CTextEdges());
    EXPECT_EQ(fresh.textArea(), CTextEdges());
    EXPECT_FALSE(fresh.isUpperCase());
    EXPECT_FALSE(fresh.isElideDisabled());
    EXPECT_STREQ(fresh.font().face().c_str(), "Arial");

    owner.setTextPaddings(1, 2, -3, 4);
    EXPECT_EQ(owner.paddingCalls, 1);
    EXPECT_EQ(owner.textPaddings(), (CTextEdges{1, 2, -3, 4}));
    EXPECT_EQ(owner.textOffset(), CPoint(1, 2));
    EXPECT_EQ(owner.textEndPaddings(), CPoint(-3, 4));

    owner.setTextArea(5, 6, 70, 80);
    EXPECT_EQ(owner.textArea(), (CTextEdges{5, 6, 70, 80}));
    EXPECT_EQ(owner.textPaddings(), (CTextEdges{1, 2, -3, 4}));

    owner.setElideDisabled(true);
    EXPECT_TRUE(owner.isElideDisabled());
}

TEST_F(ControlTextTest, AFontIsCopiedIntoItsSlotWithoutTheSourcesQtFont)
{
    CFont source = controltexttest::roboto(12.0);
    QFont* sourceQFont = source.qFont();
    owner.setHotFont(source);
    source.setSize(30.0);
    EXPECT_DOUBLE_EQ(owner.hotFont().size(), 12.0);
    EXPECT_NE(owner.hotFont().qFont(), sourceQFont);
    EXPECT_EQ(owner.hotFont().qFont()->pixelSize(), 16);

    // A copy of the owner has fonts of its own.
    CTextOwner copy(owner);
    copy.font().setSize(24.0);
    EXPECT_DOUBLE_EQ(owner.font().size(), 10.0);
}
