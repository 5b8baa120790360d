// Item descriptions of touch-list cells and header cells, icon lists and
// named images.

#include "gui/resources/ResLoader.h"

#include "game/text/StringBundle.h"
#include "gui/resources/ResLoaderSteps.h"
#include "gui/texts/SkinLSBase.h"
#include "scl/images/ImageMatrix.h"
#include "scl/touchlist/TouchedListViewCellDesc.h"

namespace Vivor::gui {

using qal::base::CStringUtf8;
using qal::base::xml::CXmlElem;
using namespace loadersteps;

namespace {

CStringUtf8 translated(const CListItemContext& context, const CStringUtf8& key)
{
    if (context.skinStrings != nullptr)
        return context.skinStrings->getString(key);
    return defaultStringBundle().getText(key);
}

// Fills an item description from its element; the description's rule
// stands in for a missing "resize".
scl::CTouchedListViewItemDesc readItemDesc(const CResLoader& loader, const CListItemContext& context,
                                           const scl::CScaling& descScaling, const CXmlElem& element,
                                           const CStringUtf8& name)
{
    scl::CTouchedListViewItemDesc item(name.empty() ? element.attribute("id").asString() : name);
    if (element.hasChild("pos")) {
        scl::CPosition position;
        if (loader.readPos(element.child("pos"), position, "pos"))
            item.position = position;
    }
    scl::CScaling rule;
    item.scaling = element.hasChild("resize") && loader.readScaling(element, rule, "resize") ? rule : descScaling;
    scl::CScaling altRule;
    item.altScaling =
        element.hasChild("resize-alt") && loader.readScaling(element, altRule, "resize-alt") ? altRule : item.scaling;
    scl::CFont font;
    item.font = element.hasChild("font") && loader.readFont(element, font, "font") ? font : context.font;
    item.capitalize = element.hasAttribute("capitalize") && element.attribute("capitalize").asBool();
    if (element.hasChild("imgm"))
        loader.readImageMatrix(element.child("imgm"), item.images, CStringUtf8());
    else if (element.hasChild("img"))
        loader.readMatrixCells(element.child("img"), item.images, 1, 1, CStringUtf8());
    if (element.hasAttribute("text"))
        item.text = translated(context, element.attribute("text").asString());
    return item;
}

} // namespace

void CResLoader::readCellItem(const CListItemContext& context, scl::CTouchedListViewCellDesc& desc,
                              const CXmlElem& item, const CStringUtf8& name) const
{
    desc.setItemDesc(readItemDesc(*this, context, desc.scaling, item, name));
}

void CResLoader::readHeaderCellItem(const CListItemContext& context, scl::CTouchedListViewHeaderCellDesc& desc,
                                    const CXmlElem& item, const CStringUtf8& name) const
{
    desc.setItemDesc(readItemDesc(*this, context, desc.scaling, item, name));
}

void CResLoader::readIconList(const CXmlElem& element, NamedImages& list) const
{
    list.clear();
    if (!element.hasChild("icons"))
        return;
    for (const CXmlElem& icon : element.child("icons").children("icon")) {
        auto image = std::make_shared<scl::CImage>();
        if (!readImage(icon, *image, CStringUtf8()))
            continue;
        NamedImage entry;
        if (icon.hasAttribute("id"))
            entry.id = icon.attribute("id").asString();
        if (icon.hasAttribute("tooltip"))
            entry.tooltip = defaultStringBundle().getText(icon.attribute("tooltip").asString());
        entry.image = std::move(image);
        list.push_back(std::move(entry));
    }
}

void CResLoader::loadIconList(const CStringUtf8& path, NamedImages& list) const
{
    if (!hasNode(path)) {
        list.clear();
        return;
    }
    readIconList(node(path), list);
}

void CResLoader::readNamedImages(const CXmlElem& element, NamedImages& list) const
{
    list.clear();
    scl::CImageMatrix matrix;
    if (!readImageMatrix(element, matrix, CStringUtf8()))
        return;
    for (CXmlElem child = element.firstChildElement(); child; child = child.nextSiblingElement()) {
        if (!child.hasAttribute("id") || !child.hasAttribute("imgIndex"))
            continue;
        const int row = child.attribute("imgIndex").asInt();
        if (row < 0 || row >= matrix.rows() || matrix.cols() < 1)
            continue;
        NamedImage entry;
        entry.id = child.attribute("id").asString();
        entry.image = std::make_shared<scl::CImage>(matrix.imageAt(0, row));
        list.push_back(std::move(entry));
    }
}

void CResLoader::loadNamedImages(const CStringUtf8& path, NamedImages& list) const
{
    if (!hasNode(path)) {
        list.clear();
        return;
    }
    readNamedImages(node(path), list);
}

} // namespace Vivor::gui
