#include "gui/layout/ControlColumn.h"

#include "gui/resources/SkinPanel.h"
#include "scl/control/IControl.h"
#include "scl/widgets/grid/Grid.h"
#include "scl/window/IWindow.h"

#include <algorithm>
#include <cstdlib>

namespace Vivor::gui {

namespace {

bool isAlive(const scl::IWindow* window)
{
    return window != nullptr && window->isWindow();
}

} // namespace

// ---- Items ----

CControlColumnItem::CControlColumnItem(scl::IWindow* window, std::uint8_t weight, bool follow)
    : m_window(window), m_weight(weight), m_follow(follow)
{
    currentPosition(m_stored);
}

void CControlColumnItem::refresh()
{
    currentPosition(m_stored);
}

void CControlColumnItem::currentPosition(scl::CPosition& position) const
{
    if (!isAlive(m_window)) {
        position = scl::CPosition();
        return;
    }
    if (const auto* control = dynamic_cast<const scl::IControl*>(m_window))
        position = control->position();
    else if (const auto* panel = dynamic_cast<const ISkinPanel*>(m_window))
        position = panel->position();
    else
        position = m_window->windowRect();
}

void CControlColumnItem::setPosition(const scl::CPosition& position)
{
    if (!isAlive(m_window))
        return;
    m_window->moveWindow(position);
    if (auto* control = dynamic_cast<scl::IControl*>(m_window))
        control->setDesignPosition(position);
    else if (auto* panel = dynamic_cast<ISkinPanel*>(m_window))
        panel->setDesignPosition(position);
}

void CControlColumnItem::setTop(std::int32_t y)
{
    if (!isAlive(m_window))
        return;
    scl::CPosition position;
    currentPosition(position);
    if (position.top() == y)
        return;
    position.setTop(y);
    setPosition(position);
}

void CControlColumnItem::setTopAndHeight(std::int32_t y, std::int32_t h)
{
    if (!isAlive(m_window))
        return;
    scl::CPosition position;
    currentPosition(position);
    if (position.top() == y && position.height == h)
        return;
    position.height = h;
    position.setTop(y);
    setPosition(position);
}

void CControlColumnItem::show()
{
    if (!isAlive(m_window))
        return;
    if (auto* grid = dynamic_cast<scl::CGrid*>(m_window))
        grid->enableWindow(true);
    m_window->showWindow(true);
}

void CControlColumnItem::hide()
{
    if (!isAlive(m_window))
        return;
    m_window->showWindow(false);
    if (auto* grid = dynamic_cast<scl::CGrid*>(m_window))
        grid->enableWindow(false);
}

bool CControlColumnItem::isShown() const
{
    return isAlive(m_window) && !m_window->isHidden();
}

// ---- Groups ----

CControlColumnItem* CControlColumnGroup::findItem(const scl::IWindow* window)
{
    for (CControlColumnItem& item : m_items) {
        if (item.window() == window)
            return &item;
    }
    return nullptr;
}

void CControlColumnGroup::removeItem(const CControlColumnItem* item)
{
    m_items.remove_if([item](const CControlColumnItem& candidate) { return &candidate == item; });
}

void CControlColumnGroup::show()
{
    for (CControlColumnItem& item : m_items)
        item.show();
    m_visible = true;
}

void CControlColumnGroup::hide()
{
    for (CControlColumnItem& item : m_items)
        item.hide();
    m_visible = false;
}

bool CControlColumnGroup::hasStretch() const
{
    return std::any_of(m_items.begin(), m_items.end(), [](const CControlColumnItem& item) { return item.weight() > 0; });
}

bool CControlColumnGroup::hasFollower() const
{
    return std::any_of(m_items.begin(), m_items.end(), [](const CControlColumnItem& item) { return item.isFollower(); });
}

void CControlColumnGroup::designBounds(scl::CPosition& bounds) const
{
    bounds = scl::CPosition();
    for (const CControlColumnItem& item : m_items) {
        if (item.isShown())
            bounds = bounds.united(item.storedPosition());
    }
}

void CControlColumnGroup::currentBounds(scl::CPosition& bounds) const
{
    bounds = scl::CPosition();
    for (const CControlColumnItem& item : m_items) {
        if (!item.isShown())
            continue;
        scl::CPosition position;
        item.currentPosition(position);
        bounds = bounds.united(position);
    }
}

std::int32_t CControlColumnGroup::totalWeight() const
{
    std::int32_t total = 0;
    for (const CControlColumnItem& item : m_items)
        total += item.weight();
    return total;
}

std::int32_t CControlColumnGroup::fixedHeight() const
{
    std::int32_t height = 0;
    for (const CControlColumnItem& item : m_items) {
        if (item.isShown() && item.weight() == 0)
            height += item.storedPosition().height;
    }
    return height;
}

std::int32_t CControlColumnGroup::moveTo(std::int32_t y)
{
    if (!m_visible)
        return 0;
    scl::CPosition bounds;
    currentBounds(bounds);
    const std::int32_t shift = y - bounds.top();
    for (CControlColumnItem& item : m_items) {
        if (!isAlive(item.window()))
            continue;
        scl::CPosition position;
        item.currentPosition(position);
        item.setTop(position.top() + shift);
    }
    return shift;
}

std::int32_t CControlColumnGroup::stretchTo(std::int32_t y, std::int32_t unit)
{
    if (!m_visible)
        return 0;
    scl::CPosition bounds;
    currentBounds(bounds);
    const std::int32_t shift = y - bounds.top();
    std::int32_t growth = 0;
    for (CControlColumnItem& item : m_items) {
        scl::CPosition position;
        item.currentPosition(position);
        if (item.weight() > 0) {
            const std::int32_t before = position.height;
            const std::int32_t top = position.top() + shift + growth;
            if (isAlive(item.window()) && (position.top() != top || position.height != unit))
                item.setTopAndHeight(top, unit);
            item.currentPosition(position);
            growth += position.height - before;
        } else if (item.isFollower() && isAlive(item.window())) {
            item.setTop(position.top() + shift + growth);
        }
    }
    return shift;
}

void CControlColumnGroup::refreshPositions()
{
    for (CControlColumnItem& item : m_items)
        item.refresh();
}

// ---- The column ----

CControlColumn::CControlColumn(LayoutCallback onLayout) : m_onLayout(std::move(onLayout)) {}

long CControlColumn::addGroup(const CControlColumnGroup& group)
{
    const long id = m_nextId++;
    m_groups.push_back(Entry{id, group});
    return id;
}

long CControlColumn::insertGroupAtFront(const CControlColumnGroup& group)
{
    const long id = m_nextId++;
    m_groups.push_front(Entry{id, group});
    return id;
}

long CControlColumn::insertGroupBefore(long id, const CControlColumnGroup& group)
{
    const auto before
        = std::find_if(m_groups.begin(), m_groups.end(), [id](const Entry& entry) { return entry.id == id; });
    if (before == m_groups.end())
        return insertGroupAtFront(group);
    const long newId = m_nextId++;
    m_groups.insert(before, Entry{newId, group});
    return newId;
}

CControlColumnGroup* CControlColumn::findGroup(long id)
{
    for (Entry& entry : m_groups) {
        if (entry.id == id)
            return &entry.group;
    }
    return nullptr;
}

void CControlColumn::showGroup(long id)
{
    if (CControlColumnGroup* group = findGroup(id))
        group->show();
}

void CControlColumn::hideGroup(long id)
{
    if (CControlColumnGroup* group = findGroup(id))
        group->hide();
}

void CControlColumn::removeGroup(long id)
{
    const auto found
        = std::find_if(m_groups.begin(), m_groups.end(), [id](const Entry& entry) { return entry.id == id; });
    if (found != m_groups.end())
        m_groups.erase(found);
}

CControlColumnGroup::Items* CControlColumn::groupItems(long id)
{
    CControlColumnGroup* group = findGroup(id);
    return group != nullptr ? &group->items() : nullptr;
}

void CControlColumn::bounds(scl::CPosition& bounds) const
{
    bounds = scl::CPosition();
    for (const Entry& entry : m_groups) {
        if (!entry.group.isVisible())
            continue;
        scl::CPosition groupBounds;
        entry.group.currentBounds(groupBounds);
        bounds = bounds.united(groupBounds);
    }
}

std::int32_t CControlColumn::visibleGroupCount() const
{
    return static_cast<std::int32_t>(
        std::count_if(m_groups.begin(), m_groups.end(), [](const Entry& entry) { return entry.group.isVisible(); }));
}

std::int32_t CControlColumn::stretchGroupCount() const
{
    return static_cast<std::int32_t>(std::count_if(m_groups.begin(), m_groups.end(), [](const Entry& entry) {
        return entry.group.isVisible() && entry.group.hasStretch();
    }));
}

std::int32_t CControlColumn::fixedHeight() const
{
    std::int32_t height = 0;
    for (const Entry& entry : m_groups) {
        if (!entry.group.isVisible() || entry.group.hasStretch())
            continue;
        scl::CPosition design;
        entry.group.designBounds(design);
        height += design.height;
    }
    return height;
}

void CControlColumn::layout()
{
    scl::CPosition columnBounds;
    bounds(columnBounds);
    const std::int32_t count = stretchGroupCount();
    std::int32_t unit = 0;
    // Fixed groups higher than the column leave the weighted items no
    // height at all.
    const std::int32_t free = columnBounds.height - fixedHeight();
    if (count > 0 && free > 0)
        unit = free / count;

    std::int32_t y = columnBounds.top();
    std::int32_t result = 0;
    for (Entry& entry : m_groups) {
        CControlColumnGroup& group = entry.group;
        if (!group.isVisible())
            continue;
        std::int32_t shift = 0;
        if (group.hasStretch())
            shift = group.stretchTo(y, unit);
        else if (group.hasFollower())
            shift = group.moveTo(y);
        if (std::abs(shift) != std::abs(result))
            result = shift;
        scl::CPosition groupBounds;
        group.currentBounds(groupBounds);
        y += groupBounds.height;
    }
    if (m_onLayout)
        m_onLayout(*this, result);
}

void CControlColumn::refreshPositions()
{
    for (Entry& entry : m_groups)
        entry.group.refreshPositions();
}

} // namespace Vivor::gui
