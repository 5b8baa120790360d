#include "scl/menus/IMenu.h"

#include "scl/menus/IMenuItem.h"
#include "scl/menus/MenuFactories.h"

#include <QQuickItem>
#include <QVariant>

#include <algorithm>

namespace Vivor::scl {

namespace {

constexpr char kMenuAddressProperty[] = "sclMenuAddress";

void assertThat(bool condition, const char* where, const char* what)
{
    if (!condition)
        qt_assert_x(where, what, __FILE__, __LINE__);
}

} // namespace

IMenu* IMenu::createInstance(int subsystem, bool isMenuBar)
{
    if (subsystem == wsWidgets)
        return CMenuFactory::create(wsWidgets, isMenuBar);
    // Qt Quick forms show the widget popup menus; they have no menu bar.
    if (subsystem == wsQuick && !isMenuBar)
        return CMenuFactory::create(wsWidgets, false);
    return nullptr;
}

IMenu* IMenu::createInstance(int subsystem, const qal::base::CStringUtf8& title)
{
    if (subsystem != wsWidgets && subsystem != wsQuick)
        return nullptr;
    return CTitledMenuFactory::create(wsWidgets, title);
}

IMenu* IMenu::createInstance(int subsystem, const char* title)
{
    return createInstance(subsystem, qal::base::CStringUtf8(title));
}

IMenu* IMenu::createInstance(QObject* menu, bool ownsMenu)
{
    if (qobject_cast<QQuickItem*>(menu) != nullptr)
        return nullptr;
    return CWrappedMenuFactory::create(wsWidgets, menu, ownsMenu);
}

IMenu* IMenu::fromQObject(const QObject* menu)
{
    if (menu == nullptr)
        return nullptr;
    const QVariant address = menu->property(kMenuAddressProperty);
    if (!address.isValid() || !address.canConvert<void*>())
        return nullptr;
    return static_cast<IMenu*>(address.value<void*>());
}

IMenu::~IMenu()
{
    while (!m_items.empty()) {
        IMenuItem* item = m_items.back();
        m_items.pop_back();
        delete item;
    }
    if (!m_menu.isNull()) {
        if (m_ownsMenu)
            delete m_menu.data();
        else if (fromQObject(m_menu.data()) == this)
            m_menu->setProperty(kMenuAddressProperty, QVariant());
    }
}

IMenuItem* IMenu::removeItem(IMenuItem* item)
{
    const auto found = std::find(m_items.begin(), m_items.end(), item);
    if (item == nullptr || found == m_items.end())
        return nullptr;
    item->setOwnsQObject(true);
    m_items.erase(found);
    return item;
}

IMenuItem* IMenu::itemAt(std::size_t pos) const
{
    assertThat(pos < m_items.size(), "IMenu::itemAt", "pos < m_items.size()");
    return m_items[pos];
}

IMenuItem* IMenu::findMenuItem(int commandId) const
{
    for (IMenuItem* item : m_items) {
        if (item->commandId() == commandId)
            return item;
    }
    for (IMenuItem* item : m_items) {
        if (IMenu* subMenu = item->subMenu()) {
            if (IMenuItem* found = subMenu->findMenuItem(commandId))
                return found;
        }
    }
    return nullptr;
}

void IMenu::appendMenuItem(IMenuItem* item)
{
    insertMenuItem(m_items.size(), item);
}

void IMenu::insertMenuItem(std::size_t pos, IMenuItem* item)
{
    // An item already in the menu moves.
    removeItem(item);
    IMenuItem* before = nullptr;
    if (pos < m_items.size()) {
        before = m_items[pos];
        m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(pos), item);
    } else {
        m_items.push_back(item);
    }
    insertItem(before, item);
}

void IMenu::appendSeparator()
{
    insertSeparator(m_items.size());
}

void IMenu::insertSeparator(std::size_t pos)
{
    if (IMenuItem* separator = IMenuItem::createInstance(windowingSubsystem(), "-"))
        insertMenuItem(pos, separator);
}

IMenuItem* IMenu::removeMenuItem(std::size_t pos)
{
    assertThat(pos < m_items.size(), "IMenu::removeMenuItem", "pos < m_items.size()");
    return removeItem(m_items[pos]);
}

void IMenu::deleteItem(IMenuItem* item)
{
    delete removeItem(item);
}

void IMenu::deleteMenuItem(std::size_t pos)
{
    assertThat(pos < m_items.size(), "IMenu::deleteMenuItem", "pos < m_items.size()");
    deleteItem(m_items[pos]);
}

void IMenu::deleteAllItems()
{
    while (!m_items.empty()) {
        IMenuItem* item = m_items.back();
        m_items.pop_back();
        item->setOwnsQObject(true);
        delete item;
    }
}

void IMenu::forgetItem(IMenuItem* item)
{
    const auto found = std::find(m_items.begin(), m_items.end(), item);
    if (found != m_items.end())
        m_items.erase(found);
}

void IMenu::enableMenuItem(int commandId, bool enabled)
{
    if (IMenuItem* item = findMenuItem(commandId))
        item->setEnabled(enabled);
}

void IMenu::checkMenuItem(int commandId, bool checked)
{
    if (IMenuItem* item = findMenuItem(commandId))
        item->setChecked(checked);
}

void IMenu::setMenuItemData(int commandId, std::int64_t data)
{
    if (IMenuItem* item = findMenuItem(commandId))
        item->setData(data);
}

bool IMenu::selectMenuItem(int commandId)
{
    IMenuItem* item = findMenuItem(commandId);
    if (item == nullptr)
        return false;
    assertThat(m_eventsHandler != nullptr, "IMenu::selectMenuItem", "m_eventsHandler != nullptr");
    m_eventsHandler->menuItemSelected(this, item, item->commandId());
    return true;
}

QObject* IMenu::qObject() const
{
    assertThat(!m_menu.isNull(), "IMenu::qObject", "m_menu != nullptr");
    return m_menu.data();
}

QObject* IMenu::releaseQObject()
{
    m_ownsMenu = false;
    return m_menu.data();
}

void IMenu::bindMenu(QObject* menu, bool ownsMenu, bool isMenuBar)
{
    m_menu = menu;
    m_ownsMenu = ownsMenu;
    m_isMenuBar = isMenuBar;
}

void IMenu::setUpMenu(const qal::base::CStringUtf8& title)
{
    if (m_menu.isNull())
        return;
    m_menu->setProperty(kMenuAddressProperty, QVariant::fromValue(static_cast<void*>(this)));
    if (!title.empty())
        setTitle(title);
    if (!m_isMenuBar)
        setToolTipsVisible(true);
}

} // namespace Vivor::scl
