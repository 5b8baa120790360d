#include "scl/quick/edit/TextEditMenu.h"

#include "game/text/StringBundle.h"
#include "scl/menus/IMenu.h"
#include "scl/menus/IMenuItem.h"

namespace Vivor::scl {

namespace {

using qal::base::CStringUtf8;

CStringUtf8 menuText(const char* key, const char* fallback)
{
    const CStringUtf8 textKey(key);
    return defaultStringBundle().hasText(textKey) ? defaultStringBundle().getText(textKey) : CStringUtf8(fallback);
}

} // namespace

std::unique_ptr<IMenu> makeTextEditMenu(int windowingSubsystem, IMenuEvents* handler)
{
    std::unique_ptr<IMenu> menu(IMenu::createInstance(windowingSubsystem, false));
    if (menu == nullptr)
        return nullptr;
    menu->setEventsHandler(handler);
    const int subsystem = menu->windowingSubsystem();
    menu->appendMenuItem(IMenuItem::createInstance(subsystem, menuText("common-string.menu.copy", "Copy"), mcCopy));
    menu->appendMenuItem(IMenuItem::createInstance(subsystem, menuText("common-string.menu.paste", "Paste"), mcPaste));
    menu->appendMenuItem(
        IMenuItem::createInstance(subsystem, menuText("common-string.menu.delete", "Delete"), mcDelete));
    menu->appendSeparator();
    menu->appendMenuItem(
        IMenuItem::createInstance(subsystem, menuText("common-string.menu.select-all", "Select All"), mcSelectAll));
    return menu;
}

} // namespace Vivor::scl
