#include "cdm/device/ScreenSizesSource.h"

#include <mutex>
#include <utility>

namespace Vivor::cdm {

namespace {

std::mutex& sourceMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<const IScreenSizesSource>& installedSource()
{
    static std::shared_ptr<const IScreenSizesSource> source;
    return source;
}

} // namespace

void installScreenSizesSource(std::shared_ptr<const IScreenSizesSource> source)
{
    std::lock_guard<std::mutex> lock(sourceMutex());
    installedSource() = std::move(source);
}

std::shared_ptr<const IScreenSizesSource> installedScreenSizesSource()
{
    std::lock_guard<std::mutex> lock(sourceMutex());
    return installedSource();
}

} // namespace Vivor::cdm
