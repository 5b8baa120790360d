#include "scl/widgets/menus/QtMenuEventWatcher.h"

#include "scl/menus/IMenuItem.h"
#include "scl/widgets/menus/WidgetMenu.h"
#include "scl/window/IForm.h"
#include "scl/window/IWindow.h"

#include <QAction>
#include <QEvent>
#include <QHelpEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>
#include <QToolTip>

namespace Vivor::scl {

namespace {

// A form hears of a menu bar's size only while the bar is its main window's
// menu bar.
bool isFormsMenuBar(IMenuEvents* handler, const QWidget* bar)
{
    auto* form = dynamic_cast<IForm*>(handler);
    if (form == nullptr)
        return true;
    const IWindow* window = dynamic_cast<const IWindow*>(form);
    if (window == nullptr || !window->isWindow())
        return false;
    const auto* mainWindow = qobject_cast<const QMainWindow*>(window->qObject());
    return mainWindow != nullptr && mainWindow->menuWidget() == bar;
}

} // namespace

QtMenuEventWatcher::QtMenuEventWatcher(CWidgetMenu* menu) : m_menu(menu)
{
    m_widget = menu->hasQObject() ? qobject_cast<QWidget*>(menu->qObject()) : nullptr;
    if (m_widget == nullptr)
        return;
    m_widget->installEventFilter(this);
    if (auto* qMenu = qobject_cast<QMenu*>(m_widget.data())) {
        connect(qMenu, &QMenu::triggered, this, &QtMenuEventWatcher::onMenuAction);
        connect(qMenu, &QMenu::aboutToShow, this, &QtMenuEventWatcher::onMenuAboutToShow);
        connect(qMenu, &QMenu::aboutToHide, this, &QtMenuEventWatcher::onMenuAboutToHide);
    } else if (auto* bar = qobject_cast<QMenuBar*>(m_widget.data())) {
        connect(bar, &QMenuBar::triggered, this, &QtMenuEventWatcher::onMenuAction);
    }
}

QtMenuEventWatcher::~QtMenuEventWatcher()
{
    if (m_widget == nullptr)
        return;
    disconnect(m_widget, nullptr, this, nullptr);
    m_widget->removeEventFilter(this);
}

void QtMenuEventWatcher::onMenuAboutToShow()
{
    if (IMenuEvents* handler = m_menu->eventsHandler())
        handler->popupMenuWillShow(m_menu);
}

void QtMenuEventWatcher::onMenuAboutToHide()
{
    if (IMenuEvents* handler = m_menu->eventsHandler())
        handler->popupMenuWillHide(m_menu);
}

void QtMenuEventWatcher::onMenuAction(QAction* action)
{
    if (m_menu->isMenuBar() || action == nullptr || action->isSeparator())
        return;
    IMenuItem* item = IMenuItem::fromQObject(action);
    if (item == nullptr)
        return;
    // Qt passes a command on to every menu above the one that shows it;
    // only the watcher of that menu reports it, so that it is reported once
    // however deep it lies.
    if (item->parentMenu() != m_menu)
        return;
    IMenu* target = m_menu;
    while (target->eventsHandler() == nullptr) {
        IMenuItem* parentItem = target->parentItem();
        IMenu* parent = parentItem != nullptr ? parentItem->parentMenu() : nullptr;
        if (parent == nullptr)
            return;
        target = parent;
    }
    target->eventsHandler()->menuItemSelected(target, item, item->commandId());
}

bool QtMenuEventWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_widget)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::ToolTip) {
        auto* menu = qobject_cast<QMenu*>(m_widget.data());
        const QAction* active = menu != nullptr ? menu->activeAction() : nullptr;
        if (active != nullptr) {
            const auto* help = static_cast<QHelpEvent*>(event);
            if (!active->toolTip().isEmpty() && menu->toolTipsVisible())
                QToolTip::showText(help->globalPos(), active->toolTip());
            else
                QToolTip::showText(help->globalPos(), QString());
        }
    } else if (event->type() == QEvent::Resize && m_menu->isMenuBar()) {
        const QSize qSize = static_cast<QResizeEvent*>(event)->size();
        const CSize size(qSize.width(), qSize.height());
        if (size != m_lastSize) {
            IMenuEvents* handler = m_menu->eventsHandler();
            const CSize oldSize = m_lastSize;
            m_lastSize = size;
            if (handler != nullptr && isFormsMenuBar(handler, m_widget))
                handler->menuSizeChanged(m_menu, oldSize, size);
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace Vivor::scl
