#include "base/xml/XmlParser.h"

#include "base/errors/Exception.h"

#include <string>
#include <tinyxml.h>

namespace qal::base::xml {

namespace {

[[noreturn]] void throwPathError(const char* what, const CStringUtf8& text)
{
    CStringUtf8 message("CXmlParser::path: ");
    message.append(what);
    message.append(text);
    message.append("'");
    throw EXmlPathError(message);
}

CXmlElem evaluate(const CXmlElem& start, const CStringUtf8& path)
{
    if (path.empty())
        return start;
    if (start.isNull())
        throw EXmlNullNode();

    const char* text = path.c_str();
    const std::size_t size = path.size();
    CXmlElem current = start;
    CXmlPathStep step;
    std::size_t pos = 0;
    for (;;) {
        if (text[pos] != '/')
            throwPathError("// expected in '", path);
        if (pos + 1 == size)
            return current;
        pos = CXmlParser::path(path, pos + 1, step);
        current = current.findChild(step);
        if (current.isNull() || pos == size)
            return current;
    }
}

} // namespace

CXmlElem CXmlParser::path(const CXmlElem& start, const CStringUtf8& path)
{
    return evaluate(start, path);
}

CXmlElem CXmlParser::path(const CXmlElem& start, const CStringUtf8& path, CRequired)
{
    const CXmlElem found = evaluate(start, path);
    if (found.isNull()) {
        CStringUtf8 message("CXmlElem: Child node ");
        message.append(path);
        message.append(" not found in ");
        message.append(start.path());
        throw EElementNotFound(message);
    }
    return found;
}

bool CXmlParser::path(const CXmlElem& start, const CStringUtf8& path, CExists)
{
    return !evaluate(start, path).isNull();
}

std::size_t CXmlParser::path(const CStringUtf8& text, std::size_t pos, CXmlPathStep& step)
{
    const char* s = text.c_str();
    const std::size_t size = text.size();

    std::size_t nameEnd = pos;
    while (nameEnd < size && s[nameEnd] != '[' && s[nameEnd] != '/')
        ++nameEnd;
    if (nameEnd == pos)
        throwPathError("node name should be not empty in '", text);

    CStringUtf8 name(s + pos, s + nameEnd);
    if (nameEnd == size || s[nameEnd] != '[') {
        step.name = std::move(name);
        step.attrName.clear();
        step.value.clear();
        return nameEnd;
    }

    const std::size_t attrBegin = nameEnd + 1;
    std::size_t equals = attrBegin;
    while (equals < size && s[equals] != '=')
        ++equals;
    if (equals == size)
        throwPathError("= expected in '", text);
    if (equals == attrBegin)
        throwPathError("attr name should be not empty in '", text);

    std::string value;
    bool quoted = false;
    for (std::size_t i = equals + 1; i < size; ++i) {
        const char c = s[i];
        if (quoted) {
            if (c == '"')
                quoted = false;
            else
                value.push_back(c);
        } else if (c == ']') {
            step.name = std::move(name);
            step.attrName = CStringUtf8(s + attrBegin, s + equals);
            step.value = CStringUtf8(value);
            return i + 1;
        } else if (c == '"') {
            quoted = true;
        } else {
            value.push_back(c);
        }
    }
    if (quoted)
        throwPathError("invalid escaping char \" in '", text);
    throwPathError("] expected in '", text);
}

void checkXmlDocument(const TiXmlDocument& document)
{
    if (document.Error()) {
        CStringUtf8 message(document.ErrorDesc());
        message.append(" at row ");
        message.append(CStringUtf8::fromInt32(document.ErrorRow()));
        message.append(" col ");
        message.append(CStringUtf8::fromInt32(document.ErrorCol()));
        throw EXmlException(message);
    }
    if (document.RootElement() == nullptr)
        throw EXmlNullNode();
}

} // namespace qal::base::xml
