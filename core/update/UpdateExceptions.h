#pragma once

// The updater's own failures. The incorrect-version failure is the base
// library's qal::base::EIncorrectVersionError.

#include "base/errors/Exception.h"

namespace Vivor::cc {

// The status service reports maintenance; the message is its "message" text.
QAL_DECLARE_EXCEPTION(EServerMaintenance, qal::base::EException)
// The player cancelled the update.
QAL_DECLARE_EXCEPTION(ECancelUpdate, qal::base::EException)

} // namespace Vivor::cc
