#pragma once

// The items (text and data) and current row of a list-like control, saved
// while its Qt object is made again. Like every control's own values they
// travel at the front of the saved values: the current row, then the items.

#include "base/strings/StringUtf8.h"
#include "scl/control/IControl.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Vivor::scl {

struct CSavedItems
{
    std::vector<std::pair<qal::base::CStringUtf8, std::int64_t>> items;
    int current = -1;
};

// The list's items, with the given current row.
template <class TList>
CSavedItems savedItemsOf(const TList& list, int current)
{
    CSavedItems saved;
    saved.current = current;
    for (int i = 0; i < list.count(); ++i)
        saved.items.emplace_back(list.itemText(i), list.itemData(i));
    return saved;
}

inline void pushFrontSavedItems(SavedParams& savedParams, CSavedItems saved)
{
    savedParams.push_front(std::move(saved.items));
    savedParams.push_front(saved.current);
}

inline CSavedItems takeFrontSavedItems(SavedParams& savedParams)
{
    CSavedItems saved;
    saved.current = IControl::takeFrontSavedParam<int>(savedParams);
    saved.items = IControl::takeFrontSavedParam<decltype(saved.items)>(savedParams);
    return saved;
}

// Fills the list again when its item count differs from the saved one, then
// makes the saved row current (through setCurrent) when the list's current
// row is another one and the saved one exists.
template <class TList, class TCurrent, class TSetCurrent>
void restoreSavedItems(TList& list, const CSavedItems& saved, TCurrent current, TSetCurrent setCurrent)
{
    if (list.count() != static_cast<int>(saved.items.size())) {
        list.clear();
        for (const auto& [text, data] : saved.items)
            list.addItem(text, data);
    }
    if (saved.current != current() && saved.current < list.count())
        setCurrent(saved.current);
}

} // namespace Vivor::scl
