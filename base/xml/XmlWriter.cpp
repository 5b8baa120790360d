#include "base/xml/XmlWriter.h"

#include "base/errors/Exception.h"
#include "base/xml/XmlText.h"

#include <string_view>

namespace qal::base::xml {

CXmlWriter::CXmlWriter() : m_output(1024)
{
}

void CXmlWriter::setIndentation(bool enabled, char indentChar, int width)
{
    m_indent = enabled;
    m_indentChar = indentChar;
    m_indentWidth = width;
}

void CXmlWriter::appendIndentChars(std::size_t count)
{
    const char text[2] = {m_indentChar, '\0'};
    for (std::size_t i = 0; i < count; ++i)
        m_output.append(text);
}

void CXmlWriter::closeStartTag()
{
    if (!m_tagClosed) {
        m_output.append(">");
        m_tagClosed = true;
    }
}

// Starts a new line for markup at the current depth: an open start tag is
// closed first, and an element that received text gets its line ended.
void CXmlWriter::beginLine()
{
    if (!m_tagClosed) {
        closeStartTag();
        if (m_indent)
            m_output.append("\n");
    } else if (m_hasText && m_indent) {
        m_output.append("\n");
    }
    if (m_indent)
        appendIndentChars(m_openElements.size() * static_cast<std::size_t>(m_indentWidth));
}

void CXmlWriter::writeHeader()
{
    if (m_rootStarted)
        throw EXmlException("CXmlWriter: header shold be written first");
    if (m_headerWritten)
        throw EXmlException("CXmlWriter: header already written");
    m_output.append("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    if (m_indent)
        m_output.append("\n");
    m_headerWritten = true;
}

void CXmlWriter::writeStartElement(const CStringUtf8& name)
{
    if (m_openElements.empty() && m_rootStarted)
        throw EXmlException("CXmlWriter: only one root tag allowed");
    m_openElements.reserve(m_openElements.size() + 1);
    beginLine();
    m_output.append("<");
    m_output.append(name);
    m_openElements.push_back(name);
    m_tagClosed = false;
    m_rootStarted = true;
    m_hasText = false;
}

void CXmlWriter::writeAttribute(const CStringUtf8& name, const CStringUtf8& value)
{
    if (m_tagClosed)
        throw EXmlException("CXmlWriter: current tag closed to write attributes");
    m_output.append(" ");
    m_output.append(name);
    m_output.append("=\"");
    m_output.append(xmlEscaped(value));
    m_output.append("\"");
}

void CXmlWriter::writeEndElement()
{
    if (m_openElements.empty())
        throw EXmlException("CXmlWriter: writeEndElement not match with wtiteStartElement");
    if (!m_tagClosed) {
        m_output.append("/>");
    } else {
        if (m_indent && !m_hasText)
            writeIndent(static_cast<int>(m_openElements.size()) - 1);
        m_output.append("</");
        m_output.append(m_openElements.back());
        m_output.append(">");
    }
    m_openElements.pop_back();
    if (m_indent && !m_openElements.empty())
        m_output.append("\n");
    m_tagClosed = true;
    m_hasText = false;
}

void CXmlWriter::writeText(const CStringUtf8& text)
{
    writeRaw(xmlEscaped(text));
}

void CXmlWriter::writeRaw(const CStringUtf8& text)
{
    closeStartTag();
    m_output.append(text);
    m_hasText = true;
}

void CXmlWriter::writeCData(const CStringUtf8& text)
{
    if (std::string_view(text.c_str(), text.size()).find("]]>") != std::string_view::npos)
        throw EXmlException("CXmlWriter: ']]>' is not allowed within CData");
    closeStartTag();
    m_output.append("<![CDATA[");
    m_output.append(text);
    m_output.append("]]>");
    m_hasText = true;
}

void CXmlWriter::writeComment(const CStringUtf8& text)
{
    beginLine();
    m_output.append("<!-- ");
    m_output.append(text);
    m_output.append(" -->");
    if (m_indent)
        m_output.append("\n");
    m_tagClosed = true;
    m_hasText = false;
}

void CXmlWriter::writeEmptyLine()
{
    beginLine();
    m_output.append("\n");
    m_tagClosed = true;
    m_hasText = false;
}

void CXmlWriter::reset()
{
    m_openElements.clear();
    m_output.clear();
    m_tagClosed = true;
    // A reset writer starts a new document: header and root may be written again.
    m_headerWritten = false;
    m_rootStarted = false;
    m_hasText = false;
}

void CXmlWriter::writeIndent(int levels)
{
    if (m_indent && levels > 0)
        appendIndentChars(static_cast<std::size_t>(levels) * static_cast<std::size_t>(m_indentWidth));
}

} // namespace qal::base::xml
