#pragma once

// The warning the cash stakes sections log when more than one entry covers a
// query (logger "Vivor.Config.Tablecash"): the message, then the pot type's key
// when the query has one, then the stake as money text.

#include "base/strings/StringUtf8.h"

#include <cstdint>
#include <optional>

namespace Vivor {

// "<message><pot type key> <stakeLabel><money text>", or without the key and
// its blank when there is no pot type.
void logSecondCashEntry(const char* message, std::optional<int> potType, const char* stakeLabel, std::int64_t stake);

} // namespace Vivor
