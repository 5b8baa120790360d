#include "gui/resources/ResLoader.h"

#include "base/errors/Exception.h"
#include "base/xml/XmlAttr.h"
#include "base/xml/XmlParser.h"
#include "gui/resources/SkinNumber.h"
#include "gui/skins/NLSTagProvider.h"
#include "scl/text/ControlText.h"

#include <tinyxml.h>


namespace Vivor::gui {

using qal::base::CStringUtf8;
using qal::base::xml::CXmlAttr;
using qal::base::xml::CXmlElem;
using qal::base::xml::CXmlParser;

namespace {

constexpr std::size_t kPathReserve = 256;

CXmlElem childNamed(const CXmlElem& parent, const CStringUtf8& name)
{
    qal::base::xml::CXmlPathStep step;
    step.name = name;
    return parent.findChild(step);
}

// The attribute's text, or nothing without the element or the attribute.
bool attributeText(const CXmlElem& element, const char* name, CStringUtf8& out)
{
    if (element.isNull())
        return false;
    const CXmlAttr attr = element.findAttribute(name);
    if (attr.isNull())
        return false;
    out = attr.asString();
    return true;
}

bool alignmentOf(const CXmlElem& node, const CStringUtf8& name, const char* start, const char* centre,
                 const char* end, std::int32_t& out)
{
    if (node.isNull())
        throw qal::base::xml::EXmlNullNode();
    CStringUtf8 text;
    if (!attributeText(node, name.c_str(), text))
        return false;
    if (text == start)
        out = scl::haLeft;
    else if (text == centre)
        out = scl::haCenter;
    else if (text == end)
        out = scl::haRight;
    else
        return false;
    return true;
}

} // namespace

CStringUtf8 skinPathStepName(const CStringUtf8& step)
{
    const char* text = step.c_str();
    std::size_t end = 0;
    while (end < step.size() && text[end] != '[')
        ++end;
    return CStringUtf8(text, text + end);
}

std::vector<CStringUtf8> splitSkinPath(const CStringUtf8& path)
{
    std::vector<CStringUtf8> steps;
    const char* text = path.c_str();
    const std::size_t size = path.size();
    std::size_t begin = 0;
    bool inTest = false;
    bool inQuotes = false;
    for (std::size_t i = 0; i <= size; ++i) {
        const char c = i < size ? text[i] : '/';
        if (inQuotes) {
            inQuotes = c != '"';
        } else if (inTest) {
            if (c == '"')
                inQuotes = true;
            else if (c == ']')
                inTest = false;
        } else if (c == '[') {
            inTest = true;
        } else if (c == '/') {
            if (i > begin)
                steps.emplace_back(text + begin, text + i);
            begin = i + 1;
        }
        if (i == size && (inTest || inQuotes) && size > begin)
            steps.emplace_back(text + begin, text + size);
    }
    return steps;
}

CXmlElem CResLoader::findVariant(const CStringUtf8& path, bool rethrow) const
{
    if (m_tagProvider == nullptr)
        return CXmlElem();
    const CXmlElem root = rootElement();
    const std::vector<CStringUtf8> steps = splitSkinPath(path);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const CStringUtf8 name = skinPathStepName(steps[i]);
        const CStringUtf8 variant = m_tagProvider->nlsTag(name);
        // An unchanged name makes the plain path, which is tried last anyway.
        if (variant == name)
            continue;
        std::string attempt;
        attempt.reserve(kPathReserve);
        for (std::size_t j = 0; j < steps.size(); ++j) {
            attempt.push_back('/');
            if (j == i) {
                attempt.append(variant.c_str(), variant.size());
                attempt.append(steps[j].c_str() + name.size(), steps[j].size() - name.size());
            } else {
                attempt.append(steps[j].c_str(), steps[j].size());
            }
        }
        try {
            const CXmlElem found = CXmlParser::path(root, CStringUtf8(attempt));
            if (!found.isNull())
                return found;
        } catch (const qal::base::xml::EXmlException&) {
            if (rethrow)
                throw;
        }
    }
    return CXmlElem();
}

CXmlElem CResLoader::node(const CStringUtf8& path) const
{
    const CXmlElem variant = findVariant(path, false);
    if (!variant.isNull())
        return variant;
    return CXmlParser::path(rootElement(), path, CXmlParser::required);
}

bool CResLoader::hasNode(const CStringUtf8& path) const
{
    if (path.empty() || rootElement().isNull())
        return false;
    if (!findVariant(path, true).isNull())
        return true;
    return CXmlParser::path(rootElement(), path, CXmlParser::exists);
}

CStringUtf8 CResLoader::attribute(const CStringUtf8& path, const CStringUtf8& name) const
{
    CStringUtf8 text;
    attributeText(node(path), name.c_str(), text);
    return text;
}

bool CResLoader::readAttribute(const CStringUtf8& path, const CStringUtf8& name, CStringUtf8& out) const
{
    if (!hasNode(path))
        return false;
    return attributeText(node(path), name.c_str(), out);
}

bool CResLoader::readIntAttribute(const CStringUtf8& path, const CStringUtf8& name, std::int32_t& out) const
{
    CStringUtf8 text;
    if (!readAttribute(path, name, text))
        return false;
    out = leadingSkinInt(text);
    return true;
}

bool CResLoader::readBoolAttribute(const CStringUtf8& path, const CStringUtf8& name, bool& out) const
{
    CStringUtf8 text;
    if (!readAttribute(path, name, text))
        return false;
    text = text.toLower();
    if (text == "true") {
        out = true;
        return true;
    }
    if (text == "false") {
        out = false;
        return true;
    }
    return false;
}

bool CResLoader::readChildCapitalize(const CStringUtf8& path, const CStringUtf8& child) const
{
    CStringUtf8 text;
    return attributeText(childNamed(node(path), child), "capitalize", text) && text == "true";
}

bool CResLoader::isVisible(const CStringUtf8& path) const
{
    CStringUtf8 text;
    return !(attributeText(node(path), "visible", text) && text == "false");
}

bool CResLoader::isTabStop(const CStringUtf8& path) const
{
    CStringUtf8 text;
    return !(attributeText(node(path), "tabStop", text) && text == "false");
}

bool CResLoader::hasAttribute(const CXmlElem& node, const CStringUtf8& name) const
{
    if (node.isNull())
        throw qal::base::xml::EXmlNullNode();
    return node.hasAttribute(name);
}

void CResLoader::readCapitalize(const CXmlElem& node, scl::CControlText& text) const
{
    if (node.isNull())
        throw qal::base::xml::EXmlNullNode();
    CStringUtf8 value;
    if (attributeText(node, "capitalize", value))
        text.setUpperCase(value == "true");
}

bool CResLoader::readAlign(const CXmlElem& node, const CStringUtf8& name, std::int32_t& out) const
{
    return alignmentOf(node, name, "left", "center", "right", out);
}

bool CResLoader::readVAlign(const CXmlElem& node, const CStringUtf8& name, std::int32_t& out) const
{
    return alignmentOf(node, name, "top", "middle", "bottom", out);
}

} // namespace Vivor::gui
