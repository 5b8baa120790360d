#include "core/app/LegacyBacklights.h"

#include "config/common/QtText.h"

#include <QString>
#include <QStringList>

namespace Vivor::cc {

using qal::base::CStringUtf8;

std::vector<CLegacyBacklight> readLegacyBacklights(const CStringUtf8& text)
{
    std::vector<CLegacyBacklight> backlights;
    const QStringList entries = toQString(text).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& entry : entries) {
        const QStringList fields = entry.split(QLatin1Char(','), Qt::SkipEmptyParts);
        if (fields.size() != 2)
            continue;
        bool idRead = false;
        bool colourRead = false;
        CLegacyBacklight backlight;
        backlight.playerId = fields[0].toUInt(&idRead, 10);
        backlight.colour = fields[1].toUInt(&colourRead, 10);
        if (!idRead || !colourRead)
            break;
        backlights.push_back(backlight);
    }
    return backlights;
}

CStringUtf8 colorToHexText(std::uint32_t colour, bool withAlpha)
{
    const auto hexByte = [colour](int shift) {
        return QStringLiteral("%1").arg((colour >> shift) & 0xFFu, 2, 16, QLatin1Char('0')).toUpper();
    };
    QString text = QStringLiteral("#");
    if (withAlpha)
        text += hexByte(24);
    text += hexByte(0) + hexByte(8) + hexByte(16);
    return fromQString(text);
}

} // namespace Vivor::cc
