#include "scl/static/Ampersands.h"

#include <string>

namespace Vivor::scl {

using qal::base::CStringUtf8;

CStringUtf8 escapeAmpersands(const CStringUtf8& text)
{
    const std::string in(text.c_str(), text.size());
    std::string out;
    out.reserve(in.size() + 4);
    for (std::size_t i = 0; i < in.size(); ++i) {
        out += in[i];
        if (in[i] != '&')
            continue;
        const bool before = i > 0 && in[i - 1] == '&';
        const bool after = i + 1 < in.size() && in[i + 1] == '&';
        if (!before && !after)
            out += '&';
    }
    return CStringUtf8(out.data(), out.size());
}

CStringUtf8 removeFirstAmpersand(const CStringUtf8& text)
{
    std::string out(text.c_str(), text.size());
    const std::size_t at = out.find('&');
    if (at != std::string::npos)
        out.erase(at, 1);
    return CStringUtf8(out.data(), out.size());
}

} // namespace Vivor::scl
