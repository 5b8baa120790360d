#pragma once

// The cipher's default pass text and salt text: deployment settings, taken
// whenever a caller gives no text or an empty one (the launch token, the
// protected web-storage values). The build carries a value for each; the
// program's shipped "Client.ini" may replace them in the group "Security".

#include "base/strings/StringUtf8.h"

namespace Vivor::cc {

class CSettingsSession;

struct CSavedValueCipherTexts
{
    qal::base::CStringUtf8 m_passText;
    qal::base::CStringUtf8 m_saltText;
};

// The keys of "Client.ini" that carry the deployment's texts.
inline constexpr const char* kCipherPassTextKey = "Security/SavedValuePassText";
inline constexpr const char* kCipherSaltTextKey = "Security/SavedValueSaltText";

// The texts the build carries.
CSavedValueCipherTexts builtInSavedValueCipherTexts();

// The texts in force: the built-in ones until setSavedValueCipherTexts
// replaces them. Safe to call from any thread.
CSavedValueCipherTexts savedValueCipherTexts();

// Puts texts in force; an empty text brings back the built-in one.
void setSavedValueCipherTexts(const CSavedValueCipherTexts& texts);

// Puts in force the texts of the shipped configuration ("Client.ini"), each
// defaulting to the built-in one when its key is missing or empty.
void loadSavedValueCipherTexts(CSettingsSession& clientIni);

} // namespace Vivor::cc
