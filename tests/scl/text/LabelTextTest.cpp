// The label helpers: telling rich text, and eliding a text to a width with
// the shipped Roboto.

#include "config/common/QtText.h"
#include "scl/fonts/Font.h"
#include "scl/text/LabelText.h"
#include "support/ShippedFonts.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>

using qal::base::CStringUtf8;
using Vivor::scl::CFont;

namespace labeltexttest {
namespace {

constexpr int kShowMnemonic = 0x800;

CFont roboto(double size)
{
    CFont font;
    font.setFace("Roboto");
    font.setSize(size);
    return font;
}

} // namespace
} // namespace labeltexttest

TEST(LabelTextTest, RichTextNeedsAnOpeningAndAClosingForm)
{
    struct Row
    {
        const char* text;
        bool rich;
    };
    const Row rows[] = {
        {"", false},
        {"plain text", false},
        {"<b>bold", false},
        {"pot < 100", false},
        {"a/b > c", false},
        {"</b>", true},
        {"<b>bold</b>", true},
        {"line<br/>break", true},
        {"line<br />break", true},
        {"line<br/ >break", true},
        // The closing form alone, without a "<" anywhere, is no markup.
        {"a / > b", false},
        {"see /> there", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(Vivor::scl::isRichText(CStringUtf8(row.text)), row.rich);
        EXPECT_EQ(Vivor::scl::isRichText(QString::fromUtf8(row.text)), row.rich);
    }
}

TEST(LabelTextTest, ATextIsElidedAtTheRightToTheWidth)
{
    testsupport::ensureShippedFonts("scl_tests");
    const CFont font = labeltexttest::roboto(10.0);
    const CFont large = labeltexttest::roboto(20.0);
    const QFontMetrics metrics(*font.qFont());
    const QString text = QStringLiteral("Sunday Million Main Event");
    const int full = metrics.horizontalAdvance(text);

    EXPECT_STREQ(Vivor::scl::elideText("", font, 10, labeltexttest::kShowMnemonic).c_str(), "");
    EXPECT_STREQ(Vivor::scl::elideText("", font, -1, 0).c_str(), "");
    EXPECT_EQ(Vivor::scl::elideText(Vivor::fromQString(text), font, full + 1, 0), Vivor::fromQString(text));

    const CStringUtf8 elided = Vivor::scl::elideText(Vivor::fromQString(text), font, full / 2, labeltexttest::kShowMnemonic);
    const QString shown = Vivor::toQString(elided);
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << elided.c_str();
    EXPECT_TRUE(text.startsWith(shown.left(shown.size() - 1))) << elided.c_str();
    EXPECT_LE(metrics.horizontalAdvance(shown), full / 2);

    // The font measures: the same width holds fewer letters of a larger font.
    const QString shownLarge =
        Vivor::toQString(Vivor::scl::elideText(Vivor::fromQString(text), large, full / 2, labeltexttest::kShowMnemonic));
    EXPECT_LT(shownLarge.size(), shown.size());

    // With show-mnemonic, "&" marks a mnemonic and takes no room.
    const QString withMnemonic = QStringLiteral("&Sunday Million");
    const int mnemonicWidth = metrics.horizontalAdvance(QStringLiteral("Sunday Million"));
    EXPECT_EQ(Vivor::toQString(Vivor::scl::elideText(Vivor::fromQString(withMnemonic), font, mnemonicWidth + 1,
                                                     labeltexttest::kShowMnemonic)),
              withMnemonic);
}
