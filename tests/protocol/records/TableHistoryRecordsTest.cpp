#include "support/RecordHarness.h"
#include "support/WireBytes.h"

#include "base/errors/Exception.h"
#include "protocol/records/TableInfoForTableHistory.h"
#include "protocol/records/TransHistoryRec.h"

#include <gtest/gtest.h>

#include <string>

using namespace testsupport;
using namespace Vivor;

namespace {

TEST(TransHistoryRec, TypeShowsAsCharacterUpTo255AndAsNumberAbove)
{
    struct SRow
    {
        std::int32_t type;
        const char* text;
    };
    const SRow rows[] = {{'T', ", type=T,"}, {300, ", type=300,"}, {0, ", type=\\0,"}, {256, ", type=256,"},
                         {255, ", type=255,"}, {-56, ", type=200,"}};
    for (const SRow& row : rows) {
        CTransHistoryRec record;
        record.type = row.type;
        EXPECT_NE(std::string(record.dump(412).c_str()).find(row.text), std::string::npos) << row.text;
    }
}

TEST(TransHistoryRec, FreshDumpAndWholeTypeOnTheWire)
{
    CTransHistoryRec record;
    record.amount = -1234;
    record.moneyType = 'R';
    EXPECT_EQ(record.dump(412),
              "CTransHistoryRec( transactionId=0, stamp=, type=_, subType=0, amount=-1234, notes=, moneyType=82, "
              "bb=0, ba=0)");
    record.type = 0x12345678;
    CTransHistoryRec back;
    ASSERT_TRUE(readsCompletely(back, recordBytes(record, 412), 412));
    EXPECT_EQ(back.type, 0x12345678);
    EXPECT_EQ(back.moneyType, 'R');
}

CPlayerInfoForTableHistory row(std::uint32_t id)
{
    CPlayerInfoForTableHistory r;
    r.playerId = id;
    r.sumInsuranceFee = 5;
    r.sumInsuranceClaimback = 6;
    r.playerOnTableId = 7;
    return r;
}

TEST(TableInfoForTableHistory, OldVersionsReadInsuranceAndStayIdsAsZero)
{
    CTableInfoForTableHistory table;
    table.sumInsuranceFee = 1;
    table.sumInsuranceClaimback = 2;
    table.players = {row(1), row(2)};
    struct SRow
    {
        std::uint32_t version;
        long long fee;
        std::uint32_t stayId;
    };
    const SRow rows[] = {{201, 0, 0}, {202, 5, 0}, {293, 5, 0}, {294, 5, 7}};
    for (const SRow& r : rows) {
        SCOPED_TRACE(r.version);
        CTableInfoForTableHistory back;
        back.sumInsuranceFee = 99;
        ASSERT_TRUE(readsCompletely(back, recordBytes(table, r.version), r.version));
        EXPECT_EQ(back.sumInsuranceFee, r.version >= 202 ? 1 : 0);
        ASSERT_EQ(back.players.size(), 2u);
        for (const CPlayerInfoForTableHistory& player : back.players) {
            EXPECT_EQ(player.sumInsuranceFee, r.fee);
            EXPECT_EQ(player.playerOnTableId, r.stayId);
        }
    }
}

TEST(TableInfoForTableHistory, ReadReplacesRowsAndKeepsRowsReadBeforeAFailure)
{
    CTableInfoForTableHistory source;
    source.players = {row(10), row(11)};
    const TBytes bytes = recordBytes(source, 412);

    CTableInfoForTableHistory target;
    target.players = {row(1), row(2), row(3)};
    ASSERT_TRUE(readsCompletely(target, bytes, 412));
    ASSERT_EQ(target.players.size(), 2u);
    EXPECT_EQ(target.players[0].playerId, 10u);

    // Cut inside the second row: the first row stays.
    const TBytes cut(bytes.begin(), bytes.end() - 3);
    CTableInfoForTableHistory partial;
    CWireInput input(cut, 412);
    partial.read(input.in());
    EXPECT_TRUE(input.failed());
    ASSERT_FALSE(partial.players.empty());
    EXPECT_EQ(partial.players[0].playerId, 10u);
}

TEST(TableInfoForTableHistory, DefaultsDumpAndRowLimit)
{
    CTableInfoForTableHistory table;
    EXPECT_EQ(table.potType, 'F');
    EXPECT_EQ(table.moneyType, '_');
    EXPECT_EQ(CPlayerInfoForTableHistory().leaveMethod, '_');
    EXPECT_EQ(table.dump(201),
              "CTableInfoForTableHistory( tableId=0, tableName=, gameType=default, lowBet=0, highBet=0, "
              "sumToTable=0, sumFromTable=0, resumeStamp=, playTimeLimit=0, playersInfoSize=0, potType=pt.fixed, "
              "moneyType=mt.unknown, endedStamp=, sumRake=0, maxPot=0 )");

    table.players = {row(3)};
    table.players[0].leaveMethod = 0;
    const std::string rowText = table.players[0].dump(412).c_str();
    EXPECT_EQ(rowText,
              "CPlayerInfoForTableHistory(playerId=3, playerEntryIdx=0, playerNick=, toTable=0, fromTable=0, "
              "startedStamp=, endedStamp=, avatarId=0, displayName=, sumRake=0, sumHands=0, leaveMethod=\\0, "
              "leaveAmount=0, maxPot=0, sumOnTable=0, sumInsuranceFee=5, sumInsuranceClaimback=6, "
              "playerOnTableId=7)");
    const std::string text = table.dump(412).c_str();
    EXPECT_EQ(text.substr(text.find(", maxPot=0, sumInsuranceFee=0")),
              ", maxPot=0, sumInsuranceFee=0, sumInsuranceClaimback=0\n[0] (" + rowText + ")\n )");

    table.players.resize(10001);
    EXPECT_THROW(recordBytes(table, 412), qal::base::EVectorMaxSizeExceed);
}

TEST(TableInfoForTableHistory, WideCountsTravelAsTheirLow32Bits)
{
    CTableInfoForTableHistory table;
    table.playTimeLimit = 0x700000001ULL;
    table.players = {row(1)};
    table.players[0].playerEntryIdx = 0x100000002ULL;
    table.players[0].sumHands = 0xFFFFFFFFFULL;
    CTableInfoForTableHistory back;
    ASSERT_TRUE(readsCompletely(back, recordBytes(table, 412), 412));
    EXPECT_EQ(back.playTimeLimit, 1u);
    EXPECT_EQ(back.players[0].playerEntryIdx, 2u);
    EXPECT_EQ(back.players[0].sumHands, 0xFFFFFFFFu);
}

} // namespace
