#include "base/datetime/TimeSource.h"

#include "base/datetime/DateTimeText.h"

#include <cmath>
#include <limits>

namespace qal::base {

namespace {

// The installed source. Plain objects with constant initialisation, so that
// they stay usable however late in the program's exit someone asks the time.
std::mutex g_timeSourceMutex;
ITimeSource* g_timeSource = nullptr;

// Frees the installed source at exit; later readers fall back to the system clock.
struct CTimeSourceCleanup
{
    ~CTimeSourceCleanup() { setTimeSource(nullptr); }
} g_timeSourceCleanup;

std::int32_t truncatedSeconds(double seconds)
{
    if (std::isnan(seconds))
        return 0;
    const double whole = std::trunc(seconds);
    if (whole >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (whole <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(whole);
}

} // namespace

ITimeSource::~ITimeSource() = default;

FakeTimeSource::FakeTimeSource(const CStringUtf8& startTime)
    : m_time(startTime.empty() ? utcNowAsString() : startTime)
{
}

FakeTimeSource::~FakeTimeSource() = default;

CStringUtf8 FakeTimeSource::currentTime() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_time;
}

std::int64_t FakeTimeSource::timeOffset() const
{
    return 0;
}

void FakeTimeSource::advance(double seconds)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_time = addSecondsToTimeString(m_time, truncatedSeconds(seconds));
}

void setTimeSource(std::unique_ptr<ITimeSource> source)
{
    ITimeSource* previous = nullptr;
    {
        std::lock_guard<std::mutex> lock(g_timeSourceMutex);
        previous = g_timeSource;
        g_timeSource = source.release();
    }
    delete previous;
}

CStringUtf8 currentTimeString()
{
    {
        std::lock_guard<std::mutex> lock(g_timeSourceMutex);
        if (g_timeSource != nullptr)
            return g_timeSource->currentTime();
    }
    return utcNowAsString();
}

} // namespace qal::base
