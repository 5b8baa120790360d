#include "base/datetime/TimeSource.h"

#include "base/datetime/DateTimeText.h"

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

} // namespace

ITimeSource::~ITimeSource() = default;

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
