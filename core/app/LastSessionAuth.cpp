#include "core/app/LastSessionAuth.h"

#include "core/settings/SealedSetting.h"
#include "core/settings/SettingsSession.h"

#include <QVariant>

namespace Vivor::cc {

using qal::base::CStringUtf8;

CStringUtf8 readLastSessionAuth(CSettingsSession& session, const CInstallationSecret* secret)
{
    if (!settingsHasValue(session, kLastSessionAuthKey))
        return CStringUtf8();
    // Sealed values are stored as bytes; earlier versions wrote the text.
    if (settingsGetValue(session, kLastSessionAuthKey).userType() == QMetaType::QString) {
        const CStringUtf8 clearText = settingsGetString(session, kLastSessionAuthKey);
        if (secret != nullptr)
            writeSealedSetting(session, secret, kLastSessionAuthKey, CStringUtf8(), clearText, nullptr);
        return clearText;
    }
    return readSealedSetting(session, secret, kLastSessionAuthKey, CStringUtf8(), nullptr);
}

void writeLastSessionAuth(CSettingsSession& session, const CInstallationSecret* secret, const CStringUtf8& auth)
{
    writeSealedSetting(session, secret, kLastSessionAuthKey, CStringUtf8(), auth, nullptr);
}

} // namespace Vivor::cc
