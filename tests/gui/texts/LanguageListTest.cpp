#include "gui/texts/LanguageList.h"

#include "core/app/LanguageSelection.h"
#include "gui/texts/DefaultStrings.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace languagelisttest {
namespace {

using Vivor::gui::asLanguageList;
using Vivor::gui::CLanguageItem;
using Vivor::gui::getLanguagesList;
using Vivor::gui::removeLanguage;

using Pairs = std::vector<std::pair<std::string, std::string>>;

Pairs pairsOf(const std::vector<CLanguageItem>& items)
{
    Pairs pairs;
    for (const CLanguageItem& item : items)
        pairs.emplace_back(item.textKey.toStdString<char>(), item.code.toStdString<char>());
    return pairs;
}

const Pairs kLanguages = {
    {"language.english", ""},     {"language.russian", "ru"},    {"language.georgian", "ge"},
    {"language.czech", "cz"},     {"language.deutsch", "de"},    {"language.spainish", "es"},
    {"language.italian", "it"},   {"language.portuguese", "pt"}, {"language.malay", "ms"},
    {"language.china", "zh"},
};

class LanguageListTest : public ::testing::Test
{
protected:
    // The list is program-wide: every test starts from and leaves the full list.
    void SetUp() override { getLanguagesList().clear(); }
    void TearDown() override { getLanguagesList().clear(); }
};

TEST_F(LanguageListTest, TheListHoldsTheTenLanguagesOnceInOrder)
{
    const std::vector<CLanguageItem>& first = asLanguageList(getLanguagesList());
    const std::vector<CLanguageItem>& second = asLanguageList(getLanguagesList());

    EXPECT_EQ(&first, &second);
    EXPECT_EQ(pairsOf(second), kLanguages);
    EXPECT_TRUE(CLanguageItem().textKey.empty());
    EXPECT_TRUE(CLanguageItem().code.empty());
}

TEST_F(LanguageListTest, RemovingALanguage)
{
    getLanguagesList();
    removeLanguage("language.czech");
    Pairs expected = kLanguages;
    expected.erase(expected.begin() + 3);
    EXPECT_EQ(pairsOf(getLanguagesList()), expected);
    EXPECT_EQ(getLanguagesList()[3].textKey, "language.deutsch");

    removeLanguage("language.klingon");
    removeLanguage("Language.Russian");
    EXPECT_EQ(pairsOf(getLanguagesList()), expected);
}

TEST_F(LanguageListTest, AnEmptiedListIsFilledAgain)
{
    ASSERT_EQ(getLanguagesList().size(), kLanguages.size());
    for (const auto& [key, code] : kLanguages)
        removeLanguage(key.c_str());

    EXPECT_EQ(pairsOf(getLanguagesList()), kLanguages);
}

TEST_F(LanguageListTest, TheWantedLanguageIsMatchedAgainstTheList)
{
    const std::vector<Vivor::cc::CLanguageEntry> languages = Vivor::gui::CDefaultStrings().languagesList();
    struct SCase
    {
        const char* wanted;
        const char* current;
        const char* chosen;
    };
    const SCase cases[] = {
        {"pt-BR", "", "pt"},    {"ka", "", "ge"},       {"ka-GE", "ru", "ge"}, {"ge", "", "ge"},
        {"en-US", "ru", ""},    {"EN", "de", ""},       {" RU ", "", "ru"},    {"zh-Hans", "", "zh"},
        {"cz", "", "cz"},       {"cs-CZ", "de", "de"},  {"fr", "it", "it"},    {"", "ms", ""},  
        {"fr", "xx", ""},       {"", "", ""},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(c.wanted) + " with " + c.current);
        EXPECT_EQ(Vivor::cc::chooseLanguageCode(c.wanted, languages, c.current).toStdString<char>(), c.chosen);
    }
}

} // namespace
} // namespace languagelisttest
