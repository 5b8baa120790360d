#include "support/RecordHarness.h"
#include "support/WireBytes.h"

#include "base/errors/Exception.h"
#include "protocol/records/ClubFinancialHistoryInfo.h"
#include "protocol/records/ClubOwnerHistoryInfoForTable.h"
#include "protocol/records/ClubOwnerHistoryInfoForTournament.h"
#include "protocol/records/ClubPlayerHistoryInfoForTable.h"
#include "protocol/records/ClubPlayerHistoryInfoForTournament.h"
#include "protocol/records/ClubUnionFinancialHistoryInfo.h"

#include <gtest/gtest.h>

#include <string>

using namespace testsupport;
using namespace Vivor;

namespace {

TEST(ClubPlayerHistoryRows, FreshTableRowDump)
{
    EXPECT_EQ(CClubPlayerHistoryInfoForTable().dump(412),
              "CClubPlayerHistoryInfoForTable( tableId=0, tableName=, clubId=0, clubName=, gameType=default, "
              "lowBet=0, highBet=0, startedStamp=, endedStamp=, toTable=0, commission=0, fromTable=0, "
              "potType=pt.fixed, moneyType=mt.unknown, sumRake=0, playerOnTableId=0)");
}

TEST(ClubPlayerHistoryRows, TournamentRowDumpOpensWithTheTableRowName)
{
    const std::string text = CClubPlayerHistoryInfoForTournament().dump(412).c_str();
    EXPECT_EQ(text.rfind("CClubPlayerHistoryInfoForTable( tournamentId=0, tournamentName=, clubId=0, ", 0), 0u);
    EXPECT_NE(text.find(", buyin=0, moneyType=mt.unknown, place=-1, tournamentType=-1, entryFee=0,"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.substr(text.size() - 25), ", playerInTournamentId=0)");
}

TEST(ClubPlayerHistoryRows, EntryIdsAreAbsentBefore387)
{
    CClubPlayerHistoryInfoForTable table;
    table.playerOnTableId = 5;
    CClubPlayerHistoryInfoForTournament tournament;
    tournament.playerInTournamentId = 6;
    for (std::uint32_t version : {386u, 387u}) {
        CClubPlayerHistoryInfoForTable tableBack;
        tableBack.playerOnTableId = 99;
        ASSERT_TRUE(readsCompletely(tableBack, recordBytes(table, version), version));
        EXPECT_EQ(tableBack.playerOnTableId, version == 387 ? 5u : 0u);
        CClubPlayerHistoryInfoForTournament tournamentBack;
        tournamentBack.playerInTournamentId = 99;
        ASSERT_TRUE(readsCompletely(tournamentBack, recordBytes(tournament, version), version));
        EXPECT_EQ(tournamentBack.playerInTournamentId, version == 387 ? 6u : 0u);
    }
    EXPECT_EQ(table.serializedSize(387) - table.serializedSize(386), 4u);
}

TEST(ClubPlayerHistoryRows, DefaultPlaceAndTournamentTypeTravelAsMinusOne)
{
    const CClubPlayerHistoryInfoForTournament row;
    const std::string hex = hexText(recordBytes(row, 412));
    // buyin 00, moneyType 5F, place FF FF FF FF, tournamentType FF
    EXPECT_NE(hex.find("00 5F FF FF FF FF FF 00"), std::string::npos) << hex;
    CClubPlayerHistoryInfoForTournament back;
    back.place = 3;
    back.tournamentType = 'S';
    ASSERT_TRUE(readsCompletely(back, recordBytes(row, 412), 412));
    EXPECT_EQ(back.place, -1);
    EXPECT_EQ(back.tournamentType, -1);
}

CClubOwnerHistoryPlayerInfoForTable line(std::uint32_t id)
{
    CClubOwnerHistoryPlayerInfoForTable l;
    l.playerId = id;
    l.playerNick = "n";
    l.sumIsVpip = 4;
    return l;
}

TEST(ClubOwnerHistoryRows, TableRowDumpWithAndWithoutLines)
{
    CClubOwnerHistoryInfoForTable row;
    const std::string head =
        "CClubPlayerHistoryInfoForTable( tableId=0, tableName=, clubId=0, clubName=, gameType=default, lowBet=0, "
        "highBet=0, sumToTable=0, sumFromTable=0, sumCommission=0, resumeStamp=, playTimeLimit=0, "
        "playersInfoSize=";
    const std::string middle =
        ", potType=pt.fixed, moneyType=mt.unknown, endedStamp=, sumRake=0, sumInsurance=0, sumBuyIn=0";
    EXPECT_EQ(row.dump(201), head + "0" + middle + ", sumOnTable=0 )");
    EXPECT_EQ(row.dump(200), head + "0" + middle + " )");

    row.playersInfo = {line(1), line(2)};
    const std::string line1 = line(1).dump(219).c_str();
    const std::string line2 = line(2).dump(219).c_str();
    EXPECT_EQ(line1,
              "CClubPlayerHandHistoryPlayerInfoForTable(playerId=1, playerNick=n, toTable=0, commission=0, "
              "fromTable=0, startedStamp=, endedStamp=, avatarId=0, displayName=, sumRake=0, sumHands=0, sumIns=0, "
              "sumOnTable=0, sumBuyIn=0, sumIsVpip=4)");
    EXPECT_EQ(row.dump(219),
              head + "2" + middle + ", sumOnTable=0\n[0] (" + line1 + ")\n[1] (" + line2 + ")\n )");
    // The lines take the dump's version: no sumIsVpip below 219.
    EXPECT_EQ(std::string(line(1).dump(218).c_str()).find("sumIsVpip"), std::string::npos);
}

TEST(ClubOwnerHistoryRows, TournamentRowDumpPutsTourTypeAfterMoneyType)
{
    CClubOwnerHistoryInfoForTournament row;
    row.playersInfo.resize(1);
    const std::string text = row.dump(412).c_str();
    EXPECT_EQ(text.rfind("CClubPlayerHistoryInfoForTable( tournamentId=0, tournamentName=, clubId=0, clubName=, "
                         "gameType=default, potType=pt.fixed, moneyType=mt.unknown, tourType=default, "
                         "startedStamp=, endedStamp=, initialFunds=0,",
                         0),
              0u)
        << text;
    EXPECT_NE(text.find(", sumTicketPrice=0\n[0] (CClubPlayerHandHistoryPlayerInfoForTournament(playerId=0, "),
              std::string::npos)
        << text;
    EXPECT_EQ(text.substr(text.size() - 20), ", ticketPrice=0))\n )");
}

TEST(ClubOwnerHistoryRows, ReadReplacesTheLines)
{
    CClubOwnerHistoryInfoForTable source;
    source.playersInfo = {line(7)};
    CClubOwnerHistoryInfoForTable target;
    target.playersInfo = {line(1), line(2), line(3)};
    ASSERT_TRUE(readsCompletely(target, recordBytes(source, 412), 412));
    ASSERT_EQ(target.playersInfo.size(), 1u);
    EXPECT_EQ(target.playersInfo[0].playerId, 7u);
    EXPECT_EQ(target.playersInfo[0].sumIsVpip, 4u);
}

TEST(ClubOwnerHistoryRows, LineCountLimitOnWriteAndRead)
{
    CClubOwnerHistoryInfoForTournament row;
    row.playersInfo.resize(10000);
    const TBytes bytes = recordBytes(row, 412);
    EXPECT_EQ(bytes.size(), row.serializedSize(412));

    row.playersInfo.resize(10001);
    try {
        recordBytes(row, 412);
        FAIL() << "10001 lines were written";
    } catch (const qal::base::EVectorMaxSizeExceed& e) {
        EXPECT_STREQ(e.what(), "Vector size too long: write 10001 of 10000");
    }

    // The fields before the count are set; the list is left empty.
    CClubOwnerHistoryInfoForTable empty;
    empty.tableId = 42;
    TBytes tooMany = recordBytes(empty, 412);
    tooMany.resize(tooMany.size() - 4);
    tooMany = concatBytes(tooMany, fromHex("11 27 00 00"));
    CClubOwnerHistoryInfoForTable target;
    target.playersInfo = {line(1)};
    CWireInput input(tooMany, 412);
    try {
        target.read(input.in());
        FAIL() << "a count of 10001 was read";
    } catch (const qal::base::EVectorMaxSizeExceed& e) {
        EXPECT_STREQ(e.what(), "Vector size too long: read 10001 of 10000");
    }
    EXPECT_EQ(target.tableId, 42u);
    EXPECT_TRUE(target.playersInfo.empty());
}

TEST(ClubOwnerHistoryRows, CountsTravelAsTheirLow32Bits)
{
    CClubOwnerHistoryInfoForTable row;
    row.playTimeLimit = 0x100000005ULL;
    CClubOwnerHistoryInfoForTable back;
    ASSERT_TRUE(readsCompletely(back, recordBytes(row, 412), 412));
    EXPECT_EQ(back.playTimeLimit, 5u);
}

TEST(ClubFinancialHistory, FreshClubMovementRoundTripsAndDumps)
{
    const CClubFinancialHistoryInfo record;
    CClubFinancialHistoryInfo back;
    back.transferOption = 'A';
    back.moneyType = back.transactionType = 'C';
    ASSERT_TRUE(readsCompletely(back, recordBytes(record, 412), 412));
    EXPECT_EQ(back.transferOption, 'X');
    EXPECT_EQ(back.moneyType, '_');
    EXPECT_EQ(back.transactionType, '_');
    EXPECT_EQ(record.serializedSize(412), 42u + 2 + 3);
    EXPECT_EQ(back.dump(412),
              "CClubFinancialHistoryInfo( transactionStamp=, amount=0, commission=0, moneyType=mt.unknown, "
              "transactionType=mtt.unknown, transactionSubtype=0, transferOption=X, fromPlayerId=0, "
              "fromPlayerNick=, fromPlayerAvatarId=0, fromPlayerDisplayName=, toPlayerId=0, toPlayerNick=, "
              "toPlayerAvatarId=0, toPlayerDisplayName=, initPlayerId=0, initPlayerNick=, initPlayerAvatarId=0, "
              "initPlayerDisplayName=)");
}

TEST(ClubFinancialHistory, TransferOptionAndSubtypeForms)
{
    struct SRow
    {
        char option;
        const char* text;
    };
    // A byte of 0x80 or more is no character of its own: it shows as its number.
    const SRow rows[] = {{0, "transferOption=\\0,"}, {'B', "transferOption=B,"},
                         {static_cast<char>(0xC8), "transferOption=200,"}};
    for (const SRow& row : rows) {
        CClubFinancialHistoryInfo record;
        record.transferOption = row.option;
        CClubFinancialHistoryInfo back;
        ASSERT_TRUE(readsCompletely(back, recordBytes(record, 412), 412));
        EXPECT_EQ(back.transferOption, row.option);
        EXPECT_NE(std::string(back.dump(412).c_str()).find(row.text), std::string::npos) << row.text;
    }

    CClubFinancialHistoryInfo record;
    record.transactionSubtype = -2;
    EXPECT_NE(hexText(recordBytes(record, 412)).find("5F 5F FE FF FF FF 58"), std::string::npos);
    EXPECT_NE(std::string(record.dump(412).c_str()).find(", transactionSubtype=-2,"), std::string::npos);
}

TEST(ClubFinancialHistory, UnionMovementDumpsUnderTheClubRecordName)
{
    CClubUnionFinancialHistoryInfo record;
    record.transactionType = 'T';
    record.toClubName = "Aces";
    EXPECT_EQ(record.dump(412),
              "CClubFinancialHistoryInfo( transactionStamp=, amount=0, moneyType=mt.unknown, "
              "transactionType=mtt.to-table, transactionSubtype=0, toClubId=0, toClubName=Aces, initPlayerId=0, "
              "initPlayerNick=, initPlayerAvatarId=0, initPlayerDisplayName=)");
    EXPECT_EQ(record.serializedSize(412), 24u + 4 + 1 + 2);
}

TEST(ClubFinancialHistory, SameWireFormAtEveryVersion)
{
    CClubFinancialHistoryInfo club;
    club.amount = 1LL << 40;
    club.fromPlayerNick = "p";
    CClubUnionFinancialHistoryInfo unionRecord;
    unionRecord.amount = -300;
    for (std::uint32_t version : {0u, 200u, 411u}) {
        EXPECT_EQ(hexText(recordBytes(club, version)), hexText(recordBytes(club, 412)));
        EXPECT_EQ(hexText(recordBytes(unionRecord, version)), hexText(recordBytes(unionRecord, 412)));
    }
}

} // namespace
