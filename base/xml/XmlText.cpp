#include "base/xml/XmlText.h"

namespace qal::base::xml {

bool hasNoControlChars(const CStringUtf8& text) noexcept
{
    for (const char* p = text.begin(); p != text.end(); ++p) {
        if (static_cast<unsigned char>(*p) < 32)
            return false;
    }
    return true;
}

CStringUtf8 xmlEscaped(const CStringUtf8& text)
{
    CStringUtf8 result(text.size() + text.size() / 2 + 1);
    const char* runBegin = text.begin();
    for (const char* p = text.begin(); p != text.end(); ++p) {
        const char* replacement = nullptr;
        switch (*p) {
        case '\n': replacement = "&#10;"; break;
        case '\r': replacement = "&#13;"; break;
        case '"': replacement = "&quot;"; break;
        case '&': replacement = "&amp;"; break;
        case '<': replacement = "&lt;"; break;
        case '>': replacement = "&gt;"; break;
        default: continue;
        }
        result.append(runBegin, p);
        result.append(replacement);
        runBegin = p + 1;
    }
    result.append(runBegin, text.end());
    return result;
}

} // namespace qal::base::xml
