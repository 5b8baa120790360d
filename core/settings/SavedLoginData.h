#pragma once

// The remembered login: which login fields the user chose to keep, their
// values, the guest account and the login token, in the user settings.
//
// The password, the guest password and the token are sealed with the
// installation's secret (InstallationSecret.h): the password bound to the
// nick saved beside it, the guest password to the guest nick. Values saved
// by earlier versions, enciphered with the nick as pass text (the token with
// the cipher's default texts), are read once and saved again in the sealed
// form; "SavedSecretsVersion" tells which form the store holds. Without an
// installation secret nothing secret is saved: such values are removed
// rather than kept readable.

#include "base/strings/StringUtf8.h"

#include <memory>

namespace Vivor::cc {

class CInstallationSecret;
class CSettingsSession;

class CSavedLoginData
{
public:
    // The settings key of the stored form, and its value for the sealed form.
    static constexpr const char* kFormKey = "SavedSecretsVersion";
    static constexpr int kSealedForm = 2;

    // The program's installed secret and the build's application title (the
    // salt text of the passwords).
    CSavedLoginData();
    CSavedLoginData(std::shared_ptr<const CInstallationSecret> secret, qal::base::CStringUtf8 applicationTitle);

    // Replace the fields from the user settings, or write them there. The
    // forms taking a session work on that one.
    void load();
    void load(CSettingsSession& session);
    void save() const;
    void save(CSettingsSession& session) const;

    qal::base::CStringUtf8 m_alphaCode;
    qal::base::CStringUtf8 m_numericCode;
    qal::base::CStringUtf8 m_userNick;
    qal::base::CStringUtf8 m_password;
    bool m_saveAlphaCode = false;
    bool m_saveNumericCode = false;
    bool m_savePassword = false;
    bool m_saveUser = false;
    qal::base::CStringUtf8 m_guestNick;
    qal::base::CStringUtf8 m_guestPassword;
    qal::base::CStringUtf8 m_loginToken;

private:
    // Reads the three secrets as earlier versions stored them, drops what
    // does not decipher to a text, and stores the rest sealed.
    void loadEarlierForm(CSettingsSession& session);
    void saveSecrets(CSettingsSession& session, bool saveToken) const;
    qal::base::CStringUtf8 readSealed(CSettingsSession& session, const qal::base::CStringUtf8& key,
                                      const qal::base::CStringUtf8& binding, const char* saltText) const;
    void writeSealed(CSettingsSession& session, const qal::base::CStringUtf8& key,
                     const qal::base::CStringUtf8& binding, const qal::base::CStringUtf8& value,
                     const char* saltText) const;

    std::shared_ptr<const CInstallationSecret> m_secret;
    qal::base::CStringUtf8 m_applicationTitle;
};

} // namespace Vivor::cc
