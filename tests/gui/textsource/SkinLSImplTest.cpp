#include "gui/textsource/SkinLSImpl.h"

#include "gui/SkinTestFolders.h"
#include "scl/window/WindowDoubles.h"

#include <gtest/gtest.h>

// The text source over a skins manager reads the skin the manager holds now,
// not the one it held when the source was made.

namespace skinlsimpltest {
namespace {

using qal::base::CStringUtf8;
using namespace Vivor::gui;

TEST(SkinLSImplTest, ReadsTheTextsOfTheSkinItsManagerHoldsNow)
{
    windowdoubles::ensureApplication();
    skintest::CSkinFolder content;
    content.writeSkin("skins_mobile/felt/green", "Green", "<skin/>");
    content.write("skins_mobile/felt/green/strings.txt", "dlg.felt.name:=Green felt\n");
    content.writeSkin("skins_mobile/felt/blue", "Blue", "<skin/>");
    content.write("skins_mobile/felt/blue/strings.txt", "dlg.felt.name:=Blue felt\n");

    CFeltSkinsManager manager;
    manager.LoadSkinFromPath(content.path("skins_mobile/felt/green"));
    const CSkinLSImpl source(manager);
    EXPECT_EQ(&source.getSkinStrings(), &manager.strings());
    EXPECT_EQ(source.getText("dlg.felt.name"), "Green felt");

    manager.LoadSkinFromPath(content.path("skins_mobile/felt/blue"));
    EXPECT_EQ(source.getText("dlg.felt.name"), "Blue felt");
    // A key no bundle holds comes back as itself.
    EXPECT_FALSE(source.hasText("dlg.felt.unknown"));
    EXPECT_EQ(source.getText("dlg.felt.unknown"), "dlg.felt.unknown");
    clearExistenceCaches();
}

} // namespace
} // namespace skinlsimpltest
