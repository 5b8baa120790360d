#pragma once

// Path queries over XML elements and the check that follows every parse.
//
// A path is empty (the start element itself) or a sequence of steps, each
// introduced by "/": a name, optionally followed by one predicate [attr=value].
// Inside a predicate value a double quote starts a run, ended by the next double
// quote, in which every character ("]" included) is literal. A "/" at the very
// end of a path is ignored. Examples: "/btn-close", "/img[name=%1]",
// "/color[type=\"a]b\"]".

#include "base/strings/StringUtf8.h"
#include "base/xml/XmlElem.h"

#include <cstddef>

class TiXmlDocument;

namespace qal::base::xml {

class CXmlParser
{
public:
    // Call-form selectors of CXmlParser::path.
    struct CRequired {};
    struct CExists {};
    static constexpr CRequired required{};
    static constexpr CExists exists{};

    // The element that the path designates, or a null handle when a step finds
    // no child. Malformed paths throw EXmlPathError; a null start element with a
    // non-empty path throws EXmlNullNode.
    static CXmlElem path(const CXmlElem& start, const CStringUtf8& path);
    // The same, but a missing element throws EElementNotFound.
    static CXmlElem path(const CXmlElem& start, const CStringUtf8& path, CRequired);
    // True when the path designates an element.
    static bool path(const CXmlElem& start, const CStringUtf8& path, CExists);
    // Parses the step that begins at byte offset pos of text (just after its "/")
    // and returns the offset after the step. Errors quote the whole text.
    static std::size_t path(const CStringUtf8& text, std::size_t pos, CXmlPathStep& step);
};

// Called by every reader right after TinyXML has parsed a document: a parse
// error throws EXmlException ("<description> at row <r> col <c>"), a document
// without a root element throws EXmlNullNode.
void checkXmlDocument(const TiXmlDocument& document);

} // namespace qal::base::xml
