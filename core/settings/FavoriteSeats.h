#pragma once

// The player's favourite seat per table size (the number of seats at a
// table). Kept on the server as the player option "FavoriteSeat"; an older
// client kept the same text under the same key in the user settings. The
// text form is "<size>:<seat>" per entry, ascending by size, separated by
// one space, e.g. "6:3 9:0". GUI thread.

#include "base/strings/StringUtf8.h"

#include <cstdint>
#include <map>

namespace Vivor::cc {

class CFavoriteSeats
{
public:
    // The seat index that stands for "no favourite seat"; never stored.
    static constexpr std::uint64_t kNoSeat = 255;

    // Replaces every entry with those of the text; an empty text takes the
    // user settings' "FavoriteSeat" instead. Malformed pieces are skipped.
    void load(const qal::base::CStringUtf8& text);
    qal::base::CStringUtf8 toText() const;

    // kNoSeat when the table size has no favourite seat.
    std::uint64_t getSeat(std::int32_t tableSize) const;
    // kNoSeat removes the table size's entry.
    void setSeat(std::int32_t tableSize, std::uint64_t seat);

    const std::map<std::int32_t, std::uint64_t>& seats() const noexcept { return m_seats; }

private:
    std::map<std::int32_t, std::uint64_t> m_seats;
};

} // namespace Vivor::cc
