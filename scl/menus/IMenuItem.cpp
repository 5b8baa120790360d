#include "scl/menus/IMenuItem.h"

#include "scl/menus/IMenu.h"
#include "scl/menus/MenuFactories.h"

#include <QQuickItem>
#include <QVariant>

namespace Vivor::scl {

namespace {

constexpr char kCommandIdProperty[] = "menuCommandId";
constexpr char kItemAddressProperty[] = "sclMenuItemAddress";

} // namespace

IMenuItem* IMenuItem::createInstance(int /*subsystem*/, const qal::base::CStringUtf8& text, int commandId,
                                     const qal::base::CStringUtf8& shortcut, bool applicationWide)
{
    return CMenuItemFactory::create(wsWidgets, text, commandId, shortcut, applicationWide);
}

IMenuItem* IMenuItem::createInstance(int subsystem, const qal::base::CStringUtf8& text,
                                     const qal::base::CStringUtf8& shortcut, bool applicationWide)
{
    return createInstance(subsystem, text, -1, shortcut, applicationWide);
}

IMenuItem* IMenuItem::createInstance(IMenu* subMenu, const qal::base::CStringUtf8& shortcut, bool applicationWide)
{
    if (subMenu == nullptr || subMenu->windowingSubsystem() != wsWidgets)
        return nullptr;
    return CSubMenuItemFactory::create(wsWidgets, subMenu, shortcut, applicationWide);
}

IMenuItem* IMenuItem::createInstance(QObject* action, bool ownsAction)
{
    if (qobject_cast<QQuickItem*>(action) != nullptr)
        return nullptr;
    return CWrappedMenuItemFactory::create(wsWidgets, action, ownsAction);
}

IMenuItem* IMenuItem::fromQObject(const QObject* action)
{
    if (action == nullptr)
        return nullptr;
    const QVariant address = action->property(kItemAddressProperty);
    if (!address.isValid() || !address.canConvert<void*>())
        return nullptr;
    return static_cast<IMenuItem*>(address.value<void*>());
}

IMenuItem::~IMenuItem()
{
    if (!m_action.isNull()) {
        if (m_ownsAction)
            delete m_action.data();
        else if (fromQObject(m_action.data()) == this)
            m_action->setProperty(kItemAddressProperty, QVariant());
    }
    delete m_subMenu;
}

int IMenuItem::commandId() const
{
    if (m_action.isNull())
        return -1;
    bool ok = false;
    const int id = m_action->property(kCommandIdProperty).toInt(&ok);
    return ok ? id : -1;
}

void IMenuItem::setCommandId(int commandId)
{
    if (!m_action.isNull())
        m_action->setProperty(kCommandIdProperty, commandId);
}

void IMenuItem::setSubMenu(IMenu* subMenu)
{
    if (subMenu == m_subMenu)
        return;
    delete m_subMenu;
    m_subMenu = subMenu;
}

void IMenuItem::createAction(const qal::base::CStringUtf8& text, int commandId,
                             const qal::base::CStringUtf8& shortcut, bool applicationWide)
{
    if (m_action.isNull())
        return;
    m_ownsAction = true;
    markAction();
    setText(text);
    setCommandId(commandId);
    setShortcut(shortcut, applicationWide);
}

QObject* IMenuItem::qObject() const
{
    if (m_action.isNull())
        qt_assert_x("IMenuItem::qObject", "m_action != nullptr", __FILE__, __LINE__);
    return m_action.data();
}

QObject* IMenuItem::releaseQObject()
{
    m_ownsAction = false;
    return m_action.data();
}

void IMenuItem::bindAction(QObject* action, bool ownsAction)
{
    m_action = action;
    m_ownsAction = ownsAction;
}

void IMenuItem::markAction()
{
    if (!m_action.isNull())
        m_action->setProperty(kItemAddressProperty, QVariant::fromValue(static_cast<void*>(this)));
}

} // namespace Vivor::scl
