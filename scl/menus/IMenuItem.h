#pragma once

// One command of a menu, on a Qt action. The command id lives on the action
// ("menuCommandId"), and the action points back at its item
// ("sclMenuItemAddress"), so a triggered action finds its item. An item may
// open a sub-menu, which it owns. An action inside a menu belongs to the
// menu's Qt object; an item taken out of a menu owns its action again.

#include "base/strings/StringUtf8.h"
#include "scl/window/IWindow.h"

#include <QObject>
#include <QPointer>

#include <cstdint>

namespace Vivor::scl {

class CImage;
class IMenu;

class IMenuItem
{
public:
    // A command with a new action; the subsystem is not checked: only the
    // widgets back end has menus. The caller owns the item.
    static IMenuItem* createInstance(int subsystem, const qal::base::CStringUtf8& text, int commandId,
                                     const qal::base::CStringUtf8& shortcut = qal::base::CStringUtf8(),
                                     bool applicationWide = false);
    // The same with command id -1; the text "-" makes a separator.
    static IMenuItem* createInstance(int subsystem, const qal::base::CStringUtf8& text,
                                     const qal::base::CStringUtf8& shortcut = qal::base::CStringUtf8(),
                                     bool applicationWide = false);
    // An item that opens the sub-menu and owns it, titled after it; none for
    // a sub-menu of another subsystem than the widgets one.
    static IMenuItem* createInstance(IMenu* subMenu, const qal::base::CStringUtf8& shortcut = qal::base::CStringUtf8(),
                                     bool applicationWide = false);
    // An item over an existing action, which adopts the action's menu as its
    // sub-menu; none for a Qt Quick item.
    static IMenuItem* createInstance(QObject* action, bool ownsAction);
    // The item of an action; none when the action has none.
    static IMenuItem* fromQObject(const QObject* action);

    IMenuItem() = default;
    IMenuItem(const IMenuItem&) = delete;
    IMenuItem& operator=(const IMenuItem&) = delete;
    // Deletes an owned action, else only unmarks it; then the sub-menu.
    virtual ~IMenuItem();

    // -1 when the action has none.
    virtual int commandId() const;
    virtual void setCommandId(int commandId);
    virtual IMenu* subMenu() const { return m_subMenu; }
    // Takes the sub-menu, deleting the previous one.
    virtual void setSubMenu(IMenu* subMenu);

    // The back end's.
    virtual WindowingSubsystem windowingSubsystem() const = 0;
    virtual bool isSeparator() const = 0;
    // The menu that shows the action; none outside a menu.
    virtual IMenu* parentMenu() const = 0;
    virtual qal::base::CStringUtf8 text() const = 0;
    // "-" makes the item a separator; any other text makes it a command.
    virtual void setText(const qal::base::CStringUtf8& text) = 0;
    virtual bool isChecked() const = 0;
    // Makes the action checkable first.
    virtual void setChecked(bool checked) = 0;
    virtual bool isEnabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual std::int64_t data() const = 0;
    virtual void setData(std::int64_t data) = 0;
    // An empty text leaves the shortcut as it is.
    virtual void setShortcut(const qal::base::CStringUtf8& shortcut, bool applicationWide) = 0;
    // A null image clears the icon.
    virtual void setIcon(const CImage& image) = 0;
    // Owns and marks the bound action, then gives it text, id and shortcut.
    virtual void createAction(const qal::base::CStringUtf8& text, int commandId,
                              const qal::base::CStringUtf8& shortcut, bool applicationWide);

    bool hasQObject() const { return !m_action.isNull(); }
    // The action; an item without one is a programming error.
    QObject* qObject() const;
    // Hands the action over: the item stops owning it.
    QObject* releaseQObject();
    void setOwnsQObject(bool owns) { m_ownsAction = owns; }
    bool ownsQObject() const { return m_ownsAction; }

protected:
    // Binds an action without marking it.
    void bindAction(QObject* action, bool ownsAction);
    // Marks the action with this item's address.
    void markAction();

    QPointer<QObject> m_action;
    bool m_ownsAction = false;
    IMenu* m_subMenu = nullptr;
};

} // namespace Vivor::scl
