#include "support/RecordHarness.h"
#include "support/WireBytes.h"

#include "base/errors/Exception.h"
#include "protocol/records/HandHistoryRec.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace testsupport;
using Vivor::CHandHistoryRec;

namespace {

TEST(HandHistoryRec, FreshRecordDumpWithAndWithoutTableFlags)
{
    const CHandHistoryRec record;
    EXPECT_EQ(record.dump(412),
              "CHandHistoryRec( gameId=0, tableId=0, tournamentId=0, tableName=, gameStart=, gameEnd=, playerPot=0, "
              "tablePot=0, tableCards={}, handCards={}, replayReady=false, result=, gameType=default, "
              "potType=pt.none, moneyType=95, blinds=0/0, maxPlayers=0, rit=_, rummyPoolType=0, isWin=false, "
              "rank=0, m_tableFlags=0, winners=[])");
    EXPECT_EQ(record.dump(234),
              "CHandHistoryRec( gameId=0, tableId=0, tournamentId=0, tableName=, gameStart=, gameEnd=, playerPot=0, "
              "tablePot=0, tableCards={}, handCards={}, replayReady=false, result=, gameType=default, "
              "potType=pt.none, moneyType=95, blinds=0/0, maxPlayers=0, rit=_, rummyPoolType=0, isWin=false, "
              "rank=0, winners=[])");
}

TEST(HandHistoryRec, DumpShowsWinnersCardsAndRitZero)
{
    CHandHistoryRec record;
    record.winners = {"a", "b"};
    record.rit = 0;
    record.gameType = 'H';
    record.potType = 'U';
    record.playerPot = -5;
    record.tableCards.setCards({51, -1});
    const std::string text = record.dump(412).c_str();
    EXPECT_NE(text.find(", playerPot=-5,"), std::string::npos) << text;
    EXPECT_NE(text.find(", tableCards={As ##},"), std::string::npos) << text;
    EXPECT_NE(text.find(", gameType=gt.holdem, potType=pt.unlimited,"), std::string::npos) << text;
    EXPECT_NE(text.find(", rit=\\0,"), std::string::npos) << text;
    EXPECT_EQ(text.substr(text.size() - 16), ", winners=[a,b])");
}

TEST(HandHistoryRec, FreshRecordWireFormAtFullVersion)
{
    const CHandHistoryRec record;
    // ids, four empty texts, playerPot, tablePot, replayReady, two empty card
    // lists, tournamentId, the codes 0 0 '_', blinds, flags, no winners,
    // maxPlayers, rit '_', rummyPoolType, isWin, rank.
    EXPECT_EQ(hexText(recordBytes(record, 412)),
              "00 00 00 00 00 00 00 00 " // gameId, tableId
              "00 00 00 00 00 00 00 00 " // four texts
              "00 00 00 00 00 "          // playerPot, tablePot, replayReady, card counts
              "00 00 00 00 00 00 5F "    // tournamentId, gameType, potType, moneyType
              "00 00 00 00 00 00 "       // blinds, table flags
              "00 00 5F 00 00 00");      // winners, maxPlayers, rit, rummyPoolType, isWin, rank
    EXPECT_EQ(record.serializedSize(412), 40u);
}

TEST(HandHistoryRec, OldVersionsDropTheLaterFieldsAndReadTheirDefaults)
{
    CHandHistoryRec record;
    record.tablePot = 500;
    record.m_tableFlags = 7;
    record.maxPlayers = 6;
    record.rit = 'A';
    record.rummyPoolType = 101;
    record.isWin = true;
    record.rank = 2;
    struct SRow
    {
        std::uint32_t version;
        long long tablePot;
        std::uint32_t flags;
        std::uint32_t maxPlayers;
        char rit;
        std::uint32_t rank;
    };
    const SRow rows[] = {
        {231, 0, 0, 0, '_', 0}, {232, 500, 0, 0, '_', 0}, {235, 500, 7, 0, '_', 0},
        {324, 500, 7, 0, '_', 0}, {325, 500, 7, 6, 'A', 0}, {364, 500, 7, 6, 'A', 0},
        {365, 500, 7, 6, 'A', 2},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.version);
        CHandHistoryRec back;
        back.tablePot = back.m_tableFlags = 99;
        back.maxPlayers = back.rank = back.rummyPoolType = 99;
        back.rit = 'Z';
        back.isWin = true;
        ASSERT_TRUE(readsCompletely(back, recordBytes(record, row.version), row.version));
        EXPECT_EQ(back.tablePot, row.tablePot);
        EXPECT_EQ(back.m_tableFlags, row.flags);
        EXPECT_EQ(back.maxPlayers, row.maxPlayers);
        EXPECT_EQ(back.rit, row.rit);
        EXPECT_EQ(back.rank, row.rank);
        EXPECT_EQ(back.isWin, row.version >= 365);
        EXPECT_EQ(back.rummyPoolType, row.version >= 365 ? 101u : 0u);
    }
}

TEST(HandHistoryRec, CardListsCarryUpTo255CardsAndHiddenCardsAsFF)
{
    CHandHistoryRec record;
    record.handCards.setCards({-1, 0, 55});
    const TBytes bytes = recordBytes(record, 412);
    CHandHistoryRec back;
    back.handCards.setCards({1, 2, 3, 4, 5, 6});
    ASSERT_TRUE(readsCompletely(back, bytes, 412));
    EXPECT_EQ(back.handCards.cards(), (std::vector<int>{-1, 0, 55}));
    EXPECT_NE(hexText(bytes).find("03 FF 00 37"), std::string::npos);

    record.tableCards.setCards(std::vector<int>(255, 7));
    EXPECT_EQ(recordBytes(record, 412).size(), record.serializedSize(412));

    // 256 cards: the fields up to replayReady are already in the stream.
    record.tableCards.setCards(std::vector<int>(256, 7));
    std::ostringstream sink(std::ios::out | std::ios::binary);
    Vivor::CBinaryOutStream out(sink, 412);
    try {
        record.write(out);
        FAIL() << "256 cards were written";
    } catch (const qal::base::ELogicError& e) {
        EXPECT_STREQ(e.what(), "vector size too long");
    }
    EXPECT_EQ(sink.str().size(), 8u + 4 * 2 + 1 + 1 + 1);
}

TEST(HandHistoryRec, WinnerListLimitAndReplacementOnRead)
{
    CHandHistoryRec record;
    record.winners.assign(10001, "w");
    EXPECT_THROW(recordBytes(record, 412), qal::base::EVectorMaxSizeExceed);

    record.winners = {"x"};
    CHandHistoryRec back;
    back.winners = {"old1", "old2", "old3"};
    ASSERT_TRUE(readsCompletely(back, recordBytes(record, 412), 412));
    EXPECT_EQ(back.winners.size(), 1u);
    EXPECT_EQ(back.winners[0], "x");
}

} // namespace
