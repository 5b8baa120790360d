#pragma once

// What a sortable, searchable list gives its header strip: the captions of
// its columns, the columns it can be sorted by, and the sorting and the
// filtering of its items.

#include "base/strings/StringUtf8.h"

#include <vector>

namespace Vivor::forms {

class IItemsListHeaderPanelDataProcessor
{
public:
    virtual qal::base::CStringUtf8 headerCellText(const qal::base::CStringUtf8& columnId) = 0;
    // Appends the ids of the sortable columns, in the order they are offered.
    virtual void filterColumns(std::vector<qal::base::CStringUtf8>& columnIds) = 0;
    // Sorts the items by the column and shows them.
    virtual void sortItems(const qal::base::CStringUtf8& columnId, bool ascending) = 0;
    // Filters the items by the text and shows them.
    virtual void filterItems(const qal::base::CStringUtf8& text) = 0;

protected:
    ~IItemsListHeaderPanelDataProcessor() = default;
};

} // namespace Vivor::forms
