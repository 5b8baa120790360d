// Loaders of the list controls: the widget table grid and the touch list of
// either back end, with the cell and header-cell descriptions its rows are
// drawn from.

#include "gui/resources/ResLoader.h"

#include "base/xml/XmlAttr.h"
#include "gui/resources/ImageVariants.h"
#include "gui/resources/ResLoaderSteps.h"
#include "gui/resources/SkinColor.h"
#include "gui/texts/SkinLSBase.h"
#include "scl/control/IControl.h"
#include "scl/graphics/Gradient.h"
#include "scl/images/ImageMatrix.h"
#include "scl/scaling/Scaler.h"
#include "scl/touchlist/ITouchedListView.h"
#include "scl/touchlist/TouchedListViewCellDesc.h"
#include "scl/widgets/grid/Grid.h"
#include "scl/window/IWindow.h"

#include <climits>
#include <map>
#include <memory>

namespace Vivor::gui {

using qal::base::CStringUtf8;
using qal::base::xml::CXmlAttr;
using qal::base::xml::CXmlElem;
using namespace loadersteps;

namespace {

// A grid padding the skin leaves open.
constexpr std::int32_t unsetPadding = INT_MIN;
constexpr std::int32_t defaultColumnWidth = 50;

// True exactly for the text "true"; the fallback when the attribute is
// missing.
bool boolAttribute(const CXmlElem& element, const char* name, bool fallback)
{
    const CXmlAttr attribute = element.findAttribute(name);
    return attribute.isNull() ? fallback : attribute.asBool();
}

// The element's colour text, when it has the attribute.
bool colorAttribute(const CXmlElem& element, const char* name, std::uint32_t& color)
{
    const CXmlAttr attribute = element.findAttribute(name);
    if (attribute.isNull())
        return false;
    color = parseColor(attribute.asString());
    return true;
}

// The colour of a child's required "color" attribute.
std::uint32_t requiredColor(const CXmlElem& element)
{
    return parseColor(element.attribute("color").asString());
}

// The value scaled by the element's (or its nearest ancestor's) "resize"
// rule while the loader scales; width tells which axis.
std::int32_t scaledValue(const CResLoader& loader, const CXmlElem& element, std::int32_t value, bool width)
{
    scl::CScaling rule;
    if (!loader.isScaled() || !loader.readScaling(element, rule, "resize"))
        return value;
    scl::CScaler scaler = loader.layoutSize();
    scaler.setScaling(rule);
    return width ? scaler.scaleX(value) : scaler.scaleY(value);
}

// The rule of the element's own child of that name; none from its ancestors.
bool ownRule(const CResLoader& loader, const CXmlElem& element, const char* name, scl::CScaling& rule)
{
    return element.hasChild(name) && loader.readScaling(element, rule, name);
}

// ---- The grid ----

void readGridHeader(const CResLoader& loader, const CXmlElem& header, scl::CGrid& grid, scl::CFont& headerFont)
{
    loader.readFont(header, headerFont, "font");
    if (header.hasChild("item-sep-img"))
        loader.readImageMatrix(header.child("item-sep-img"), grid.headerSeparator(), CStringUtf8());
    if (header.hasChild("item-sort-img"))
        loader.readImageMatrix(header.child("item-sort-img"), grid.sortArrows(), CStringUtf8());
    if (header.hasChild("face-img"))
        loader.readImageMatrix(header.child("face-img"), grid.headerFaces(), CStringUtf8());
    if (header.hasChild("bkgnd-img"))
        loader.readImage(header.child("bkgnd-img"), grid.headerBackground(), CStringUtf8());
    if (boolAttribute(header, "keep-columns-width", false))
        grid.setKeepColumnsWidth(true);
    if (header.hasChild("gradient")) {
        std::unique_ptr<scl::CGradient> gradient;
        loader.readGradient(header.child("gradient"), gradient);
        grid.setHeaderGradient(std::move(gradient));
    }
    const bool separators =
        !header.hasChild("section-separator") || boolAttribute(header.child("section-separator"), "enabled", true);
    grid.setSectionSeparatorEnabled(separators);
}

// Columns whose backgrounds name the same file, or the same plain colour,
// share one image; an element that is neither gets an image of its own.
class CColumnImages
{
public:
    explicit CColumnImages(const CResLoader& loader) : m_loader(loader) {}

    std::shared_ptr<scl::CImage> imageOf(const CXmlElem& element)
    {
        const CStringUtf8 key = keyOf(element);
        if (!key.empty()) {
            const auto found = m_images.find(key);
            if (found != m_images.end())
                return found->second;
        }
        auto image = std::make_shared<scl::CImage>();
        m_loader.readImage(element, *image, CStringUtf8());
        if (!key.empty())
            m_images.emplace(key, image);
        return image;
    }

private:
    CStringUtf8 keyOf(const CXmlElem& element) const
    {
        if (const CXmlAttr source = element.findAttribute("src"))
            return source.asString();
        scl::CSize size;
        // A fill that names no colour is transparent.
        std::uint32_t color = 0;
        if (!m_loader.readColorFill(element, size, color))
            return CStringUtf8();
        return CStringUtf8(
            (std::to_string(size.width) + "|" + std::to_string(size.height) + "|" + std::to_string(color)).c_str());
    }

    const CResLoader& m_loader;
    std::map<CStringUtf8, std::shared_ptr<scl::CImage>> m_images;
};

void readGridColumns(const CResLoader& loader, const CXmlElem& element, const scl::CFont& cellFont, scl::CGrid& grid)
{
    CColumnImages images(loader);
    int index = 0;
    for (const CXmlElem& column : element.children("col")) {
        const CStringUtf8 id = column.hasAttribute("id") ? column.attribute("id").asString() : CStringUtf8("n/a");
        const CStringUtf8 title = column.hasAttribute("title") ? column.attribute("title").asString() : CStringUtf8();
        std::int32_t width = defaultColumnWidth;
        if (column.hasAttribute("width"))
            width = column.attribute("width").asInt();
        width = scaledValue(loader, column, width, true);
        std::int32_t alignment = scl::haLeft;
        loader.readAlign(column, "align", alignment);
        std::int32_t iconsAlignment = scl::haLeft;
        loader.readAlign(column, "icons-align", iconsAlignment);
        std::uint32_t textColor = cellFont.color();
        colorAttribute(column, "textColor", textColor);
        const bool bold = boolAttribute(column, "bold", cellFont.isBold());
        grid.addColumn(title, id, width, alignment, iconsAlignment, textColor, bold);
        if (column.hasChild("bkgnd-img"))
            grid.setColumnImage(index, images.imageOf(column.child("bkgnd-img")));
        ++index;
    }
}

void readGridRows(const CXmlElem& item, scl::CGrid& grid)
{
    std::uint32_t color = 0;
    if (colorAttribute(item, "odd-background-color", color))
        grid.setOddRowColor(color);
    else
        grid.clearOddRowColor();
    if (colorAttribute(item, "even-background-color", color))
        grid.setEvenRowColor(color);
    else
        grid.clearEvenRowColor();
    const auto colorOrNone = [&item](const char* name) {
        std::uint32_t value = 0;
        colorAttribute(item, name, value);
        return value;
    };
    grid.setRowSelectionColor(colorOrNone("row-selection-color"));
    grid.setRowSelectionTextColor(colorOrNone("row-selection-text-color"));
    grid.setRowBorderLineColor(colorOrNone("row-border-line-color"));
}

void readGridIcons(const CResLoader& loader, const CXmlElem& element, scl::CGrid& grid)
{
    const CXmlElem icons = element.child("icons");
    if (icons.hasAttribute("space-between-icons"))
        grid.setSpaceBetweenIcons(static_cast<int>(icons.attribute("space-between-icons").asUInt()));
    NamedImages list;
    loader.readIconList(element, list);
    for (NamedImage& icon : list)
        grid.addIcon(scl::CGridIcon{icon.id, std::move(icon.image), icon.tooltip});
}

void readGridSettings(const CResLoader& loader, const CXmlElem& settings, scl::CGrid& grid)
{
    const auto number = [&settings](const char* name, std::int32_t fallback) {
        return settings.hasAttribute(name) ? settings.attribute(name).asInt() : fallback;
    };
    std::int32_t rowHeight = number("row-height", 0);
    std::int32_t headerHeight = number("header-height", 0);
    std::int32_t headerPadding = number("header-text-padding", unsetPadding);
    std::int32_t cellPadding = number("cell-text-padding", unsetPadding);
    rowHeight = scaledValue(loader, settings, rowHeight, false);
    headerHeight = scaledValue(loader, settings, headerHeight, false);
    if (headerPadding != unsetPadding)
        headerPadding = scaledValue(loader, settings, headerPadding, false);
    if (cellPadding != unsetPadding)
        cellPadding = scaledValue(loader, settings, cellPadding, false);

    grid.setHeaderHeight(headerHeight);
    grid.setRowHeight(rowHeight);
    if (headerPadding != unsetPadding)
        grid.setHeaderTextPadding(headerPadding);
    if (cellPadding != unsetPadding)
        grid.setCellTextPadding(cellPadding);
    if (settings.hasAttribute("draw-focus"))
        grid.setDrawFocus(settings.attribute("draw-focus").asBool());
}

// ---- The touch list ----

// The image element of a "bg-theme" element: its "imgm"'s "img", else its
// own "img"; a null element without either.
CXmlElem themeImageElement(const CXmlElem& theme, bool& asMatrix)
{
    asMatrix = theme.hasChild("imgm");
    const CXmlElem holder = asMatrix ? theme.child("imgm") : theme;
    return holder.hasChild("img") ? holder.child("img") : CXmlElem();
}

// The theme's layer under the list's own background: the theme image
// alone when the list has none, else the list's image drawn over it.
void applyBackgroundTheme(const CResLoader& loader, const CXmlElem& theme, scl::CImageMatrix& images)
{
    CStringUtf8 themeName;
    CStringUtf8 backgroundFolder;
    if (!loader.backgroundThemeFolder(themeName, backgroundFolder))
        return;
    bool asMatrix = false;
    const CXmlElem image = themeImageElement(theme, asMatrix);
    if (image.isNull())
        return;
    CStringUtf8 source = image.hasAttribute("src") ? image.attribute("src").asString() : CStringUtf8();
    if (!isAbsoluteSkinPath(source))
        source = concat(loader.resourceFolder(image.parent(), true), source);
    CStringUtf8 themed = concat(backgroundFolder, themeName);
    if (!source.startsWith("/"))
        themed.append("/");
    themed.append(source);

    scl::CImageMatrix layer;
    if (asMatrix)
        loader.readImageMatrix(image.parent(), layer, themed);
    else
        loader.readMatrixCells(image, layer, 1, 1, themed);
    if (layer.isEmpty())
        return;
    if (images.isEmpty()) {
        images = layer;
        return;
    }
    scl::CImage layered = layer.sourceImage();
    images.sourceImage().copyToWithOpacity(0, 0, layered, 255);
    images.assignImage(layered);
}

void readCellItems(const CResLoader& loader, const CListItemContext& context, const CXmlElem& cell,
                   scl::CTouchedListViewCellDesc& desc)
{
    if (cell.hasChild("items")) {
        desc.items.clear();
        for (const CXmlElem& item : cell.child("items").children("item"))
            loader.readCellItem(context, desc, item, CStringUtf8());
        return;
    }
    struct Slot
    {
        const char* side;
        const char* child;
        const char* item;
    };
    static const Slot itemSlots[] = {
        {"left", "img", "leftImage"},   {"left", "text", "leftText"},   {"left", "sub-text", "leftSubText"},
        {"right", "img", "rightImage"}, {"right", "text", "rightText"}, {"right", "sub-text", "rightSubText"},
    };
    for (const Slot& slot : itemSlots) {
        if (cell.hasChild(slot.side) && cell.child(slot.side).hasChild(slot.child))
            loader.readCellItem(context, desc, cell.child(slot.side).child(slot.child), slot.item);
    }
}

void readCell(const CResLoader& loader, const CListItemContext& context, const CXmlElem& cell,
              const scl::CScaling& listRule)
{
    const CStringUtf8 name = cell.hasAttribute("id") ? cell.attribute("id").asString() : CStringUtf8();
    scl::CTouchedListViewCellDesc& desc = context.listView->cellDesc(name);
    if (cell.hasChild("sel-text"))
        desc.selectedTextColor = requiredColor(cell.child("sel-text"));
    scl::CPosition position;
    if (cell.hasChild("pos") && loader.readPos(cell.child("pos"), position, "pos"))
        desc.size = position.size();
    scl::CScaling rule;
    desc.scaling = ownRule(loader, cell, "resize", rule) ? rule : listRule;
    scl::CScaling altRule;
    desc.altScaling = ownRule(loader, cell, "resize-alt", altRule) ? altRule : desc.scaling;

    const CXmlElem background = cell.child("bg");
    if (background.hasChild("imgm")
        && loader.readImageMatrix(background.child("imgm"), desc.backgroundImages, CStringUtf8()))
        desc.size = scl::CSize(desc.backgroundImages.cellWidth(), desc.backgroundImages.cellHeight());
    if (background.hasChild("normal"))
        desc.normalBackgroundColor = requiredColor(background.child("normal"));
    if (background.hasChild("selected"))
        desc.selectedBackgroundColor = requiredColor(background.child("selected"));

    scl::CPosition center;
    if (cell.hasChild("control-center") && loader.readPos(cell.child("control-center"), center, "control-center"))
        desc.controlCenter = center.topLeft();

    readCellItems(loader, context, cell, desc);
    desc.saveDesignLayout();
}

void readHeaderCellItems(const CResLoader& loader, const CListItemContext& context, const CXmlElem& cell,
                         scl::CTouchedListViewHeaderCellDesc& desc)
{
    if (cell.hasChild("items")) {
        desc.items.clear();
        for (const CXmlElem& item : cell.child("items").children("item"))
            loader.readHeaderCellItem(context, desc, item, CStringUtf8());
        return;
    }
    if (cell.hasChild("text"))
        loader.readHeaderCellItem(context, desc, cell.child("text"), "text");
    if (!cell.hasChild("right"))
        return;
    const CXmlElem right = cell.child("right");
    static const std::pair<const char*, const char*> itemSlots[] = {
        {"img", "rightImage"}, {"text", "rightText"}, {"sub-text", "rightSubText"}};
    for (const auto& [child, item] : itemSlots) {
        if (right.hasChild(child))
            loader.readHeaderCellItem(context, desc, right.child(child), item);
    }
}

void readHeaderCell(const CResLoader& loader, const CListItemContext& context, const CXmlElem& cell)
{
    const CStringUtf8 name = cell.hasAttribute("id") ? cell.attribute("id").asString() : CStringUtf8();
    scl::CTouchedListViewHeaderCellDesc& desc = context.listView->headerCellDesc(name);
    const scl::CTouchedListViewCellDesc& firstCell = context.listView->cellDescs().front();
    desc.size = firstCell.size;
    scl::CPosition position;
    if (cell.hasChild("pos") && loader.readPos(cell.child("pos"), position, "pos"))
        desc.size = position.size();
    scl::CScaling rule;
    desc.scaling = ownRule(loader, cell, "resize", rule) ? rule : firstCell.scaling;
    scl::CScaling altRule;
    desc.altScaling = ownRule(loader, cell, "resize-alt", altRule) ? altRule : desc.scaling;

    const CXmlElem background = cell.child("bg");
    bool loaded = false;
    if (background.hasChild("img")) {
        scl::CImage image;
        loaded = loader.readImage(background.child("img"), image, CStringUtf8())
                 && desc.backgroundImages.loadImage(image, 1, 1);
    } else if (background.hasChild("imgm")) {
        loaded = loader.readImageMatrix(background.child("imgm"), desc.backgroundImages, CStringUtf8());
    }
    if (loaded)
        desc.size = scl::CSize(desc.backgroundImages.cellWidth(), desc.backgroundImages.cellHeight());
    desc.backgroundColor =
        background.hasChild("normal") ? requiredColor(background.child("normal")) : firstCell.normalBackgroundColor;

    readHeaderCellItems(loader, context, cell, desc);
    desc.saveDesignLayout();
}

} // namespace

void CResLoader::loadGrid(scl::IWindow* parent, int id, const CStringUtf8& path, std::uint32_t style,
                          scl::CGrid* grid)
{
    const CXmlElem element = node(path);
    const scl::CPosition position = controlPosition(*this, element, parent);
    scl::CFont cellFont;
    readFont(element, cellFont, "font");
    scl::CFont headerFont;
    if (element.hasChild("header"))
        readGridHeader(*this, element.child("header"), *grid, headerFont);
    if (element.hasChild("bkgnd-color")) {
        std::uint32_t color = 0;
        if (colorAttribute(element.child("bkgnd-color"), "value", color))
            grid->setBackgroundColor(color);
    }
    style = tabStopStyle(*this, path, style);
    applyScalingRules(*this, element, *grid);

    grid->create(parent, position, headerFont, cellFont, style, id);
    applyVisibility(*this, path, style, *grid);

    readGridColumns(*this, element, cellFont, *grid);
    if (element.hasChild("img")) {
        scl::CImage background;
        if (readImage(element.child("img"), background, CStringUtf8()))
            grid->setSingleImage(background);
    }
    if (element.hasChild("item"))
        readGridRows(element.child("item"), *grid);
    if (element.hasChild("icons"))
        readGridIcons(*this, element, *grid);
    if (element.hasChild("settings"))
        readGridSettings(*this, element.child("settings"), *grid);
    grid->applyHeaderGradient();
}

void CResLoader::loadTouchedListView(scl::IWindow* parent, int id, const CStringUtf8& path, std::uint32_t style,
                                     scl::ITouchedListView* listView)
{
    const CXmlElem element = node(path);
    scl::IControl& control = *CTRL(listView);
    const scl::CPosition position = controlPosition(*this, element, parent);
    CListItemContext context;
    context.parent = parent;
    context.listView = listView;
    readFont(element, context.font, "font");
    // The texts of a skinned dialog's list come from that dialog's strings.
    context.skinStrings = dynamic_cast<const CSkinLSBase*>(parent);
    style = tabStopStyle(*this, path, style);

    listView->m_images.clear();
    readImageOrMatrix(*this, element, listView->m_images);
    if (element.hasChild("bg-theme"))
        applyBackgroundTheme(*this, element.child("bg-theme"), listView->m_images);
    applyScalingRules(*this, element, control);

    const scl::CScaling listRule = control.scaling();
    for (const CXmlElem& cell : element.children("cell"))
        readCell(*this, context, cell, listRule);
    for (const CXmlElem& cell : element.children("header-cell"))
        readHeaderCell(*this, context, cell);

    listView->create(parent, position, context.font, style, id);
    applyVisibility(*this, path, style, *WIN(listView));
}

} // namespace Vivor::gui
