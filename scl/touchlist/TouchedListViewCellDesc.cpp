#include "scl/touchlist/TouchedListViewCellDesc.h"

#include "scl/scaling/Scaler.h"
#include "scl/touchlist/TouchedListViewNamedItems.h"

namespace Vivor::scl {

using touchlistitems::findByName;

namespace {

void setByName(CTouchedListViewItemDescs& items, const CTouchedListViewItemDesc& item)
{
    if (item.name.empty())
        return;
    if (CTouchedListViewItemDesc* existing = findByName(items, item.name))
        *existing = item;
    else
        items.push_back(item);
}

void saveItemDesignPositions(CTouchedListViewItemDescs& items)
{
    for (CTouchedListViewItemDesc& item : items)
        item.designPosition = item.position;
}

void scaleItems(CTouchedListViewItemDescs& items, CScaler& scaler, bool alternate)
{
    for (CTouchedListViewItemDesc& item : items)
        item.applyScaling(scaler, alternate);
}

} // namespace

void CTouchedListViewItemDesc::applyScaling(CScaler& scaler, bool alternate)
{
    scaler.setScaling(alternate ? altScaling : scaling);
    position = designPosition;
    scaler.scalePosition(position);
    scaler.setScaling(alternate ? font.altScaling() : font.scaling());
    const double size = scaler.scaleValue(font.designSize());
    if (size != font.size())
        font.setSize(size);
}

CTouchedListViewCellDesc::CTouchedListViewCellDesc(const qal::base::CStringUtf8& descName)
    : name(descName)
    , items(touchlistitems::namedItems<CTouchedListViewItemDescs>(touchlistitems::cellItemNames))
{
}

CTouchedListViewItemDesc* CTouchedListViewCellDesc::findItemDesc(const qal::base::CStringUtf8& itemName)
{
    return findByName(items, itemName);
}

const CTouchedListViewItemDesc* CTouchedListViewCellDesc::findItemDesc(const qal::base::CStringUtf8& itemName) const
{
    return findByName(items, itemName);
}

void CTouchedListViewCellDesc::setItemDesc(const CTouchedListViewItemDesc& item)
{
    setByName(items, item);
}

void CTouchedListViewCellDesc::saveDesignLayout()
{
    designSize = size;
    designControlCenter = controlCenter;
    saveItemDesignPositions(items);
}

void CTouchedListViewCellDesc::applyScaling(CScaler& scaler, bool alternate)
{
    scaler.setScaling(alternate ? altScaling : scaling);
    size = designSize;
    scaler.scaleSize(size);
    if (designControlCenter.x != cellCenterMiddle || designControlCenter.y != cellCenterMiddle) {
        controlCenter = designControlCenter;
        scaler.scalePoint(controlCenter);
    }
    scaleItems(items, scaler, alternate);
}

CTouchedListViewHeaderCellDesc::CTouchedListViewHeaderCellDesc(const qal::base::CStringUtf8& descName)
    : name(descName)
    , items(touchlistitems::namedItems<CTouchedListViewItemDescs>(touchlistitems::headerItemNames))
{
}

CTouchedListViewItemDesc* CTouchedListViewHeaderCellDesc::findItemDesc(const qal::base::CStringUtf8& itemName)
{
    return findByName(items, itemName);
}

const CTouchedListViewItemDesc*
CTouchedListViewHeaderCellDesc::findItemDesc(const qal::base::CStringUtf8& itemName) const
{
    return findByName(items, itemName);
}

void CTouchedListViewHeaderCellDesc::setItemDesc(const CTouchedListViewItemDesc& item)
{
    setByName(items, item);
}

void CTouchedListViewHeaderCellDesc::saveDesignLayout()
{
    designSize = size;
    saveItemDesignPositions(items);
}

void CTouchedListViewHeaderCellDesc::applyScaling(CScaler& scaler, bool alternate)
{
    scaler.setScaling(alternate ? altScaling : scaling);
    size = designSize;
    scaler.scaleSize(size);
    scaleItems(items, scaler, alternate);
}

} // namespace Vivor::scl
