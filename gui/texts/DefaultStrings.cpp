#include "gui/texts/DefaultStrings.h"

#include "gui/texts/LanguageList.h"
#include "game/text/StringBundle.h"

namespace Vivor::gui {

using qal::base::CStringUtf8;

CDefaultStrings::CDefaultStrings() : m_bundle(Vivor::defaultStringBundle()) {}

CDefaultStrings::CDefaultStrings(CStringBundle& bundle) : m_bundle(bundle) {}

void CDefaultStrings::loadFromFile(const CStringUtf8& path)
{
    m_bundle.loadFromFile(path);
}

CStringUtf8 CDefaultStrings::languageCode() const
{
    return m_bundle.languageCode();
}

void CDefaultStrings::setLanguageCode(const CStringUtf8& code)
{
    m_bundle.setLanguageCode(code);
}

CStringUtf8 CDefaultStrings::getText(const CStringUtf8& key) const
{
    return m_bundle.getText(key);
}

std::vector<Vivor::cc::CLanguageEntry> CDefaultStrings::languagesList() const
{
    std::vector<Vivor::cc::CLanguageEntry> entries;
    for (const CLanguageItem& item : asLanguageList(getLanguagesList()))
        entries.push_back({item.textKey, item.code});
    return entries;
}

} // namespace Vivor::gui
