#include "scl/viewstack/ViewStackItemInfo.h"

#include "base/format/FormatText.h"
#include "gui/texts/SkinLSBase.h"
#include "scl/static/Ampersands.h"

namespace Vivor::scl {

using qal::base::CStringUtf8;

CViewStackItemInfo::CViewStackItemInfo(const gui::CSkinLSBase* skinLS, const CStringUtf8& titleKey,
                                       const CStringUtf8& backKey, const CStringUtf8& rightKey)
    : m_skinLS(skinLS), m_titleKey(titleKey), m_backKey(backKey), m_rightKey(rightKey)
{
}

CStringUtf8 CViewStackItemInfo::lookUp(const CStringUtf8& key) const
{
    return m_skinLS != nullptr ? m_skinLS->getString(key) : key;
}

CStringUtf8 CViewStackItemInfo::title() const
{
    CStringUtf8 text = escapeAmpersands(lookUp(m_titleKey));
    for (const CStringUtf8& arg : m_titleArgs)
        text = qal::base::formatText(text, arg);
    return text;
}

CStringUtf8 CViewStackItemInfo::backText() const
{
    return lookUp(m_backKey);
}

CStringUtf8 CViewStackItemInfo::rightText() const
{
    return lookUp(m_rightKey);
}

} // namespace Vivor::scl
