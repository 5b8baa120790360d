#include "game/text/StringEscapes.h"

#include "base/errors/Exception.h"

#include <array>
#include <cstring>
#include <string_view>

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

const std::array<std::string_view, 4> kByteOrderMarks = {
    std::string_view("\xEF\xBB\xBF", 3),
    std::string_view("\x00\x00\xFE\xFF", 4),
    std::string_view("\xFF\xFE", 2),
    std::string_view("\xFE\xFF", 2),
};

char unescapedChar(char c)
{
    switch (c) {
    case 'n':
        return '\n';
    case 'r':
        return '\r';
    case 't':
        return '\t';
    case 'v':
        return '\v';
    default:
        return c;
    }
}

} // namespace

CStringUtf8 stripByteOrderMark(const CStringUtf8& line)
{
    const std::string_view bytes(line.c_str(), line.size());
    for (const std::string_view mark : kByteOrderMarks) {
        if (bytes.substr(0, mark.size()) == mark) {
            CStringUtf8 rest;
            rest.append(line.c_str() + mark.size(), line.c_str() + line.size());
            return rest;
        }
    }
    return line;
}

CStringUtf8 unescapeText(const CStringUtf8& text)
{
    const char* p = text.c_str();
    const char* const end = p + text.size();
    CStringUtf8 result(text.size() + 1);
    // Copies the character at p (one whole sequence) and returns what follows it.
    const auto copyChar = [&result, end](const char* at) {
        const int length = CStringUtf8::sequenceLength(static_cast<unsigned char>(*at));
        if (length == 0 || end - at < length || !CStringUtf8::isValidUtf8(at, at + length))
            throw qal::base::EUtf8EncodingException();
        result.append(at, at + length);
        return at + length;
    };
    while (p != end) {
        if (*p != '\\') {
            p = copyChar(p);
            continue;
        }
        ++p;
        if (p == end)
            break;
        const char escaped = unescapedChar(*p);
        if (escaped != *p) {
            result.append(&escaped, &escaped + 1);
            ++p;
        } else {
            p = copyChar(p);
        }
    }
    return result;
}

CStringUtf8 escapeText(const CStringUtf8& text)
{
    CStringUtf8 result(text.size() + 16);
    const char* p = text.c_str();
    const char* const end = p + text.size();
    const char* run = p;
    for (; p != end; ++p) {
        const char* escape = nullptr;
        switch (*p) {
        case '\t':
            escape = "\\t";
            break;
        case '\n':
        case '\r':
            escape = "\\n";
            break;
        case '\v':
            escape = "\\v";
            break;
        case '=':
            escape = "\\=";
            break;
        case '\\':
            escape = "\\\\";
            break;
        default:
            continue;
        }
        result.append(run, p);
        result.append(escape);
        run = p + 1;
    }
    result.append(run, end);
    return result;
}

} // namespace Vivor
