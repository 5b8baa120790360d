#include "base/logging/LogLevel.h"

#include "base/errors/Exception.h"

namespace qal::base::logging {

namespace {

constexpr const char* kRecordNames[] = {"DEBUG", "INFO ", "WARN ", "ERROR", "FATAL", "NONE "};
constexpr const char* kConfigNames[] = {"debug", "info", "warn", "error", "fatal", "none"};

} // namespace

const char* levelRecordName(std::int32_t level) noexcept
{
    return level >= kLogDebug && level <= kLogNone ? kRecordNames[level] : nullptr;
}

const char* levelConfigName(std::int32_t level) noexcept
{
    return level >= kLogDebug && level <= kLogNone ? kConfigNames[level] : nullptr;
}

std::int32_t levelFromConfigName(const CStringUtf8& text)
{
    for (std::int32_t level = kLogDebug; level <= kLogNone; ++level) {
        if (text == kConfigNames[level])
            return level;
    }
    CStringUtf8 message("Unknown logging level name: '");
    message += text;
    message += "'";
    throw ELoggingException(message);
}

} // namespace qal::base::logging
