#pragma once

// A menu on a QMenu, or a menu bar on a QMenuBar, with the watcher that
// reports the Qt menu's signals and events to the menu's listener.

#include "scl/menus/IMenu.h"

#include <memory>

class QMenu;
class QMenuBar;
class QWidget;

namespace Vivor::scl {

class QtMenuEventWatcher;

class CWidgetMenu : public IMenu
{
public:
    // A new menu bar or popup menu that the menu owns.
    explicit CWidgetMenu(bool isMenuBar);
    // A new popup menu with the title.
    explicit CWidgetMenu(const qal::base::CStringUtf8& title);
    // Over an existing QMenu or QMenuBar.
    CWidgetMenu(QObject* menu, bool ownsMenu);
    ~CWidgetMenu() override;

    // Asserts that this is a menu, not a menu bar.
    QMenu* qMenu() const;
    // Asserts that this is a menu bar.
    QMenuBar* qMenuBar() const;
    QWidget* qWidget() const;
    QtMenuEventWatcher* eventWatcher() const { return m_watcher.get(); }

    void setEventsHandler(IMenuEvents* handler) override;
    IMenuItem* removeItem(IMenuItem* item) override;
    int exec(const CPoint& point) override;
    WindowingSubsystem windowingSubsystem() const override { return wsWidgets; }
    qal::base::CStringUtf8 title() const override;
    void setTitle(const qal::base::CStringUtf8& title) override;
    bool toolTipsVisible() const override;
    void setToolTipsVisible(bool visible) override;
    IMenuItem* parentItem() const override;
    void insertItem(IMenuItem* before, IMenuItem* item) override;
    void applyStyle(const qal::base::CStringUtf8& styleSheet, std::uint32_t shadowColor, const CPoint& shadowOffset,
                    std::uint32_t checkMarkColor) override;
    void popup(const CPoint& point) override;

private:
    std::unique_ptr<QtMenuEventWatcher> m_watcher;
};

// Joins the widget menus and items to the menu factories; part of the
// widgets back end's registration.
void registerWidgetMenus();

} // namespace Vivor::scl
