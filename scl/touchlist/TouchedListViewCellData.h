#pragma once

// What one cell of a touch list shows: per item an image, a text and a
// colour, a background image or colour, and optionally a control of the form
// embedded in the cell. The list prepares a record from the cell's
// description and the form fills it.

#include "base/strings/StringUtf8.h"
#include "scl/images/Image.h"

#include <cstdint>
#include <vector>

namespace Vivor::scl {

class CTouchedListViewCellDesc;
class CTouchedListViewHeaderCellDesc;
class IWindow;

struct CTouchedListViewCellItem
{
    CTouchedListViewCellItem() = default;
    explicit CTouchedListViewCellItem(const qal::base::CStringUtf8& itemName) : name(itemName) {}

    qal::base::CStringUtf8 name;
    CImage image;
    qal::base::CStringUtf8 text;
    std::uint32_t color = 0;
};

using CTouchedListViewCellItems = std::vector<CTouchedListViewCellItem>;

class CTouchedListViewCellData
{
public:
    // Six empty items named as a default cell description's.
    CTouchedListViewCellData();

    // The first item of that name, or none.
    CTouchedListViewCellItem* findItem(const qal::base::CStringUtf8& name);
    const CTouchedListViewCellItem* findItem(const qal::base::CStringUtf8& name) const;

    // Null: the description's background images apply.
    CImage backgroundImage;
    std::uint32_t backgroundColor = 0;
    // Not owned; shown inside the cell by the widget list.
    IWindow* control = nullptr;
    CTouchedListViewCellItems items;
};

class CTouchedListViewHeaderCellData
{
public:
    // Four empty items named as a default header description's.
    CTouchedListViewHeaderCellData();

    CTouchedListViewCellItem* findItem(const qal::base::CStringUtf8& name);
    const CTouchedListViewCellItem* findItem(const qal::base::CStringUtf8& name) const;

    CImage backgroundImage;
    std::uint32_t backgroundColor = 0;
    CTouchedListViewCellItems items;
};

// The record a cell starts from before the form fills it: one item per item
// description with its colour (the description's selected text colour for a
// selected cell when set, else the item font's), its image (the selected row
// when there is one and the cell is selected) and its text, and the
// background colour for the selected state. No background image, no control.
CTouchedListViewCellData prepareCellData(const CTouchedListViewCellDesc& desc, bool selected);
CTouchedListViewHeaderCellData prepareHeaderCellData(const CTouchedListViewHeaderCellDesc& desc);

} // namespace Vivor::scl
