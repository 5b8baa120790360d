#pragma once

// A handle of one element of a parsed TinyXML document. The document owns its
// elements; copying a handle copies the pointer, and a handle stays valid while
// its document lives. A handle may be null: every lookup through a null handle
// throws EXmlNullNode.

#include "base/strings/StringUtf8.h"
#include "base/xml/XmlAttr.h"

#include <vector>

class TiXmlElement;

namespace qal::base::xml {

// One parsed path step (see CXmlParser::path).
struct CXmlPathStep
{
    CStringUtf8 name;
    CStringUtf8 attrName; // empty without a predicate
    CStringUtf8 value;    // empty without a predicate

    bool hasPredicate() const noexcept { return !attrName.empty(); }
};

class CXmlElem
{
public:
    CXmlElem() noexcept = default;
    explicit CXmlElem(TiXmlElement* element) noexcept : m_element(element) {}

    bool isNull() const noexcept { return m_element == nullptr; }
    explicit operator bool() const noexcept { return m_element != nullptr; }
    TiXmlElement* handle() const noexcept { return m_element; }
    bool operator==(const CXmlElem& other) const noexcept { return m_element == other.m_element; }
    bool operator!=(const CXmlElem& other) const noexcept { return m_element != other.m_element; }

    CStringUtf8 name() const;
    // The element's first text content; empty when it has none.
    CStringUtf8 text() const;
    // The names of the element and its ancestors from the document down, joined
    // by "/" (so usually "/root/child"); used in error texts.
    CStringUtf8 path() const;

    // One path step without a leading "/": a name, optionally with one
    // predicate "[attr=value]". Text after a "/" in the step is ignored.
    bool hasChild(const CStringUtf8& step) const;
    // The first matching child; throws EElementNotFound when there is none.
    CXmlElem child(const CStringUtf8& step) const;

    // The first child called name whose attribute attrName is exactly value;
    // throws EElementNotFound when there is none.
    CXmlElem child(const CStringUtf8& name, const CStringUtf8& attrName, const CStringUtf8& value) const;
    CXmlElem childWithAttribute(const CStringUtf8& name, const CStringUtf8& attrName,
                                const CStringUtf8& value) const
    {
        return child(name, attrName, value);
    }
    // The same lookup returning a null handle when there is no such child.
    CXmlElem findChild(const CStringUtf8& name, const CStringUtf8& attrName, const CStringUtf8& value) const;

    // The first child matching a parsed step, or a null handle.
    CXmlElem findChild(const CXmlPathStep& step) const;

    // Clears result, then appends every child element called name in document order.
    void children(const CStringUtf8& name, std::vector<CXmlElem>& result) const;
    std::vector<CXmlElem> children(const CStringUtf8& name) const;

    // The element at a path below this one (CXmlParser::path, throwing form).
    CXmlElem childByPath(const CStringUtf8& path) const;

    // The attribute of that name; throws EAttributeNotFound when it is missing.
    CXmlAttr attribute(const CStringUtf8& name) const;
    bool hasAttribute(const CStringUtf8& name) const;
    // The attribute of that name, or a null handle when it is missing.
    CXmlAttr findAttribute(const CStringUtf8& name) const;
    // The first attribute in document order (walk on with CXmlAttr::next).
    CXmlAttr firstAttribute() const;

    // Element navigation whatever the names; null handles past the ends.
    CXmlElem firstChildElement() const;
    CXmlElem nextSiblingElement() const;
    // The parent element; null for the root element (whose parent is the document).
    CXmlElem parent() const;

private:
    TiXmlElement* checked() const;

    TiXmlElement* m_element = nullptr;
};

} // namespace qal::base::xml
