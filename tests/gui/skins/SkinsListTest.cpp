#include "gui/skins/SkinsList.h"

#include "gui/SkinTestFolders.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace skinslisttest {
namespace {

using qal::base::CStringUtf8;
using qal::test::CLogCapture;
using namespace Vivor::gui;

std::vector<std::string> foldersOf(const CSkinsList& list)
{
    std::vector<std::string> folders;
    for (const CSkinDescription& skin : list.skins())
        folders.emplace_back(skin.folder.c_str());
    return folders;
}

std::vector<std::string> titlesOf(const CSkinsList& list)
{
    std::vector<std::string> titles;
    for (const CSkinDescription& skin : list.skins())
        titles.emplace_back(skin.title.c_str());
    return titles;
}

class SkinsListTest : public ::testing::Test
{
protected:
    void SetUp() override { CLogCapture::configureAll(); }
    void TearDown() override { clearExistenceCaches(); }

    std::string kindFolder(const char* kind) const
    {
        return std::string(m_content.path().c_str()) + "/skins_mobile/" + kind + "/";
    }

    skintest::CSkinFolder m_content;
};

TEST_F(SkinsListTest, TheDefaultSkinComesFirstThenTheFoldersInByteOrder)
{
    m_content.writeSkin("skins_mobile/felt/blue", "Blue");
    m_content.writeSkin("skins_mobile/felt/base", "Base");
    m_content.writeSkin("skins_mobile/felt/Alpha", "Alpha");
    m_content.makeFolder("skins_mobile/felt/empty");
    m_content.write("skins_mobile/felt/notes.txt", "not a skin");
    m_content.write("skins_mobile/felt/file/description.xml.bak", "<skin/>");

    CSkinsList list("felt");
    list.rescan(m_content.path());

    const std::string kind = kindFolder("felt");
    EXPECT_EQ(foldersOf(list), (std::vector<std::string>{kind + "base", kind + "Alpha", kind + "blue"}));
    EXPECT_EQ(titlesOf(list), (std::vector<std::string>{"Base", "Alpha", "Blue"}));
    EXPECT_EQ(list.skins().front().setupSource, "res.xml");
    EXPECT_EQ(list.root(), m_content.path());
    EXPECT_EQ(list.kindFolder(), "skins_mobile/felt");
    EXPECT_EQ(list.kindPath(), concat(m_content.path(), "/skins_mobile/felt"));
    EXPECT_EQ(list.defaultSkinPath(), concat(m_content.path(), "/skins_mobile/felt/base"));
    EXPECT_TRUE(CLogCapture::messages("Vivor.Gui.CSkinsList").empty());
}

TEST_F(SkinsListTest, ADamagedDescriptionIsSkippedAndLoggedAndTheScanGoesOn)
{
    m_content.writeSkin("skins_mobile/client/base", "Base");
    m_content.writeSkin("skins_mobile/client/zeta", "Zeta");
    m_content.write("skins_mobile/client/broken/description.xml", "<skin><title value=\"Broken\"></skin>");
    m_content.write("skins_mobile/client/nosetup/description.xml", "<skin><title value=\"No setup\"/></skin>");
    m_content.write("skins_mobile/client/notitle/description.xml", "<skin><setup src=\"a\"/></skin>");
    m_content.write("skins_mobile/client/novalue/description.xml", "<skin><title/><setup src=\"a\"/></skin>");
    m_content.write("skins_mobile/client/empty/description.xml", "");

    CSkinsList list("client");
    list.rescan(m_content.path());

    const std::string kind = kindFolder("client");
    EXPECT_EQ(foldersOf(list), (std::vector<std::string>{kind + "base", kind + "zeta"}));

    const std::vector<qal::test::CCapturedRecord> records = CLogCapture::records("Vivor.Gui.CSkinsList");
    ASSERT_EQ(records.size(), 5u);
    std::string all;
    for (const auto& record : records) {
        EXPECT_EQ(record.level, "ERROR");
        all += record.message + "\n";
    }
    EXPECT_NE(all.find(kind + "broken"), std::string::npos) << all;
    EXPECT_NE(all.find(" at row "), std::string::npos) << all;
    EXPECT_NE(all.find("CXmlElem: Child node setup not found in "), std::string::npos) << all;
    EXPECT_NE(all.find("CXmlElem: Child node title not found in "), std::string::npos) << all;
    EXPECT_NE(all.find(kind + "novalue"), std::string::npos) << all;
    EXPECT_NE(all.find(kind + "empty"), std::string::npos) << all;
}

TEST_F(SkinsListTest, AMissingKindFolderGivesAnEmptyListAndRefreshScansAgain)
{
    CSkinsList list("cards");
    list.rescan(m_content.path());
    EXPECT_TRUE(list.skins().empty());

    m_content.writeSkin("skins_mobile/cards/base", "Base");
    list.refresh();
    ASSERT_EQ(list.skins().size(), 1u);
    EXPECT_EQ(list.skins()[0].title, "Base");
    EXPECT_EQ(list.root(), m_content.path());
}

TEST_F(SkinsListTest, FoldersAreFoundWhateverTheCaseOfTheirAsciiLetters)
{
    m_content.writeSkin("skins_mobile/table/base", "Base");
    m_content.writeSkin("skins_mobile/table/Green", "Green");
    CSkinsList list("table");
    list.rescan(m_content.path());
    const std::string kind = kindFolder("table");
    EXPECT_EQ(list.indexOfFolder((kind + "green").c_str()), 1);
    EXPECT_EQ(list.indexOfFolder((kind + "GREEN").c_str()), 1);
    EXPECT_EQ(list.indexOfFolder((kind + "BASE").c_str()), 0);
    EXPECT_EQ(list.indexOfFolder((kind + "red").c_str()), -1);
    EXPECT_EQ(list.indexOfFolder((kind + "green/").c_str()), -1);
}

struct CPartCase
{
    const char* path;
    const char* content;
    bool inside;
};

TEST(SkinsHolderTest, APathIsPartOfASkinFolderOnlyBelowIt)
{
    const CPartCase cases[] = {
        {"/c/skins_mobile/client/base", "/c/skins_mobile/client", true},
        {"/c/skins_mobile/clientX/base", "/c/skins_mobile/client", false},
        {"/c/skins_mobile/client/base", "/c/skins_mobile/client/", true},
        {"/c/skins_mobile/client", "/c/skins_mobile/client", false},
        {"/c/skins_mobile/client/", "/c/skins_mobile/client", true},
        {"c:\\skins\\base", "c:\\skins\\", true},
        {"/C/skins_mobile/client/base", "/c/skins_mobile/client", false},
        {"/x", "", true},
        {"x", "", false},
    };
    for (const CPartCase& c : cases)
        EXPECT_EQ(CSkinsHolder::IsPartOfSkin(c.path, c.content), c.inside) << c.path << " in " << c.content;

    CSkinsList list("client");
    list.rescan("/c");
    EXPECT_TRUE(list.ownsPath("/c/skins_mobile/client/base"));
    EXPECT_FALSE(list.ownsPath("/c/skins_mobile/clientX/base"));
}

// The skins the client ships: every kind has its default skin, the client
// and felt kinds a dark one too, and every shipped description reads.
TEST_F(SkinsListTest, TheShippedContentListsEveryKindWithItsDefaultFirst)
{
    const CStringUtf8 content = skintest::shippedContentFolder();
    struct CKind
    {
        CSkinsList& list;
        std::vector<std::string> titles;
    };
    const CKind kinds[] = {
        {getClientSkinsList(), {"Base", "Dark"}},
        {getClientBackgroundSkinsList(), {"Base"}},
        {getTableSkinsList(), {"Base"}},
        {getTableBackgroundSkinsList(), {"Base"}},
        {getFeltSkinsList(), {"Base", "Dark"}},
        {getCardsSkinsList(), {"Base"}},
        {getCardBackSkinsList(), {"Base"}},
    };
    for (const CKind& kind : kinds) {
        kind.list.rescan(content);
        EXPECT_EQ(titlesOf(kind.list), kind.titles) << kind.list.kindFolder().c_str();
        ASSERT_FALSE(kind.list.skins().empty());
        EXPECT_EQ(kind.list.skins().front().folder, kind.list.defaultSkinPath());
        for (const CSkinDescription& skin : kind.list.skins())
            EXPECT_TRUE(hasSkinResXml(skin.folder)) << skin.folder.c_str();
    }
    EXPECT_EQ(getClientSkinsList().kindFolder(), "skins_mobile/client");
    EXPECT_EQ(getCardBackSkinsList().kindFolder(), "skins_mobile/card_back");
    EXPECT_TRUE(CLogCapture::messages("Vivor.Gui.CSkinsList").empty());
}

} // namespace
} // namespace skinslisttest
