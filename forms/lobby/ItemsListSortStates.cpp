#include "forms/lobby/ItemsListSortStates.h"

#include <map>

namespace Vivor::forms::itemslistsort {

namespace {

std::map<qal::base::CStringUtf8, CItemsListSortState>& states()
{
    static std::map<qal::base::CStringUtf8, CItemsListSortState> all;
    return all;
}

} // namespace

bool find(const qal::base::CStringUtf8& dialogId, CItemsListSortState& state)
{
    const auto found = states().find(dialogId);
    if (found == states().end())
        return false;
    state = found->second;
    return true;
}

void save(const qal::base::CStringUtf8& dialogId, const CItemsListSortState& state)
{
    states()[dialogId] = state;
}

void remove(const qal::base::CStringUtf8& dialogId)
{
    states().erase(dialogId);
}

} // namespace Vivor::forms::itemslistsort
