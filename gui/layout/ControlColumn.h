#pragma once

// Stacks groups of already created controls from top to bottom inside a
// form. A group keeps the windows that belong together with the design
// positions the skin gave them; groups are shown and hidden as a whole, and a
// layout pass moves the visible groups so that they follow each other
// without gaps, the groups with weighted (stretched) items sharing the height
// the fixed groups leave free. Nothing here reads the skin: positions come
// from the windows.
//
// Items hold plain window pointers: the owner removes the groups (or clears
// the column) before their windows are destroyed. Windows whose Qt object is
// gone are passed over. GUI thread only.

#include "scl/geometry/Position.h"

#include <cstdint>
#include <functional>
#include <list>
#include <optional>
#include <vector>

namespace Vivor::scl {
class IWindow;
} // namespace Vivor::scl

namespace Vivor::gui {

class CControlColumnItem
{
public:
    // weight 0: fixed height; above 0: stretched by the layout. A group
    // whose only moving items are followers is shifted as a whole.
    explicit CControlColumnItem(scl::IWindow* window, std::uint8_t weight = 0, bool follow = false);

    scl::IWindow* window() const { return m_window; }
    std::uint8_t weight() const { return m_weight; }
    bool isFollower() const { return m_follow; }

    // The stored position becomes the window's current one.
    void refresh();
    // The control's position, else the panel's, else the window's
    // rectangle; all zero when the window is gone.
    void currentPosition(scl::CPosition& position) const;
    void storedPosition(scl::CPosition& position) const { position = m_stored; }
    const scl::CPosition& storedPosition() const { return m_stored; }

    // Moves a live window there; a control or panel keeps it as its design
    // position too.
    void setPosition(const scl::CPosition& position);
    // Moves a live window so that its aligned top is y.
    void setTop(std::int32_t y);
    // The same, and the height h.
    void setTopAndHeight(std::int32_t y, std::int32_t h);
    // A grid is enabled before it shows and disabled after it hides.
    void show();
    void hide();
    // Alive and not explicitly hidden.
    bool isShown() const;

private:
    scl::IWindow* m_window;
    std::uint8_t m_weight;
    bool m_follow;
    scl::CPosition m_stored;
};

class CControlColumnGroup
{
public:
    using Items = std::list<CControlColumnItem>;

    CControlColumnGroup() = default;

    Items& items() { return m_items; }
    const Items& items() const { return m_items; }
    void addItem(const CControlColumnItem& item) { m_items.push_back(item); }
    bool isEmpty() const { return m_items.empty(); }
    // The first item of that window, or none.
    CControlColumnItem* findItem(const scl::IWindow* window);
    // Removes the item at that address.
    void removeItem(const CControlColumnItem* item);

    bool isVisible() const { return m_visible; }
    void show();
    void hide();

    bool hasStretch() const;
    bool hasFollower() const;
    // The union of the stored / current positions of the shown items.
    void designBounds(scl::CPosition& bounds) const;
    void currentBounds(scl::CPosition& bounds) const;
    std::int32_t totalWeight() const;
    // The stored heights of the shown fixed items, added up.
    std::int32_t fixedHeight() const;

    // Moves the group so that its top is y; the shift (0 when hidden).
    std::int32_t moveTo(std::int32_t y);
    // Moves the group to y, gives every weighted item the height unit and
    // moves what follows them down by what they grew; the shift.
    std::int32_t stretchTo(std::int32_t y, std::int32_t unit);
    void refreshPositions();

private:
    Items m_items;
    bool m_visible = true;
};

class CControlColumn
{
public:
    // Called after every layout pass with the column and the shift of its
    // groups.
    using LayoutCallback = std::function<void(CControlColumn&, std::int32_t)>;

    explicit CControlColumn(LayoutCallback onLayout = {});

    // Each add or insert takes the next id, never used before.
    long addGroup(const CControlColumnGroup& group);
    long insertGroupAtFront(const CControlColumnGroup& group);
    // Before the first group of that id; at the front when there is none.
    long insertGroupBefore(long id, const CControlColumnGroup& group);
    void showGroup(long id);
    void hideGroup(long id);
    void removeGroup(long id);
    // The group's items; none for an unknown id.
    CControlColumnGroup::Items* groupItems(long id);

    // The union of the visible groups' current bounds.
    void bounds(scl::CPosition& bounds) const;
    std::int32_t visibleGroupCount() const;
    std::int32_t stretchGroupCount() const;
    // The design heights of the visible groups without weighted items.
    std::int32_t fixedHeight() const;

    // Closes the gaps between the visible groups from the column's top and
    // shares the height the fixed groups leave among the weighted ones.
    void layout();

    void clear() { m_groups.clear(); }
    bool isEmpty() const { return m_groups.empty(); }
    void refreshPositions();

private:
    struct Entry
    {
        long id;
        CControlColumnGroup group;
    };

    CControlColumnGroup* findGroup(long id);

    std::list<Entry> m_groups;
    long m_nextId = 1;
    LayoutCallback m_onLayout;
};

} // namespace Vivor::gui
