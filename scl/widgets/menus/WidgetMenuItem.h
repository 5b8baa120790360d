#pragma once

// A menu item on a QAction. Setters block the action's signals while they
// change it: values the program sets are not reported as user actions.

#include "scl/menus/IMenuItem.h"

class QAction;

namespace Vivor::scl {

class CWidgetMenuItem : public IMenuItem
{
public:
    // A command with a new action (command id -1).
    CWidgetMenuItem(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& shortcut, bool applicationWide);
    CWidgetMenuItem(const qal::base::CStringUtf8& text, int commandId, const qal::base::CStringUtf8& shortcut,
                    bool applicationWide);
    // Opens the sub-menu, which it owns, titled after it.
    CWidgetMenuItem(IMenu* subMenu, const qal::base::CStringUtf8& shortcut, bool applicationWide);
    // Over an existing action; the action's menu, when it belongs to a menu
    // of the library, becomes the sub-menu.
    CWidgetMenuItem(QObject* action, bool ownsAction);
    // An item deleted while a menu still lists it leaves that menu's list.
    ~CWidgetMenuItem() override;

    // The action; none when it is gone or is no QAction.
    QAction* qAction() const;

    void setSubMenu(IMenu* subMenu) override;
    WindowingSubsystem windowingSubsystem() const override { return wsWidgets; }
    bool isSeparator() const override;
    IMenu* parentMenu() const override;
    qal::base::CStringUtf8 text() const override;
    void setText(const qal::base::CStringUtf8& text) override;
    bool isChecked() const override;
    void setChecked(bool checked) override;
    bool isEnabled() const override;
    void setEnabled(bool enabled) override;
    std::int64_t data() const override;
    void setData(std::int64_t data) override;
    void setShortcut(const qal::base::CStringUtf8& shortcut, bool applicationWide) override;
    void setIcon(const CImage& image) override;
    void createAction(const qal::base::CStringUtf8& text, int commandId, const qal::base::CStringUtf8& shortcut,
                      bool applicationWide) override;
};

} // namespace Vivor::scl
