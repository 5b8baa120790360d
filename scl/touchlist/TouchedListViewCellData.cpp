#include "scl/touchlist/TouchedListViewCellData.h"

#include "scl/touchlist/TouchedListViewCellDesc.h"
#include "scl/touchlist/TouchedListViewNamedItems.h"

namespace Vivor::scl {

using touchlistitems::findByName;

namespace {

CTouchedListViewCellItem preparedItem(const CTouchedListViewItemDesc& desc, bool selected,
                                      std::uint32_t selectedTextColor)
{
    CTouchedListViewCellItem item(desc.name);
    item.color = selected && isColorSet(selectedTextColor) ? selectedTextColor : desc.font.color();
    if (!desc.images.isEmpty())
        item.image = desc.images.imageAt(0, selected && desc.images.rows() >= 2 ? 1 : 0);
    item.text = desc.text;
    return item;
}

} // namespace

CTouchedListViewCellData::CTouchedListViewCellData()
    : items(touchlistitems::namedItems<CTouchedListViewCellItems>(touchlistitems::cellItemNames))
{
}

CTouchedListViewCellItem* CTouchedListViewCellData::findItem(const qal::base::CStringUtf8& name)
{
    return findByName(items, name);
}

const CTouchedListViewCellItem* CTouchedListViewCellData::findItem(const qal::base::CStringUtf8& name) const
{
    return findByName(items, name);
}

CTouchedListViewHeaderCellData::CTouchedListViewHeaderCellData()
    : items(touchlistitems::namedItems<CTouchedListViewCellItems>(touchlistitems::headerItemNames))
{
}

CTouchedListViewCellItem* CTouchedListViewHeaderCellData::findItem(const qal::base::CStringUtf8& name)
{
    return findByName(items, name);
}

const CTouchedListViewCellItem* CTouchedListViewHeaderCellData::findItem(const qal::base::CStringUtf8& name) const
{
    return findByName(items, name);
}

CTouchedListViewCellData prepareCellData(const CTouchedListViewCellDesc& desc, bool selected)
{
    CTouchedListViewCellData data;
    data.items.clear();
    data.items.reserve(desc.items.size());
    for (const CTouchedListViewItemDesc& item : desc.items)
        data.items.push_back(preparedItem(item, selected, desc.selectedTextColor));
    data.backgroundColor = selected ? desc.selectedBackgroundColor : desc.normalBackgroundColor;
    return data;
}

CTouchedListViewHeaderCellData prepareHeaderCellData(const CTouchedListViewHeaderCellDesc& desc)
{
    CTouchedListViewHeaderCellData data;
    data.items.clear();
    data.items.reserve(desc.items.size());
    for (const CTouchedListViewItemDesc& item : desc.items)
        data.items.push_back(preparedItem(item, false, 0));
    data.backgroundColor = desc.backgroundColor;
    return data;
}

} // namespace Vivor::scl
