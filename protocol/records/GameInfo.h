#pragma once

// A finished game (hand) of a table: ids, start and end, rake, the card
// lists, game and pot type, how many players saw each street, money type,
// blinds and ante.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>
#include <vector>

namespace Vivor {

// Versions from which game records carry the street counts, then the money
// type, blinds and ante.
constexpr std::uint32_t kGameStreetCountsSinceVersion = 285;
constexpr std::uint32_t kGameStakesSinceVersion = 291;

class CGameInfo : public ISerializable
{
public:
    // Card lists travel as a count byte and one byte per card; a list of more
    // than 255 cards makes write throw ELogicError "vector size too long".
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    // Every field, the local values included.
    bool operator==(const CGameInfo& other) const;
    bool operator!=(const CGameInfo& other) const { return !(*this == other); }

    std::uint32_t id = 0;
    std::uint32_t tabId = 0;
    // The real table behind a fast-fold table.
    std::uint32_t ffRealTabId = 0;
    qal::base::CStringUtf8 gameStart;
    qal::base::CStringUtf8 gameEnd;
    long long rake = 0;
    // Kept in memory only: never written, read or shown.
    long long localValue1 = 0;
    long long localValue2 = 0;
    std::vector<int> cards;
    std::vector<int> cards2;
    std::vector<int> cards3;
    std::int32_t gameType = 0;
    std::int32_t potType = 'F';
    std::int32_t moneyType = '_';
    double rakePart = 0;
    long long rakeCap = 0;
    // Travel as their low 32 bits.
    std::uint64_t numOnFlop = 0;
    std::uint64_t numOnTurn = 0;
    std::uint64_t numOnRiver = 0;
    std::uint64_t numOnShowdown = 0;
    long long blinds[2] = {0, 0};
    long long ante = 0;
};

} // namespace Vivor
