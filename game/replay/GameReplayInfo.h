#pragma once

// Everything the hand replay window needs to replay one finished game: the
// game id, the table record, for tournament tables the tournament record and
// the player's expected prize, and the game as snapshots, each a complete game
// state followed by the animation events that lead on from it. Reading a
// replay rebuilds each snapshot's state as the class of its game type.

#include "base/strings/StringUtf8.h"
#include "game/state/ClientGameStateBase.h"
#include "protocol/records/AnimationEvent.h"
#include "protocol/records/TableInfo.h"
#include "protocol/records/TournamentInfoEx.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Vivor {

// The protocol versions from which the tournament record and expected prize
// travel (before, only the tournament level, from 269).
constexpr std::uint32_t kReplayTournamentSinceVersion = 297;
constexpr std::uint32_t kReplayLevelSinceVersion = 269;

// One game state and the events that lead on from it. Moving takes the state
// over, leaving the source without one, and exchanges the event lists.
struct CGameReplaySnapshot
{
    using TEvents = std::vector<CAnimationEvent>;

    CGameReplaySnapshot() = default;
    CGameReplaySnapshot(CGameReplaySnapshot&& other) noexcept : state(std::move(other.state))
    {
        animations.swap(other.animations);
    }
    CGameReplaySnapshot& operator=(CGameReplaySnapshot&& other) noexcept
    {
        state = std::move(other.state);
        animations.swap(other.animations);
        return *this;
    }

    void swap(CGameReplaySnapshot& other) noexcept
    {
        state.swap(other.state);
        animations.swap(other.animations);
    }

    // Equal events, and both states absent or equal by the first state's equals.
    bool operator==(const CGameReplaySnapshot& other) const;
    bool operator!=(const CGameReplaySnapshot& other) const { return !(*this == other); }

    std::unique_ptr<CClientGameStateBase> state;
    TEvents animations;
};

class CGameReplayInfo : public ISerializable
{
public:
    using TSnapshots = std::vector<CGameReplaySnapshot>;

    CGameReplayInfo() = default;
    CGameReplayInfo(CGameReplayInfo&&) = default;
    CGameReplayInfo& operator=(CGameReplayInfo&&) = default;
    CGameReplayInfo(const CGameReplayInfo&) = delete;
    CGameReplayInfo& operator=(const CGameReplayInfo&) = delete;
    ~CGameReplayInfo() override;

    // gameId, the table record, for a tournament table from version 297 the
    // tournament record and the expected prize, the snapshots behind a 4-byte
    // count (each: the state, a 4-byte event count, the events), and for the
    // versions 269 to 296 the tournament level as a varuint.
    void write(CBinaryOutStream& out) const override;
    // Replaces the snapshots with those read. Each state's base part is read
    // first, the state of its game type created (createClientGameState with
    // the table's seat count) and the rest read into it. A game type without a
    // state class throws; the snapshots read until then stay.
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    // Lines: the id, the table, for a tournament table the tournament and the
    // expected prize, then each snapshot's state and numbered events.
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    bool isTournamentTable() const noexcept { return tableInfo.tour != 0; }

    bool operator==(const CGameReplayInfo& other) const;
    bool operator!=(const CGameReplayInfo& other) const { return !(*this == other); }

    std::uint32_t gameId = 0;
    CTableInfo tableInfo;
    CTournamentInfoEx tourInfo;
    long long playerExpectedPrize = 0;
    TSnapshots snapshots;
};

} // namespace Vivor
