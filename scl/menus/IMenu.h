#pragma once

// A popup menu or a menu bar of command items, on a Qt menu or menu bar. The
// menu owns its items, in display order, and tells its listener which
// command the user chose; a command chosen in a sub-menu without a listener
// of its own goes to the nearest enclosing menu that has one. The Qt object
// points back at the menu ("sclMenuAddress").

#include "base/strings/StringUtf8.h"
#include "scl/geometry/Point.h"
#include "scl/menus/IMenuEvents.h"
#include "scl/window/IWindow.h"

#include <QObject>
#include <QPointer>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Vivor::scl {

class IMenuItem;

class IMenu
{
public:
    // The widgets subsystem gives a menu or a menu bar; Qt Quick forms use
    // the widget popup menus too but have no menu bar; other subsystems
    // give none. The caller owns the menu.
    static IMenu* createInstance(int subsystem, bool isMenuBar = false);
    // A popup menu with a title.
    static IMenu* createInstance(int subsystem, const qal::base::CStringUtf8& title);
    static IMenu* createInstance(int subsystem, const char* title);
    // A menu over an existing Qt menu or menu bar; none for a Qt Quick item.
    static IMenu* createInstance(QObject* menu, bool ownsMenu);
    // The menu of a Qt menu object; none when it has none.
    static IMenu* fromQObject(const QObject* menu);

    IMenu() = default;
    IMenu(const IMenu&) = delete;
    IMenu& operator=(const IMenu&) = delete;
    // Deletes the items from the last to the first, then an owned Qt object
    // (an object not owned is only unmarked).
    virtual ~IMenu();

    virtual IMenuEvents* eventsHandler() const { return m_eventsHandler; }
    virtual void setEventsHandler(IMenuEvents* handler) { m_eventsHandler = handler; }
    // Takes the item out of the menu and gives it its action back; none when
    // the item is not in the menu.
    virtual IMenuItem* removeItem(IMenuItem* item);
    // Shows the menu at a global point until it closes; the chosen command
    // id, 0 when nothing was chosen.
    virtual int exec(const CPoint& /*point*/) { return 0; }

    // The back end's.
    virtual WindowingSubsystem windowingSubsystem() const = 0;
    virtual qal::base::CStringUtf8 title() const = 0;
    // Menus only, not menu bars.
    virtual void setTitle(const qal::base::CStringUtf8& title) = 0;
    virtual bool toolTipsVisible() const = 0;
    virtual void setToolTipsVisible(bool visible) = 0;
    // The item whose action opens this menu; none for a menu bar.
    virtual IMenuItem* parentItem() const = 0;
    // Puts the item's action into the Qt menu before the other item's, or
    // at the end without one.
    virtual void insertItem(IMenuItem* before, IMenuItem* item) = 0;
    // A style sheet (an empty one keeps the current), a menu bar's text
    // shadow colour and offset, a menu's check-mark colour (0: none).
    virtual void applyStyle(const qal::base::CStringUtf8& styleSheet, std::uint32_t shadowColor,
                            const CPoint& shadowOffset, std::uint32_t checkMarkColor) = 0;
    // Shows the menu at a global point without waiting.
    virtual void popup(const CPoint& point) = 0;

    bool isMenuBar() const { return m_isMenuBar; }
    bool isEmpty() const { return m_items.empty(); }
    std::size_t itemCount() const { return m_items.size(); }
    // A position outside the menu is a programming error.
    IMenuItem* itemAt(std::size_t pos) const;
    // The first direct item with the id, else the first found in the
    // sub-menus in order, depth first; none when nothing matches.
    IMenuItem* findMenuItem(int commandId) const;
    void appendMenuItem(IMenuItem* item);
    // An item already in the menu moves.
    void insertMenuItem(std::size_t pos, IMenuItem* item);
    void appendSeparator();
    void insertSeparator(std::size_t pos);
    IMenuItem* removeMenuItem(std::size_t pos);
    void deleteItem(IMenuItem* item);
    void deleteMenuItem(std::size_t pos);
    // Every item with its action, from the last to the first.
    void deleteAllItems();
    // Drops an item that is being destroyed while the menu still lists it;
    // its action stays with the menu.
    void forgetItem(IMenuItem* item);
    void enableMenuItem(int commandId, bool enabled);
    void checkMenuItem(int commandId, bool checked);
    void setMenuItemData(int commandId, std::int64_t data);
    // Tells the listener the item was chosen; false when no item has the id.
    // A menu needs its listener before an item is selected this way.
    bool selectMenuItem(int commandId);

    bool hasQObject() const { return !m_menu.isNull(); }
    // The Qt object; a menu without one is a programming error.
    QObject* qObject() const;
    // Hands the Qt object over: the menu stops owning it.
    QObject* releaseQObject();
    void setOwnsQObject(bool owns) { m_ownsMenu = owns; }
    bool ownsQObject() const { return m_ownsMenu; }

protected:
    void bindMenu(QObject* menu, bool ownsMenu, bool isMenuBar);
    // Once the Qt object exists: the mark, the title when there is one, and
    // tool tips on for menus.
    void setUpMenu(const qal::base::CStringUtf8& title);

    QPointer<QObject> m_menu;
    bool m_ownsMenu = false;
    bool m_isMenuBar = false;
    std::vector<IMenuItem*> m_items;
    IMenuEvents* m_eventsHandler = nullptr;
};

} // namespace Vivor::scl
