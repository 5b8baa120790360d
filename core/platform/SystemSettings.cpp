#include "core/platform/SystemSettings.h"

#include "base/logging/Logger.h"

namespace Vivor::cc {

namespace {

qal::base::logging::CLogger s_logger("CC.Platform");

} // namespace

void applyDeviceOrientation() {}

void openLocationServicesSettings()
{
    QAL_LOG_INFO(s_logger, "The desktop has no location services settings page to open.");
}

} // namespace Vivor::cc
