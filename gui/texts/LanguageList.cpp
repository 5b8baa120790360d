#include "gui/texts/LanguageList.h"

#include <algorithm>

namespace Vivor::gui {

namespace {

CLanguagesList& languagesStorage()
{
    static CLanguagesList s_languages;
    return s_languages;
}

} // namespace

CLanguagesList& getLanguagesList()
{
    CLanguagesList& languages = languagesStorage();
    if (languages.empty()) {
        // Czech is "cz" and Georgian "ge": the codes the string tables use.
        languages = {
            {"language.english", ""},     {"language.russian", "ru"}, {"language.georgian", "ge"},
            {"language.czech", "cz"},     {"language.deutsch", "de"}, {"language.spainish", "es"},
            {"language.italian", "it"},   {"language.portuguese", "pt"}, {"language.malay", "ms"},
            {"language.china", "zh"},
        };
    }
    return languages;
}

CLanguagesList& asLanguageList(CLanguagesList& list)
{
    return list;
}

void removeLanguage(const qal::base::CStringUtf8& textKey)
{
    CLanguagesList& languages = languagesStorage();
    const auto found = std::find_if(languages.begin(), languages.end(),
                                    [&textKey](const CLanguageItem& item) { return item.textKey == textKey; });
    if (found != languages.end())
        languages.erase(found);
}

} // namespace Vivor::gui
