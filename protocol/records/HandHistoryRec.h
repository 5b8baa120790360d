#pragma once

// One played hand as the player's hand history lists it: game and table,
// start and end, the table's stakes, the community and own cards, what the
// player and the table put into the pot, whether the player won and the
// winners' names.

#include "base/strings/StringUtf8.h"
#include "protocol/cards/CardsSet.h"
#include "protocol/records/TableInfoBase.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>
#include <vector>

namespace Vivor {

class CHandHistoryRec : public CTableFlagsMixin, public ISerializable
{
public:
    CHandHistoryRec();

    // Card sets travel as plain card lists (a count byte and one byte per
    // card); a set of more than 255 cards makes write throw ELogicError
    // "vector size too long", the bytes before it staying in the stream.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    std::uint32_t tableId = 0;
    qal::base::CStringUtf8 tableName;
    // 0 for a hand outside a tournament.
    std::uint32_t tournamentId = 0;
    std::int32_t gameType = 0;
    std::int32_t potType = 0;
    std::int32_t moneyType = '_';
    long long blinds[2] = {0, 0};
    std::uint32_t maxPlayers = 0;
    // Run-it-twice mode of the table.
    char rit = '_';
    std::uint32_t rummyPoolType = 0;
    std::uint32_t gameId = 0;
    qal::base::CStringUtf8 gameStart;
    qal::base::CStringUtf8 gameEnd;
    qal::base::CStringUtf8 result;
    long long playerPot = 0;
    long long tablePot = 0;
    bool replayReady = false;
    bool isWin = false;
    std::uint32_t rank = 0;
    CCardsSet tableCards;
    CCardsSet handCards;
    std::vector<qal::base::CStringUtf8> winners;
};

} // namespace Vivor
