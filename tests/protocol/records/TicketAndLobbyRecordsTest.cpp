#include "support/RecordHarness.h"
#include "support/WireBytes.h"

#include "base/errors/Exception.h"
#include "protocol/records/GrantTicketInfo.h"
#include "protocol/records/HistoryPlayerInTournamentRec.h"
#include "protocol/records/LobbyStateInfo.h"
#include "protocol/records/PlayerLimitsInfo.h"
#include "protocol/records/PlayerOptionInfo.h"

#include <gtest/gtest.h>

#include <string>

using namespace testsupport;
using namespace Vivor;

namespace {

TEST(GrantTicket, DefaultTicketSizesAroundTheDetailsVersion)
{
    const CGrantTicketInfo ticket;
    EXPECT_EQ(recordBytes(ticket, 264).size(), 31u);
    EXPECT_EQ(ticket.serializedSize(264), 31u);
    EXPECT_EQ(recordBytes(ticket, 265).size(), 69u);
    EXPECT_EQ(ticket.serializedSize(265), 69u);
}

TEST(GrantTicket, OldStreamCarriesOnlyFlagC)
{
    CGrantTicketInfo source;
    source.flags = CGrantTicketInfo::kFlagC | CGrantTicketInfo::kFlagT | CGrantTicketInfo::kFlagR;
    source.playerId = 5;
    source.issueReason = 'P';
    CGrantTicketInfo back;
    back.flags = CGrantTicketInfo::kFlagA;
    back.playerId = 9;
    back.issueReason = 'Q';
    ASSERT_TRUE(readsCompletely(back, recordBytes(source, 264), 264));
    EXPECT_EQ(back.flags, CGrantTicketInfo::kFlagC);
    EXPECT_EQ(back.playerId, 0u);
    EXPECT_TRUE(back.issueDate.empty());
    EXPECT_EQ(back.issueReason, '_');
}

TEST(GrantTicket, DumpAndEqualityOfTheFlagBits)
{
    CGrantTicketInfo ticket;
    EXPECT_EQ(ticket.dump(412),
              "CGrantTicketInfo( id=0, name=, status=95, ttl=0, expirationDate=0000-00-00 00:00:00, amount=0, "
              "moneyType=95, playerId=0, issueDate=0000-00-00 00:00:00, issueReason=_, obtainTournamentId=0, "
              "spendTournamentId=0, flags=[_______])");
    ticket.flags = CGrantTicketInfo::kFlagT | CGrantTicketInfo::kFlagF | CGrantTicketInfo::kFlagR | (1u << 9);
    ticket.issueReason = 0;
    std::string text = ticket.dump(412).c_str();
    EXPECT_NE(text.find("issueReason=\\0,"), std::string::npos) << text;
    EXPECT_EQ(text.substr(text.size() - 16), "flags=[T___F_R])");
    // A reason byte of 0x80 or more shows as its number.
    ticket.issueReason = -56;
    text = ticket.dump(412).c_str();
    EXPECT_NE(text.find("issueReason=200,"), std::string::npos) << text;

    CGrantTicketInfo other = ticket;
    other.flags &= 0x7F;
    EXPECT_TRUE(ticket == other);
    other.flags ^= CGrantTicketInfo::kFlagH;
    EXPECT_FALSE(ticket == other);
}

TEST(TournamentHistoryLine, DumpAndGates)
{
    CHistoryPlayerInTournamentRec line;
    line.tournamentId = 3;
    line.tournamentType = 'S';
    line.isTicket = true;
    line.playerEntryIdx = 0x102; // its low byte travels
    line.templateTournamentId = 9;
    EXPECT_EQ(line.dump(100),
              "CHistoryPlayerInTournamentRec(tournamentId=3,startDate=,tournamentName=,tournamentType=83,"
              "moneyType=95,totalBuyIn=0,mainPrizeAmount=0,secondPrizeMoneyType=95,secondPrizeAmount=0,"
              "placeFrom=-1,placeTo=-1,isTicket=1,playerEntryIdx=258,templateTournamentId=9,)");
    struct SRow
    {
        std::uint32_t version;
        std::uint64_t entry;
        std::uint32_t templateId;
    };
    const SRow rows[] = {{325, 0, 0}, {326, 2, 0}, {404, 2, 9}};
    for (const SRow& row : rows) {
        CHistoryPlayerInTournamentRec back;
        back.templateTournamentId = 5;
        back.playerEntryIdx = 5;
        ASSERT_TRUE(readsCompletely(back, recordBytes(line, row.version), row.version));
        EXPECT_EQ(back.playerEntryIdx, row.entry) << row.version;
        EXPECT_EQ(back.templateTournamentId, row.templateId) << row.version;
        EXPECT_EQ(back.placeFrom, -1);
    }
}

TEST(PlayerOption, WireAndDump)
{
    const CPlayerOptionInfo option("sound", "on");
    EXPECT_EQ(hexText(recordBytes(option, 412)), "05 00 73 6F 75 6E 64 02 00 6F 6E");
    EXPECT_EQ(option.dump(412), "CPlayerOptionInfo( key=sound, value=on )");
}

TEST(LobbyState, EqualityJackpotLookupAndDump)
{
    CLobbyStateInfo a;
    a.activePlayers = 10;
    a.addJackpot('R', 'M', 7);
    a.addJackpot('R', 'B', 500);
    a.addJackpot('R', 'B', 900); // not merged: the first one answers
    CLobbyStateInfo b = a;
    b.upTime = 12345;
    EXPECT_TRUE(a == b);
    b.jackpots[2].a = 1;
    EXPECT_FALSE(a == b);

    EXPECT_EQ(a.jackpotAmount('R', 'B'), 500);
    EXPECT_EQ(a.jackpotAmount('C', 'B'), 0);
    EXPECT_EQ(CLobbyStateInfo().jackpotAmount('R', 'B'), 0);

    CLobbyStateInfo small;
    small.chatDisabled = true;
    small.upTime = -1;
    small.addJackpot('R', 'B', 500);
    EXPECT_EQ(small.dump(412),
              "CLobbyStateInfo( chatDisabled=1, softPaused=0, upTime=-1, numSessions=0, loggedInSessions=0, "
              "activePlayers=0, activeTables=0, activeTournaments=0, tablesEffective=0, tablesNonEmpty=0, "
              "sessionsEffective=0, playingPlayersEffective=0, jackpots=[( jt=66, mt=82, a=500),])");
    EXPECT_EQ(small.serializedSize(412), 42u + 1 + 1 + 1 + 3);
}

TEST(LobbyState, ReadReplacesJackpotsAndTheCountIsLimited)
{
    CLobbyStateInfo source;
    source.addJackpot('C', 'S', 1);
    CLobbyStateInfo target;
    target.addJackpot('R', 'B', 2);
    target.addJackpot('R', 'M', 3);
    ASSERT_TRUE(readsCompletely(target, recordBytes(source, 412), 412));
    EXPECT_TRUE(target == source);

    source.jackpots.assign(10001, CLobbyStateInfo::JackpotInfo());
    EXPECT_THROW(recordBytes(source, 412), qal::base::EVectorMaxSizeExceed);
}

CPlayerLimitsInfo limitsWith6And1()
{
    CPlayerLimitsInfo limits;
    limits.limits[6].amount = 500;
    limits.limits[6].futureAmount = 800;
    limits.limits[1].start = "2024-01-01 00:00:00";
    limits.limits[1].end = "2024-02-01 00:00:00";
    return limits;
}

TEST(PlayerLimits, DumpShowsOnlyWhatIsSet)
{
    CPlayerLimitsInfo limits;
    limits.limits[6].amount = 500;
    EXPECT_EQ(limits.dump(412), "CPlayerLimits( playerId=0, moneyType=80, limits=[(type=6, amount=500)])");
    EXPECT_EQ(limitsWith6And1().dump(412),
              "CPlayerLimits( playerId=0, moneyType=80, limits=[(type=1, start=2024-01-01 00:00:00, "
              "end=2024-02-01 00:00:00)(type=6, amount=500, futureAmount=800)])");
}

TEST(PlayerLimits, LegacyBlockCarriesSixGroups)
{
    const CPlayerLimitsInfo limits = limitsWith6And1();
    const TBytes bytes = recordBytes(limits, 303);
    EXPECT_EQ(bytes.size(), limits.serializedSize(303));
    // playerId, then type 6 (flag, amount 500, empty start), type 1 (flag, two
    // dates), types 2 to 5 absent (flag 0, amount 0, empty start), moneyType.
    const std::string hex = hexText(bytes);
    EXPECT_EQ(hex.substr(0, 33), "00 00 00 00 01 54 0F 00 00 00 01 ");
    EXPECT_EQ(hex.substr(hex.size() - 50), "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 50");
    EXPECT_EQ(bytes.size(), 4u + (1 + 3 + 2) + (1 + 21 + 21) + 4 * (1 + 1 + 2) + 1);
    EXPECT_EQ(limits.serializedSize(304), 4u + 1 + 1 + (1 + 21 + 21 + 1 + 1) + (1 + 2 + 2 + 3 + 1));

    CPlayerLimitsInfo back;
    back.limits[3].amount = 9;
    ASSERT_TRUE(readsCompletely(back, bytes, 303));
    EXPECT_EQ(back.limits.size(), 2u);
    EXPECT_TRUE(back.hasLimit(6));
    EXPECT_TRUE(back.hasLimit(1));
    EXPECT_FALSE(back.hasLimit(3));
    EXPECT_EQ(back.getLimit(6).amount, 500);
    EXPECT_EQ(back.getLimit(6).futureAmount, 0);
    EXPECT_EQ(back.getLimit(1).end, "2024-02-01 00:00:00");
    EXPECT_EQ(back.getLimit(4).amount, 0);
    EXPECT_TRUE(back.getLimit(4).start.empty());
}

TEST(PlayerLimits, FutureAmountFrom314AndLaterEntryOfATypeWins)
{
    const CPlayerLimitsInfo limits = limitsWith6And1();
    CPlayerLimitsInfo back;
    ASSERT_TRUE(readsCompletely(back, recordBytes(limits, 313), 313));
    EXPECT_EQ(back.getLimit(6).futureAmount, 0);
    ASSERT_TRUE(readsCompletely(back, recordBytes(limits, 314), 314));
    EXPECT_EQ(back.getLimit(6).futureAmount, 800);

    // Two entries of type 6: the later one stays.
    CPlayerLimitsInfo first;
    first.limits[6].amount = 2;
    first.limits[6].param = 3;
    CPlayerLimitsInfo second;
    second.limits[6].amount = 4;
    const TBytes firstBytes = recordBytes(first, 412);
    const TBytes secondBytes = recordBytes(second, 412);
    // playerId, moneyType, the count 2, then the entry of each record.
    TBytes twice(firstBytes.begin(), firstBytes.end());
    twice[5] = 2;
    twice.insert(twice.end(), secondBytes.begin() + 6, secondBytes.end());
    ASSERT_TRUE(readsCompletely(back, twice, 412));
    ASSERT_EQ(back.limits.size(), 1u);
    EXPECT_EQ(back.getLimit(6).amount, 4);
    EXPECT_EQ(back.getLimit(6).param, 0);
}

} // namespace
