#include "gui/skins/NLSTagProvider.h"
#include "gui/skins/SkinPaths.h"

#include "gui/SkinTestFolders.h"

#include <gtest/gtest.h>

#include <utility>

namespace skinpathstest {
namespace {

using qal::base::CStringUtf8;
using namespace Vivor::gui;

struct CJoinCase
{
    const char* folder;
    const char* relative;
    const char* joined;
};

TEST(SkinPathsTest, JoinPathPutsOneSeparatorBetweenFolderAndPath)
{
    const CJoinCase cases[] = {
        {"/a/", "b", "/a/b"},     {"/a", "/b", "/a/b"},   {"/a", "", "/a/"},      {"", "b/c", "b/c"},
        {"/a", "b/c.png", "/a/b/c.png"}, {"", "", ""}, {"/a/", "/b", "/a//b"}, {"/a/", "", "/a/"},
    };
    for (const CJoinCase& c : cases)
        EXPECT_EQ(joinPath(c.folder, c.relative), c.joined) << c.folder << " + " << c.relative;
}

TEST(SkinPathsTest, FolderNameIsTheLastComponentWithOneTrailingSeparatorDropped)
{
    const std::pair<const char*, const char*> cases[] = {
        {"skins_mobile/cards/base/", "base"}, {"skins_mobile/cards/dark", "dark"}, {"C:\\skins\\felt\\", "felt"},
        {"base", "base"},                     {"/", ""},                           {"", ""},
        {"a//", ""},
    };
    for (const auto& [path, name] : cases)
        EXPECT_EQ(folderName(path), CStringUtf8(name)) << path;
}

struct CSuffixCase
{
    const char* path;
    const char* code;
    const char* result;
};

TEST(SkinPathsTest, TheLanguageGoesBeforeTheLastDotOfTheWholePath)
{
    const CSuffixCase cases[] = {
        {"img/ok.png", "ru", "img/ok.ru.png"},
        {"sounds/click", "ru", "sounds/click.ru"},
        {"release1.2/button", "de", "release1.de.2/button"},
        {"img/ok.png", "", "img/ok.png"},
        {"a.b.c", "ja", "a.b.ja.c"},
        {".hidden", "ru", ".ru.hidden"},
        {"", "ru", ".ru"},
    };
    for (const CSuffixCase& c : cases)
        EXPECT_EQ(addLanguageSuffix(c.path, c.code), c.result) << c.path << " / " << c.code;
}

TEST(SkinPathsTest, FileNamesAndTagsFollowTheDefaultBundlesLanguageAtEachCall)
{
    const CNLSTagProvider tags;
    {
        skintest::CScopedLanguage language("ru");
        EXPECT_EQ(nlsFileName("img/ok.png"), "img/ok.ru.png");
        EXPECT_EQ(tags.nlsTag("btn-ok"), "btn-ok.ru");
    }
    {
        skintest::CScopedLanguage language("");
        EXPECT_EQ(nlsFileName("img/ok.png"), "img/ok.png");
        EXPECT_EQ(tags.nlsTag("btn-ok"), "btn-ok");
    }
}

TEST(SkinPathsTest, SkinFileNamesBelowTheFolder)
{
    EXPECT_EQ(skinResXmlPath("/c/skin"), "/c/skin/res.xml");
    EXPECT_EQ(skinPreviewPath("/c/skin/"), "/c/skin/preview.png");
    EXPECT_EQ(skinLogoPath("/c/skin"), "/c/skin/logo.png");
    EXPECT_EQ(skinParentLogoPath("/c/skin"), "/c/skin/../logo.png");
}

// Balances the switches a test made, so that caching is off after it.
class ExistenceCacheTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        while (isExistenceCacheEnabled())
            setExistenceCacheEnabled(false);
        clearExistenceCaches();
    }

    skintest::CSkinFolder m_folder;
};

TEST_F(ExistenceCacheTest, WithoutCachingEveryAnswerIsFresh)
{
    ASSERT_FALSE(isExistenceCacheEnabled());
    const CStringUtf8 file = m_folder.path("late.txt");
    EXPECT_FALSE(cachedFileExists(file));
    m_folder.write("late.txt", "x");
    EXPECT_TRUE(cachedFileExists(file));
    EXPECT_FALSE(cachedDirExists(file));
    EXPECT_TRUE(cachedDirExists(m_folder.path()));
}

TEST_F(ExistenceCacheTest, ACachedAbsenceStaysUntilTheCachesAreEmptied)
{
    setExistenceCacheEnabled(true);
    const CStringUtf8 file = m_folder.path("late.txt");
    const CStringUtf8 folder = m_folder.path("later");
    EXPECT_FALSE(cachedFileExists(file));
    EXPECT_FALSE(cachedDirExists(folder));
    m_folder.write("late.txt", "x");
    m_folder.makeFolder("later");
    EXPECT_FALSE(cachedFileExists(file));
    EXPECT_FALSE(cachedDirExists(folder));
    clearExistenceCaches();
    EXPECT_TRUE(cachedFileExists(file));
    EXPECT_TRUE(cachedDirExists(folder));
}

TEST_F(ExistenceCacheTest, TheCachesEmptyOnlyWhenCachingTurnsOnOrOff)
{
    const CStringUtf8 file = m_folder.path("late.txt");
    setExistenceCacheEnabled(true);
    setExistenceCacheEnabled(true);
    EXPECT_FALSE(cachedFileExists(file));
    m_folder.write("late.txt", "x");

    // Two on, one off: still on, the absence is still remembered.
    setExistenceCacheEnabled(false);
    EXPECT_TRUE(isExistenceCacheEnabled());
    EXPECT_FALSE(cachedFileExists(file));

    // Down to zero: off, and emptied.
    setExistenceCacheEnabled(false);
    EXPECT_FALSE(isExistenceCacheEnabled());
    setExistenceCacheEnabled(true);
    EXPECT_TRUE(cachedFileExists(file));
}

TEST_F(ExistenceCacheTest, ASkinHasItsLayoutWhenResXmlIsThere)
{
    EXPECT_FALSE(hasSkinResXml(m_folder.path("skin")));
    m_folder.writeSkin("skin", "Skin");
    EXPECT_TRUE(hasSkinResXml(m_folder.path("skin")));
    m_folder.makeFolder("folder/res.xml");
    EXPECT_FALSE(hasSkinResXml(m_folder.path("folder")));
}

} // namespace
} // namespace skinpathstest
