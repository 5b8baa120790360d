#pragma once

// The text names of the data model's notification types, for diagnostics.

#include "base/strings/StringUtf8.h"

namespace Vivor::cc {

// The name of a type that has one ("ntReady" for 6), else the type in decimal.
qal::base::CStringUtf8 notificationTypeName(int type);

} // namespace Vivor::cc
