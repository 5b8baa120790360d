#include "gui/texts/SkinLSBase.h"

#include "game/text/StringBundle.h"

namespace Vivor::gui {

using qal::base::CStringUtf8;

CStringUtf8 CSkinLSBase::getString(const CStringUtf8& key) const
{
    if (const CStringBundle* override = getOverrideStrings(); override != nullptr && override->hasText(key))
        return override->getText(key);
    if (getSkinStrings().hasText(key))
        return getSkinStrings().getText(key);
    return defaultStringBundle().getText(key);
}

bool CSkinLSBase::hasString(const CStringUtf8& key) const
{
    if (const CStringBundle* override = getOverrideStrings(); override != nullptr && override->hasText(key))
        return true;
    return getSkinStrings().hasText(key) || defaultStringBundle().hasText(key);
}

} // namespace Vivor::gui
