#pragma once

// Log levels: a record is produced when the logger's threshold is at or below
// its level; a threshold of kLogNone silences every level.

#include "base/strings/StringUtf8.h"

#include <cstdint>

namespace qal::base::logging {

constexpr std::int32_t kLogDebug = 0;
constexpr std::int32_t kLogInfo = 1;
constexpr std::int32_t kLogWarn = 2;
constexpr std::int32_t kLogError = 3;
constexpr std::int32_t kLogFatal = 4;
constexpr std::int32_t kLogNone = 5;

// The five-character name a record carries ("DEBUG", "INFO ", ..., "NONE "),
// or nullptr for a level outside 0..5.
const char* levelRecordName(std::int32_t level) noexcept;

// The name used in the XML configuration ("debug", "info", ..., "none"),
// or nullptr for a level outside 0..5.
const char* levelConfigName(std::int32_t level) noexcept;

// Parses a configuration name, compared exactly (case included). Throws
// ELoggingException "Unknown logging level name: '<text>'" for any other text.
std::int32_t levelFromConfigName(const CStringUtf8& text);

} // namespace qal::base::logging
