#include "base/datetime/DurationText.h"

#include <cstdio>
#include <cstring>

namespace qal::base {

CStringUtf8 minutesSecondsText(std::int32_t seconds)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%d:%.2d", seconds / 60, seconds % 60);
    return CStringUtf8(buffer);
}

CStringUtf8 durationText(std::int32_t seconds)
{
    // 64 bits so that the most negative count has a magnitude.
    std::int64_t rest = seconds;
    const char* sign = "";
    if (rest < 0) {
        sign = "-";
        rest = -rest;
    }
    const long long days = rest / 86400;
    const int hours = static_cast<int>(rest % 86400 / 3600);
    const int minutes = static_cast<int>(rest % 3600 / 60);
    const int secs = static_cast<int>(rest % 60);

    char buffer[48];
    if (days > 0)
        std::snprintf(buffer, sizeof buffer, "%s%lldd %02d:%02d:%02d", sign, days, hours, minutes, secs);
    else
        std::snprintf(buffer, sizeof buffer, "%s%02d:%02d:%02d", sign, hours, minutes, secs);
    return CStringUtf8(buffer);
}

CStringUtf8 compactDurationText(std::int32_t seconds)
{
    const CStringUtf8 full = durationText(seconds);
    const char* start = full.c_str();
    while (std::strncmp(start, "00:", 3) == 0)
        start += 3;
    if (*start == '0')
        ++start;
    return CStringUtf8(start);
}

} // namespace qal::base
