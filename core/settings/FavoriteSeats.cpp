#include "core/settings/FavoriteSeats.h"

#include "base/errors/Exception.h"
#include "core/settings/SettingsSession.h"

#include <vector>

using qal::base::CStringUtf8;

namespace Vivor::cc {

void CFavoriteSeats::load(const CStringUtf8& text)
{
    m_seats.clear();
    CStringUtf8 source = text;
    if (source.empty()) {
        CSettingsSession session = openSettings();
        source = settingsGetString(session, "FavoriteSeat");
        closeSettings(session);
        if (source.empty())
            return;
    }
    for (const CStringUtf8& piece : source.split(" ")) {
        const std::vector<CStringUtf8> parts = piece.split(":");
        if (parts.size() < 2)
            continue;
        try {
            const std::uint32_t seat = parts[1].toUInt32();
            const std::int32_t tableSize = parts[0].toInt32();
            setSeat(tableSize, seat);
        } catch (const qal::base::EConversionException&) {
        }
    }
}

CStringUtf8 CFavoriteSeats::toText() const
{
    CStringUtf8 text;
    for (const auto& [tableSize, seat] : m_seats) {
        if (!text.empty())
            text.append(" ");
        text.append(CStringUtf8::fromInt32(tableSize)).append(":").append(CStringUtf8::fromUInt64(seat));
    }
    return text;
}

std::uint64_t CFavoriteSeats::getSeat(std::int32_t tableSize) const
{
    const auto found = m_seats.find(tableSize);
    return found == m_seats.end() ? kNoSeat : found->second;
}

void CFavoriteSeats::setSeat(std::int32_t tableSize, std::uint64_t seat)
{
    if (seat == kNoSeat)
        m_seats.erase(tableSize);
    else
        m_seats[tableSize] = seat;
}

} // namespace Vivor::cc
