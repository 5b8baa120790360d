#pragma once

// One table of a shootout round, started in one of the round's batches, with
// its players.

#include "base/strings/StringUtf8.h"
#include "protocol/records/TournamentShootoutRoundPlayerInfo.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>
#include <vector>

namespace Vivor {

class CTournamentShootoutRoundTableInfo : public ISerializable
{
public:
    // Start and end at the zero date-time, no players.
    CTournamentShootoutRoundTableInfo();
    CTournamentShootoutRoundTableInfo(std::uint32_t table, std::uint32_t tableBatch, std::uint32_t roundBatches);

    // tableId u32, batch and batchCount varints, started and ended texts, then
    // the players behind a varint count (at most 10,000).
    void write(CBinaryOutStream& out) const override;
    // The player list takes the received count; each player is read in place.
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    // "Table {tableId=.., batch=../.., started=.., ended=.., players=[...]}".
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    std::uint32_t tableId = 0;
    std::uint32_t batch = 0;
    std::uint32_t batchCount = 0;
    // Date-time texts.
    qal::base::CStringUtf8 started;
    qal::base::CStringUtf8 ended;
    std::vector<CTournamentShootoutRoundPlayerInfo> players;
};

} // namespace Vivor
