#include "support/RecordHarness.h"
#include "support/WireBytes.h"

#include "base/errors/Exception.h"
#include "protocol/records/GameDoneCallback.h"
#include "protocol/records/GameInfo.h"
#include "protocol/records/ParticipationInfo.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace testsupport;
using namespace Vivor;

namespace {

TEST(GameInfoRecord, FreshDumpAndCardLists)
{
    CGameInfo game;
    EXPECT_EQ(game.dump(412),
              "CGameInfo( id=0, tabId=0, ffRealTabId=0, gameType=default, potType=pt.fixed, rake=0, numOnFlop=0, "
              "numOnTurn=0, numOnRiver=0, numOnShowdown=0, moneyType=95, blinds=0/0, ante=0, {}, {}, {}, [ - ] )");
    game.cards = {51, -1};
    game.cards3 = {52};
    game.gameStart = "a";
    game.gameEnd = "b";
    const std::string text = game.dump(412).c_str();
    EXPECT_EQ(text.substr(text.find(", {")), ", {As ##}, {}, {Joker}, [a - b] )");
}

TEST(GameInfoRecord, OlderVersionsReadStreetCountsAndStakesAsDefaults)
{
    CGameInfo game;
    game.numOnFlop = 0x100000004ULL; // only the low 32 bits travel
    game.moneyType = 'C';
    game.blinds[1] = 10;
    game.ante = 2;
    game.localValue1 = 77; // never travels
    struct SRow
    {
        std::uint32_t version;
        std::uint64_t flop;
        std::int32_t moneyType;
        long long ante;
    };
    const SRow rows[] = {{284, 0, '_', 0}, {285, 4, '_', 0}, {290, 4, '_', 0}, {291, 4, 'C', 2}};
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.version);
        CGameInfo back;
        back.numOnFlop = 9;
        back.moneyType = 'X';
        back.ante = 9;
        ASSERT_TRUE(readsCompletely(back, recordBytes(game, row.version), row.version));
        EXPECT_EQ(back.numOnFlop, row.flop);
        EXPECT_EQ(back.moneyType, row.moneyType);
        EXPECT_EQ(back.ante, row.ante);
        EXPECT_EQ(back.localValue1, 0);
    }
}

TEST(GameInfoRecord, CardListOf256CardsThrowsBeforeItIsWritten)
{
    CGameInfo game;
    game.cards = {-1};
    game.cards2.assign(255, 3);
    CGameInfo back;
    ASSERT_TRUE(readsCompletely(back, recordBytes(game, 412), 412));
    EXPECT_EQ(back.cards, std::vector<int>{-1});
    EXPECT_EQ(back.cards2.size(), 255u);

    game.cards2.assign(256, 3);
    std::ostringstream sink(std::ios::out | std::ios::binary);
    CBinaryOutStream out(sink, 412);
    EXPECT_THROW(game.write(out), qal::base::ELogicError);
    // ids, two empty texts, rake, then the first list (count and one card).
    const std::string written = sink.str();
    EXPECT_EQ(hexText(TBytes(written.begin(), written.end())),
              "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 01 FF");
}

TEST(GameInfoRecord, EqualityIncludesTheLocalValues)
{
    CGameInfo a;
    CGameInfo b;
    EXPECT_TRUE(a == b);
    b.localValue2 = 1;
    EXPECT_FALSE(a == b);
}

CGameDoneCallbackParticipation participation(std::uint32_t id)
{
    CGameDoneCallbackParticipation p;
    p.playerId = id;
    p.cards.setCards({1, 2});
    p.stackAtEnd = 500;
    p.playerOnTableId = 3;
    return p;
}

TEST(GameDoneCallbackRecord, DumpOpensWithTheParticipationName)
{
    CGameDoneCallback game;
    game.rakePart = 0.05;
    EXPECT_EQ(game.dump(412),
              "CParticipationInfo gameId=0, tableId=0, tournamentId=0, totalRake=0, cards={}, rakePart=0.05, "
              "rakeCap=0, numOnFlop=0, numOnTurn=0, numOnRiver=0, numOnShowdown=0, [ - ], gameType=0, "
              "moneyType=95, blinds=0/0, ante=0, unclaimedPot=0, participations=0");

    game.participations = {participation(7)};
    game.cards2.setCards({5}); // never shown
    const std::string expectedLine =
        "playerId=7, externalId=, externalSystemCode=, skinId=0, bet=0, pot=0, rake=0, isOut=false, outRound=0, "
        "isWin=false, isAway=false, isSB=false, isBB=false, isStraddle=false, stackAtBegin=0, stackAtEnd=500, "
        "betOnPreflop=0, betOnFlop=0, betOnTurn=0, betOnRiver=0, insuranceFee=0, insuranceClaim=0, "
        "playerOnTableId=3, playerInTournamentId=0, scorePoints=0, wonPoints=0, totalPoints=0, rank=0, "
        "highComb={}, highCombinationCode=, lowCombinationCode=, cards={2d 2h}";
    EXPECT_EQ(std::string(game.participations[0].dump(412).c_str()), expectedLine);
    const std::string text = game.dump(412).c_str();
    EXPECT_EQ(text.substr(text.find(", participations=")),
              ", participations=1\n[0] (" + expectedLine + ")\n");
}

TEST(GameDoneCallbackRecord, ParticipationCountIsOneByteOfAtMost127)
{
    CGameDoneCallback game;
    game.participations.assign(127, participation(1));
    const TBytes bytes = recordBytes(game, 412);
    EXPECT_EQ(bytes.size(), game.serializedSize(412));
    CGameDoneCallback back;
    ASSERT_TRUE(readsCompletely(back, bytes, 412));
    EXPECT_EQ(back.participations.size(), 127u);

    // 128 would read back negative at older peers: refused, nothing written.
    game.participations.push_back(participation(2));
    std::ostringstream sink(std::ios::out | std::ios::binary);
    CBinaryOutStream out(sink, 412);
    try {
        game.write(out);
        FAIL() << "128 participations were written";
    } catch (const qal::base::EVectorMaxSizeExceed& e) {
        EXPECT_STREQ(e.what(), "Vector size too long: write 128 of 127");
    }
    EXPECT_TRUE(sink.str().empty());
}

TEST(GameDoneCallbackRecord, CountByteIsReadAsZeroTo255)
{
    const CGameDoneCallbackParticipation element = participation(4);
    const TBytes elementBytes = recordBytes(element, 412);
    TBytes bytes = recordBytes(CGameDoneCallback(), 412);
    ASSERT_EQ(bytes.back(), 0x00);
    bytes.back() = 0x81; // 129, a negative number when taken as signed
    for (int i = 0; i < 129; ++i)
        bytes = concatBytes(bytes, elementBytes);
    CGameDoneCallback back;
    ASSERT_TRUE(readsCompletely(back, bytes, 412));
    ASSERT_EQ(back.participations.size(), 129u);
    EXPECT_TRUE(back.participations[128] == element);
}

TEST(GameDoneCallbackRecord, OlderVersionsReadDefaults)
{
    CGameDoneCallback game;
    game.gameType = 'H';
    game.unclaimedPot = 50;
    game.participations = {participation(1)};
    game.participations[0].isStraddle = true;
    game.participations[0].insuranceFee = 4;
    game.participations[0].playerInTournamentId = 8;
    game.participations[0].rank = 2;
    struct SRow
    {
        std::uint32_t version;
        std::int32_t gameType;
        long long unclaimed;
        bool straddle;
        std::uint32_t pitId;
        std::int32_t rank;
    };
    const SRow rows[] = {{287, 0, 0, false, 0, 0},   {288, 0, 0, false, 8, 0},   {291, 'H', 0, false, 8, 0},
                         {311, 'H', 0, true, 8, 0},  {375, 'H', 0, true, 8, 2},  {411, 'H', 50, true, 8, 2}};
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.version);
        CGameDoneCallback back;
        back.gameType = 'X';
        back.unclaimedPot = 9;
        ASSERT_TRUE(readsCompletely(back, recordBytes(game, row.version), row.version));
        EXPECT_EQ(back.gameType, row.gameType);
        EXPECT_EQ(back.unclaimedPot, row.unclaimed);
        const CGameDoneCallbackParticipation& p = back.participations.at(0);
        EXPECT_EQ(p.isStraddle, row.straddle);
        EXPECT_EQ(p.insuranceFee, row.straddle ? 4 : 0);
        EXPECT_EQ(p.playerInTournamentId, row.pitId);
        EXPECT_EQ(p.rank, row.rank);
    }
}

TEST(GameDoneCallbackRecord, EqualityLeavesOutStreetCountsAndStayIds)
{
    CGameDoneCallback a;
    a.participations = {participation(1)};
    CGameDoneCallback b = a;
    b.numOnRiver = 3;
    b.participations[0].playerOnTableId = 99;
    b.participations[0].playerInTournamentId = 98;
    EXPECT_TRUE(a == b);
    b.participations[0].skinId = 1;
    EXPECT_FALSE(a == b);
    b = a;
    b.participations.push_back(participation(2));
    EXPECT_FALSE(a == b);
}

TEST(GameDoneCallbackRecord, AssignFromGameAndParticipation)
{
    CGameInfo game;
    game.id = 1;
    game.tabId = 2;
    game.rake = 3;
    game.cards = {4, 5};
    game.cards2 = {6};
    game.numOnTurn = 7;
    game.gameType = 'O';
    game.moneyType = 'C';
    game.ante = 8;
    CGameDoneCallback done;
    done.unclaimedPot = 9;
    done.participations = {participation(1)};
    done.assignFromGame(game, 44);
    EXPECT_EQ(done.gameId, 1u);
    EXPECT_EQ(done.tableId, 2u);
    EXPECT_EQ(done.tournamentId, 44u);
    EXPECT_EQ(done.totalRake, 3);
    EXPECT_EQ(done.cards.cards(), (std::vector<int>{4, 5}));
    EXPECT_EQ(done.cards2.cards(), std::vector<int>{6});
    EXPECT_EQ(done.numOnTurn, 7u);
    EXPECT_EQ(done.gameType, 'O');
    EXPECT_EQ(done.moneyType, 'C');
    EXPECT_EQ(done.ante, 8);
    EXPECT_EQ(done.unclaimedPot, 9);
    EXPECT_EQ(done.participations.size(), 1u);

    CParticipationInfo source;
    source.plId = 5;
    source.bet = 6;
    source.outRnd = 2;
    source.isSB = true;
    source.cards.setCards({10});
    source.firstCashAmount = 100;
    source.lastCashAmount = 80;
    source.betOnRiver = 7;
    source.insuranceClaim = 3;
    source.potId = 12;
    source.totalPoints = -4;
    source.rank = 1;
    CGameDoneCallbackParticipation target;
    target.externalId = "ext";
    target.skinId = 3;
    target.highCombinationCode = "HC";
    target.assignFromParticipation(source);
    EXPECT_EQ(target.playerId, 5u);
    EXPECT_EQ(target.bet, 6);
    EXPECT_EQ(target.outRound, 2u);
    EXPECT_TRUE(target.isSB);
    EXPECT_EQ(target.cards.cards(), std::vector<int>{10});
    EXPECT_EQ(target.stackAtBegin, 100);
    EXPECT_EQ(target.stackAtEnd, 80);
    EXPECT_EQ(target.betOnRiver, 7);
    EXPECT_EQ(target.insuranceClaim, 3);
    EXPECT_EQ(target.playerOnTableId, 12u);
    EXPECT_EQ(target.totalPoints, -4);
    EXPECT_EQ(target.rank, 1);
    EXPECT_EQ(target.externalId, "ext");
    EXPECT_EQ(target.skinId, 3u);
    EXPECT_EQ(target.highCombinationCode, "HC");
}

} // namespace
