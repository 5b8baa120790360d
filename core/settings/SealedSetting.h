#pragma once

// A secret kept in the settings sealed with the installation's secret
// (InstallationSecret.h): read back only when it opens with the same key and
// binding text on this installation, removed when it does not, and never
// written in the clear.

#include "base/strings/StringUtf8.h"

namespace Vivor::cc {

class CInstallationSecret;
class CSettingsSession;

// The text of the sealed value under the key; empty when there is no secret
// or no value. A value that does not open (sealed for another binding or on
// another installation) is removed, since it never will.
qal::base::CStringUtf8 readSealedSetting(CSettingsSession& session, const CInstallationSecret* secret,
                                         const qal::base::CStringUtf8& key, const qal::base::CStringUtf8& binding,
                                         const char* saltText);

// Stores the value sealed. An empty value, a missing secret or a sealing
// failure removes the key instead: nothing secret is left readable.
void writeSealedSetting(CSettingsSession& session, const CInstallationSecret* secret,
                        const qal::base::CStringUtf8& key, const qal::base::CStringUtf8& binding,
                        const qal::base::CStringUtf8& value, const char* saltText);

} // namespace Vivor::cc
