#pragma once

// The logger of the mini configuration, "Vivor.MiniConfig".

#include "base/logging/Logger.h"

namespace Vivor {

qal::base::logging::CLogger& miniConfigLogger();

} // namespace Vivor
