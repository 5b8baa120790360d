// The skin families: every family is pointed at the installed content, the
// skin in use of each is loaded, and every skins manager gets the interface
// language. Runs in the core start and again after each successful update;
// each run replaces what the one before loaded.

#include "app/manager/AppManager.h"

#include "core/app/CoreAppPaths.h"
#include "game/text/StringBundle.h"
#include "gui/skins/SkinsList.h"
#include "gui/skinsmanager/SkinsManager.h"
#include "gui/skinsmanager/TableSkinsManagers.h"

namespace Vivor::cc {

using qal::base::CStringUtf8;

namespace {

// Loads the family's skin in use into entry 0, which the caller created.
template <typename Collection>
void loadDefaultEntry(Collection& collection, const gui::CSkinsList& family)
{
    collection.findSkin(0)->LoadSkinFromPath(family.defaultSkinPath());
}

} // namespace

void CAppManager::loadSkins()
{
    CCoreAppManager::loadSkins();

    const CStringUtf8 appFolder = getAppFolderPath();
    gui::CSkinsList* const families[] = {
        &gui::getClientSkinsList(), &gui::getClientBackgroundSkinsList(), &gui::getTableSkinsList(),
        &gui::getTableBackgroundSkinsList(), &gui::getFeltSkinsList(), &gui::getCardsSkinsList(),
        &gui::getCardBackSkinsList(),
    };
    for (gui::CSkinsList* family : families)
        family->rescan(appFolder);

    gui::getClientSkinsManager().LoadSkinFromPath(gui::getClientSkinsList().defaultSkinPath());
    gui::getClientBackgroundSkinsManager().LoadSkinFromPath(gui::getClientBackgroundSkinsList().defaultSkinPath());

    const CStringUtf8 language = defaultStringBundle().languageCode();
    gui::getClientSkinsManager().strings().setLanguageCode(language);
    gui::getClientBackgroundSkinsManager().strings().setLanguageCode(language);

    const bool chinese = gui::useSeparateChineseTableSkins();
    gui::getClientTableSkinsManager().addSkin(0);
    if (chinese)
        gui::getClientChineseTableSkinsManager().addSkin(0);
    gui::getClientTableBackgroundSkinsManager().addSkin(0);
    gui::getClientFeltSkinsManager().addSkin(0);
    gui::getClientCardsSkinsManager().addSkin(0);
    gui::getClientCardBackSkinsManager().addSkin(0);

    loadDefaultEntry(gui::getClientTableSkinsManager(), gui::getTableSkinsList());
    if (chinese)
        loadDefaultEntry(gui::getClientChineseTableSkinsManager(), gui::getTableSkinsList());
    loadDefaultEntry(gui::getClientTableBackgroundSkinsManager(), gui::getTableBackgroundSkinsList());
    loadDefaultEntry(gui::getClientFeltSkinsManager(), gui::getFeltSkinsList());
    loadDefaultEntry(gui::getClientCardsSkinsManager(), gui::getCardsSkinsList());
    loadDefaultEntry(gui::getClientCardBackSkinsManager(), gui::getCardBackSkinsList());

    gui::getClientTableSkinsManager().setLanguageForAll(language);
    if (chinese)
        gui::getClientChineseTableSkinsManager().setLanguageForAll(language);
    gui::getClientTableBackgroundSkinsManager().setLanguageForAll(language);
    gui::getClientFeltSkinsManager().setLanguageForAll(language);
    gui::getClientCardsSkinsManager().setLanguageForAll(language);
    gui::getClientCardBackSkinsManager().setLanguageForAll(language);
}

} // namespace Vivor::cc
