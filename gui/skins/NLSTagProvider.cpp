#include "gui/skins/NLSTagProvider.h"

#include "game/text/StringBundle.h"

namespace Vivor::gui {

using qal::base::CStringUtf8;

CStringUtf8 CNLSTagProvider::nlsTag(const CStringUtf8& tag) const
{
    const CStringUtf8 code = defaultStringBundle().languageCode();
    if (code.empty())
        return tag;
    CStringUtf8 result(tag);
    result.appendAnsiChar('.');
    result.append(code);
    return result;
}

} // namespace Vivor::gui
