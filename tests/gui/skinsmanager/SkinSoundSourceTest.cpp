// The skins as the sound providers read them: the client skin of the client
// skins manager and the table skins of the table collections, each with its
// kind's default skin as the fallback folder of its files, published for the
// providers by the first client skin load.

#include "gui/skinsmanager/SkinSoundSource.h"

#include "base/errors/Exception.h"
#include "gui/SkinTestFolders.h"
#include "gui/skins/SkinPaths.h"
#include "gui/skins/SkinsList.h"
#include "gui/skinsmanager/SkinsManager.h"
#include "gui/skinsmanager/TableSkinsManagers.h"
#include "support/GuiApplication.h"

#include <gtest/gtest.h>

namespace skinsoundsourcetest {
namespace {

using qal::base::CStringUtf8;
using namespace Vivor::gui;

const char* const kClientLayout = R"(<skin>
  <sounds>
    <sound type="error" sound="snd/error.wav"/>
    <sound type="click" sound="snd/click.wav"/>
    <sound type="movecard"/>
  </sounds>
</skin>)";

const char* const kTableLayout = R"(<skin><sounds><sound type="yourturn" sound="turn.wav"/></sounds></skin>)";

class SkinSoundSourceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::ensureGuiApplication("gui_tests");
        m_content.writeSkin("skins_mobile/client/base", "Base", kClientLayout);
        m_content.writeSkin("skins_mobile/table/base", "Base", kTableLayout);
        getClientSkinsList().rescan(m_content.path());
        getTableSkinsList().rescan(m_content.path());
    }
    void TearDown() override
    {
        getClientTableSkinsManager().removeSkin(0);
        clearExistenceCaches();
    }

    CStringUtf8 folder(const char* relative) const { return concat(concat(m_content.path(), "/"), relative); }

    skintest::CScopedUserSettings m_settings;
    skintest::CSkinFolder m_content;
};

TEST_F(SkinSoundSourceTest, TheClientSkinAnswersFromTheLoadedSkinAndFallsBackToTheDefaultSkin)
{
    getClientSkinsManager().LoadSkinFromPath(folder("skins_mobile/client/base"));
    // The load published the program's source for the sound providers.
    ASSERT_NE(Vivor::cc::soundSkinSource(), nullptr);
    const Vivor::cc::ISoundSkin* skin = getSkinSoundSource().clientSkin();
    ASSERT_NE(skin, nullptr);

    EXPECT_TRUE(skin->hasNode("/sounds/sound[type=error]"));
    EXPECT_FALSE(skin->hasNode("/sounds/sound[type=fold]"));
    EXPECT_EQ(skin->nodeAttribute("/sounds/sound[type=error]", "sound"), "snd/error.wav");
    // A missing attribute and a missing element both throw.
    EXPECT_THROW(skin->nodeAttribute("/sounds/sound[type=movecard]", "sound"), qal::base::xml::EXmlException);
    EXPECT_THROW(skin->nodeAttribute("/sounds/sound[type=fold]", "sound"), qal::base::xml::EXmlException);

    EXPECT_EQ(skin->skinFilePath("snd/error.wav"), joinPath(folder("skins_mobile/client/base"), "snd/error.wav"));
    EXPECT_EQ(skin->defaultSkinFilePath("snd/error.wav"),
              joinPath(getClientSkinsList().defaultSkinPath(), "snd/error.wav"));
}

TEST_F(SkinSoundSourceTest, ATableSkinIsTheEntryOfItsIdOrTheGeneralOne)
{
    CSkinSoundSource source;
    EXPECT_EQ(source.tableSkin(7, false), nullptr);
    EXPECT_FALSE(source.useChineseTableSkins());

    getClientTableSkinsManager().addSkin(0);
    getClientTableSkinsManager().findSkin(0)->LoadSkinFromPath(folder("skins_mobile/table/base"));
    const Vivor::cc::ISoundSkin* table = source.tableSkin(7, false);
    ASSERT_NE(table, nullptr);
    // One view per manager.
    EXPECT_EQ(source.tableSkin(0, false), table);
    EXPECT_NE(table, source.clientSkin());
    EXPECT_EQ(table->nodeAttribute("/sounds/sound[type=yourturn]", "sound"), "turn.wav");
    EXPECT_EQ(table->defaultSkinFilePath("turn.wav"), joinPath(getTableSkinsList().defaultSkinPath(), "turn.wav"));
    // The Chinese poker collection has no entries.
    EXPECT_EQ(source.tableSkin(7, true), nullptr);
}

} // namespace
} // namespace skinsoundsourcetest
