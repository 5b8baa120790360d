#pragma once

// The update addresses the loader reads at its next start ("InfoData" in the
// user settings), built from the server's configuration: a sequence of
// entries, each ended by "|", each either an address, a line feed and a
// second address, or a single address.

#include "base/strings/StringUtf8.h"

namespace Vivor {
class CMiniConfig;
}

namespace Vivor::cc {

class CSettingsSession;

// From the addresses of the URL option "UpdateURL" (pairs); else from the
// endpoint group "update" (each endpoint's address without and with its own
// option path); else from the reserved endpoint addresses (single addresses).
// Empty when the configuration names no update address at all.
qal::base::CStringUtf8 buildInfoDataText(const CMiniConfig& config);

// Stores the text under "InfoData", enciphered with the saved-value cipher
// under the pass and salt texts given; an empty text removes the key. The
// text is never stored in the clear.
void storeInfoData(CSettingsSession& session, const qal::base::CStringUtf8& text,
                   const qal::base::CStringUtf8& passText, const qal::base::CStringUtf8& saltText);

} // namespace Vivor::cc
