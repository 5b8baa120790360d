#include "core/settings/SealedSetting.h"

#include "core/settings/InstallationSecret.h"
#include "core/settings/SettingsSession.h"

#include <optional>

namespace Vivor::cc {

using qal::base::CStringUtf8;

CStringUtf8 readSealedSetting(CSettingsSession& session, const CInstallationSecret* secret, const CStringUtf8& key,
                              const CStringUtf8& binding, const char* saltText)
{
    if (secret == nullptr || !settingsHasValue(session, key))
        return CStringUtf8();
    const std::optional<CStringUtf8> text = secret->open(key, binding, settingsGetByteArray(session, key), saltText);
    if (text)
        return *text;
    // Sealed for another binding or on another installation: it will not open
    // again, so it goes.
    settingsRemove(session, key);
    return CStringUtf8();
}

void writeSealedSetting(CSettingsSession& session, const CInstallationSecret* secret, const CStringUtf8& key,
                        const CStringUtf8& binding, const CStringUtf8& value, const char* saltText)
{
    std::optional<QByteArray> sealed;
    if (!value.empty() && secret != nullptr)
        sealed = secret->seal(key, binding, value, saltText);
    if (sealed)
        settingsSetValue(session, key, *sealed);
    else if (settingsHasValue(session, key))
        settingsRemove(session, key);
}

} // namespace Vivor::cc
