#include "game/text/StringBundle.h"

#include "base/errors/Exception.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <stdlib.h>

namespace stringbundletest {
namespace {

using qal::base::CStringUtf8;
using Vivor::CStringBundle;

class StringBundleFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "bundle-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
    }
    void TearDown() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    CStringUtf8 write(const std::string& name, const std::string& bytes) const
    {
        const std::string path = (m_folder / name).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path.c_str();
    }

    std::filesystem::path m_folder;
    CStringBundle m_bundle;
};

TEST_F(StringBundleFileTest, TheLanguageAndSkinKeyPickTheVariant)
{
    m_bundle.loadFromFile(write("strings.txt", "dlg.login.caption:=Login\n"
                                               "dlg.login.caption.ru:=Vkhod\n"
                                               "dlg.login.caption.ru.night:=Vkhod noch\n"
                                               "dlg.login.caption.night:=Login night\n"
                                               "k:=k text\nk.de:=k deutsch\n"));
    struct SCase
    {
        const char* language;
        const char* skinKey;
        const char* key;
        const char* text;
    };
    const SCase cases[] = {
        {"ru", "night", "dlg.login.caption", "Vkhod noch"},
        {"ru", "", "dlg.login.caption", "Vkhod"},
        {"", "night", "dlg.login.caption", "Login night"},
        {"", "", "dlg.login.caption", "Login"},
        {"de", "", "k", "k deutsch"},
        {"", "", "k", "k text"},
        {"de", "night", "dlg.unknown", "dlg.unknown"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " / " + c.skinKey + " / " + c.key);
        m_bundle.setLanguageCode(c.language);
        m_bundle.setSkinKey(c.skinKey);
        EXPECT_EQ(m_bundle.getText(c.key), c.text);
        EXPECT_EQ(m_bundle.hasText(c.key), std::string(c.key) != "dlg.unknown");
        EXPECT_EQ(m_bundle.languageCode(), c.language);
        EXPECT_EQ(m_bundle.skinKey(), c.skinKey);
    }
}

TEST_F(StringBundleFileTest, SuffixesSurviveAReloadAndAFailedLoadEmptiesTheTexts)
{
    m_bundle.setLanguageCode("ru");
    m_bundle.setSkinKey("night");
    m_bundle.loadFromFile(write("first.txt", "a:=1\na.ru:=1 ru\n"));
    m_bundle.loadFromFile(write("second.txt", "a:=2\na.ru.night:=2 ru night\n"));

    EXPECT_EQ(m_bundle.getText("a"), "2 ru night");
    EXPECT_EQ(m_bundle.languageCode(), "ru");
    EXPECT_EQ(m_bundle.skinKey(), "night");

    EXPECT_THROW(m_bundle.loadFromFile((m_folder / "missing.txt").string().c_str()), qal::base::EOSError);
    EXPECT_EQ(m_bundle.getText("a"), "a");
    EXPECT_FALSE(m_bundle.hasText("a"));
    EXPECT_EQ(m_bundle.languageCode(), "ru");
}

TEST_F(StringBundleFileTest, LookupsDuringReloadsSeeAWholeTable)
{
    std::string oldTexts;
    std::string newTexts;
    for (int i = 0; i < 2000; ++i) {
        oldTexts += "filler." + std::to_string(i) + ":=old\n";
        newTexts += "filler." + std::to_string(i) + ":=new\n";
    }
    oldTexts += "k:=old\n";
    newTexts += "k:=new\n";
    const CStringUtf8 oldFile = write("old.txt", oldTexts);
    const CStringUtf8 newFile = write("new.txt", newTexts);
    m_bundle.loadFromFile(oldFile);

    std::atomic<bool> done{false};
    std::atomic<int> wrong{0};
    std::atomic<int> lookups{0};
    std::vector<std::thread> readers;
    for (int r = 0; r < 3; ++r) {
        readers.emplace_back([&] {
            while (!done.load()) {
                const CStringUtf8 text = m_bundle.getText("k");
                if (text != "old" && text != "new")
                    ++wrong;
                ++lookups;
            }
        });
    }
    while (lookups.load() == 0)
        std::this_thread::yield();
    for (int round = 0; round < 20; ++round)
        m_bundle.loadFromFile(round % 2 == 0 ? newFile : oldFile);
    done = true;
    for (std::thread& reader : readers)
        reader.join();

    EXPECT_EQ(wrong.load(), 0);
    EXPECT_GT(lookups.load(), 0);
    EXPECT_EQ(m_bundle.getText("k"), "old");
}

} // namespace
} // namespace stringbundletest
