#include "cdm/tables/ReplayTableNames.h"

#include "base/errors/Exception.h"

#include <cstring>

namespace Vivor::cdm {

using qal::base::CStringUtf8;

std::optional<std::pair<std::uint32_t, CStringUtf8>> parseReplayTableName(const CStringUtf8& entry)
{
    const char* begin = entry.c_str();
    const char* space = static_cast<const char*>(std::memchr(begin, ' ', entry.size()));
    if (space == nullptr)
        return std::nullopt;
    try {
        return std::make_pair(CStringUtf8(begin, space).toUInt32(), CStringUtf8(space + 1, entry.end()));
    } catch (const qal::base::EConversionException&) {
        return std::nullopt; // not a decimal table id
    }
}

std::map<std::uint32_t, CStringUtf8> indexReplayTableNames(const std::vector<CStringUtf8>& entries)
{
    std::map<std::uint32_t, CStringUtf8> names;
    for (const CStringUtf8& entry : entries) {
        if (auto parsed = parseReplayTableName(entry))
            names[parsed->first] = std::move(parsed->second);
    }
    return names;
}

} // namespace Vivor::cdm
