#include "gui/resources/ResLoader.h"

#include "gui/resources/ImageVariants.h"
#include "gui/resources/ResDataProvider.h"
#include "scl/geometry/Position.h"
#include "scl/graphics/GraphicsText.h"
#include "scl/graphics/ImageWithPoint.h"
#include "scl/images/Image.h"
#include "scl/images/ImageMatrix.h"
#include "scl/scaling/Scaler.h"

namespace Vivor::gui {

using qal::base::CStringUtf8;
using qal::base::xml::CXmlElem;

namespace {

CXmlElem firstChild(const CXmlElem& parent, const CStringUtf8& name)
{
    const std::vector<CXmlElem> found = parent.children(name);
    return found.empty() ? CXmlElem() : found.front();
}

std::int32_t intAttribute(const CXmlElem& element, const char* name)
{
    return element.hasAttribute(name) ? element.attribute(name).asInt() : 0;
}

// The scaler for an image rule with "apply-to-scaled": the layout scaler,
// or, for a variant already chosen for the scaled layout, one from the
// loaded size to the design size scaled by the layout.
bool imageScaler(const CResLoader& loader, const CXmlElem& element, bool scaledVariant,
                        const scl::CSize& designSize, const scl::CSize& loadedSize, scl::CScaler& out)
{
    if (!loader.isScaled())
        return false;
    scl::CScaling rule;
    if (!loader.readScaling(element, rule, "resize") || !rule.applyToScaled)
        return false;
    scl::CScaler layout = loader.layoutSize();
    layout.setScaling(rule);
    if (scaledVariant) {
        scl::CSize scaledDesign = designSize;
        layout.scaleSize(scaledDesign);
        layout.setSizes(loadedSize, scaledDesign);
    }
    out = layout;
    return true;
}

// The image placed at the aligned corner of the pos element, sized as the image.
void placeImageAt(const CResLoader& loader, const CXmlElem& pos, scl::CImageWithPoint& image)
{
    scl::CPosition position = CResLoader::defaultPosition();
    loader.readPos(pos, position, "pos");
    position.width = image.width();
    position.height = image.height();
    image.setPoint(position.topLeft());
}

} // namespace

bool CResLoader::readImage(const CXmlElem& node, scl::CImage& image, const CStringUtf8& sourcePath) const
{
    bool scaled = false;
    scl::CSize designSize;
    if (!loadElementImage(node, image, scaled, designSize, sourcePath, 1, 1))
        return false;
    scl::CScaler scaler{scl::CSize(), scl::CSize()};
    if (imageScaler(*this, node, scaled, designSize, image.sizeRef(), scaler)) {
        const scl::CSize size = image.sizeRef();
        scl::CSize target = size;
        scaler.scaleSize(target);
        if (target != size) {
            scl::CImage resized;
            image.scaled(target.width, target.height, resized);
            image = resized;
        }
    }
    return true;
}

bool CResLoader::loadImage(const CStringUtf8& path, scl::CImage& image, const CStringUtf8& child,
                           const CStringUtf8& sourcePath) const
{
    const CXmlElem element = firstChild(node(path), child);
    return element && readImage(element, image, sourcePath);
}

bool CResLoader::readImageWithPoint(const CXmlElem& node, scl::CImageWithPoint& image) const
{
    if (const CXmlElem img = firstChild(node, "img"))
        readImage(img, image, CStringUtf8());
    const CXmlElem pos = firstChild(node, "pos");
    if (!pos)
        return false;
    placeImageAt(*this, pos, image);
    return true;
}

bool CResLoader::loadImageWithPoint(const CStringUtf8& path, scl::CImageWithPoint& image) const
{
    const CXmlElem element = node(path);
    const CXmlElem img = firstChild(element, "img");
    if (!img || !readImage(img, image, CStringUtf8()))
        return false;
    const CXmlElem pos = firstChild(element, "pos");
    if (!pos)
        return false;
    placeImageAt(*this, pos, image);
    return true;
}

bool CResLoader::readMatrixCells(const CXmlElem& node, scl::CImageMatrix& matrix, std::int32_t cols,
                                 std::int32_t rows, const CStringUtf8& sourcePath) const
{
    // Cutting needs at least one column and one row.
    if (!node || cols < 1 || rows < 1)
        return false;
    bool scaled = false;
    scl::CSize designSize;
    scl::CImage image;
    if (!loadElementImage(node, image, scaled, designSize, sourcePath, cols, rows))
        return false;
    const scl::CSize loadedSize = image.sizeRef();
    if (!matrix.loadImage(image, static_cast<unsigned>(cols), static_cast<unsigned>(rows)))
        return false;

    const CXmlElem parent = node.parent();
    if (const CXmlElem offsets = parent ? firstChild(parent, "offsets") : CXmlElem()) {
        for (const CXmlElem& offset : offsets.children("offset")) {
            const std::int32_t row = intAttribute(offset, "row");
            const std::int32_t col = intAttribute(offset, "col");
            const std::int32_t left = intAttribute(offset, "l");
            const std::int32_t top = intAttribute(offset, "t");
            const std::int32_t right = intAttribute(offset, "r");
            const std::int32_t bottom = intAttribute(offset, "b");
            if (row < 0 || row >= rows || col < 0 || col >= cols)
                continue;
            matrix.cropCell(col, row, left, top, right, bottom);
        }
    }
    matrix.updateCellSize();

    scl::CScaler scaler{scl::CSize(), scl::CSize()};
    if (imageScaler(*this, node, scaled, designSize, loadedSize, scaler)) {
        const std::int32_t width = scaler.scaleX(matrix.cellWidth());
        const std::int32_t height = scaler.scaleY(matrix.cellHeight());
        if (width != matrix.cellWidth() || height != matrix.cellHeight())
            matrix.setCellSize(width, height);
    }
    matrix.preparePixmaps();
    return true;
}

bool CResLoader::readImageMatrix(const CXmlElem& node, scl::CImageMatrix& matrix, const CStringUtf8& sourcePath) const
{
    if (!node.hasAttribute("cols") || !node.hasAttribute("rows"))
        return false;
    const std::int32_t cols = node.attribute("cols").asInt();
    const std::int32_t rows = node.attribute("rows").asInt();
    const CXmlElem img = firstChild(node, "img");
    return img && readMatrixCells(img, matrix, cols, rows, sourcePath);
}

bool CResLoader::loadImageMatrix(const CStringUtf8& path, scl::CImageMatrix& matrix, const CStringUtf8& child,
                                 const CStringUtf8& sourcePath) const
{
    const CXmlElem element = firstChild(node(path), child);
    return element && readImageMatrix(element, matrix, sourcePath);
}

bool CResLoader::readImageSize(const CXmlElem& node, scl::CSize& size, const CStringUtf8& sourcePath) const
{
    if (!node)
        return false;
    if (readPlainSize(node, size))
        return true;
    if (!sourcePath.empty())
        return m_dataProvider != nullptr && m_dataProvider->imageSize(sourcePath, size);
    if (!node.hasAttribute("src"))
        return false;
    if (node.hasAttribute("w") && node.hasAttribute("h")) {
        size = scl::CSize(node.attribute("w").asInt(), node.attribute("h").asInt());
        return true;
    }
    if (const CXmlElem pos = firstChild(node, "pos")) {
        size = readPosAttributes(pos).size();
        return true;
    }
    const CXmlElem parent = node.parent();
    const CStringUtf8 source = resolvedSource(parent, node.attribute("src").asString());
    return m_dataProvider != nullptr && m_dataProvider->imageSize(source, size);
}

void CResLoader::loadFormIcon(scl::CImage& image) const
{
    const CXmlElem img = firstChild(node("/icon"), "img");
    if (!img || !readImage(img, image, CStringUtf8()))
        image = scl::CImage();
}

void CResLoader::anchorByAlignment(scl::CPosition& position)
{
    if (position.widthGiven) {
        if (position.hAlign == scl::haCenter)
            position.x += position.width / 2;
        else if (position.hAlign != scl::haLeft)
            position.x += position.width;
    }
    if (position.heightGiven) {
        if (position.vAlign == scl::vaMiddle)
            position.y += position.height / 2;
        else if (position.vAlign != scl::vaTop)
            position.y += position.height;
    }
}

bool CResLoader::loadGraphicsText(const CStringUtf8& path, const CStringUtf8& text,
                                  scl::CGraphicsText& graphicsText) const
{
    const CXmlElem element = node(path);
    bool fontFound = false;
    if (const CXmlElem pos = firstChild(element, "pos")) {
        scl::CPosition position = defaultPosition();
        readPos(pos, position, "pos");
        anchorByAlignment(position);
        graphicsText.setPosition(position);
        scl::CFont font;
        fontFound = readFont(element, font, "font");
        if (fontFound)
            graphicsText.setFont(font);
    }
    readCapitalize(element, graphicsText);
    graphicsText.setText(text);
    return fontFound;
}

} // namespace Vivor::gui
