#pragma once

// One player's result in a game-done callback: bets, pot, rake, going out and
// winning, combinations, cards, stacks, street bets, insurance and points.

#include "base/strings/StringUtf8.h"
#include "protocol/cards/CardsSet.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

class CParticipationInfo;

class CGameDoneCallbackParticipation : public ISerializable
{
public:
    // The wire order differs from the declaration order: skinId follows the
    // stacks, and the fields of version 311 come before those of 288.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    // The fields only, without a name or brackets; the same at every version.
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    // Every field except playerOnTableId and playerInTournamentId.
    bool operator==(const CGameDoneCallbackParticipation& other) const;
    bool operator!=(const CGameDoneCallbackParticipation& other) const { return !(*this == other); }

    // Takes the player's result from a game-done participation; the outside
    // ids, the skin, the high combination and the combination codes stay.
    void assignFromParticipation(const CParticipationInfo& participation);

    std::uint32_t playerId = 0;
    // The player's id in an outside system, and that system's code.
    qal::base::CStringUtf8 externalId;
    qal::base::CStringUtf8 externalSystemCode;
    std::uint32_t skinId = 0;
    long long bet = 0;
    long long pot = 0;
    long long rake = 0;
    // The player folded.
    bool isOut = false;
    // Travels as its low byte.
    std::uint64_t outRound = 0;
    bool isWin = false;
    CCardsSet highComb;
    qal::base::CStringUtf8 highCombinationCode;
    qal::base::CStringUtf8 lowCombinationCode;
    bool isAway = false;
    bool isSB = false;
    bool isBB = false;
    bool isStraddle = false;
    CCardsSet cards;
    long long stackAtBegin = 0;
    long long stackAtEnd = 0;
    long long betOnPreflop = 0;
    long long betOnFlop = 0;
    long long betOnTurn = 0;
    long long betOnRiver = 0;
    long long insuranceFee = 0;
    long long insuranceClaim = 0;
    std::uint32_t playerOnTableId = 0;
    std::uint32_t playerInTournamentId = 0;
    std::int32_t scorePoints = 0;
    std::int32_t wonPoints = 0;
    std::int32_t totalPoints = 0;
    std::int32_t rank = 0;
};

} // namespace Vivor
