#pragma once

// What the application core asks of the texts subsystem at start-up: the
// process-wide default strings bundle (its file, its language and its texts)
// and the list of the user-interface languages.

#include "base/strings/StringUtf8.h"

#include <vector>

namespace Vivor::cc {

// One user-interface language: its text key ("language.english") and its code
// ("" for English).
struct CLanguageEntry
{
    qal::base::CStringUtf8 key;
    qal::base::CStringUtf8 code;
};

class IDefaultStrings
{
public:
    virtual ~IDefaultStrings() = default;

    // Loads a strings file of "key:=text" lines into the bundle while holding
    // the bundle's mutex; a mutex that cannot be locked throws EOSError
    // "lock mutex".
    virtual void loadFromFile(const qal::base::CStringUtf8& path) = 0;

    // The bundle's language code under its mutex; empty means English.
    virtual qal::base::CStringUtf8 languageCode() const = 0;
    virtual void setLanguageCode(const qal::base::CStringUtf8& code) = 0;

    // The text of a key in the current language.
    virtual qal::base::CStringUtf8 getText(const qal::base::CStringUtf8& key) const = 0;

    // The user-interface languages, in the order the options list them.
    virtual std::vector<CLanguageEntry> languagesList() const = 0;
};

} // namespace Vivor::cc
