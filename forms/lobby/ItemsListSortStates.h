#pragma once

// The last sort choice of every list header, by the header's dialog id, for
// the rest of the run: a list opened again starts with it. Kept in memory
// only; GUI thread only.

#include "base/strings/StringUtf8.h"

namespace Vivor::forms {

struct CItemsListSortState
{
    qal::base::CStringUtf8 column;
    bool ascending = true;
};

namespace itemslistsort {

// False, the state untouched, when the id has none.
bool find(const qal::base::CStringUtf8& dialogId, CItemsListSortState& state);
void save(const qal::base::CStringUtf8& dialogId, const CItemsListSortState& state);
void remove(const qal::base::CStringUtf8& dialogId);

} // namespace itemslistsort
} // namespace Vivor::forms
