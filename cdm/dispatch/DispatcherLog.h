#pragma once

// The dispatcher's logger, shared by its source files.

#include "base/logging/Logger.h"

namespace Vivor::cdm {

qal::base::logging::CLogger& dispatcherLogger();

} // namespace Vivor::cdm
