#include "scl/widgets/menus/WidgetMenu.h"

#include "config/common/QtText.h"
#include "scl/menus/IMenuItem.h"
#include "scl/menus/MenuFactories.h"
#include "scl/widgets/menus/QtMenuEventWatcher.h"
#include "scl/widgets/menus/QtMenuProxyStyles.h"
#include "scl/widgets/menus/WidgetMenuItem.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>

namespace Vivor::scl {

namespace {

void assertThat(bool condition, const char* where, const char* what)
{
    if (!condition)
        qt_assert_x(where, what, __FILE__, __LINE__);
}

} // namespace

CWidgetMenu::CWidgetMenu(bool isMenuBar)
{
    QWidget* widget = isMenuBar ? static_cast<QWidget*>(new QMenuBar(nullptr)) : new QMenu(nullptr);
    bindMenu(widget, true, isMenuBar);
    m_watcher = std::make_unique<QtMenuEventWatcher>(this);
    setUpMenu(qal::base::CStringUtf8());
}

CWidgetMenu::CWidgetMenu(const qal::base::CStringUtf8& title)
{
    bindMenu(new QMenu(nullptr), true, false);
    m_watcher = std::make_unique<QtMenuEventWatcher>(this);
    setUpMenu(title);
}

CWidgetMenu::CWidgetMenu(QObject* menu, bool ownsMenu)
{
    bindMenu(menu, ownsMenu, qobject_cast<QMenuBar*>(menu) != nullptr);
    m_watcher = std::make_unique<QtMenuEventWatcher>(this);
}

CWidgetMenu::~CWidgetMenu()
{
    // The watcher goes first: deleting the items and the Qt menu must not
    // reach the listener.
    m_watcher.reset();
}

QMenu* CWidgetMenu::qMenu() const
{
    assertThat(!m_isMenuBar, "qMenu", "!m_isMenuBar");
    return qobject_cast<QMenu*>(m_menu.data());
}

QMenuBar* CWidgetMenu::qMenuBar() const
{
    assertThat(m_isMenuBar, "qMenuBar", "m_isMenuBar");
    return qobject_cast<QMenuBar*>(m_menu.data());
}

QWidget* CWidgetMenu::qWidget() const
{
    return qobject_cast<QWidget*>(m_menu.data());
}

void CWidgetMenu::setEventsHandler(IMenuEvents* handler)
{
    IMenu::setEventsHandler(handler);
    if (handler == nullptr) {
        m_watcher->setLastSize(CSize());
        return;
    }
    const QWidget* widget = qWidget();
    const bool explicitlyHidden = widget != nullptr && widget->testAttribute(Qt::WA_WState_ExplicitShowHide)
                                  && widget->testAttribute(Qt::WA_WState_Hidden);
    if (widget != nullptr && !explicitlyHidden) {
        const QSize frame = widget->frameGeometry().size();
        m_watcher->setLastSize(CSize(frame.width(), frame.height()));
    }
}

IMenuItem* CWidgetMenu::removeItem(IMenuItem* item)
{
    IMenuItem* removed = IMenu::removeItem(item);
    if (removed == nullptr)
        return nullptr;
    QWidget* widget = qWidget();
    auto* action = removed->hasQObject() ? qobject_cast<QAction*>(removed->qObject()) : nullptr;
    if (widget != nullptr && action != nullptr) {
        const QSignalBlocker blocker(widget);
        widget->removeAction(action);
    }
    removed->setOwnsQObject(true);
    return removed;
}

int CWidgetMenu::exec(const CPoint& point)
{
    QMenu* menu = qMenu();
    if (menu == nullptr)
        return IMenu::exec(point);
    QAction* chosen = menu->exec(QPoint(point.x, point.y));
    IMenuItem* item = IMenuItem::fromQObject(chosen);
    return item != nullptr ? item->commandId() : IMenu::exec(point);
}

qal::base::CStringUtf8 CWidgetMenu::title() const
{
    const QMenu* menu = qMenu();
    return menu != nullptr ? qal::base::CStringUtf8(menu->title().toUtf8().constData()) : qal::base::CStringUtf8();
}

void CWidgetMenu::setTitle(const qal::base::CStringUtf8& title)
{
    QMenu* menu = qMenu();
    if (menu == nullptr)
        return;
    const QSignalBlocker blocker(menu);
    menu->setTitle(toQString(title));
}

bool CWidgetMenu::toolTipsVisible() const
{
    const QMenu* menu = qMenu();
    return menu != nullptr && menu->toolTipsVisible();
}

void CWidgetMenu::setToolTipsVisible(bool visible)
{
    if (QMenu* menu = qMenu())
        menu->setToolTipsVisible(visible);
}

IMenuItem* CWidgetMenu::parentItem() const
{
    if (m_isMenuBar)
        return nullptr;
    const QMenu* menu = qMenu();
    return menu != nullptr ? IMenuItem::fromQObject(menu->menuAction()) : nullptr;
}

void CWidgetMenu::insertItem(IMenuItem* before, IMenuItem* item)
{
    QWidget* widget = qWidget();
    auto* action = item->hasQObject() ? qobject_cast<QAction*>(item->qObject()) : nullptr;
    if (widget == nullptr || action == nullptr)
        return;
    const QSignalBlocker blocker(widget);
    // The menu's object owns the action from now on.
    item->releaseQObject();
    action->setParent(widget);
    auto* beforeAction = before != nullptr && before->hasQObject() ? qobject_cast<QAction*>(before->qObject()) : nullptr;
    if (beforeAction != nullptr)
        widget->insertAction(beforeAction, action);
    else
        widget->addAction(action);
}

void CWidgetMenu::applyStyle(const qal::base::CStringUtf8& styleSheet, std::uint32_t shadowColor,
                             const CPoint& shadowOffset, std::uint32_t checkMarkColor)
{
    QWidget* widget = m_isMenuBar ? static_cast<QWidget*>(qMenuBar()) : qMenu();
    if (widget == nullptr)
        return;
    if (!styleSheet.empty())
        widget->setStyleSheet(toQString(styleSheet));
    QProxyStyle* style = nullptr;
    if (m_isMenuBar && shadowColor != 0)
        style = new QtMenuBarProxyStyle(shadowColor, shadowOffset);
    else if (!m_isMenuBar && checkMarkColor != 0)
        style = new QtMenuProxyStyle(checkMarkColor);
    if (style != nullptr) {
        // A widget does not own its style: this one goes with the widget.
        style->setParent(widget);
        widget->setStyle(style);
    }
}

void CWidgetMenu::popup(const CPoint& point)
{
    if (QMenu* menu = qMenu())
        menu->popup(QPoint(point.x, point.y));
}

void registerWidgetMenus()
{
    CMenuFactory::setMaker(wsWidgets, [](bool isMenuBar) { return new CWidgetMenu(isMenuBar); });
    CTitledMenuFactory::setMaker(wsWidgets, [](qal::base::CStringUtf8 title) { return new CWidgetMenu(title); });
    CWrappedMenuFactory::setMaker(wsWidgets, [](QObject* menu, bool owns) { return new CWidgetMenu(menu, owns); });
    CMenuItemFactory::setMaker(wsWidgets,
                               [](qal::base::CStringUtf8 text, int id, qal::base::CStringUtf8 shortcut, bool wide) {
                                   return new CWidgetMenuItem(text, id, shortcut, wide);
                               });
    CSubMenuItemFactory::setMaker(wsWidgets, [](IMenu* subMenu, qal::base::CStringUtf8 shortcut, bool wide) {
        return new CWidgetMenuItem(subMenu, shortcut, wide);
    });
    CWrappedMenuItemFactory::setMaker(wsWidgets,
                                      [](QObject* action, bool owns) { return new CWidgetMenuItem(action, owns); });
}

} // namespace Vivor::scl
