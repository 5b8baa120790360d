// The skin families: each family of the installed content listed, its skin
// in use loaded into its skins manager, and the interface language handed
// to every manager; the Chinese poker table skins only when they are
// separate.

#include "app/support/AppFixture.h"

#include "core/app/CoreAppPaths.h"
#include "game/text/StringBundle.h"
#include "gui/skins/SkinPaths.h"
#include "gui/skins/SkinsList.h"
#include "gui/skinsmanager/TableSkinsManagers.h"

#include <string>

namespace appmanagerskinstest {
namespace {

using qal::base::CStringUtf8;

std::string str(const CStringUtf8& text)
{
    return std::string(text.c_str(), text.size());
}

class AppManagerSkinsTest : public appfixture::CAppFixture
{
protected:
    void TearDown() override
    {
        Vivor::gui::setUseSeparateChineseTableSkins(false);
        Vivor::gui::getClientChineseTableSkinsManager().removeSkin(0);
        appfixture::CAppFixture::TearDown();
    }

    // The installed family's folder of a skin.
    static std::string installed(const char* family, const char* skin)
    {
        return str(Vivor::cc::getAppFolderPath()) + "skins_mobile/" + family + "/" + skin;
    }

    static QString installedPath(const char* family, const char* skin, const char* file)
    {
        return QString::fromStdString(installed(family, skin) + "/" + file);
    }

    // Replaces the layout of an installed skin.
    static void writeLayout(const char* family, const char* skin, const std::string& layout)
    {
        appfixture::writeFile(installedPath(family, skin, "res.xml"), QByteArray::fromStdString(layout));
        appfixture::writeFile(installedPath(family, skin, "description.xml"),
                              "<skin><title value=\"Other\"/><setup src=\"setup.xml\"/></skin>");
    }
};

TEST_F(AppManagerSkinsTest, EveryFamilyLoadsItsSkinInUseFromTheInstalledContent)
{
    using namespace Vivor::gui;
    // The start loaded them: the client skin is the installed one.
    EXPECT_EQ(str(getClientSkinsManager().skinFolder()), installed("client", "base"));
    EXPECT_TRUE(getClientSkinsManager().resLoader().hasNode("/fake_dialog"));
    EXPECT_EQ(str(getClientBackgroundSkinsManager().skinFolder()), installed("client_background", "base"));
    EXPECT_TRUE(getClientBackgroundSkinsManager().isLoaded());

    struct Entry
    {
        const char* family;
        CSkinsManagerBase* manager;
    };
    const Entry entries[] = {
        {"table", getClientTableSkinsManager().findSkin(0)},
        {"table_background", getClientTableBackgroundSkinsManager().findSkin(0)},
        {"felt", getClientFeltSkinsManager().findSkin(0)},
        {"cards", getClientCardsSkinsManager().findSkin(0)},
        {"card_back", getClientCardBackSkinsManager().findSkin(0)},
    };
    for (const Entry& entry : entries) {
        ASSERT_NE(entry.manager, nullptr) << entry.family;
        EXPECT_EQ(str(entry.manager->skinFolder()), installed(entry.family, "base")) << entry.family;
        const CStringUtf8 element(std::string("/family_") + entry.family);
        EXPECT_TRUE(entry.manager->resLoader().hasNode(element)) << entry.family;
    }

    // Each family holds only "base": one skin listed, "base" in use.
    CSkinsList* const lists[] = {&getClientSkinsList(),           &getClientBackgroundSkinsList(),
                                 &getTableSkinsList(),            &getTableBackgroundSkinsList(),
                                 &getFeltSkinsList(),             &getCardsSkinsList(),
                                 &getCardBackSkinsList()};
    for (CSkinsList* list : lists) {
        EXPECT_EQ(str(list->root()), str(Vivor::cc::getAppFolderPath())) << str(list->kindFolder());
        ASSERT_EQ(list->skins().size(), 1u) << str(list->kindFolder());
        EXPECT_EQ(str(folderName(list->skins().front().folder)), "base");
    }
}

TEST_F(AppManagerSkinsTest, EachRunListsAgainAndReplacesWhatWasLoaded)
{
    using namespace Vivor::gui;
    writeLayout("felt", "dark", "<res><family_felt_dark/></res>");
    writeLayout("felt", "base", "<res><felt_again/></res>");

    m_manager->loadSkins();

    ASSERT_EQ(getFeltSkinsList().skins().size(), 2u);
    EXPECT_EQ(str(folderName(getFeltSkinsList().skins().front().folder)), "base");
    CFeltSkinsManager* felt = getClientFeltSkinsManager().findSkin(0);
    ASSERT_NE(felt, nullptr);
    EXPECT_EQ(str(felt->skinFolder()), installed("felt", "base"));
    EXPECT_TRUE(felt->resLoader().hasNode("/felt_again"));
    EXPECT_FALSE(felt->resLoader().hasNode("/family_felt"));
    EXPECT_EQ(getClientFeltSkinsManager().size(), 1u);
}

TEST_F(AppManagerSkinsTest, EveryManagerGetsTheInterfaceLanguage)
{
    using namespace Vivor::gui;
    skintest::CScopedLanguage language("de");
    m_manager->loadSkins();

    EXPECT_EQ(str(getClientSkinsManager().strings().languageCode()), "de");
    EXPECT_EQ(str(getClientBackgroundSkinsManager().strings().languageCode()), "de");
    EXPECT_EQ(str(getClientTableSkinsManager().findSkin(0)->strings().languageCode()), "de");
    EXPECT_EQ(str(getClientTableBackgroundSkinsManager().findSkin(0)->strings().languageCode()), "de");
    EXPECT_EQ(str(getClientFeltSkinsManager().findSkin(0)->strings().languageCode()), "de");
    EXPECT_EQ(str(getClientCardsSkinsManager().findSkin(0)->strings().languageCode()), "de");
    EXPECT_EQ(str(getClientCardBackSkinsManager().findSkin(0)->strings().languageCode()), "de");
}

TEST_F(AppManagerSkinsTest, ChineseTableSkinsOnlyWhenSeparate)
{
    using namespace Vivor::gui;
    skintest::CScopedLanguage language("fr");
    m_manager->loadSkins();
    EXPECT_EQ(getClientChineseTableSkinsManager().size(), 0u);

    setUseSeparateChineseTableSkins(true);
    m_manager->loadSkins();
    ASSERT_EQ(getClientChineseTableSkinsManager().size(), 1u);
    CTableSkinsManager* chinese = getClientChineseTableSkinsManager().findSkin(0);
    ASSERT_NE(chinese, nullptr);
    EXPECT_EQ(str(chinese->skinFolder()), installed("table", "base"));
    EXPECT_TRUE(chinese->resLoader().hasNode("/family_table"));
    EXPECT_EQ(str(chinese->strings().languageCode()), "fr");
}

} // namespace
} // namespace appmanagerskinstest
