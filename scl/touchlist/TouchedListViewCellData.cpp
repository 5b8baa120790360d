#include "scl/touchlist/TouchedListViewCellData.h"

#include "scl/touchlist/TouchedListViewCellDesc.h"

#include <algorithm>
#include <initializer_list>

namespace Vivor::scl {

namespace {

CTouchedListViewCellItems namedItems(std::initializer_list<const char*> names)
{
    CTouchedListViewCellItems items;
    items.reserve(names.size());
    for (const char* name : names)
        items.emplace_back(name);
    return items;
}

template <class Items>
auto findByName(Items& items, const qal::base::CStringUtf8& name) -> decltype(&items.front())
{
    const auto found = std::find_if(items.begin(), items.end(), [&name](const auto& item) { return item.name == name; });
    return found != items.end() ? &*found : nullptr;
}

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
    : items(namedItems({"leftImage", "leftText", "leftSubText", "rightImage", "rightText", "rightSubText"}))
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
    : items(namedItems({"text", "rightImage", "rightText", "rightSubText"}))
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
