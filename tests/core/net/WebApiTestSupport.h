#pragma once

// Shared pieces of the web API tests: a data item written as one line of
// "path=value" entries, and UTF-8 strings as std::string.

#include "base/strings/StringUtf8.h"
#include "core/net/WebServicesDataItem.h"

#include <string>

namespace webapitest {

inline std::string str(const qal::base::CStringUtf8& text)
{
    return std::string(text.c_str(), text.size());
}

inline void dumpEntries(const Vivor::cc::CWebServicesDataItem& item, const std::string& path, std::string& out)
{
    if (!item.value().empty() || item.children().empty()) {
        if (!out.empty())
            out += "; ";
        out += path + "=" + str(item.value());
    }
    for (const auto& [key, child] : item.children())
        dumpEntries(child, path.empty() ? str(key) : path + "/" + str(key), out);
}

// Every entry in map order as "a/b=text", separated by "; "; entries that
// have neither text nor entries of their own show as "a/b=". The item's own
// text shows as "=text"; an empty item is "".
inline std::string dump(const Vivor::cc::CWebServicesDataItem& item)
{
    std::string out;
    if (!item.value().empty())
        out = "=" + str(item.value());
    for (const auto& [key, child] : item.children())
        dumpEntries(child, str(key), out);
    return out;
}

} // namespace webapitest
