#include "scl/text/LabelText.h"

#include "config/common/QtText.h"
#include "scl/fonts/Font.h"

#include <QFont>
#include <QFontMetrics>

#include <string_view>

namespace Vivor::scl {

bool isRichText(const qal::base::CStringUtf8& text)
{
    const std::string_view s(text.begin() == nullptr ? "" : text.begin(), text.size());
    constexpr auto npos = std::string_view::npos;
    return s.find('<') != npos && (s.find("</") != npos || s.find("/>") != npos || s.find("/ >") != npos);
}

bool isRichText(const QString& text)
{
    return text.contains(QLatin1Char('<')) &&
           (text.contains(QLatin1String("</")) || text.contains(QLatin1String("/>")) ||
            text.contains(QLatin1String("/ >")));
}

qal::base::CStringUtf8 elideText(const qal::base::CStringUtf8& text, const CFont& font, int width, int flags)
{
    if (text.empty())
        return text;
    const QFontMetrics metrics(*font.qFont());
    return fromQString(metrics.elidedText(toQString(text), Qt::ElideRight, width, flags));
}

} // namespace Vivor::scl
