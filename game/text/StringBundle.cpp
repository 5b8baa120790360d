#include "game/text/StringBundle.h"

namespace Vivor {

using qal::base::CMutexLock;
using qal::base::CStringUtf8;

CStringUtf8 CStringBundle::getText(const CStringUtf8& key) const
{
    CMutexLock lock(m_mutex.native());
    const auto it = m_texts.find(key);
    return it != m_texts.end() ? it->second : CStringUtf8();
}

void CStringBundle::setText(const CStringUtf8& key, const CStringUtf8& text)
{
    CMutexLock lock(m_mutex.native());
    m_texts[key] = text;
}

CStringUtf8 CStringBundle::languageCode() const
{
    CMutexLock lock(m_mutex.native());
    return m_languageCode;
}

void CStringBundle::setLanguageCode(const CStringUtf8& code)
{
    CMutexLock lock(m_mutex.native());
    m_languageCode = code;
}

CStringBundle& defaultStringBundle()
{
    static CStringBundle s_bundle;
    return s_bundle;
}

} // namespace Vivor
