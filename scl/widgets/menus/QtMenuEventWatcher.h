#pragma once

// Turns a Qt menu's signals and events into the menu listener's calls:
// popups opening and closing, chosen commands (reported once, to the nearest
// menu with a listener), menu-bar size changes, and action tool tips.

#include "scl/geometry/Size.h"

#include <QObject>
#include <QPointer>

class QAction;
class QWidget;

namespace Vivor::scl {

class CWidgetMenu;

class QtMenuEventWatcher : public QObject
{
public:
    explicit QtMenuEventWatcher(CWidgetMenu* menu);
    ~QtMenuEventWatcher() override;

    void onMenuAboutToShow();
    void onMenuAboutToHide();
    void onMenuAction(QAction* action);

    const CSize& lastSize() const { return m_lastSize; }
    void setLastSize(const CSize& size) { m_lastSize = size; }

protected:
    // Events always pass on.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CWidgetMenu* m_menu;
    QPointer<QWidget> m_widget;
    CSize m_lastSize;
};

} // namespace Vivor::scl
