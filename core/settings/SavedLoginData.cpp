#include "core/settings/SavedLoginData.h"

#include "config/common/BuildSettings.h"
#include "core/settings/InstallationSecret.h"
#include "core/settings/SealedSetting.h"
#include "core/settings/SettingsSession.h"

#include <utility>

namespace Vivor::cc {

using qal::base::CStringUtf8;

namespace {

constexpr const char* kSaveAlphaCodeKey = "SaveAlphaCode";
constexpr const char* kSaveNumericCodeKey = "SaveNumericCode";
constexpr const char* kSaveUserKey = "SaveUser";
constexpr const char* kSavePasswordKey = "SavePwd";
constexpr const char* kAlphaCodeKey = "UserAlphaCode";
constexpr const char* kNumericCodeKey = "UserNumericCode";
constexpr const char* kUserNickKey = "UserNick";
constexpr const char* kPasswordKey = "UserPwd";
constexpr const char* kGuestNickKey = "GuestUserNick";
constexpr const char* kGuestPasswordKey = "GuestUserPwd";
constexpr const char* kLoginTokenKey = "UserLoginToken";

// Values of the earlier form deciphered under the wrong nick come out as
// random bytes; those that happen to be valid UTF-8 nearly always hold a
// control character, which no password or token does.
bool isPlausibleText(const CStringUtf8& text)
{
    for (const char c : std::string(text.c_str(), text.size())) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F)
            return false;
    }
    return true;
}

CStringUtf8 readEarlierForm(CSettingsSession& session, const char* key, const char* passText, const char* saltText)
{
    CStringUtf8 text = settingsGetEncrypted(session, key, passText, saltText);
    return isPlausibleText(text) ? text : CStringUtf8();
}

void writeString(CSettingsSession& session, const char* key, bool keep, const CStringUtf8& value)
{
    if (keep)
        settingsSetString(session, key, value);
    else
        settingsRemove(session, key);
}

} // namespace

CSavedLoginData::CSavedLoginData() : CSavedLoginData(CInstallationSecret::installed(), Vivor::kApplicationTitle) {}

CSavedLoginData::CSavedLoginData(std::shared_ptr<const CInstallationSecret> secret, CStringUtf8 applicationTitle)
    : m_secret(std::move(secret)), m_applicationTitle(std::move(applicationTitle))
{
}

void CSavedLoginData::load()
{
    CSettingsSession session = openSettings();
    load(session);
}

void CSavedLoginData::save() const
{
    CSettingsSession session = openSettings();
    save(session);
}

void CSavedLoginData::load(CSettingsSession& session)
{
    m_alphaCode.clear();
    m_numericCode.clear();
    m_userNick.clear();
    m_password.clear();

    m_saveAlphaCode = settingsGetBool(session, kSaveAlphaCodeKey, false);
    m_saveNumericCode = settingsGetBool(session, kSaveNumericCodeKey, false);
    m_saveUser = settingsGetBool(session, kSaveUserKey, false);
    m_savePassword = settingsGetBool(session, kSavePasswordKey, false);

    if (m_saveAlphaCode)
        m_alphaCode = settingsGetString(session, kAlphaCodeKey);
    if (m_saveNumericCode)
        m_numericCode = settingsGetString(session, kNumericCodeKey);
    if (m_saveUser)
        m_userNick = settingsGetString(session, kUserNickKey);

    m_guestNick.clear();
    m_guestPassword.clear();
    m_guestNick = settingsGetString(session, kGuestNickKey);
    m_loginToken.clear();

    if (settingsGetInt(session, kFormKey, 0) != kSealedForm) {
        loadEarlierForm(session);
        return;
    }
    const char* title = m_applicationTitle.c_str();
    if (m_savePassword && !m_userNick.empty())
        m_password = readSealed(session, kPasswordKey, m_userNick, title);
    if (!m_guestNick.empty())
        m_guestPassword = readSealed(session, kGuestPasswordKey, m_guestNick, title);
    m_loginToken = readSealed(session, kLoginTokenKey, CStringUtf8(), nullptr);
}

void CSavedLoginData::loadEarlierForm(CSettingsSession& session)
{
    const char* title = m_applicationTitle.c_str();
    if (m_savePassword && !m_userNick.empty())
        m_password = readEarlierForm(session, kPasswordKey, m_userNick.c_str(), title);
    if (!m_guestNick.empty())
        m_guestPassword = readEarlierForm(session, kGuestPasswordKey, m_guestNick.c_str(), title);
    m_loginToken = readEarlierForm(session, kLoginTokenKey, nullptr, nullptr);
    // Without a secret the values stay where they are, in the form they have;
    // a store without any of them waits for the first save.
    const bool anyStored = settingsHasValue(session, kPasswordKey) || settingsHasValue(session, kGuestPasswordKey)
                           || settingsHasValue(session, kLoginTokenKey);
    if (m_secret && anyStored)
        saveSecrets(session, true);
}

void CSavedLoginData::save(CSettingsSession& session) const
{
    settingsSetBool(session, kSaveAlphaCodeKey, m_saveAlphaCode);
    settingsSetBool(session, kSaveNumericCodeKey, m_saveNumericCode);
    settingsSetBool(session, kSaveUserKey, m_saveUser);
    settingsSetBool(session, kSavePasswordKey, m_savePassword);

    writeString(session, kAlphaCodeKey, m_saveAlphaCode, m_alphaCode);
    writeString(session, kNumericCodeKey, m_saveNumericCode, m_numericCode);
    writeString(session, kUserNickKey, m_saveUser, m_userNick);

    if (!m_loginToken.empty() || !m_secret || settingsGetInt(session, kFormKey, 0) == kSealedForm) {
        saveSecrets(session, !m_loginToken.empty());
        return;
    }
    // The token stays as it is stored; one of the earlier form is sealed now,
    // together with the rest.
    CSavedLoginData stored(*this);
    stored.m_loginToken = readEarlierForm(session, kLoginTokenKey, nullptr, nullptr);
    stored.saveSecrets(session, true);
}

void CSavedLoginData::saveSecrets(CSettingsSession& session, bool saveToken) const
{
    const char* title = m_applicationTitle.c_str();
    if (m_savePassword && !m_userNick.empty())
        writeSealed(session, kPasswordKey, m_userNick, m_password, title);
    else
        settingsRemove(session, kPasswordKey);

    if (m_guestNick.empty()) {
        settingsRemove(session, kGuestNickKey);
        settingsRemove(session, kGuestPasswordKey);
    } else {
        settingsSetString(session, kGuestNickKey, m_guestNick);
        writeSealed(session, kGuestPasswordKey, m_guestNick, m_guestPassword, title);
    }

    if (saveToken)
        writeSealed(session, kLoginTokenKey, CStringUtf8(), m_loginToken, nullptr);
    if (m_secret)
        settingsSetInt(session, kFormKey, kSealedForm);
}

CStringUtf8 CSavedLoginData::readSealed(CSettingsSession& session, const CStringUtf8& key,
                                        const CStringUtf8& binding, const char* saltText) const
{
    return readSealedSetting(session, m_secret.get(), key, binding, saltText);
}

void CSavedLoginData::writeSealed(CSettingsSession& session, const CStringUtf8& key, const CStringUtf8& binding,
                                  const CStringUtf8& value, const char* saltText) const
{
    writeSealedSetting(session, m_secret.get(), key, binding, value, saltText);
}

} // namespace Vivor::cc
