#include "gui/texts/SkinLSBase.h"

#include "game/text/StringBundle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Which bundle a text comes from: the override bundle, the skin's, then the
// process-wide default bundle.

namespace skinlsbasetest {
namespace {

using qal::base::CStringUtf8;

class CTestSkinLS : public Vivor::gui::CSkinLSBase
{
public:
    Vivor::CStringBundle& getSkinStrings() const override { return skin; }
    Vivor::CStringBundle* getOverrideStrings() const override { return override; }

    mutable Vivor::CStringBundle skin;
    Vivor::CStringBundle* override = nullptr;
};

class SkinLSBaseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Vivor::CStringBundle& defaults = Vivor::defaultStringBundle();
        m_defaultLanguage = defaults.languageCode();
        defaults.setText("skinlstest.default-only", "from the defaults");
        defaults.setText("skinlstest.both", "default text");
        defaults.setText("skinlstest.ru-in-defaults.ru", "default Russian");
        source.skin.setText("skinlstest.both", "skin text");
        source.skin.setText("skinlstest.ru-in-defaults", "skin base text");
        source.skin.setText("skinlstest.skin-only", "skin only");
    }
    void TearDown() override { Vivor::defaultStringBundle().setLanguageCode(m_defaultLanguage); }

    std::string text(const char* key) const { return source.getString(key).c_str(); }

    CTestSkinLS source;
    CStringUtf8 m_defaultLanguage;
};

TEST_F(SkinLSBaseTest, TheFirstBundleHoldingTheKeyGivesItsText)
{
    struct Row
    {
        const char* key;
        const char* text;
        bool held;
    };
    const std::vector<Row> rows = {
        {"skinlstest.default-only", "from the defaults", true},
        {"skinlstest.both", "skin text", true},
        {"skinlstest.skin-only", "skin only", true},
        {"skinlstest.nowhere", "skinlstest.nowhere", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ(text(row.key), row.text);
        EXPECT_EQ(std::string(source.getText(row.key).c_str()), row.text);
        EXPECT_EQ(source.hasString(row.key), row.held);
        EXPECT_EQ(source.hasText(row.key), row.held);
    }
}

TEST_F(SkinLSBaseTest, TheBundleIsChosenBeforeItsLanguageVariant)
{
    source.skin.setLanguageCode("ru");
    Vivor::defaultStringBundle().setLanguageCode("ru");
    // The skin holds the key only in its base form; the defaults' Russian
    // variant does not win over it.
    EXPECT_EQ(text("skinlstest.ru-in-defaults"), "skin base text");
    // Within the chosen bundle the language variant wins.
    source.skin.setText("skinlstest.both.ru", "skin Russian");
    EXPECT_EQ(text("skinlstest.both"), "skin Russian");
    // A key only the defaults hold, in Russian there.
    Vivor::defaultStringBundle().setText("skinlstest.default-only.ru", "default-only Russian");
    EXPECT_EQ(text("skinlstest.default-only"), "default-only Russian");
}

TEST_F(SkinLSBaseTest, AnOverrideBundleIsAskedFirst)
{
    Vivor::CStringBundle override;
    override.setText("skinlstest.override-only", "override only");
    override.setText("skinlstest.both", "override text");
    source.override = &override;
    EXPECT_EQ(text("skinlstest.both"), "override text");
    EXPECT_EQ(text("skinlstest.override-only"), "override only");
    EXPECT_EQ(text("skinlstest.default-only"), "from the defaults");
    EXPECT_TRUE(source.hasString("skinlstest.override-only"));
    EXPECT_FALSE(source.hasString("skinlstest.nowhere"));
}

} // namespace
} // namespace skinlsbasetest
