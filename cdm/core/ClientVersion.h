#pragma once

// The client version text sent as "clientVersion" when a session starts.
// Program-wide; the start-up routine replaces it before the data model is built.

#include "base/strings/StringUtf8.h"

namespace Vivor::cdm {

// "KestravClubs" until replaced.
qal::base::CStringUtf8 clientVersionText();
void setClientVersionText(const qal::base::CStringUtf8& text);

} // namespace Vivor::cdm
