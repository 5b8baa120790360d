#include "game/replay/GameReplayInfo.h"

#include "game/state/GameStateFactory.h"
#include "game/state/StateFieldKinds.h"
#include "protocol/records/FieldDumper.h"
#include "protocol/records/RecordText.h"

#include <algorithm>
#include <utility>

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

using namespace fields;
using namespace wire::kinds;

// A snapshot's events behind a 4-byte count; a read resizes the list to the
// count and reads each event in place.
using TEventList =
    TCountedList<CGameReplaySnapshot::TEvents, &wire::u32Count, TResizedElements<Record<CAnimationEvent>>>;

// The snapshots behind a 4-byte count, each its state, then its events. A
// read replaces the snapshots: each state's base part is read first, then the
// state of its game type, made for the table's seats, takes that part and
// reads its own.
struct SSnapshots
{
    using Value = CGameReplayInfo::TSnapshots;
    using DefaultForm = fields::SNoDefaultForm;

    std::uint64_t seatCount;

    static void write(CBinaryOutStream& out, const CGameReplayInfo::TSnapshots& snapshots)
    {
        wire::u32Count().writeCount(out, wire::listCount(snapshots.size()), 0);
        for (const CGameReplaySnapshot& snapshot : snapshots) {
            if (snapshot.state)
                snapshot.state->write(out);
            TEventList::write(out, snapshot.animations);
        }
    }
    void read(CBinaryInStream& in, CGameReplayInfo::TSnapshots& snapshots) const
    {
        // A record read again holds only the snapshots of this read.
        snapshots.clear();
        unsigned int count = 0;
        wire::u32Count().readCount(in, count, 0, 0);
        for (unsigned int i = 0; i < count; ++i) {
            CGameReplaySnapshot snapshot;
            CClientGameStateBase base;
            base.read(in);
            snapshot.state = createClientGameState(base.gameType, seatCount);
            snapshot.state->assignBase(base);
            snapshot.state->readWithOptions(in, CClientGameStateBase::kSkipBaseOption);
            TEventList::read(in, snapshot.animations);
            snapshots.push_back(std::move(snapshot));
        }
    }
    static std::uint64_t size(const CGameReplayInfo::TSnapshots& snapshots, std::uint32_t version)
    {
        std::uint64_t size = wire::u32Count().size(wire::listCount(snapshots.size()));
        for (const CGameReplaySnapshot& snapshot : snapshots) {
            if (snapshot.state)
                size += snapshot.state->serializedSize(version);
            size += TEventList::size(snapshot.animations, version);
        }
        return size;
    }
};

// "snapshots = array of " the count, then each snapshot's state and its
// numbered events.
void appendSnapshots(CRecordText& text, const CGameReplayInfo::TSnapshots& snapshots, std::uint32_t version)
{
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
}

// A nested record's log text and the end of its line.
template <typename TRecord>
void appendRecordLine(CRecordText& text, const TRecord& record, std::uint32_t version)
{
    text.raw(record.dump(version)).raw("\n");
}

template <typename T>
void appendLine(CRecordText& text, const T& value)
{
    text.number("", value).raw("\n");
}

// The tournament record and the expected prize travel for a tournament table
// only, from kReplayTournamentSinceVersion; before, only the tournament level
// does, from kReplayLevelSinceVersion. A read of an older version leaves the
// tournament record as it was and sets the prize to 0 (for a tournament
// table) and the level to 0 (before the level travels).
constexpr auto kFields = [](auto& r, auto& t) {
    t.u32("gameId", r.gameId, label(" gameId="), dumpedAs(appendLine<std::uint32_t>));
    t.record("tableInfo", r.tableInfo, label("  tableInfo = "), dumpedAs(appendRecordLine<CTableInfo>));
    if (r.isTournamentTable()) {
        t.record("tourInfo", r.tourInfo, since(kReplayTournamentSinceVersion).keep(), label("  tourInfo = "),
                 dumpedAs(appendRecordLine<CTournamentInfoEx>));
        t.money("playerExpectedPrize", r.playerExpectedPrize, since(kReplayTournamentSinceVersion),
                label("  playerExpectedPrize="), dumpedAs(appendLine<long long>));
    }
    t.field("snapshots", r.snapshots, SSnapshots{r.tableInfo.seats}, dumpedRaw(appendSnapshots));
    if (t.version() < kReplayTournamentSinceVersion)
        t.varU32("lvl", r.tourInfo.lvl, since(kReplayLevelSinceVersion), notDumped);
};

constexpr wire::SDumpStyle kDump = wire::dumpStyle("CGameReplayInfo(").closedBy("").showingAbsentFields();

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
    wire::writeFields(*this, out, kFields);
}

void CGameReplayInfo::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CGameReplayInfo::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CGameReplayInfo::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

bool CGameReplayInfo::operator==(const CGameReplayInfo& other) const
{
    return gameId == other.gameId && tableInfo == other.tableInfo && tourInfo == other.tourInfo &&
        playerExpectedPrize == other.playerExpectedPrize && snapshots == other.snapshots;
}

} // namespace Vivor
