#include "core/app/LanguageSelection.h"

#include <algorithm>

namespace Vivor::cc {

using qal::base::CStringUtf8;

CStringUtf8 chooseLanguageCode(const CStringUtf8& wanted, const std::vector<CLanguageEntry>& languages,
                               const CStringUtf8& currentCode)
{
    CStringUtf8 value = wanted.trim();
    if (value.length() > 2)
        value = value.substr(std::size_t{0}, std::size_t{2});
    value = value.toLower();

    if (!value.empty()) {
        const auto match = std::find_if(languages.begin(), languages.end(), [&value](const CLanguageEntry& entry) {
            const CStringUtf8 code = entry.code.toLower();
            return code == value || (entry.code.empty() && value == "en") || (code == "ge" && value == "ka");
        });
        value = match != languages.end() ? match->code : currentCode;
    }
    if (value == "en")
        value.clear();
    const bool listed = std::any_of(languages.begin(), languages.end(),
                                    [&value](const CLanguageEntry& entry) { return entry.code == value; });
    if (!listed)
        value = languages.empty() ? CStringUtf8() : languages.front().code;
    return value;
}

} // namespace Vivor::cc
