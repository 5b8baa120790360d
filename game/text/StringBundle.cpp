#include "game/text/StringBundle.h"

#include "game/text/TranslationContext.h"

namespace Vivor {

using qal::base::CMutexLock;
using qal::base::CStringUtf8;

CStringUtf8 CStringBundle::getText(const CStringUtf8& key) const
{
    CMutexLock lock(m_lock.native());
    return m_table.getTextInContext(key, TranslationContext(m_languageCode, m_skinKey));
}

bool CStringBundle::hasText(const CStringUtf8& key) const
{
    CMutexLock lock(m_lock.native());
    return m_table.hasTextInContext(key, TranslationContext(m_languageCode, m_skinKey));
}

void CStringBundle::setText(const CStringUtf8& key, const CStringUtf8& text)
{
    CMutexLock lock(m_lock.native());
    m_table.setText(key, text);
}

CStringUtf8 CStringBundle::languageCode() const
{
    return qal::base::lockedCopy(m_lock.native(), m_languageCode);
}

void CStringBundle::setLanguageCode(const CStringUtf8& code)
{
    CMutexLock lock(m_lock.native());
    m_languageCode = code;
}

CStringUtf8 CStringBundle::skinKey() const
{
    return qal::base::lockedCopy(m_lock.native(), m_skinKey);
}

void CStringBundle::setSkinKey(const CStringUtf8& key)
{
    CMutexLock lock(m_lock.native());
    m_skinKey = key;
}

void CStringBundle::loadFromFile(const CStringUtf8& path)
{
    CMutexLock lock(m_lock.native());
    m_table.loadFromFile(path);
}

CStringBundle& defaultStringBundle()
{
    static CStringBundle s_bundle;
    return s_bundle;
}

} // namespace Vivor
