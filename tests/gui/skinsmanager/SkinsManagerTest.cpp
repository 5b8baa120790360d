#include "gui/skinsmanager/SkinsManager.h"
#include "gui/skinsmanager/TableSkinsManagers.h"

#include "gui/SkinTestFolders.h"
#include "base/errors/Exception.h"
#include "config/common/VivorConfiguration.h"
#include "gui/skins/SkinsList.h"
#include "support/GuiApplication.h"

#include <gtest/gtest.h>

namespace skinsmanagertest {
namespace {

using qal::base::CStringUtf8;
using namespace Vivor::gui;

class SkinsManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::ensureGuiApplication("gui_tests");
        m_content.writeSkin("skins_mobile/felt/base", "Base", "<skin><felt name=\"base\"/></skin>");
        m_content.writeSkin("skins_mobile/felt/green", "Green", "<skin><felt name=\"green\"/></skin>");
        m_content.write("skins_mobile/felt/green/strings.txt", "dlg.felt.name:=Green felt\n");
        m_content.writeSkin("skins_mobile/felt/nolayout", "No layout", nullptr);
        m_content.writeSkin("skins_mobile/felt/broken", "Broken", "<skin><felt></skin>");
        m_contentPath = m_content.path();
        m_defaultFolder = concat(m_contentPath, "/skins_mobile/felt/base");
    }
    void TearDown() override { clearExistenceCaches(); }

    CStringUtf8 feltFolder(const char* name) const
    {
        return concat(concat(m_contentPath, "/skins_mobile/felt/"), name);
    }
    static CStringUtf8 feltName(const CSkinsManagerBase& manager)
    {
        return manager.resLoader().node("/felt").attribute("name").asString();
    }

    skintest::CScopedUserSettings m_settings;
    skintest::CSkinFolder m_content;
    CStringUtf8 m_contentPath;
    CStringUtf8 m_defaultFolder;
};

TEST_F(SkinsManagerTest, LoadingAFolderReadsItsLayoutAndTexts)
{
    Vivor::common::CVivorConfiguration::instance().m_clientSkinKey = QStringLiteral("operator");
    CFeltSkinsManager manager;
    manager.strings().setLanguageCode("ru");
    manager.LoadSkinFromPath(feltFolder("green"));
    EXPECT_EQ(getSkinContentPath(manager), feltFolder("green"));
    EXPECT_EQ(manager.layoutFilePath(), concat(feltFolder("green"), "/res.xml"));
    EXPECT_EQ(manager.stringsFilePath(), concat(feltFolder("green"), "/strings.txt"));
    EXPECT_EQ(feltName(manager), "green");
    EXPECT_TRUE(manager.strings().hasText("dlg.felt.name"));
    EXPECT_EQ(manager.strings().skinKey(), "operator");
    EXPECT_EQ(manager.strings().languageCode(), "ru");

    // A skin without texts has an empty bundle.
    manager.LoadSkinFromPath(feltFolder("base"));
    EXPECT_FALSE(manager.strings().hasText("dlg.felt.name"));
    EXPECT_EQ(feltName(manager), "base");
    Vivor::common::CVivorConfiguration::instance().m_clientSkinKey.clear();
}

TEST_F(SkinsManagerTest, ABrokenOrMissingLayoutReachesTheCaller)
{
    CFeltSkinsManager manager;
    EXPECT_THROW(manager.LoadSkinFromPath(feltFolder("broken")), qal::base::xml::EXmlException);
    EXPECT_THROW(manager.LoadSkinFromPath(feltFolder("nolayout")), qal::base::xml::EXmlException);
}

TEST_F(SkinsManagerTest, TheClientBackgroundSwallowsItsFailuresAndSaysItIsNotLoaded)
{
    CClientBackgroundSkinsManager manager;
    EXPECT_FALSE(manager.isLoaded());
    manager.LoadSkinFromPath(feltFolder("green"));
    EXPECT_TRUE(manager.isLoaded());
    EXPECT_NO_THROW(manager.LoadSkinFromPath(feltFolder("broken")));
    EXPECT_FALSE(manager.isLoaded());
}

struct CSavedCase
{
    const char* name;
    // The stored text, with "$" standing for the content folder; null for none.
    const char* stored;
    const char* loaded;
};

TEST_F(SkinsManagerTest, TheSavedSkinIsLoadedOrElseTheDefault)
{
    const CSavedCase cases[] = {
        {"nothing stored", nullptr, "base"},
        {"empty text", "", "base"},
        {"relative folder", "/skins_mobile/felt/green", "green"},
        {"absolute folder inside the content", "$/skins_mobile/felt/green", "green"},
        {"folder without a layout", "/skins_mobile/felt/nolayout", "base"},
        {"removed folder", "/skins_mobile/felt/gone", "base"},
    };
    for (const CSavedCase& c : cases) {
        skintest::CScopedUserSettings settings;
        if (c.stored != nullptr) {
            QString stored = QString::fromUtf8(c.stored);
            stored.replace(QLatin1Char('$'), Vivor::toQString(m_contentPath));
            settings.setValue("SelectedFeltSkin", stored);
        }
        CFeltSkinsManager manager;
        manager.LoadSavedSkin(m_contentPath, m_defaultFolder);
        EXPECT_EQ(feltName(manager), c.loaded) << c.name;
        EXPECT_EQ(getSkinContentPath(manager), feltFolder(c.loaded)) << c.name;
    }
}

TEST_F(SkinsManagerTest, TheSavedFolderIsRelativeToTheContentFolderAndLoadsAgain)
{
    CFeltSkinsManager manager;
    manager.LoadSkinFromPath(feltFolder("green"));
    manager.SaveSkinPath(m_contentPath);
    EXPECT_EQ(m_settings.value("SelectedFeltSkin"), QStringLiteral("/skins_mobile/felt/green"));

    manager.SaveSkinPath(concat(m_contentPath, "/"));
    EXPECT_EQ(m_settings.value("SelectedFeltSkin"), QStringLiteral("skins_mobile/felt/green"));

    manager.SaveSkinPath(m_contentPath);
    CFeltSkinsManager again;
    again.LoadSavedSkin(m_contentPath, m_defaultFolder);
    EXPECT_EQ(getSkinContentPath(again), feltFolder("green"));
}

TEST_F(SkinsManagerTest, EveryManagerKeepsItsChoiceUnderItsOwnKey)
{
    struct CKeyCase
    {
        std::unique_ptr<CSkinsManagerBase> manager;
        const char* key;
    };
    CKeyCase cases[] = {
        {std::make_unique<CClientSkinsManager>(), "SelectedClientSkin"},
        {std::make_unique<CLoaderSkinsManager>(), "SelectedClientSkin"},
        {std::make_unique<CClientBackgroundSkinsManager>(), "SelectedBackgroundSkin"},
        {std::make_unique<CTableSkinsManager>(0, false), "SelectedTableSkin"},
        {std::make_unique<CTableSkinsManager>(4, false), "SelectedTableSkin"},
        {std::make_unique<CTableSkinsManager>(0, true), "SelectedChineseTableSkin"},
        {std::make_unique<CTableBackgroundSkinsManager>(), "SelectedTableBackgroundSkin"},
        {std::make_unique<CFeltSkinsManager>(), "SelectedFeltSkin"},
        {std::make_unique<CCardsSkinsManager>(), "SelectedCardsSkin"},
        {std::make_unique<CCardBackSkinsManager>(), "SelectedCardBackSkin"},
    };
    for (CKeyCase& c : cases) {
        EXPECT_EQ(c.manager->settingsKey(), c.key);
        EXPECT_EQ(c.manager->layoutFile(), "res.xml");
        c.manager->LoadSkinFromPath(feltFolder("green"));
        c.manager->SaveSkinPath(m_contentPath);
        EXPECT_EQ(m_settings.value(c.key), QStringLiteral("/skins_mobile/felt/green")) << c.key;
    }
}

TEST_F(SkinsManagerTest, TableCollectionsFallBackToTheGeneralEntry)
{
    CClientTableSkinsManager tables(true);
    EXPECT_EQ(tables.findSkin(0), nullptr);
    tables.addSkin(3);
    EXPECT_EQ(tables.findSkin(7), nullptr);
    EXPECT_NE(tables.findSkin(3), nullptr);
    EXPECT_EQ(tables.findSkin(3)->skinId(), 3);
    EXPECT_EQ(tables.findSkin(3)->settingsKey(), "SelectedChineseTableSkin");

    tables.addSkin(0);
    CTableSkinsManager* general = tables.findSkin(0);
    ASSERT_NE(general, nullptr);
    EXPECT_EQ(tables.findSkin(7), general);
    CTableSkinsManager* three = tables.findSkin(3);
    tables.addSkin(3);
    EXPECT_EQ(tables.findSkin(3), three);
    EXPECT_EQ(tables.size(), 2u);

    tables.addSkin(9);
    tables.loadSkinForAll(feltFolder("green"));
    tables.setLanguageForAll("de");
    for (std::uint32_t id : {0u, 3u, 9u}) {
        EXPECT_EQ(feltName(*tables.findSkin(id)), "green") << id;
        EXPECT_EQ(tables.findSkin(id)->strings().languageCode(), "de") << id;
    }

    tables.removeAllButDefault();
    EXPECT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables.findSkin(9), general);
    tables.removeSkin(5);
    tables.removeSkin(0);
    EXPECT_EQ(tables.findSkin(0), nullptr);
}

// The start-up order over the shipped content: the lists are scanned, every
// kind's default skin loads, and a stored choice of the dark client skin is
// honoured.
TEST_F(SkinsManagerTest, TheShippedSkinsLoadAndTheDarkClientSkinCanBeChosen)
{
    const CStringUtf8 content = skintest::shippedContentFolder();
    for (CSkinsList* list : {&getClientSkinsList(), &getClientBackgroundSkinsList(), &getTableSkinsList(),
                             &getTableBackgroundSkinsList(), &getFeltSkinsList(), &getCardsSkinsList(),
                             &getCardBackSkinsList()})
        list->rescan(content);

    CClientSkinsManager client;
    client.LoadSavedSkin(content, getClientSkinsList().defaultSkinPath());
    EXPECT_EQ(getSkinContentPath(client), getClientSkinsList().defaultSkinPath());
    EXPECT_EQ(client.resLoader().node("/colors").attribute("background").asString(), "#EEF1F7");

    const int dark = getClientSkinsList().indexOfFolder(concat(content, "skins_mobile/client/dark"));
    ASSERT_EQ(dark, 1);
    client.LoadSkinFromPath(getClientSkinsList().skins()[static_cast<std::size_t>(dark)].folder);
    client.SaveSkinPath(content);
    EXPECT_EQ(m_settings.value("SelectedClientSkin"), QStringLiteral("skins_mobile/client/dark"));

    CClientSkinsManager restarted;
    restarted.LoadSavedSkin(content, getClientSkinsList().defaultSkinPath());
    EXPECT_EQ(restarted.resLoader().node("/colors").attribute("background").asString(), "#111827");

    CClientBackgroundSkinsManager background;
    background.LoadSavedSkin(content, getClientBackgroundSkinsList().defaultSkinPath());
    EXPECT_TRUE(background.isLoaded());

    struct CKind
    {
        CSkinsManagerBase& manager;
        CSkinsList& list;
        const char* element;
    };
    CTableSkinsManager table(0, false);
    CTableBackgroundSkinsManager tableBackground;
    CFeltSkinsManager felt;
    CCardsSkinsManager cards;
    CCardBackSkinsManager cardBack;
    const CKind kinds[] = {
        {table, getTableSkinsList(), "/table"},
        {tableBackground, getTableBackgroundSkinsList(), "/background"},
        {felt, getFeltSkinsList(), "/felt"},
        {cards, getCardsSkinsList(), "/cards"},
        {cardBack, getCardBackSkinsList(), "/card-back"},
    };
    for (const CKind& kind : kinds) {
        kind.manager.LoadSavedSkin(content, kind.list.defaultSkinPath());
        EXPECT_TRUE(kind.manager.resLoader().hasNode(kind.element)) << kind.element;
    }
}

} // namespace
} // namespace skinsmanagertest
