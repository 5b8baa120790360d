#include "app/manager/SkinFlagSource.h"

#include "base/xml/XmlAttr.h"
#include "base/xml/XmlElem.h"
#include "gui/resources/ResLoader.h"
#include "scl/images/Image.h"

namespace Vivor::cc {

using qal::base::CStringUtf8;

bool CSkinFlagSource::hasNode(const CStringUtf8& path) const
{
    return m_loader.hasNode(path);
}

bool CSkinFlagSource::loadImageMatrix(const CStringUtf8& path, const CStringUtf8& childName,
                                      CFlagImageMatrix& matrix) const
{
    const CStringUtf8 childPath = qal::base::concat(qal::base::concat(path, "/"), childName);
    if (!m_loader.hasNode(childPath))
        return false;
    std::int32_t cols = 0;
    std::int32_t rows = 0;
    if (!m_loader.readIntAttribute(childPath, "cols", cols) || !m_loader.readIntAttribute(childPath, "rows", rows))
        return false;
    scl::CImage image;
    if (!m_loader.loadImage(childPath, image, "img", CStringUtf8()))
        return false;
    matrix.image = image.pixmap().toImage();
    matrix.cols = cols;
    matrix.rows = rows;
    return !matrix.image.isNull();
}

std::vector<CFlagRow> CSkinFlagSource::rows(const CStringUtf8& path) const
{
    std::vector<CFlagRow> result;
    for (const qal::base::xml::CXmlElem& element : m_loader.node(path).children("row")) {
        CFlagRow row;
        if (element.hasAttribute("code"))
            row.code = element.attribute("code").asString();
        if (element.hasAttribute("idx"))
            row.idx = element.attribute("idx").asString();
        result.push_back(std::move(row));
    }
    return result;
}

} // namespace Vivor::cc
