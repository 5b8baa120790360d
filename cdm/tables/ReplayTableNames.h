#pragma once

// The "tableNames" of HandsListForReplay: each entry is a table id, one space
// and the table's name ("12 Main table").

#include "base/strings/StringUtf8.h"

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace Vivor::cdm {

// The entry split at its first space: the part before it read as an unsigned
// 32-bit decimal table id, the rest (spaces included) as the name. Nothing for
// an entry without a space or whose id part is not such a number.
std::optional<std::pair<std::uint32_t, qal::base::CStringUtf8>> parseReplayTableName(
    const qal::base::CStringUtf8& entry);

// The names by table id; entries that do not parse are skipped and a later
// entry for an id replaces the earlier name.
std::map<std::uint32_t, qal::base::CStringUtf8> indexReplayTableNames(
    const std::vector<qal::base::CStringUtf8>& entries);

} // namespace Vivor::cdm
