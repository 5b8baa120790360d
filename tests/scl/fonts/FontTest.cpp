// Font descriptions on the shipped Roboto, registered with Qt's font
// database: face matching, the Qt font built from a description, and when the
// cached Qt font is kept or dropped.

#include "config/common/QtText.h"
#include "scl/fonts/Font.h"
#include "scl/fonts/FontFaceMatch.h"
#include "support/ShippedFonts.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QSet>

#include <functional>
#include <iterator>
#include <string>

using Vivor::fromQString;
using Vivor::scl::CFont;
using Vivor::scl::matchFontFace;

namespace fonttest {

class FontTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { testsupport::ensureShippedFonts("scl_tests"); }

    static CFont fontWithFace(const char* face, bool bold = false)
    {
        CFont font;
        font.setFace(face);
        font.setBold(bold);
        return font;
    }
};

namespace {

// Changes a cached Qt font in a way no description would, so that a test can
// tell whether the very same Qt font is still cached.
constexpr double kMarkSpacing = 7.5;
void markCachedFont(const CFont& font)
{
    font.qFont()->setLetterSpacing(QFont::AbsoluteSpacing, kMarkSpacing);
}
bool cachedFontIsMarked(const CFont& font)
{
    return font.qFont()->letterSpacing() == kMarkSpacing;
}

} // namespace
} // namespace fonttest

using fonttest::FontTest;

TEST_F(FontTest, TheShippedRobotoIsInstalledAndMatchedExactly)
{
    const QStringList& families = testsupport::ensureShippedFonts("scl_tests");
    ASSERT_TRUE(families.contains(QStringLiteral("Roboto")));

    const CFont regular = fontWithFace("Roboto");
    const CFont bold = fontWithFace("Roboto", true);
    EXPECT_TRUE(QFontInfo(*regular.qFont()).exactMatch());
    EXPECT_EQ(QFontInfo(*regular.qFont()).family(), QStringLiteral("Roboto"));
    EXPECT_EQ(QFontInfo(*bold.qFont()).weight(), QFont::Bold);
}

TEST_F(FontTest, FaceNamesResolveToAnInstalledFamilyAndAWeight)
{
    struct Row
    {
        const char* face;
        bool bold;
        const char* family;
        int weight;
    };
    const Row rows[] = {
        {"Roboto", false, "Roboto", 50},
        {"Roboto", true, "Roboto", 75},
        {"RobotoBold", false, "Roboto", 75},
        {"Roboto Bold", false, "Roboto", 75},
        {"Roboto Bold", true, "Roboto", 75},
        {"Roboto ExtraBold", false, "Roboto", 75},
        {"Roboto Extra Bold", false, "Roboto", 75},
        {"Roboto Black", false, "Roboto", 87},
        {"Roboto Thin", true, "Roboto", 25},
        {"Roboto ExtraLight", false, "Roboto", 25},
        {"Roboto Light", false, "Roboto", 25},
        {"Roboto DemiBold", false, "Roboto", 63},
        {"Roboto Demi", false, "Roboto", 63},
        // Medium is the normal weight even on a bold description.
        {"Roboto Medium", true, "Roboto", 50},
        {"Roboto Book", false, "Roboto", 50},
        {"Roboto Book", true, "Roboto", 75},
        // Slant words go, the weight still follows the bold flag.
        {"Roboto Italic", false, "Roboto", 50},
        {"Roboto-It", true, "Roboto", 75},
        {"Roboto-Ita", false, "Roboto", 50},
        // Only the word goes, not the hyphen before it.
        {"Roboto-Italic", false, "Roboto-", 50},
        {"Roboto Oblique", false, "Roboto", 50},
        {"Roboto Regular", false, "Roboto", 50},
        {"RobotoBoldItalic", false, "Roboto", 75},
        // Split, the italic word removed; "Semibold" is no weight word (the
        // test is case-sensitive), so the name is used as it is.
        {"OpenSans-SemiboldItalic", false, "Open Sans-Semibold", 50},
        // A family that is nowhere: reduced all the same, and used.
        {"NoSuchFace Bold", false, "No Such Face", 75},
        // Lower-case style words are not style words.
        {"Roboto bold", false, "Roboto bold", 50},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.face) + (row.bold ? " (bold)" : ""));
        const CFont font = fontWithFace(row.face, row.bold);
        EXPECT_STREQ(font.resolvedFamily().c_str(), row.family);
        EXPECT_EQ(font.qFont()->family(), QString::fromUtf8(row.family));
        EXPECT_EQ(font.qFont()->weight(), row.weight);
        EXPECT_FALSE(font.qFont()->italic());
    }
}

TEST(FontFaceMatchTest, AnInstalledNameIsUsedAsWrittenAndStopsTheReduction)
{
    const QSet<QString> installed{QStringLiteral("Bold Serif Bold"), QStringLiteral("Cards Bold Book"),
                                  QStringLiteral("Cards")};
    const auto isInstalled = [&installed](const QString& name) { return installed.contains(name); };
    struct Row
    {
        const char* face;
        const char* family;
        int weight;
    };
    const Row rows[] = {
        {"Bold Serif Bold", "Bold Serif Bold", 50},
        // Found after the split, before any weight word goes.
        {"CardsBoldBook", "Cards Bold Book", 50},
        // Found once the weight word is gone.
        {"Cards Black", "Cards", 87},
        {"Cards Bold Book Italic", "Cards Bold Book", 50},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.face);
        const auto match = matchFontFace(QString::fromUtf8(row.face), false, isInstalled);
        EXPECT_EQ(match.family, QString::fromUtf8(row.family));
        EXPECT_EQ(match.weight, row.weight);
    }
}

TEST(FontFaceMatchTest, CompactNamesSplitBetweenALowerAndAnUpperCaseLetter)
{
    struct Row
    {
        const char* name;
        const char* split;
    };
    const Row rows[] = {
        {"RobotoBold", "Roboto Bold"},
        {"OpenSans-SemiboldItalic", "Open Sans-Semibold Italic"},
        {"ABCBold", "ABCBold"},        // upper after upper
        {"Roboto2Bold", "Roboto2Bold"}, // a digit between
        {"Roboto Bold", "Roboto Bold"},
        {"ÉcoleGrasse", "École Grasse"},  // letters above code 127
        {"ŝriftoÉgala", "ŝrifto Égala"},
        {"", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Vivor::scl::splitCompactFaceName(QString::fromUtf8(row.name)), QString::fromUtf8(row.split));
    }
}

TEST_F(FontTest, TheQtFontTakesPixelsAtNinetySixDotsPerInchAndTheQualitysAntialiasing)
{
    struct Row
    {
        double size;
        int quality;
        int pixelSize;
        QFont::StyleStrategy strategy;
    };
    const Row rows[] = {
        {10.0, 5, 13, QFont::PreferAntialias},
        {12.0, 3, 16, QFont::NoAntialias},
        {9.9, 0, 13, QFont::PreferAntialias},
        {7.5, 4, 10, QFont::PreferAntialias},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.size);
        CFont font = fontWithFace("Roboto");
        font.setSize(row.size);
        font.setQuality(row.quality);
        EXPECT_EQ(font.qFont()->pixelSize(), row.pixelSize);
        EXPECT_EQ(font.qFont()->styleStrategy(), row.strategy);
        EXPECT_EQ(QFontInfo(*font.qFont()).pixelSize(), row.pixelSize);
    }
    EXPECT_EQ(Vivor::scl::pointsToPixels(10.0), 13);
    EXPECT_EQ(Vivor::scl::pointsToPixels(-10.0), -13);
    EXPECT_DOUBLE_EQ(Vivor::scl::pixelsToPoints(13), 9.75);
}

TEST_F(FontTest, ItalicAndUnderlineGoIntoTheQtFont)
{
    CFont font = fontWithFace("Roboto");
    font.setItalic(true);
    font.setUnderline(true);
    EXPECT_TRUE(font.qFont()->italic());
    EXPECT_TRUE(font.qFont()->underline());
    font.setUnderline(false);
    EXPECT_FALSE(font.qFont()->underline());
}

TEST_F(FontTest, OnlyAChangedInputDropsTheCachedQtFont)
{
    CFont font = fontWithFace("Roboto");
    fonttest::markCachedFont(font);
    font.setSize(10.0);
    font.setBold(false);
    font.setFace("Roboto");
    font.setStyle("Regular");
    font.setColor(0xFF0000FFu);
    font.setShadowBlurRadius(3);
    font.setShadowOffset(Vivor::scl::CPoint(1, 2));
    EXPECT_TRUE(fonttest::cachedFontIsMarked(font));

    const std::function<void(CFont&)> changes[] = {
        [](CFont& f) { f.setSize(11.0); },       [](CFont& f) { f.setBold(true); },
        [](CFont& f) { f.setItalic(true); },     [](CFont& f) { f.setUnderline(true); },
        [](CFont& f) { f.setQuality(3); },       [](CFont& f) { f.setFace("Roboto Black"); },
        [](CFont& f) { f.setStyle("Bold"); },    [](CFont& f) { f.resetQFont(); },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        SCOPED_TRACE(i);
        CFont changed = fontWithFace("Roboto");
        fonttest::markCachedFont(changed);
        changes[i](changed);
        EXPECT_FALSE(fonttest::cachedFontIsMarked(changed));
    }
}

TEST_F(FontTest, ACopyBuildsItsOwnQtFontAndAnAssignedDescriptionDropsItsOwn)
{
    CFont source = fontWithFace("RobotoBold");
    source.setSize(12.0);
    source.setColor(0x80112233u);
    source.setShadowColor(0xFF000000u);
    source.setShadowBlurRadius(4);
    source.setShadowOffset(Vivor::scl::CPoint(2, -1));
    fonttest::markCachedFont(source);

    const CFont copy(source);
    EXPECT_NE(copy.qFont(), source.qFont());
    EXPECT_FALSE(fonttest::cachedFontIsMarked(copy));
    EXPECT_TRUE(fonttest::cachedFontIsMarked(source));

    CFont target = fontWithFace("Roboto Thin");
    fonttest::markCachedFont(target);
    target = source;
    EXPECT_FALSE(fonttest::cachedFontIsMarked(target));
    for (const CFont* font : {&copy, static_cast<const CFont*>(&target)}) {
        EXPECT_STREQ(font->face().c_str(), "RobotoBold");
        EXPECT_DOUBLE_EQ(font->size(), 12.0);
        EXPECT_EQ(font->color(), 0x80112233u);
        EXPECT_EQ(font->shadowColor(), 0xFF000000u);
        EXPECT_EQ(font->shadowBlurRadius(), 4);
        EXPECT_EQ(font->shadowOffset(), Vivor::scl::CPoint(2, -1));
        EXPECT_STREQ(font->resolvedFamily().c_str(), "Roboto");
        EXPECT_EQ(font->qFont()->weight(), QFont::Bold);
        EXPECT_EQ(font->qFont()->pixelSize(), 16);
    }

    const CFont& alias = target;
    target = alias; // self-assignment keeps the description whole
    EXPECT_STREQ(target.face().c_str(), "RobotoBold");
    EXPECT_EQ(target.qFont()->pixelSize(), 16);
}

TEST_F(FontTest, AStyleWordIsAddedToTheBaseFace)
{
    struct Row
    {
        const char* style;
        const char* face;
    };
    const Row rows[] = {
        {"Bold", "Arial Bold"}, {"Normal", "Arial"},       {"regular", "Arial"},
        {"", "Arial"},          {"Semi NORMAL", "Arial"}, {"Black Italic", "Arial Black Italic"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.style);
        CFont font;
        font.setStyle("Thin"); // the style replaces the last one, it does not add to it
        font.setStyle(row.style);
        EXPECT_STREQ(font.face().c_str(), row.face);
        EXPECT_STREQ(font.baseFace().c_str(), "Arial");
    }
}

TEST_F(FontTest, ADescriptionTakenFromAQtFontStartsOverFromIt)
{
    struct Row
    {
        int pointSize;
        int pixelSize;
        int weight;
        QFont::Style style;
        double size;
        bool bold;
        bool italic;
    };
    const Row rows[] = {
        {12, 0, QFont::Normal, QFont::StyleNormal, 11.0, false, false},
        {0, 16, 58, QFont::StyleItalic, 12.0, true, true},
        {0, 13, 57, QFont::StyleOblique, 9.75, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.size);
        QFont qt(QStringLiteral("Roboto"));
        if (row.pixelSize > 0)
            qt.setPixelSize(row.pixelSize);
        else
            qt.setPointSize(row.pointSize);
        qt.setWeight(row.weight);
        qt.setStyle(row.style);
        qt.setUnderline(true);

        CFont font = fontWithFace("NoSuchFace Bold", true);
        ASSERT_STREQ(font.resolvedFamily().c_str(), "No Such Face");
        font.setSize(20.0);
        font.setQuality(3);
        font.setColor(0xFF00FF00u);
        font.setShadowColor(0xFF0000FFu);
        font.setShadowBlurRadius(2);
        font.setShadowOffset(Vivor::scl::CPoint(1, 1));
        font.setQFont(qt);

        EXPECT_STREQ(font.face().c_str(), "Roboto");
        EXPECT_STREQ(font.baseFace().c_str(), "Roboto");
        EXPECT_DOUBLE_EQ(font.size(), row.size);
        EXPECT_DOUBLE_EQ(font.designSize(), row.size);
        EXPECT_EQ(font.isBold(), row.bold);
        EXPECT_EQ(font.isItalic(), row.italic);
        EXPECT_TRUE(font.isUnderline());
        EXPECT_EQ(font.quality(), 5);
        EXPECT_EQ(font.color(), 0xFF000000u);
        EXPECT_EQ(font.shadowColor(), 0u);
        EXPECT_EQ(font.shadowBlurRadius(), 0);
        EXPECT_EQ(font.shadowOffset(), Vivor::scl::CPoint());
        // The given Qt font is cached as it is, the resolved family left alone.
        EXPECT_EQ(*font.qFont(), qt);
        EXPECT_STREQ(font.resolvedFamily().c_str(), "No Such Face");
    }
}

TEST_F(FontTest, TheDesignSizeIsTheSizeTheDescriptionWasMadeWith)
{
    const Vivor::scl::CScaling scaling;
    CFont font("Roboto", true, true, false, 3, 14.0, 0xFF336699u, scaling, scaling);
    EXPECT_STREQ(font.baseFace().c_str(), "Roboto");
    EXPECT_DOUBLE_EQ(font.designSize(), 14.0);
    EXPECT_EQ(font.shadowBlurRadius(), 0);
    font.setSize(18.0);
    EXPECT_DOUBLE_EQ(font.designSize(), 14.0);
    EXPECT_EQ(font.qFont()->pixelSize(), 24);
    EXPECT_TRUE(font.qFont()->italic());
    EXPECT_EQ(font.qFont()->styleStrategy(), QFont::NoAntialias);

    const CFont defaults;
    EXPECT_STREQ(defaults.face().c_str(), "Arial");
    EXPECT_DOUBLE_EQ(defaults.size(), 10.0);
    EXPECT_DOUBLE_EQ(defaults.designSize(), 10.0);
    EXPECT_EQ(defaults.quality(), 5);
    EXPECT_EQ(defaults.color(), 0xFF000000u);
}

TEST_F(FontTest, BuildingASecondQtFontStopsTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const CFont font = fontWithFace("Roboto");
    font.qFont();
    EXPECT_DEATH(font.createQFont(), "sclfont, createQFont: Assertion `m_font == NULL' failed");
}

TEST_F(FontTest, TheAlternativeRuleFollowsTheRuleUntilSetOnItsOwn)
{
    using Vivor::scl::CScaling;
    CFont font = fontWithFace("Roboto");
    font.setScaling(CScaling(CScaling::Proportional, CScaling::Offset));
    EXPECT_EQ(font.altScaling().xMode, CScaling::Proportional);
    EXPECT_EQ(font.altScaling().yMode, CScaling::Offset);

    font.setAltScaling(CScaling(CScaling::Keep, CScaling::Keep, CScaling::Proportional));
    EXPECT_EQ(font.scaling().xMode, CScaling::Proportional);
    EXPECT_EQ(font.altScaling().xMode, CScaling::Keep);
    EXPECT_EQ(font.altScaling().widthMode, CScaling::Proportional);

    // Neither rule goes into the Qt font.
    fonttest::markCachedFont(font);
    font.setScaling(CScaling());
    EXPECT_TRUE(fonttest::cachedFontIsMarked(font));
}
