#include "scl/menus/IMenu.h"
#include "scl/menus/IMenuItem.h"
#include "scl/images/Image.h"
#include "scl/widgets/menus/WidgetMenu.h"

#include "scl/window/WindowDoubles.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Vivor::scl;

namespace menutest {
namespace {

struct Selection
{
    IMenu* menu;
    IMenuItem* item;
    int commandId;
};

class CRecordingEvents : public IMenuEvents
{
public:
    void menuItemSelected(IMenu* menu, IMenuItem* item, int commandId) override
    {
        selections.push_back({menu, item, commandId});
    }
    std::vector<Selection> selections;
};

QAction* actionOf(const IMenuItem* item)
{
    return qobject_cast<QAction*>(item->qObject());
}

QMenu* qMenuOf(const IMenu* menu)
{
    return qobject_cast<QMenu*>(menu->qObject());
}

// The menu's items as the Qt menu shows them.
std::vector<QAction*> shownActions(const IMenu* menu)
{
    const QList<QAction*> actions = qMenuOf(menu)->actions();
    return std::vector<QAction*>(actions.begin(), actions.end());
}

} // namespace

class MenuTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        windowdoubles::ensureApplication();
        registerWidgetMenus();
    }

    static IMenuItem* command(const char* text, int id) { return IMenuItem::createInstance(wsWidgets, text, id); }
};

} // namespace menutest

using menutest::CRecordingEvents;
using menutest::MenuTest;
using menutest::actionOf;
using menutest::qMenuOf;
using menutest::shownActions;

TEST_F(MenuTest, TheFactoriesGiveWidgetMenusForBothSubsystemsButNoQuickMenuBar)
{
    std::unique_ptr<IMenu> bar(IMenu::createInstance(wsWidgets, true));
    ASSERT_NE(nullptr, bar);
    EXPECT_TRUE(bar->isMenuBar());
    std::unique_ptr<IMenu> quickMenu(IMenu::createInstance(wsQuick, false));
    ASSERT_NE(nullptr, quickMenu);
    EXPECT_EQ(wsWidgets, quickMenu->windowingSubsystem());
    EXPECT_FALSE(quickMenu->isMenuBar());
    EXPECT_EQ(nullptr, IMenu::createInstance(wsQuick, true));
    EXPECT_EQ(nullptr, IMenu::createInstance(2, false));
    EXPECT_EQ(nullptr, IMenu::createInstance(-1, "Title"));

    std::unique_ptr<IMenu> titled(IMenu::createInstance(wsWidgets, "File"));
    ASSERT_NE(nullptr, titled);
    EXPECT_EQ(qal::base::CStringUtf8("File"), titled->title());
    EXPECT_TRUE(titled->toolTipsVisible());
    EXPECT_EQ(titled.get(), IMenu::fromQObject(titled->qObject()));

    QQuickItem quickItem;
    EXPECT_EQ(nullptr, IMenu::createInstance(&quickItem, false));
    EXPECT_EQ(nullptr, IMenuItem::createInstance(&quickItem, false));
    EXPECT_EQ(nullptr, IMenu::fromQObject(&quickItem));
}

TEST_F(MenuTest, InsertingAnItemAlreadyInTheMenuMovesIt)
{
    std::unique_ptr<IMenu> menu(IMenu::createInstance(wsWidgets));
    IMenuItem* first = command("First", 1);
    IMenuItem* second = command("Second", 2);
    IMenuItem* third = command("Third", 3);
    menu->appendMenuItem(first);
    menu->appendMenuItem(second);
    menu->appendMenuItem(third);

    menu->insertMenuItem(0, third);
    EXPECT_EQ(3u, menu->itemCount());
    EXPECT_EQ(third, menu->itemAt(0));
    EXPECT_EQ(first, menu->itemAt(1));
    EXPECT_EQ(second, menu->itemAt(2));
    EXPECT_EQ((std::vector<QAction*>{actionOf(third), actionOf(first), actionOf(second)}), shownActions(menu.get()));

    // A position past the end appends.
    menu->insertMenuItem(10, first);
    EXPECT_EQ(3u, menu->itemCount());
    EXPECT_EQ(first, menu->itemAt(2));
    EXPECT_EQ((std::vector<QAction*>{actionOf(third), actionOf(second), actionOf(first)}), shownActions(menu.get()));

    // The menu's Qt object owns the actions of its items.
    EXPECT_FALSE(first->ownsQObject());
    EXPECT_EQ(menu->qObject(), actionOf(first)->parent());
    EXPECT_EQ(menu.get(), first->parentMenu());
}

TEST_F(MenuTest, FindMenuItemPrefersADirectItemThenSearchesSubMenusDepthFirst)
{
    std::unique_ptr<IMenu> menu(IMenu::createInstance(wsWidgets));
    IMenu* outer = IMenu::createInstance(wsWidgets, "Outer");
    IMenu* inner = IMenu::createInstance(wsWidgets, "Inner");
    IMenuItem* deep = command("Deep", 7);
    inner->appendMenuItem(deep);
    IMenuItem* innerItem = IMenuItem::createInstance(inner);
    outer->appendMenuItem(innerItem);
    IMenuItem* outerSeven = command("Outer seven", 8);
    outer->appendMenuItem(outerSeven);
    IMenuItem* outerItem = IMenuItem::createInstance(outer);
    menu->appendMenuItem(outerItem);
    IMenuItem* direct = command("Direct", 5);
    menu->appendMenuItem(direct);
    IMenuItem* shadowed = command("Also five", 5);
    inner->appendMenuItem(shadowed);

    EXPECT_EQ(direct, menu->findMenuItem(5));
    EXPECT_EQ(deep, menu->findMenuItem(7));
    EXPECT_EQ(outerSeven, menu->findMenuItem(8));
    EXPECT_EQ(nullptr, menu->findMenuItem(99));

    // The sub-menu item takes the sub-menu's title, owns it and opens it.
    EXPECT_EQ(qal::base::CStringUtf8("Outer"), outerItem->text());
    EXPECT_EQ(outer, outerItem->subMenu());
    EXPECT_EQ(qMenuOf(outer), actionOf(outerItem)->menu());
    EXPECT_EQ(outerItem, outer->parentItem());
    EXPECT_EQ(nullptr, menu->parentItem());

    // Applied to the item found; an absent id changes nothing.
    menu->enableMenuItem(7, false);
    menu->checkMenuItem(8, true);
    menu->setMenuItemData(5, 0x1234567890LL);
    menu->enableMenuItem(99, false);
    EXPECT_FALSE(deep->isEnabled());
    EXPECT_TRUE(outerSeven->isChecked());
    EXPECT_EQ(0x1234567890LL, direct->data());
    EXPECT_EQ(0, shadowed->data());
}

TEST_F(MenuTest, ASeparatorTurnsBackIntoACommand)
{
    std::unique_ptr<IMenuItem> item(command("-", 4));
    EXPECT_TRUE(item->isSeparator());
    item->setText("Open");
    EXPECT_FALSE(item->isSeparator());
    EXPECT_EQ(qal::base::CStringUtf8("Open"), item->text());
    EXPECT_EQ(4, item->commandId());

    std::unique_ptr<IMenu> menu(IMenu::createInstance(wsWidgets));
    menu->appendMenuItem(command("A", 1));
    menu->appendSeparator();
    menu->insertSeparator(0);
    ASSERT_EQ(3u, menu->itemCount());
    EXPECT_TRUE(menu->itemAt(0)->isSeparator());
    EXPECT_EQ(-1, menu->itemAt(0)->commandId());
    EXPECT_FALSE(menu->itemAt(1)->isSeparator());
    EXPECT_TRUE(menu->itemAt(2)->isSeparator());
}

TEST_F(MenuTest, ARemovedItemOwnsItsActionAgainAndAnItemDeletedInAMenuLeavesItToTheMenu)
{
    std::unique_ptr<IMenu> menu(IMenu::createInstance(wsWidgets));
    IMenuItem* removed = command("Removed", 1);
    IMenuItem* kept = command("Kept", 2);
    IMenuItem* deleted = command("Deleted", 3);
    menu->appendMenuItem(removed);
    menu->appendMenuItem(kept);
    menu->appendMenuItem(deleted);

    EXPECT_EQ(removed, menu->removeMenuItem(0));
    EXPECT_TRUE(removed->ownsQObject());
    EXPECT_EQ(2u, menu->itemCount());
    EXPECT_EQ((std::vector<QAction*>{actionOf(kept), actionOf(deleted)}), shownActions(menu.get()));
    EXPECT_EQ(nullptr, menu->removeItem(removed));
    QPointer<QAction> removedAction = actionOf(removed);
    delete removed;
    EXPECT_TRUE(removedAction.isNull());

    // Deleted by its holder while the menu still shows it: the action stays
    // with the menu, no longer pointing at the item.
    QPointer<QAction> deletedAction = actionOf(deleted);
    delete deleted;
    ASSERT_FALSE(deletedAction.isNull());
    EXPECT_EQ(nullptr, IMenuItem::fromQObject(deletedAction));
    EXPECT_EQ(menu->qObject(), deletedAction->parent());
    // The menu no longer lists it, so it cannot delete it a second time.
    EXPECT_EQ(1u, menu->itemCount());
    EXPECT_EQ(kept, menu->itemAt(0));

    // Deleting through the menu takes the action along.
    QPointer<QAction> keptAction = actionOf(kept);
    menu->appendMenuItem(command("Last", 4));
    menu->deleteItem(kept);
    EXPECT_TRUE(keptAction.isNull());
    EXPECT_EQ(1u, menu->itemCount());
    QPointer<QAction> lastAction = actionOf(menu->itemAt(0));
    menu->deleteMenuItem(0);
    EXPECT_TRUE(menu->isEmpty());
    EXPECT_TRUE(lastAction.isNull());
}

TEST_F(MenuTest, DeletingAllItemsOrTheMenuDeletesTheActions)
{
    std::unique_ptr<IMenu> menu(IMenu::createInstance(wsWidgets));
    menu->appendMenuItem(command("A", 1));
    menu->appendMenuItem(command("B", 2));
    QPointer<QAction> a = actionOf(menu->itemAt(0));
    QPointer<QAction> b = actionOf(menu->itemAt(1));
    menu->deleteAllItems();
    EXPECT_TRUE(menu->isEmpty());
    EXPECT_TRUE(a.isNull());
    EXPECT_TRUE(b.isNull());

    menu->appendMenuItem(command("C", 3));
    QPointer<QAction> c = actionOf(menu->itemAt(0));
    QPointer<QObject> qMenu = menu->qObject();
    menu.reset();
    EXPECT_TRUE(c.isNull());
    EXPECT_TRUE(qMenu.isNull());
}

TEST_F(MenuTest, AMenuThatDoesNotOwnItsQtMenuOnlyUnmarksIt)
{
    QMenu qMenu;
    QPointer<QAction> action = qMenu.addAction("Plain");
    {
        std::unique_ptr<IMenu> wrapped(IMenu::createInstance(&qMenu, false));
        ASSERT_NE(nullptr, wrapped);
        EXPECT_FALSE(wrapped->isMenuBar());
        EXPECT_EQ(&qMenu, wrapped->qObject());
    }
    EXPECT_FALSE(action.isNull());
    EXPECT_EQ(nullptr, IMenu::fromQObject(&qMenu));

    // Handed over, the Qt menu outlives its menu.
    std::unique_ptr<IMenu> owner(IMenu::createInstance(wsWidgets, "Owner"));
    QPointer<QObject> released = owner->releaseQObject();
    EXPECT_FALSE(owner->ownsQObject());
    owner.reset();
    ASSERT_FALSE(released.isNull());
    EXPECT_EQ(nullptr, IMenu::fromQObject(released));
    delete released.data();
}

TEST_F(MenuTest, AWrappedActionAdoptsItsMenuAsSubMenu)
{
    IMenu* sub = IMenu::createInstance(wsWidgets, "Sub");
    auto* action = new QAction("Holder");
    action->setMenu(qMenuOf(sub));
    std::unique_ptr<IMenuItem> item(IMenuItem::createInstance(action, true));
    ASSERT_NE(nullptr, item);
    EXPECT_EQ(sub, item->subMenu());
    EXPECT_EQ(-1, item->commandId());
    item->setCommandId(12);
    EXPECT_EQ(12, item->commandId());
    EXPECT_EQ(12, action->property("menuCommandId").toInt());
}

TEST_F(MenuTest, SelectingByIdTellsTheListenerWithTheItemsCommand)
{
    CRecordingEvents events;
    std::unique_ptr<IMenu> menu(IMenu::createInstance(wsWidgets));
    menu->setEventsHandler(&events);
    IMenu* sub = IMenu::createInstance(wsWidgets, "Sub");
    IMenuItem* nested = command("Nested", 9);
    sub->appendMenuItem(nested);
    menu->appendMenuItem(IMenuItem::createInstance(sub));

    EXPECT_TRUE(menu->selectMenuItem(9));
    EXPECT_FALSE(menu->selectMenuItem(10));
    ASSERT_EQ(1u, events.selections.size());
    EXPECT_EQ(menu.get(), events.selections[0].menu);
    EXPECT_EQ(nested, events.selections[0].item);
    EXPECT_EQ(9, events.selections[0].commandId);
}

TEST_F(MenuTest, SettersDoNotReportToTheActionsListeners)
{
    std::unique_ptr<IMenuItem> item(command("Toggle", 1));
    QAction* action = actionOf(item.get());
    int toggled = 0;
    int changed = 0;
    QObject::connect(action, &QAction::toggled, [&toggled] { ++toggled; });
    QObject::connect(action, &QAction::changed, [&changed] { ++changed; });

    item->setChecked(true);
    item->setEnabled(false);
    item->setText("Other");
    item->setData(3);
    EXPECT_TRUE(action->isCheckable());
    EXPECT_TRUE(item->isChecked());
    EXPECT_FALSE(item->isEnabled());
    EXPECT_EQ(0, toggled);
    EXPECT_EQ(0, changed);
    EXPECT_FALSE(action->signalsBlocked());
}

TEST_F(MenuTest, ShortcutsAndIcons)
{
    std::unique_ptr<IMenuItem> wide(IMenuItem::createInstance(wsWidgets, "Quit", 1, "Ctrl+Q", true));
    EXPECT_EQ(QKeySequence(Qt::CTRL + Qt::Key_Q), actionOf(wide.get())->shortcut());
    EXPECT_EQ(Qt::ApplicationShortcut, actionOf(wide.get())->shortcutContext());

    std::unique_ptr<IMenuItem> local(IMenuItem::createInstance(wsWidgets, "Open", "Ctrl+O"));
    EXPECT_EQ(-1, local->commandId());
    EXPECT_EQ(QKeySequence(Qt::CTRL + Qt::Key_O), actionOf(local.get())->shortcut());
    EXPECT_EQ(Qt::WindowShortcut, actionOf(local.get())->shortcutContext());
    // An empty text leaves the shortcut alone.
    local->setShortcut("", true);
    EXPECT_EQ(QKeySequence(Qt::CTRL + Qt::Key_O), actionOf(local.get())->shortcut());
    EXPECT_EQ(Qt::WindowShortcut, actionOf(local.get())->shortcutContext());

    local->setIcon(CImage(16, 16, 0xff0000ffu));
    EXPECT_FALSE(actionOf(local.get())->icon().isNull());
    local->setIcon(CImage());
    EXPECT_TRUE(actionOf(local.get())->icon().isNull());
}
