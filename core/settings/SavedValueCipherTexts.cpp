#include "core/settings/SavedValueCipherTexts.h"

#include "core/settings/SettingsSession.h"

#include <mutex>
#include <utility>

namespace Vivor::cc {

using qal::base::CStringUtf8;

namespace {

// The build's own texts (40 and 36 printable characters). A deployment sets
// its own in the shipped "Client.ini".
constexpr const char* kBuiltInPassText = "(6SJ9@6los#Z,Ll_~N213<m4G/y15Xk$UlMa<1Wz";
constexpr const char* kBuiltInSaltText = ">hvw89SL|(ES%,XK+JYW4c}ME>GDeQx7~wR/";

std::mutex g_textsMutex;

// Only under g_textsMutex.
CSavedValueCipherTexts& textsInForce()
{
    static CSavedValueCipherTexts s_texts = builtInSavedValueCipherTexts();
    return s_texts;
}

} // namespace

CSavedValueCipherTexts builtInSavedValueCipherTexts()
{
    return {CStringUtf8(kBuiltInPassText), CStringUtf8(kBuiltInSaltText)};
}

CSavedValueCipherTexts savedValueCipherTexts()
{
    std::lock_guard<std::mutex> lock(g_textsMutex);
    return textsInForce();
}

void setSavedValueCipherTexts(const CSavedValueCipherTexts& texts)
{
    CSavedValueCipherTexts inForce = builtInSavedValueCipherTexts();
    if (!texts.m_passText.empty())
        inForce.m_passText = texts.m_passText;
    if (!texts.m_saltText.empty())
        inForce.m_saltText = texts.m_saltText;
    std::lock_guard<std::mutex> lock(g_textsMutex);
    textsInForce() = std::move(inForce);
}

void loadSavedValueCipherTexts(CSettingsSession& clientIni)
{
    setSavedValueCipherTexts({settingsGetString(clientIni, kCipherPassTextKey),
                              settingsGetString(clientIni, kCipherSaltTextKey)});
}

} // namespace Vivor::cc
