#include "game/replay/GameReplayInfo.h"

#include "game/state/GameStateFactory.h"
#include "protocol/records/FieldKinds.h"
#include "protocol/records/RecordText.h"

#include <algorithm>
#include <utility>

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

bool carriesLevel(std::uint32_t version)
{
    return version >= kReplayLevelSinceVersion && version < kReplayTournamentSinceVersion;
}

} // namespace

bool CGameReplaySnapshot::operator==(const CGameReplaySnapshot& other) const
{
    if (animations != other.animations)
        return false;
    if (!state || !other.state)
        return !state && !other.state;
    return state->equals(*other.state);
}

CGameReplayInfo::~CGameReplayInfo() = default;

void CGameReplayInfo::write(CBinaryOutStream& out) const
{
    wire::u32().write(out, gameId);
    tableInfo.write(out);
    if (isTournamentTable() && out.version() >= kReplayTournamentSinceVersion) {
        tourInfo.write(out);
        wire::money().write(out, playerExpectedPrize);
    }
    wire::u32Count().writeCount(out, wire::listCount(snapshots.size()), 0);
    for (const CGameReplaySnapshot& snapshot : snapshots) {
        if (snapshot.state)
            snapshot.state->write(out);
        wire::u32Count().writeCount(out, wire::listCount(snapshot.animations.size()), 0);
        for (const CAnimationEvent& event : snapshot.animations)
            event.write(out);
    }
    if (carriesLevel(out.version()))
        wire::varU32().write(out, tourInfo.lvl);
}

void CGameReplayInfo::read(CBinaryInStream& in)
{
    wire::u32().read(in, gameId);
    tableInfo.read(in);
    if (isTournamentTable()) {
        if (in.version() >= kReplayTournamentSinceVersion) {
            tourInfo.read(in);
            wire::money().read(in, playerExpectedPrize);
        } else {
            playerExpectedPrize = 0;
        }
    }

    // A record read again holds only the snapshots of this read.
    snapshots.clear();
    unsigned int count = 0;
    wire::u32Count().readCount(in, count, 0, 0);
    for (unsigned int i = 0; i < count; ++i) {
        CGameReplaySnapshot snapshot;
        CClientGameStateBase base;
        base.read(in);
        snapshot.state = createClientGameState(base.gameType, tableInfo.seats);
        snapshot.state->assignBase(base);
        snapshot.state->readWithOptions(in, CClientGameStateBase::kSkipBaseOption);

        unsigned int eventCount = 0;
        wire::u32Count().readCount(in, eventCount, 0, 0);
        snapshot.animations.resize(eventCount);
        for (CAnimationEvent& event : snapshot.animations)
            event.read(in);
        snapshots.push_back(std::move(snapshot));
    }

    if (in.version() < kReplayTournamentSinceVersion) {
        if (in.version() >= kReplayLevelSinceVersion)
            wire::varU32().read(in, tourInfo.lvl);
        else
            tourInfo.lvl = 0;
    }
}

std::uint64_t CGameReplayInfo::serializedSize(std::uint32_t version) const
{
    std::uint64_t size = 4 + tableInfo.serializedSize(version);
    if (isTournamentTable() && version >= kReplayTournamentSinceVersion)
        size += tourInfo.serializedSize(version) + wire::money().size(playerExpectedPrize);
    size += 4;
    for (const CGameReplaySnapshot& snapshot : snapshots) {
        if (snapshot.state)
            size += snapshot.state->serializedSize(version);
        size += 4;
        for (const CAnimationEvent& event : snapshot.animations)
            size += event.serializedSize(version);
    }
    if (carriesLevel(version))
        size += wire::varU32().size(tourInfo.lvl);
    return size;
}

CStringUtf8 CGameReplayInfo::dump(std::uint32_t version) const
{
    CRecordText text("CGameReplayInfo(");
    text.number(" gameId=", gameId).raw("\n");
    text.text("  tableInfo = ", tableInfo.dump(version)).raw("\n");
    if (isTournamentTable()) {
        text.text("  tourInfo = ", tourInfo.dump(version)).raw("\n");
        text.number("  playerExpectedPrize=", playerExpectedPrize).raw("\n");
    }
    text.number("snapshots = array of ", snapshots.size()).raw("\n");
    for (std::size_t i = 0; i < snapshots.size(); ++i) {
        const CGameReplaySnapshot& snapshot = snapshots[i];
        text.number("[", i).raw("] ======================>\n");
        if (snapshot.state)
            text.raw(snapshot.state->dump(version));
        text.raw("\n");
        text.number("animations = array of ", snapshot.animations.size()).raw("\n");
        for (std::size_t j = 0; j < snapshot.animations.size(); ++j)
            text.number("    [", j).text("] => ", snapshot.animations[j].dump(version)).raw("\n");
    }
    return text.take();
}

bool CGameReplayInfo::operator==(const CGameReplayInfo& other) const
{
    return gameId == other.gameId && tableInfo == other.tableInfo && tourInfo == other.tourInfo &&
        playerExpectedPrize == other.playerExpectedPrize && snapshots == other.snapshots;
}

} // namespace Vivor
