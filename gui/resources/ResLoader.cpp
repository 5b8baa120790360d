#include "gui/resources/ResLoader.h"

#include "base/errors/Exception.h"
#include "base/format/FormatText.h"
#include "base/logging/Logger.h"
#include "base/xml/XmlParser.h"
#include "config/common/QtText.h"
#include "gui/resources/ResDataProvider.h"
#include "gui/skins/NLSTagProvider.h"
#include "scl/fonts/Font.h"
#include "scl/geometry/Position.h"
#include "scl/images/Image.h"
#include "scl/images/ImageMatrix.h"

#include <tinyxml.h>

#include <cstring>

namespace Vivor::gui {

using qal::base::CStringUtf8;
using qal::base::xml::CXmlElem;
using qal::base::xml::CXmlParser;
using qal::base::xml::CXmlPathStep;

namespace {

qal::base::logging::CLogger s_logger("Vivor.Gui.CResLoader");

// The steps of a path, each with its "/"; a trailing "/" is dropped.
std::vector<CXmlPathStep> pathSteps(const CStringUtf8& path)
{
    std::vector<CXmlPathStep> steps;
    std::size_t pos = 0;
    const std::size_t size = path.size();
    while (pos + 1 < size) {
        if (path.c_str()[pos] != '/')
            throw qal::base::xml::EXmlPathError(qal::base::concat(CStringUtf8("Bad skin path: "), path));
        CXmlPathStep step;
        pos = CXmlParser::path(path, pos + 1, step);
        steps.push_back(std::move(step));
    }
    return steps;
}

CXmlPathStep childStep(const CStringUtf8& name)
{
    CXmlPathStep step;
    step.name = name;
    return step;
}

std::int32_t horizontalAlignment(const CStringUtf8& text)
{
    if (text == "center")
        return scl::haCenter;
    if (text == "right")
        return scl::haRight;
    return scl::haLeft;
}

std::int32_t verticalAlignment(const CStringUtf8& text)
{
    if (text == "middle" || text == "center")
        return scl::vaMiddle;
    if (text == "bottom")
        return scl::vaBottom;
    return scl::vaTop;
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

CResLoader::CResLoader(const IResDataProvider* dataProvider, const INLSTagProvider* tagProvider)
    : m_dataProvider(dataProvider), m_tagProvider(tagProvider), m_document(std::make_unique<TiXmlDocument>())
{
}

CResLoader::~CResLoader() = default;

void CResLoader::loadDocument(const CStringUtf8& path)
{
    auto document = std::make_unique<TiXmlDocument>();
    document->LoadFile(path.c_str(), TIXML_ENCODING_UTF8);
    m_document = std::make_unique<TiXmlDocument>();
    try {
        qal::base::xml::checkXmlDocument(*document);
    } catch (const qal::base::EException& error) {
        QAL_LOG_ERROR(s_logger, qal::base::formatText("Skin layout %1 cannot be read: %2", path, error.message()));
        throw;
    }
    m_document = std::move(document);
}

bool CResLoader::hasDocument() const
{
    return m_document->RootElement() != nullptr;
}

CXmlElem CResLoader::findChild(const CXmlElem& parent, const CXmlPathStep& parsed) const
{
    if (m_tagProvider != nullptr) {
        CXmlPathStep variant = parsed;
        variant.name = m_tagProvider->nlsTag(parsed.name);
        if (variant.name != parsed.name) {
            const CXmlElem found = parent.findChild(variant);
            if (found)
                return found;
        }
    }
    return parent.findChild(parsed);
}

CXmlElem CResLoader::findNode(const CStringUtf8& path) const
{
    CXmlElem element(m_document->RootElement());
    if (element.isNull())
        return element;
    for (const CXmlPathStep& step : pathSteps(path)) {
        element = findChild(element, step);
        if (element.isNull())
            break;
    }
    return element;
}

bool CResLoader::hasNode(const CStringUtf8& path) const
{
    if (path.empty())
        return false;
    return !findNode(path).isNull();
}

CXmlElem CResLoader::node(const CStringUtf8& path) const
{
    const CXmlElem element = findNode(path);
    if (element.isNull()) {
        CStringUtf8 text("CXmlElem: Child node ");
        text.append(path);
        text.append(" not found in ");
        text.append(m_document->RootElement() ? CXmlElem(m_document->RootElement()).path() : CStringUtf8("/"));
        throw qal::base::xml::EElementNotFound(text);
    }
    return element;
}

bool CResLoader::loadImage(const CStringUtf8& path, scl::CImage& image, const CStringUtf8& child,
                           const CStringUtf8& /*extra*/) const
{
    const CXmlElem element = node(path);
    const CXmlElem description = findChild(element, childStep(child));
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
                                 const CStringUtf8& extra) const
{
    const CXmlElem element = node(path);
    const CXmlElem description = findChild(element, childStep(child));
    if (description.isNull())
        return false;
    scl::CImage image;
    if (!loadImage(path, image, child, extra))
        return false;
    const std::uint32_t cols = description.hasAttribute("cols") ? description.attribute("cols").asUInt() : 1;
    const std::uint32_t rows = description.hasAttribute("rows") ? description.attribute("rows").asUInt() : 1;
    return matrix.loadImage(image, cols, rows);
}

bool CResLoader::loadPos(const CStringUtf8& path, scl::CPosition& position, const CStringUtf8& child) const
{
    position = scl::CPosition();
    const CXmlElem element = node(path);
    const CXmlElem description = findChild(element, childStep(child));
    if (description.isNull())
        return false;
    return loadPosOfElement(description, position, child);
}

bool CResLoader::loadPosOfElement(const CXmlElem& element, scl::CPosition& position,
                                  const CStringUtf8& /*name*/) const
{
    if (element.isNull())
        return false;
    if (element.hasAttribute("x"))
        position.x = element.attribute("x").asInt();
    if (element.hasAttribute("y"))
        position.y = element.attribute("y").asInt();
    if (element.hasAttribute("w")) {
        position.width = element.attribute("w").asInt();
        position.widthGiven = true;
    }
    if (element.hasAttribute("h")) {
        position.height = element.attribute("h").asInt();
        position.heightGiven = true;
    }
    if (element.hasAttribute("align"))
        position.hAlign = horizontalAlignment(element.attribute("align").asString());
    if (element.hasAttribute("valign"))
        position.vAlign = verticalAlignment(element.attribute("valign").asString());
    return true;
}

bool CResLoader::loadFontOfElement(const CXmlElem& element, scl::CFont& font, const CStringUtf8& child) const
{
    font = scl::CFont();
    CXmlElem description;
    for (CXmlElem current = element; !current.isNull(); current = current.parent()) {
        description = findChild(current, childStep(child));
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
