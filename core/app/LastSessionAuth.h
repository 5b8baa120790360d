#pragma once

// The "auth" text of the last authorised session, kept in the user settings
// between runs under "LastSessionAuth" and handed to the data model, which
// sends it with the next login. It opens a session, so it is sealed with the
// installation's secret like the login token. A value that an earlier version
// left as clear text is read once and stored sealed; without an installation
// secret such a value stays as it is and nothing new is stored.

#include "base/strings/StringUtf8.h"

namespace Vivor::cc {

class CInstallationSecret;
class CSettingsSession;

inline constexpr const char* kLastSessionAuthKey = "LastSessionAuth";

// Empty when absent or when the stored value does not open.
qal::base::CStringUtf8 readLastSessionAuth(CSettingsSession& session, const CInstallationSecret* secret);
// An empty text removes the value.
void writeLastSessionAuth(CSettingsSession& session, const CInstallationSecret* secret,
                          const qal::base::CStringUtf8& auth);

} // namespace Vivor::cc
