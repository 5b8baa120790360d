#pragma once

// One round of a shootout tournament with its tables. A round sent in an
// update may be marked unchanged; it then carries only its id.

#include "base/strings/StringUtf8.h"
#include "protocol/records/TournamentShootoutRoundTableInfo.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>
#include <vector>

namespace Vivor {

class CTournamentShootoutRoundInfo : public ISerializable
{
public:
    // Values of updateKind.
    static constexpr std::int32_t kFullRecord = 1;
    static constexpr std::int32_t kUnchanged = 2;

    // updateKind one byte, roundId u32; unless unchanged, tournamentId u32,
    // roundNum, roundTime, numPlayers, numTables, numWinners as varints and the
    // tables behind a varint count (at most 10,000).
    void write(CBinaryOutStream& out) const override;
    // An unchanged round keeps every member but its kind and id.
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    // One line of the round, then one line per table numbered from 1.
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    std::int32_t updateKind = kFullRecord;
    std::uint32_t roundId = 0;
    std::uint32_t tournamentId = 0;
    std::uint32_t roundNum = 0;
    // The round's time value as the server sends it.
    std::uint32_t roundTime = 0;
    std::uint32_t numPlayers = 0;
    std::uint32_t numTables = 0;
    std::uint32_t numWinners = 0;
    std::vector<CTournamentShootoutRoundTableInfo> tables;
};

} // namespace Vivor
