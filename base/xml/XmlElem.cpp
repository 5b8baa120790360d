#include "base/xml/XmlElem.h"

#include "base/errors/Exception.h"
#include "base/xml/XmlParser.h"

#include <cstring>
#include <tinyxml.h>

namespace qal::base::xml {

namespace {

bool hasAttributeValue(const TiXmlElement* element, const CStringUtf8& attrName, const CStringUtf8& value)
{
    const char* actual = element->Attribute(attrName.c_str());
    return actual != nullptr && std::strlen(actual) == value.size() &&
           std::memcmp(actual, value.c_str(), value.size()) == 0;
}

TiXmlElement* firstMatchingChild(TiXmlElement* parent, const CStringUtf8& name, const CStringUtf8* attrName,
                                 const CStringUtf8* value)
{
    for (TiXmlElement* child = parent->FirstChildElement(name.c_str()); child != nullptr;
         child = child->NextSiblingElement(name.c_str())) {
        if (attrName == nullptr || hasAttributeValue(child, *attrName, *value))
            return child;
    }
    return nullptr;
}

CXmlPathStep parseSingleStep(const CStringUtf8& stepText)
{
    CXmlPathStep step;
    // Anything after the step (a "/" and more) is ignored here.
    CXmlParser::path(stepText, 0, step);
    return step;
}

} // namespace

TiXmlElement* CXmlElem::checked() const
{
    if (m_element == nullptr)
        throw EXmlNullNode();
    return m_element;
}

CStringUtf8 CXmlElem::name() const
{
    return CStringUtf8(checked()->Value());
}

CStringUtf8 CXmlElem::text() const
{
    for (const TiXmlNode* node = checked()->FirstChild(); node != nullptr; node = node->NextSibling()) {
        if (const TiXmlText* text = node->ToText())
            return CStringUtf8(text->Value());
    }
    return CStringUtf8();
}

CStringUtf8 CXmlElem::path() const
{
    std::vector<const TiXmlNode*> chain;
    for (const TiXmlNode* node = checked(); node != nullptr; node = node->Parent())
        chain.push_back(node);

    CStringUtf8 result;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (it != chain.rbegin())
            result.append("/");
        result.append(CStringUtf8((*it)->Value()));
    }
    return result;
}

bool CXmlElem::hasChild(const CStringUtf8& step) const
{
    checked();
    return !findChild(parseSingleStep(step)).isNull();
}

CXmlElem CXmlElem::child(const CStringUtf8& step) const
{
    checked();
    const CXmlElem found = findChild(parseSingleStep(step));
    if (found.isNull()) {
        CStringUtf8 message("CXmlElem: Child node ");
        message.append(step);
        message.append(" not found in ");
        message.append(path());
        throw EElementNotFound(message);
    }
    return found;
}

CXmlElem CXmlElem::child(const CStringUtf8& name, const CStringUtf8& attrName, const CStringUtf8& value) const
{
    const CXmlElem found = findChild(name, attrName, value);
    if (found.isNull()) {
        CStringUtf8 message("CXmlElem: Child node ");
        message.append(name);
        message.append("[");
        message.append(attrName);
        message.append("='");
        message.append(value);
        message.append("'] not found in ");
        message.append(path());
        throw EElementNotFound(message);
    }
    return found;
}

CXmlElem CXmlElem::findChild(const CStringUtf8& name, const CStringUtf8& attrName, const CStringUtf8& value) const
{
    return CXmlElem(firstMatchingChild(checked(), name, &attrName, &value));
}

CXmlElem CXmlElem::findChild(const CXmlPathStep& step) const
{
    if (step.hasPredicate())
        return CXmlElem(firstMatchingChild(checked(), step.name, &step.attrName, &step.value));
    return CXmlElem(firstMatchingChild(checked(), step.name, nullptr, nullptr));
}

void CXmlElem::children(const CStringUtf8& name, std::vector<CXmlElem>& result) const
{
    TiXmlElement* element = checked();
    result.clear();
    for (TiXmlElement* child = element->FirstChildElement(name.c_str()); child != nullptr;
         child = child->NextSiblingElement(name.c_str()))
        result.emplace_back(child);
}

std::vector<CXmlElem> CXmlElem::children(const CStringUtf8& name) const
{
    std::vector<CXmlElem> result;
    children(name, result);
    return result;
}

CXmlElem CXmlElem::childByPath(const CStringUtf8& path) const
{
    checked();
    return CXmlParser::path(*this, path, CXmlParser::required);
}

CXmlAttr CXmlElem::attribute(const CStringUtf8& name) const
{
    const CXmlAttr found = findAttribute(name);
    if (found.isNull()) {
        CStringUtf8 message("CXmlElem: Attribute ");
        message.append(name);
        message.append(" not found in ");
        message.append(path());
        throw EAttributeNotFound(message);
    }
    return found;
}

bool CXmlElem::hasAttribute(const CStringUtf8& name) const
{
    return !findAttribute(name).isNull();
}

CXmlAttr CXmlElem::findAttribute(const CStringUtf8& name) const
{
    for (const TiXmlAttribute* attr = checked()->FirstAttribute(); attr != nullptr; attr = attr->Next()) {
        if (std::strcmp(attr->Name(), name.c_str()) == 0)
            return CXmlAttr(attr);
    }
    return CXmlAttr();
}

CXmlAttr CXmlElem::firstAttribute() const
{
    return CXmlAttr(checked()->FirstAttribute());
}

CXmlElem CXmlElem::firstChildElement() const
{
    return CXmlElem(checked()->FirstChildElement());
}

CXmlElem CXmlElem::nextSiblingElement() const
{
    return CXmlElem(checked()->NextSiblingElement());
}

CXmlElem CXmlElem::parent() const
{
    TiXmlNode* parentNode = checked()->Parent();
    return CXmlElem(parentNode != nullptr ? parentNode->ToElement() : nullptr);
}

} // namespace qal::base::xml
