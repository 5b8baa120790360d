#pragma once

// How the cells of a touch list are laid out: named cell descriptions (size,
// backgrounds, colours and one item description per image or text slot) and
// header cell descriptions, filled from the skin by the resource loader and
// scaled with the form. Values: copies own their texts, images and vectors.

#include "base/strings/StringUtf8.h"
#include "scl/fonts/Font.h"
#include "scl/geometry/Point.h"
#include "scl/geometry/Position.h"
#include "scl/geometry/Size.h"
#include "scl/images/ImageMatrix.h"
#include "scl/scaling/Scaling.h"

#include <cstdint>
#include <vector>

namespace Vivor::scl {

class CScaler;

// A cell control centre of (-666, -666) puts an embedded control in the
// middle of the cell.
constexpr std::int32_t cellCenterMiddle = -666;

// A colour value counts as set when its alpha byte is not 0.
constexpr bool isColorSet(std::uint32_t color)
{
    return color >= 0x1000000u;
}

// One image or text slot of a cell.
struct CTouchedListViewItemDesc
{
    CTouchedListViewItemDesc() = default;
    explicit CTouchedListViewItemDesc(const qal::base::CStringUtf8& itemName) : name(itemName) {}

    qal::base::CStringUtf8 name;
    // Inside the cell.
    CPosition position;
    CFont font;
    bool capitalize = false;
    CScaling scaling;
    CScaling altScaling;
    // Row 0 normal; row 1, when there is one, for a selected cell.
    CImageMatrix images;
    // Shown when the form sets no text.
    qal::base::CStringUtf8 text;
    CPosition designPosition;

    // The position from the design copy with the item's rule, and the font
    // size from the font's design size with the font's rule.
    void applyScaling(CScaler& scaler, bool alternate);
};

using CTouchedListViewItemDescs = std::vector<CTouchedListViewItemDesc>;

// The layout of cells of one kind.
class CTouchedListViewCellDesc
{
public:
    // Starts with the six default items, in drawing order.
    explicit CTouchedListViewCellDesc(const qal::base::CStringUtf8& name = {});

    // The first item description of that name, or none.
    CTouchedListViewItemDesc* findItemDesc(const qal::base::CStringUtf8& name);
    const CTouchedListViewItemDesc* findItemDesc(const qal::base::CStringUtf8& name) const;
    // Overwrites the item of the same name or appends it; a nameless one is
    // ignored.
    void setItemDesc(const CTouchedListViewItemDesc& item);
    // The skin's values become the design copies the scaling starts from.
    void saveDesignLayout();
    void applyScaling(CScaler& scaler, bool alternate);

    qal::base::CStringUtf8 name;
    CSize size;
    CScaling scaling;
    CScaling altScaling;
    std::uint32_t selectedTextColor = 0;
    // Column 0 even grid rows, column 1 odd ones; row 0 normal, row 1 the
    // selected overlay.
    CImageMatrix backgroundImages;
    std::uint32_t normalBackgroundColor = 0;
    std::uint32_t selectedBackgroundColor = 0;
    CPoint controlCenter{cellCenterMiddle, cellCenterMiddle};
    CTouchedListViewItemDescs items;
    CSize designSize;
    CPoint designControlCenter;
};

// The layout of header cells: no selected state and no embedded control.
class CTouchedListViewHeaderCellDesc
{
public:
    // Starts with the four default items.
    explicit CTouchedListViewHeaderCellDesc(const qal::base::CStringUtf8& name = {});

    CTouchedListViewItemDesc* findItemDesc(const qal::base::CStringUtf8& name);
    const CTouchedListViewItemDesc* findItemDesc(const qal::base::CStringUtf8& name) const;
    void setItemDesc(const CTouchedListViewItemDesc& item);
    void saveDesignLayout();
    void applyScaling(CScaler& scaler, bool alternate);

    qal::base::CStringUtf8 name;
    CSize size;
    CScaling scaling;
    CScaling altScaling;
    // Image (0, 0) is the header's background.
    CImageMatrix backgroundImages;
    std::uint32_t backgroundColor = 0;
    CTouchedListViewItemDescs items;
    CSize designSize;
};

} // namespace Vivor::scl
