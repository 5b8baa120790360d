#include "gui/resources/ResLoader.h"

#include "base/format/FormatText.h"
#include "base/logging/Logger.h"
#include "gui/resources/ResDataProvider.h"
#include "gui/skins/NLSTagProvider.h"
#include "scl/fonts/Font.h"
#include "scl/images/Image.h"
#include "scl/images/ImageMatrix.h"

namespace Vivor::gui {

using qal::base::CStringUtf8;
using qal::base::xml::CXmlElem;

namespace {

qal::base::logging::CLogger s_logger("Vivor.Gui.CResLoader");

// The child of that name, its language variant first.
CXmlElem describedChild(const CXmlElem& parent, const CStringUtf8& name, const INLSTagProvider* tags)
{
    qal::base::xml::CXmlPathStep step;
    if (tags != nullptr) {
        step.name = tags->nlsTag(name);
        if (step.name != name) {
            const CXmlElem found = parent.findChild(step);
            if (found)
                return found;
        }
    }
    step.name = name;
    return parent.findChild(step);
}

// "#RRGGBB" as 0xAABBGGRR, opaque; anything else keeps the colour.
std::uint32_t colourOf(const CStringUtf8& text, std::uint32_t fallback)
{
    if (text.size() != 7 || text.c_str()[0] != '#')
        return fallback;
    std::uint32_t rgb = 0;
    for (std::size_t i = 1; i < 7; ++i) {
        const char c = text.c_str()[i];
        std::uint32_t digit = 0;
        if (c >= '0' && c <= '9')
            digit = static_cast<std::uint32_t>(c - '0');
        else if (c >= 'a' && c <= 'f')
            digit = static_cast<std::uint32_t>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            digit = static_cast<std::uint32_t>(c - 'A' + 10);
        else
            return fallback;
        rgb = rgb * 16 + digit;
    }
    const std::uint32_t red = (rgb >> 16) & 0xFF;
    const std::uint32_t green = (rgb >> 8) & 0xFF;
    const std::uint32_t blue = rgb & 0xFF;
    return 0xFF000000u | (blue << 16) | (green << 8) | red;
}

} // namespace

bool CResLoader::loadImage(const CStringUtf8& path, scl::CImage& image, const CStringUtf8& child,
                           const CStringUtf8& /*sourcePath*/) const
{
    const CXmlElem description = describedChild(node(path), child, m_tagProvider);
    if (description.isNull() || !description.hasAttribute("src"))
        return false;
    const CStringUtf8 source = description.attribute("src").asString();
    scl::CImage loaded;
    if (m_dataProvider == nullptr || !m_dataProvider->loadImage(source, loaded)) {
        QAL_LOG_WARN(s_logger, qal::base::formatText("Skin image %1 of %2 is missing or cannot be read",
                                                     m_dataProvider ? m_dataProvider->fullPath(source) : source,
                                                     description.path()));
        return false;
    }
    if (description.hasAttribute("w") && description.hasAttribute("h")) {
        const int width = description.attribute("w").asInt();
        const int height = description.attribute("h").asInt();
        if (width > 0 && height > 0 && (width != loaded.width() || height != loaded.height())) {
            scl::CImage sized;
            loaded.scaled(width, height, sized);
            loaded = sized;
        }
    }
    image = loaded;
    return true;
}

bool CResLoader::loadImageMatrix(const CStringUtf8& path, scl::CImageMatrix& matrix, const CStringUtf8& child,
                                 const CStringUtf8& sourcePath) const
{
    const CXmlElem description = describedChild(node(path), child, m_tagProvider);
    if (description.isNull())
        return false;
    scl::CImage image;
    if (!loadImage(path, image, child, sourcePath))
        return false;
    const std::uint32_t cols = description.hasAttribute("cols") ? description.attribute("cols").asUInt() : 1;
    const std::uint32_t rows = description.hasAttribute("rows") ? description.attribute("rows").asUInt() : 1;
    return matrix.loadImage(image, cols, rows);
}

bool CResLoader::loadFontOfElement(const CXmlElem& element, scl::CFont& font, const CStringUtf8& child) const
{
    font = scl::CFont();
    CXmlElem description;
    for (CXmlElem current = element; !current.isNull(); current = current.parent()) {
        description = describedChild(current, child, m_tagProvider);
        if (!description.isNull())
            break;
    }
    if (description.isNull())
        return false;
    if (description.hasAttribute("face"))
        font.setFace(description.attribute("face").asString());
    if (description.hasAttribute("size"))
        font.setSize(description.attribute("size").asDouble());
    if (description.hasAttribute("bold"))
        font.setBold(description.attribute("bold").asBool());
    if (description.hasAttribute("italic"))
        font.setItalic(description.attribute("italic").asBool());
    if (description.hasAttribute("color"))
        font.setColor(colourOf(description.attribute("color").asString(), font.color()));
    return true;
}

} // namespace Vivor::gui
