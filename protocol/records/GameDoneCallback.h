#pragma once

// A finished game as the game-done callback carries it: the game's ids,
// times, cards, rake, street counts and stakes, the unclaimed pot and the
// players' results.

#include "base/strings/StringUtf8.h"
#include "protocol/cards/CardsSet.h"
#include "protocol/records/GameDoneCallbackParticipation.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>
#include <vector>

namespace Vivor {

class CGameInfo;

// The participation count travels in one byte that peers read as a signed
// number: more than 127 participations cannot be sent.
constexpr std::uint64_t kMaxGameDoneParticipations = 127;

class CGameDoneCallback : public ISerializable
{
public:
    // More than 127 participations throw qal::base::EVectorMaxSizeExceed
    // ("Vector size too long: write N of 127") before the count is written;
    // read takes the count byte as 0 to 255.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    // Opens with "CParticipationInfo" and has no closing bracket; cards2 is not
    // shown.
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    // The participations first, then every other field except the street counts.
    bool operator==(const CGameDoneCallback& other) const;
    bool operator!=(const CGameDoneCallback& other) const { return !(*this == other); }

    // Takes the game's fields; unclaimedPot and participations stay.
    void assignFromGame(const CGameInfo& game, std::uint32_t tournamentIdOfGame);

    std::uint32_t gameId = 0;
    std::uint32_t tableId = 0;
    // 0 outside a tournament.
    std::uint32_t tournamentId = 0;
    long long totalRake = 0;
    qal::base::CStringUtf8 gameStart;
    qal::base::CStringUtf8 gameEnd;
    CCardsSet cards;
    CCardsSet cards2;
    double rakePart = 0;
    long long rakeCap = 0;
    // Travel as their low 32 bits.
    std::uint64_t numOnFlop = 0;
    std::uint64_t numOnTurn = 0;
    std::uint64_t numOnRiver = 0;
    std::uint64_t numOnShowdown = 0;
    std::int32_t gameType = 0;
    std::int32_t moneyType = '_';
    long long blinds[2] = {0, 0};
    long long ante = 0;
    long long unclaimedPot = 0;
    std::vector<CGameDoneCallbackParticipation> participations;
};

} // namespace Vivor
