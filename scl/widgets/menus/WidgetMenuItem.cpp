#include "scl/widgets/menus/WidgetMenuItem.h"

#include "scl/images/Image.h"
#include "scl/menus/IMenu.h"

#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>

namespace Vivor::scl {

CWidgetMenuItem::CWidgetMenuItem(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& shortcut,
                                 bool applicationWide)
{
    CWidgetMenuItem::createAction(text, -1, shortcut, applicationWide);
}

CWidgetMenuItem::CWidgetMenuItem(const qal::base::CStringUtf8& text, int commandId,
                                 const qal::base::CStringUtf8& shortcut, bool applicationWide)
{
    CWidgetMenuItem::createAction(text, commandId, shortcut, applicationWide);
}

CWidgetMenuItem::CWidgetMenuItem(IMenu* subMenu, const qal::base::CStringUtf8& shortcut, bool applicationWide)
{
    CWidgetMenuItem::createAction(subMenu->title(), -1, shortcut, applicationWide);
    CWidgetMenuItem::setSubMenu(subMenu);
}

CWidgetMenuItem::CWidgetMenuItem(QObject* action, bool ownsAction)
{
    bindAction(action, ownsAction);
    if (QAction* bound = qAction())
        m_subMenu = IMenu::fromQObject(bound->menu());
}

CWidgetMenuItem::~CWidgetMenuItem()
{
    if (IMenu* menu = parentMenu())
        menu->forgetItem(this);
}

QAction* CWidgetMenuItem::qAction() const
{
    return qobject_cast<QAction*>(m_action.data());
}

void CWidgetMenuItem::setSubMenu(IMenu* subMenu)
{
    IMenuItem::setSubMenu(subMenu);
    QAction* action = qAction();
    if (action == nullptr)
        return;
    const QSignalBlocker blocker(action);
    QMenu* menu = subMenu != nullptr && subMenu->hasQObject() ? qobject_cast<QMenu*>(subMenu->qObject()) : nullptr;
    action->setMenu(menu);
}

bool CWidgetMenuItem::isSeparator() const
{
    const QAction* action = qAction();
    return action != nullptr && action->isSeparator();
}

IMenu* CWidgetMenuItem::parentMenu() const
{
    const QAction* action = qAction();
    if (action == nullptr)
        return nullptr;
    if (auto* menu = qobject_cast<QMenu*>(action->parent()))
        return IMenu::fromQObject(menu);
    if (auto* bar = qobject_cast<QMenuBar*>(action->parent()))
        return IMenu::fromQObject(bar);
    return nullptr;
}

qal::base::CStringUtf8 CWidgetMenuItem::text() const
{
    const QAction* action = qAction();
    return action != nullptr ? qal::base::CStringUtf8(action->text().toUtf8().constData()) : qal::base::CStringUtf8();
}

void CWidgetMenuItem::setText(const qal::base::CStringUtf8& text)
{
    QAction* action = qAction();
    if (action == nullptr)
        return;
    const QSignalBlocker blocker(action);
    if (text == "-") {
        action->setSeparator(true);
        return;
    }
    if (action->isSeparator())
        action->setSeparator(false);
    action->setText(QString::fromUtf8(text.c_str()));
}

bool CWidgetMenuItem::isChecked() const
{
    const QAction* action = qAction();
    return action != nullptr && action->isChecked();
}

void CWidgetMenuItem::setChecked(bool checked)
{
    QAction* action = qAction();
    if (action == nullptr)
        return;
    const QSignalBlocker blocker(action);
    if (!action->isCheckable())
        action->setCheckable(true);
    action->setChecked(checked);
}

bool CWidgetMenuItem::isEnabled() const
{
    const QAction* action = qAction();
    return action != nullptr && action->isEnabled();
}

void CWidgetMenuItem::setEnabled(bool enabled)
{
    QAction* action = qAction();
    if (action == nullptr)
        return;
    const QSignalBlocker blocker(action);
    action->setEnabled(enabled);
}

std::int64_t CWidgetMenuItem::data() const
{
    const QAction* action = qAction();
    return action != nullptr ? action->data().toLongLong() : 0;
}

void CWidgetMenuItem::setData(std::int64_t data)
{
    QAction* action = qAction();
    if (action == nullptr)
        return;
    const QSignalBlocker blocker(action);
    action->setData(QVariant(static_cast<qlonglong>(data)));
}

void CWidgetMenuItem::setShortcut(const qal::base::CStringUtf8& shortcut, bool applicationWide)
{
    QAction* action = qAction();
    if (action == nullptr || shortcut.empty())
        return;
    const QSignalBlocker blocker(action);
    action->setShortcut(QKeySequence(QString::fromUtf8(shortcut.c_str()), QKeySequence::NativeText));
    if (applicationWide)
        action->setShortcutContext(Qt::ApplicationShortcut);
}

void CWidgetMenuItem::setIcon(const CImage& image)
{
    QAction* action = qAction();
    if (action == nullptr)
        return;
    const QSignalBlocker blocker(action);
    action->setIcon(image.isNull() ? QIcon() : QIcon(image.pixmap()));
}

void CWidgetMenuItem::createAction(const qal::base::CStringUtf8& text, int commandId,
                                   const qal::base::CStringUtf8& shortcut, bool applicationWide)
{
    if (!m_action.isNull())
        qt_assert_x("createAction", "m_action == nullptr", __FILE__, __LINE__);
    bindAction(new QAction(nullptr), true);
    IMenuItem::createAction(text, commandId, shortcut, applicationWide);
}

} // namespace Vivor::scl
