#include "scl/widgets/StyleSheetColor.h"

namespace Vivor::scl {

QString colorStyleText(std::uint32_t color, bool withAlpha)
{
    const unsigned red = color & 0xFFu;
    const unsigned green = (color >> 8) & 0xFFu;
    const unsigned blue = (color >> 16) & 0xFFu;
    const unsigned alpha = (color >> 24) & 0xFFu;
    if (!withAlpha)
        return QStringLiteral("rgb( %1, %2, %3 )").arg(red).arg(green).arg(blue);
    // Qt's own formatting, which ignores the process locale.
    return QStringLiteral("rgba( %1, %2, %3, %4 )")
        .arg(red)
        .arg(green)
        .arg(blue)
        .arg(QString::asprintf("%0.13g", alpha / 255.0));
}

} // namespace Vivor::scl
