#include "core/app/AppSettingsAccess.h"

#include "core/settings/SettingsSession.h"

namespace Vivor::cc {

using qal::base::CStringUtf8;

namespace {

constexpr const char* kLastRunningRevisionKey = "LastRunningRevision";
constexpr const char* kLanguageKey = "Settings/locale2";

} // namespace

CStringUtf8 readLastRunningRevision()
{
    CSettingsSession session = openSettings();
    return settingsGetString(session, kLastRunningRevisionKey);
}

void writeLastRunningRevision(const CStringUtf8& revision)
{
    CSettingsSession session = openSettings();
    settingsSetString(session, kLastRunningRevisionKey, revision);
    closeSettings(session);
}

CClientIniLanguage readClientIniLanguage(const CStringUtf8& iniPath)
{
    CSettingsSession session = openIniSettings(iniPath);
    CClientIniLanguage result;
    result.present = settingsHasValue(session, kLanguageKey);
    result.value = settingsGetString(session, kLanguageKey);
    return result;
}

void writeClientIniLanguage(const CStringUtf8& iniPath, const CStringUtf8& code)
{
    CSettingsSession session = openIniSettings(iniPath);
    settingsSetString(session, kLanguageKey, code);
    closeSettings(session);
}

} // namespace Vivor::cc
