#pragma once

// The interface languages the client offers: for each, the key of its display
// name in the string tables and the code that selects its texts.

#include "base/strings/StringUtf8.h"

#include <vector>

namespace Vivor::gui {

struct CLanguageItem
{
    CLanguageItem() = default;
    CLanguageItem(const qal::base::CStringUtf8& key, const qal::base::CStringUtf8& languageCode)
        : textKey(key), code(languageCode)
    {
    }

    qal::base::CStringUtf8 textKey;
    // Empty for English, the default language.
    qal::base::CStringUtf8 code;
};

using CLanguagesList = std::vector<CLanguageItem>;

// The program-wide list; filled with the client's languages whenever it is
// found empty. Used from the GUI thread only.
CLanguagesList& getLanguagesList();

// The list as its readers take it.
CLanguagesList& asLanguageList(CLanguagesList& list);

// Removes the first item with exactly this text key; nothing when none has it.
void removeLanguage(const qal::base::CStringUtf8& textKey);

} // namespace Vivor::gui
