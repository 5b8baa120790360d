#pragma once

// A streaming XML writer: appends indented XML text to a string without
// building a tree. Misuse throws EXmlException and appends nothing.
//
// With the default indentation (on, two spaces per level) a document has one
// element per line, an element with only text on one line with its end tag, an
// element without content as a self-closing tag, and no line feed after the
// root's end tag.

#include "base/strings/StringUtf8.h"

#include <vector>

namespace qal::base::xml {

class CXmlWriter
{
public:
    CXmlWriter();

    void setIndentation(bool enabled, char indentChar = ' ', int width = 2);

    // <?xml version="1.0" encoding="UTF-8"?> and, when indenting, a line feed.
    void writeHeader();
    void writeStartElement(const CStringUtf8& name);
    // Only while the start tag is open; the value is escaped.
    void writeAttribute(const CStringUtf8& name, const CStringUtf8& value);
    void writeEndElement();
    // Escaped text content.
    void writeText(const CStringUtf8& text);
    // Text content written as it is.
    void writeRaw(const CStringUtf8& text);
    void writeCData(const CStringUtf8& text);
    void writeComment(const CStringUtf8& text);
    void writeEmptyLine();
    // Starts over with an empty output.
    void reset();
    // When indenting, appends the indentation of the given number of levels.
    void writeIndent(int levels);

    // The text written so far.
    const CStringUtf8& text() const noexcept { return m_output; }

private:
    void beginLine();
    void closeStartTag();
    void appendIndentChars(std::size_t count);

    std::vector<CStringUtf8> m_openElements; // outermost first
    bool m_tagClosed = true;
    bool m_headerWritten = false;
    bool m_rootStarted = false;
    bool m_hasText = false;
    CStringUtf8 m_output;
    bool m_indent = true;
    char m_indentChar = ' ';
    int m_indentWidth = 2;
};

} // namespace qal::base::xml
