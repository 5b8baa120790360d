#pragma once

// The changing part of a table: players seated and waiting, amounts, pause and
// resume state, timers. It travels on its own in lists of table states, and
// as a part of the whole table record.

#include "base/strings/StringUtf8.h"
#include "protocol/records/TableInfoBase.h"

#include <array>
#include <cstdint>

namespace Vivor {

namespace tableversions {
constexpr std::uint32_t kTableState = 187;
constexpr std::uint32_t kPlayersAsVarInt = 241;
constexpr std::uint32_t kMoveTimes = 300;
constexpr std::uint32_t kFinalTournamentTable = 363;
constexpr std::uint32_t kTerminating = 400;
} // namespace tableversions

class CTableInfoState : public virtual CTableInfoBase
{
public:
    CTableInfoState();

    // tableId, then the fields in order, each gated field only from its
    // version on; plrs is one byte below version 241.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    // "Table[" id "]" and the body text.
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    // tableId and every field.
    bool operator==(const CTableInfoState& other) const;
    bool operator!=(const CTableInfoState& other) const { return !(*this == other); }

    std::uint64_t plrs = 0;
    std::array<long long, 3> cash{};
    bool chDisabled = false;
    bool paused = false;
    bool adminPaused = false;
    std::uint32_t handsPerHour = 0;
    long long avgPot = 0;
    std::uint32_t numAwaitingPlrs = 0;
    std::uint32_t gameServerId = 0;
    bool doneAutoResumeByNumPlayers = false;
    bool doneManualResume = false;
    // Date-time text.
    qal::base::CStringUtf8 resumeStamp;
    long long rummyPrizePool = 0;
    std::int32_t tableState = 0;
    std::uint32_t numRemainingBatch = 0;
    std::uint32_t secPerMove = 0;
    std::uint32_t secTimeBank = 0;
    bool isFinalTournamentTable = false;
    bool isTerminating = false;
};

} // namespace Vivor
