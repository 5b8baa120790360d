#pragma once

// The settings the simple app manager keeps: the build revision of the last
// content installation in the user settings, and the user-interface language
// in the client settings file "Client.ini".

#include "base/strings/StringUtf8.h"

namespace Vivor::cc {

// "LastRunningRevision" of the user settings; empty when never written.
qal::base::CStringUtf8 readLastRunningRevision();
void writeLastRunningRevision(const qal::base::CStringUtf8& revision);

// "Settings/locale2" of an INI file.
struct CClientIniLanguage
{
    qal::base::CStringUtf8 value; // empty when absent
    bool present = false;         // whether the file holds the key at all
};
CClientIniLanguage readClientIniLanguage(const qal::base::CStringUtf8& iniPath);
// Written to storage before the call returns.
void writeClientIniLanguage(const qal::base::CStringUtf8& iniPath, const qal::base::CStringUtf8& code);

} // namespace Vivor::cc
