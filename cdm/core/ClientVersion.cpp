#include "cdm/core/ClientVersion.h"

#include <mutex>

namespace Vivor::cdm {

namespace {

std::mutex& versionMutex()
{
    static std::mutex mutex;
    return mutex;
}

qal::base::CStringUtf8& versionText()
{
    static qal::base::CStringUtf8 text("KestravClubs");
    return text;
}

} // namespace

qal::base::CStringUtf8 clientVersionText()
{
    std::lock_guard<std::mutex> lock(versionMutex());
    return versionText();
}

void setClientVersionText(const qal::base::CStringUtf8& text)
{
    std::lock_guard<std::mutex> lock(versionMutex());
    versionText() = text;
}

} // namespace Vivor::cdm
