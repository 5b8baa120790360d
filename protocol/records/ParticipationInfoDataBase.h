#pragma once

// One player's part in one past game as the game history stores it: the
// game, table and record ids, the cards and combinations as texts, bet, pot,
// rake, the stack at the end of the hand and the points. The same wire form
// at every protocol version.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

class CParticipationInfoDataBase : public ISerializable
{
public:
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    // All 23 fields, texts byte for byte.
    bool operator==(const CParticipationInfoDataBase& other) const;
    bool operator!=(const CParticipationInfoDataBase& other) const { return !(*this == other); }

    std::uint32_t id = 0;
    std::uint32_t gId = 0;
    std::uint32_t tId = 0;
    std::uint32_t plId = 0;
    qal::base::CStringUtf8 cards;
    long long bet = 0;
    long long pot = 0;
    bool isOut = false;
    std::uint64_t outRnd = 0;
    bool isWin = false;
    // Thousandths.
    long long rake = 0;
    qal::base::CStringUtf8 highComb;
    qal::base::CStringUtf8 lowComb;
    bool cardsShown = false;
    long long stackAtHandEnd = 0;
    std::uint64_t plEntryIdx = 0;
    std::uint32_t loginSessionId = 0;
    std::int32_t scorePoints = 0;
    std::int32_t wonPoints = 0;
    std::int32_t totalPoints = 0;
    long long extras = 0;
    std::uint32_t potId = 0;
    std::uint32_t pitId = 0;
};

} // namespace Vivor
