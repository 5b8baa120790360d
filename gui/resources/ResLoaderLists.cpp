// Plain lists read from skin elements: insets by path, the lines of a text
// file, character images, attribute maps, integer lists, colour fills and
// scaled images.

#include "gui/resources/ResLoader.h"

#include "base/errors/Exception.h"
#include "gui/resources/ImageVariants.h"
#include "gui/resources/SkinNumber.h"
#include "gui/skins/SkinPaths.h"
#include "scl/geometry/Position.h"
#include "scl/scaling/Scaler.h"
#include "scl/text/ControlText.h"

#include <cstring>

namespace Vivor::gui {

using qal::base::CStringUtf8;
using qal::base::xml::CXmlElem;

namespace {

bool startsWithByteOrderMark(const char* line, std::size_t length)
{
    return length >= 3 && static_cast<unsigned char>(line[0]) == 0xEF
           && static_cast<unsigned char>(line[1]) == 0xBB && static_cast<unsigned char>(line[2]) == 0xBF;
}

} // namespace

void CResLoader::loadOffsets(const CStringUtf8& path, CInsets& offsets) const
{
    offsets = CInsets();
    if (hasNode(path))
        readOffsets(node(path), offsets);
}

std::vector<CStringUtf8> CResLoader::loadTextLines(const CStringUtf8& path, CStringUtf8& mainText) const
{
    mainText.clear();
    const CXmlElem element = node(path);
    if (element.hasAttribute("main"))
        mainText = element.attribute("main").asString();
    CStringUtf8 name = element.attribute("text").asString();
    if (!isAbsoluteSkinPath(name)) {
        CStringUtf8 relative = resourceFolderOf(path);
        relative.append(name);
        name = joinPath(".", relative);
    }
    std::unique_ptr<char[]> buffer;
    const std::int32_t size = loadResToBuffer(buffer, name);
    const std::string content(buffer.get(), static_cast<std::size_t>(size));

    std::vector<CStringUtf8> lines;
    std::size_t start = 0;
    while (start <= content.size()) {
        std::size_t end = content.find('\n', start);
        if (end == std::string::npos)
            end = content.size();
        std::size_t length = end - start;
        while (length > 0 && content[start + length - 1] == '\r')
            --length;
        const char* line = content.data() + start;
        if (length > 0 && !startsWithByteOrderMark(line, length)) {
            try {
                lines.emplace_back(std::string(line, length).c_str());
            } catch (const qal::base::EUtf8EncodingException&) {
                // Not text: left out.
            }
        }
        start = end + 1;
    }
    return lines;
}

bool CResLoader::loadCharImages(const CStringUtf8& path, CharImages& images) const
{
    images.clear();
    if (!hasNode(path))
        return false;
    for (const CXmlElem& image : node(path).children("img")) {
        if (!image.hasAttribute("char"))
            continue;
        scl::CImage loaded;
        if (readImage(image, loaded, CStringUtf8()))
            images[image.attribute("char").asString()] = loaded;
    }
    return true;
}

bool CResLoader::loadAttributeMap(const CStringUtf8& path, AttributeMap& map) const
{
    if (!hasNode(path))
        return false;
    map.clear();
    for (qal::base::xml::CXmlAttr attribute = node(path).firstAttribute(); attribute;
         attribute = attribute.next())
        map[attribute.name()] = leadingSkinInt(attribute.asString());
    return true;
}

bool CResLoader::loadChildIntList(const CStringUtf8& path, const CStringUtf8& childName,
                                  const CStringUtf8& attributeName, std::vector<int>& list) const
{
    if (!hasNode(path))
        return false;
    list.clear();
    for (const CXmlElem& child : node(path).children(childName)) {
        if (child.hasAttribute(attributeName))
            list.push_back(leadingSkinInt(child.attribute(attributeName).asString()));
    }
    return true;
}

bool CResLoader::loadColorFill(const CStringUtf8& path, scl::CSize& size, std::uint32_t& color) const
{
    readColorFill(node(path), size, color);
    return true;
}

bool CResLoader::loadScaledImage(const CStringUtf8& path, scl::CImage& image, const CStringUtf8& fileName) const
{
    bool loaded = false;
    try {
        scl::CScaling rule;
        if (!isScaled() || !readScaling(node(path), rule, "resize")) {
            loaded = image.load(fileName, scl::CPosition());
            return loaded;
        }
        scl::CScaler scaler = layoutSize();
        scaler.setScaling(rule);
        scl::CImage original;
        loaded = original.load(fileName, scl::CPosition());
        if (!loaded)
            return false;
        original.scaled(scaler.scaleX(original.width()), scaler.scaleY(original.height()), image);
    } catch (const std::exception&) {
    }
    return loaded;
}

} // namespace Vivor::gui
