#pragma once

// The per-player point totals of one Chinese-poker hand; the game state also
// keeps a table's running totals in one.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Vivor {

class CChineseHandResults : public ISerializable
{
public:
    // Player id and points.
    using TPlayerPoints = std::pair<std::uint32_t, std::int32_t>;

    explicit CChineseHandResults(std::int32_t handNumber = 0) noexcept : handNumber(handNumber) {}

    // handNumber as u8, then the pairs with a one-byte count (more than 255
    // refused on write), each as a u32 id and i16 points.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    // A head line, then one line per pair: "    0. 7: -3".
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    bool operator==(const CChineseHandResults& other) const;
    bool operator!=(const CChineseHandResults& other) const { return !(*this == other); }

    // The points of the first pair of the player; 0 when there is none.
    std::int32_t pointsOf(std::uint32_t playerId) const noexcept;
    // Overwrites the first pair of the player, or appends one.
    void setPoints(std::uint32_t playerId, std::int32_t points);
    // Adds each pair of the other record to this record's first pair of the
    // same player, or appends a copy; handNumber stays.
    void addResults(const CChineseHandResults& other);

    // Travels as one unsigned byte.
    std::int32_t handNumber;
    // In arrival order.
    std::vector<TPlayerPoints> playerPoints;

private:
    TPlayerPoints* findPlayer(std::uint32_t playerId) noexcept;
};

} // namespace Vivor
