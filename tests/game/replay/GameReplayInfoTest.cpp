// The game replay record: version gates, snapshots rebuilt as the state class
// of their game type, reading into a used record, the read stopped by a game
// without a state class, and the dump.

#include "support/GameStateBaseFill.h"
#include "support/GameStateBuilders.h"
#include "support/RecordHarness.h"
#include "support/WireBytes.h"

#include "base/errors/Exception.h"
#include "game/replay/GameReplayInfo.h"
#include "game/rummy/RummyClientGameState.h"
#include "game/state/ClientGameState.h"
#include "game/teenpatti/TeenPattiClientGameState.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

using namespace testsupport;
using namespace Vivor;

namespace {

std::string text(const qal::base::CStringUtf8& value)
{
    return value.c_str();
}

std::unique_ptr<CRummyClientGameState> rummyState(std::uint32_t gameId)
{
    auto state = std::make_unique<CRummyClientGameState>();
    fillBaseState(*state, 'A');
    state->gameId = gameId;
    state->tableState = CRummyClientGameState::kPlaying;
    state->wildJoker = 22;
    state->openDeck = {{14, 1}};
    state->handResults = {CRummyHandResults(1, 22)};
    state->seatsAtBatchStart = {{0, "p7"}};
    return state;
}

CGameReplaySnapshot snapshot(std::unique_ptr<CClientGameStateBase> state, CGameReplaySnapshot::TEvents events)
{
    CGameReplaySnapshot result;
    result.state = std::move(state);
    result.animations = std::move(events);
    return result;
}

void fillCashReplay(CGameReplayInfo& replay)
{
    replay.gameId = 4242;
    replay.tableInfo.tableId = 12;
    replay.tableInfo.GT = 'A';
    replay.tableInfo.seats = 2;
    replay.snapshots.push_back(snapshot(rummyState(1), {animationEvent(CAnimationEvent::kCardToPlayer, 0),
                                                        animationEvent(CAnimationEvent::kRummyCardToOpenDeck, 1)}));
    replay.snapshots.push_back(snapshot(rummyState(2), {}));
}

void fillTournamentReplay(CGameReplayInfo& replay)
{
    replay.gameId = 99;
    replay.tableInfo.tableId = 3;
    replay.tableInfo.tour = 8;
    replay.tableInfo.seats = 2;
    replay.tourInfo.id = 8;
    replay.tourInfo.lvl = 4;
    replay.playerExpectedPrize = 1500;
    auto poker = std::make_unique<CClientGameState>();
    fillBaseState(*poker, 'H');
    poker->sidePots = {60};
    auto teenPatti = std::make_unique<CTeenPattiClientGameState>();
    fillBaseState(*teenPatti, '7');
    teenPatti->currentBet = 30;
    teenPatti->maxBet = 90;
    replay.snapshots.push_back(snapshot(std::move(poker), {animationEvent(CAnimationEvent::kBetsToPot)}));
    replay.snapshots.push_back(snapshot(std::move(teenPatti), {animationEvent(CAnimationEvent::kChangeActive, 0)}));
}

CGameReplayInfo readReplay(const TBytes& bytes, std::uint32_t version, CGameReplayInfo into = CGameReplayInfo())
{
    EXPECT_TRUE(readsCompletely(into, bytes, version));
    return into;
}

TEST(GameReplayInfo, VersionGates)
{
    sweepVersionGates(makeRecordSweep<CGameReplayInfo>("tournament replay", fillTournamentReplay,
                                                       {kReplayLevelSinceVersion, kReplayTournamentSinceVersion}));
    SRecordSweep cash = makeRecordSweep<CGameReplayInfo>("cash replay", fillCashReplay,
                                                         {kReplayLevelSinceVersion, kReplayTournamentSinceVersion});
    // A cash table's level is 0, still one byte from 269 to 296.
    checkRecordAtVersion(cash, 268);
    checkRecordAtVersion(cash, 296);
    checkRecordAtVersion(cash, kFullProtocolVersion);
}

TEST(GameReplayInfo, RummyReplayReadsBackAsRummyStates)
{
    CGameReplayInfo source;
    fillCashReplay(source);
    const CGameReplayInfo back = readReplay(recordBytes(source, kFullProtocolVersion), kFullProtocolVersion);
    EXPECT_TRUE(back == source);
    ASSERT_EQ(back.snapshots.size(), 2u);
    for (std::size_t i = 0; i < back.snapshots.size(); ++i) {
        const auto* rummy = dynamic_cast<const CRummyClientGameState*>(back.snapshots[i].state.get());
        ASSERT_NE(rummy, nullptr) << i;
        EXPECT_TRUE(*rummy == dynamic_cast<const CRummyClientGameState&>(*source.snapshots[i].state)) << i;
    }
    EXPECT_EQ(back.snapshots[0].animations, source.snapshots[0].animations);
    EXPECT_TRUE(back.snapshots[1].animations.empty());
}

TEST(GameReplayInfo, TeenPattiAndPokerSnapshotsKeepTheirOwnMembers)
{
    CGameReplayInfo source;
    fillTournamentReplay(source);
    const CGameReplayInfo back = readReplay(recordBytes(source, kFullProtocolVersion), kFullProtocolVersion);
    EXPECT_TRUE(back == source);
    EXPECT_EQ(back.tourInfo.lvl, 4u);
    EXPECT_EQ(back.playerExpectedPrize, 1500);
    ASSERT_EQ(back.snapshots.size(), 2u);
    const auto* poker = dynamic_cast<const CClientGameState*>(back.snapshots[0].state.get());
    ASSERT_NE(poker, nullptr);
    EXPECT_EQ(poker->sidePots, CClientGameState::TAmounts{60});
    const auto* teenPatti = dynamic_cast<const CTeenPattiClientGameState*>(back.snapshots[1].state.get());
    ASSERT_NE(teenPatti, nullptr);
    EXPECT_EQ(teenPatti->currentBet, 30);
    EXPECT_EQ(teenPatti->maxBet, 90);
    EXPECT_EQ(teenPatti->seats.size(), 2u);
}

TEST(GameReplayInfo, OlderVersionsCarryTheLevelInstead)
{
    CGameReplayInfo source;
    fillTournamentReplay(source);
    const TBytes at296 = recordBytes(source, 296);
    // The level rides behind the snapshots.
    EXPECT_EQ(at296.back(), 4);
    CGameReplayInfo used;
    used.playerExpectedPrize = 7;
    used.tourInfo.name = "kept";
    const CGameReplayInfo back = readReplay(at296, 296, std::move(used));
    EXPECT_EQ(back.playerExpectedPrize, 0);
    EXPECT_EQ(back.tourInfo.lvl, 4u);
    EXPECT_EQ(text(back.tourInfo.name), "kept");

    CGameReplayInfo old;
    old.tourInfo.lvl = 9;
    old = readReplay(recordBytes(source, 268), 268, std::move(old));
    EXPECT_EQ(old.tourInfo.lvl, 0u);
    EXPECT_EQ(old.snapshots.size(), 2u);
}

TEST(GameReplayInfo, SnapshotWithoutEventsEndsInAZeroCount)
{
    CGameReplayInfo replay;
    replay.tableInfo.seats = 2;
    replay.snapshots.push_back(snapshot(rummyState(1), {}));
    const TBytes bytes = recordBytes(replay, 300);
    EXPECT_EQ(hexText(TBytes(bytes.end() - 4, bytes.end())), "00 00 00 00");
    EXPECT_EQ(bytes.size(),
              4 + replay.tableInfo.serializedSize(300) + 4 + replay.snapshots[0].state->serializedSize(300) + 4);
}

TEST(GameReplayInfo, ReadingAgainKeepsOnlyTheNewSnapshots)
{
    CGameReplayInfo first;
    fillTournamentReplay(first);
    CGameReplayInfo second;
    fillCashReplay(second);
    second.snapshots.pop_back();

    CGameReplayInfo target = readReplay(recordBytes(first, kFullProtocolVersion), kFullProtocolVersion);
    ASSERT_EQ(target.snapshots.size(), 2u);
    target = readReplay(recordBytes(second, kFullProtocolVersion), kFullProtocolVersion, std::move(target));
    ASSERT_EQ(target.snapshots.size(), 1u);
    EXPECT_NE(dynamic_cast<const CRummyClientGameState*>(target.snapshots[0].state.get()), nullptr);
    EXPECT_TRUE(target.snapshots == second.snapshots);
}

TEST(GameReplayInfo, GameWithoutStateClassStopsTheRead)
{
    CGameReplayInfo source;
    fillCashReplay(source);
    auto mixed = std::make_unique<CClientGameStateBase>();
    mixed->gameType = '#';
    source.snapshots.insert(source.snapshots.begin() + 1, snapshot(std::move(mixed), {}));
    const TBytes bytes = recordBytes(source, kFullProtocolVersion);
    CWireInput input(bytes);
    CGameReplayInfo target;
    EXPECT_THROW(target.read(input.in()), qal::base::ELogicError);
    ASSERT_EQ(target.snapshots.size(), 1u);
    EXPECT_TRUE(target.snapshots[0] == source.snapshots[0]);
}

TEST(GameReplayInfo, EqualityOfSnapshots)
{
    CGameReplayInfo a;
    fillCashReplay(a);
    CGameReplayInfo b;
    fillCashReplay(b);
    EXPECT_TRUE(a == b);
    b.snapshots[1].animations.push_back(animationEvent(CAnimationEvent::kPause));
    EXPECT_FALSE(a == b);
    b.snapshots[1].animations.clear();
    b.snapshots[1].state->gameId = 77;
    EXPECT_FALSE(a == b);

    // A moved-from snapshot has no state; it equals only another without one.
    CGameReplaySnapshot taken = std::move(b.snapshots[1]);
    EXPECT_FALSE(b.snapshots[1] == a.snapshots[1]);
    CGameReplaySnapshot empty;
    EXPECT_TRUE(b.snapshots[1] == empty);
    taken.swap(b.snapshots[1]);
    EXPECT_TRUE(b.snapshots[1].state != nullptr);
    EXPECT_TRUE(taken.state == nullptr);
}

TEST(GameReplayInfo, Dump)
{
    CGameReplayInfo replay;
    fillCashReplay(replay);
    replay.snapshots.pop_back();
    const std::uint32_t v = kFullProtocolVersion;
    const CGameReplaySnapshot& only = replay.snapshots[0];
    EXPECT_EQ(text(replay.dump(v)),
              "CGameReplayInfo( gameId=4242\n"
              "  tableInfo = " + text(replay.tableInfo.dump(v)) + "\n"
              "snapshots = array of 1\n"
              "[0] ======================>\n" + text(only.state->dump(v)) + "\n"
              "animations = array of 2\n"
              "    [0] => " + text(only.animations[0].dump(v)) + "\n"
              "    [1] => " + text(only.animations[1].dump(v)) + "\n");

    CGameReplayInfo tournament;
    fillTournamentReplay(tournament);
    const std::string dump = text(tournament.dump(v));
    EXPECT_NE(dump.find("\n  tourInfo = " + text(tournament.tourInfo.dump(v)) + "\n  playerExpectedPrize=1500\n"
                        "snapshots = array of 2\n"),
              std::string::npos);
}

TEST(GameReplayInfo, MovingTakesTheSnapshotsOver)
{
    CGameReplayInfo source;
    fillTournamentReplay(source);
    const CClientGameStateBase* firstState = source.snapshots[0].state.get();
    CGameReplayInfo moved(std::move(source));
    EXPECT_EQ(moved.gameId, 99u);
    ASSERT_EQ(moved.snapshots.size(), 2u);
    EXPECT_EQ(moved.snapshots[0].state.get(), firstState);
}

} // namespace
