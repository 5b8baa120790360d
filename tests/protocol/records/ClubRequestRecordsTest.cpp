// The club member statistics and the request and invitation records: the
// member statistics' two generations of sums, the glued log text, the request
// records' texts and sizes, and the fields that travel without being shown or
// are shown without travelling.

#include "support/RecordHarness.h"

#include "protocol/records/ClubMemberInfo.h"
#include "protocol/records/ClubMembershipInviteInfo.h"
#include "protocol/records/ClubMembershipRequestInfo.h"
#include "protocol/records/ClubTableParticipationRequestInfo.h"
#include "protocol/records/ClubTournamentRegistrationRequestInfo.h"
#include "protocol/records/ClubUnionMembershipRequestInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace testsupport;
using namespace Vivor;

namespace clubrequestrecordstest {
namespace {

std::string text(const qal::base::CStringUtf8& value)
{
    return value.c_str();
}

CClubMemberInfo sampleMember()
{
    CClubMemberInfo m;
    m.playerId = 7;
    m.totalGames = 1;
    m.totalHands = 2;
    m.totalRake = 3;
    m.totalSumFromTable = 4;
    m.totalSumToTable = 5;
    m.totalSumResult = -6;
    m.totalFee = 8;
    return m;
}

TEST(ClubMemberInfo, EachVersionCarriesOneGenerationOfSums)
{
    const CClubMemberInfo member = sampleMember();
    struct SRow
    {
        std::uint32_t version;
        const char* bytes;
    };
    const SRow rows[] = {
        {192, "07 00 00 00"},
        {193, "07 00 00 00 01 00 00 00 02 00 00 00 03 04 05"},
        {194, "07 00 00 00 01 00 00 00 02 00 00 00 03 04 05"},
        {195, "07 00 00 00 01 00 00 00 02 00 00 00 03 26 08"},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.version);
        EXPECT_EQ(hexText(recordBytes(member, row.version)), row.bytes);
        EXPECT_EQ(member.serializedSize(row.version), recordBytes(member, row.version).size());
    }
}

TEST(ClubMemberInfo, ReadResetsTheTotalsAnOlderVersionLacks)
{
    const CClubMemberInfo sent = sampleMember();

    CClubMemberInfo at192 = sampleMember();
    ASSERT_TRUE(readsCompletely(at192, recordBytes(sent, 192), 192));
    EXPECT_EQ(at192.totalGames, 0u);
    EXPECT_EQ(at192.totalHands, 0u);
    EXPECT_EQ(at192.totalRake, 0);
    EXPECT_EQ(at192.totalSumResult, 0);
    EXPECT_EQ(at192.totalFee, 0);
    EXPECT_EQ(at192.totalSumFromTable, 4) << "left as it was";
    EXPECT_EQ(at192.totalSumToTable, 5);

    CClubMemberInfo at194 = sampleMember();
    at194.totalSumFromTable = 0;
    ASSERT_TRUE(readsCompletely(at194, recordBytes(sent, 194), 194));
    EXPECT_EQ(at194.totalSumFromTable, 4);
    EXPECT_EQ(at194.totalSumResult, 0);
    EXPECT_EQ(at194.totalFee, 0);

    CClubMemberInfo at195;
    at195.totalSumFromTable = 11;
    ASSERT_TRUE(readsCompletely(at195, recordBytes(sent, 195), 195));
    EXPECT_EQ(at195.totalSumFromTable, 11) << "left as it was";
    EXPECT_EQ(at195.totalSumResult, -6);
}

TEST(ClubMemberInfo, TextGluesLabelsToValues)
{
    CClubMemberInfo member;
    member.playerId = 7;
    EXPECT_EQ(text(member.dump(195)),
              "ClubMemberInfo( playerId=7totalGames=0totalHands=0totalRake=0totalSumResult=0totalFee=0 )");
    const CClubMemberInfo sample = sampleMember();
    EXPECT_EQ(text(sample.dump(194)),
              "ClubMemberInfo( playerId=7totalGames=1totalHands=2totalRake=3totalSumFromTable=4totalSumToTable=5 )");
    EXPECT_EQ(text(sample.dump(192)), "ClubMemberInfo( playerId=7 )");
}

TEST(ClubMemberInfo, ResetClearsEveryField)
{
    CClubMemberInfo member = sampleMember();
    member.reset();
    EXPECT_EQ(hexText(recordBytes(member, 194)), hexText(recordBytes(CClubMemberInfo(), 194)));
    EXPECT_EQ(hexText(recordBytes(member, 195)), hexText(recordBytes(CClubMemberInfo(), 195)));
}

CClubMembershipInviteInfo sampleInvite()
{
    CClubMembershipInviteInfo r;
    r.id = 1;
    r.clubId = 2;
    r.playerId = 3;
    r.reviewed = true;
    r.comment = "Join us";
    r.inviteTimestamp = "2024-01-02 03:04:05";
    r.decisionTimestamp = "2024-01-03 00:00:00";
    return r;
}

CClubMembershipRequestInfo sampleMembershipRequest()
{
    CClubMembershipRequestInfo r;
    r.id = 1;
    r.clubId = 2;
    r.playerId = 3;
    r.accepted = true;
    r.requestTimestamp = "2024-01-02 03:04:05";
    r.comment = "c";
    r.requestText = "please";
    r.agentPlayerId = 4;
    r.playerNick = "Ann";
    r.playerAvatarId = 5;
    r.agentNick = "Bob";
    r.agentAvatarId = 6;
    return r;
}

CClubTableParticipationRequestInfo sampleTableRequest()
{
    CClubTableParticipationRequestInfo r;
    r.id = 1;
    r.clubId = 2;
    r.playerId = 3;
    r.reviewed = true;
    r.accepted = true;
    r.requestTimestamp = "2024-01-02 03:04:05";
    r.buyIn = -1000000;
    r.playerNick = "Ann";
    r.playerAvatarId = 5;
    return r;
}

CClubTournamentRegistrationRequestInfo sampleTournamentRequest()
{
    CClubTournamentRegistrationRequestInfo r;
    r.id = 1;
    r.clubId = 2;
    r.tournamentId = 99;
    r.playerId = 3;
    r.playerEntryIdx = 2;
    r.reviewed = true;
    r.decisionTimestamp = "2024-01-03 00:00:00";
    r.playerNick = "Ann";
    r.playerAvatarId = 5;
    return r;
}

CClubUnionMembershipRequestInfo sampleUnionRequest()
{
    CClubUnionMembershipRequestInfo r;
    r.id = 1;
    r.clubId = 2;
    r.playerId = 3;
    r.reviewed = true;
    r.accepted = true;
    r.requestTimestamp = "2024-01-02 03:04:05";
    r.comment = "c";
    r.requestText = "let us in";
    r.clubName = "Aces";
    r.clubAvatarId = 8;
    r.clubSearchId = 9;
    return r;
}

TEST(ClubRequestRecords, Texts)
{
    struct SRow
    {
        std::string dumped;
        const char* expected;
    };
    const SRow rows[] = {
        {text(sampleInvite().dump(412)),
         "ClubMembershipInviteInfo( id=1,clubId=2,playerId=3,reviewed=1,accepted=0,comment=Join us,"
         "inviteTimestamp=2024-01-02 03:04:05,decisionTimestamp=2024-01-03 00:00:00 )"},
        {text(sampleMembershipRequest().dump(412)),
         "ClubMembershipRequestInfo( id=1,clubId=2,playerId=3,reviewed=0,accepted=1,"
         "requestTimestamp=2024-01-02 03:04:05,decisionTimestamp=,comment=c,requestText=please,agentPlayerId=4,"
         "playerNick=Ann,playerAvatarId=5,agentNick=Bob,agentAvatarId=6 )"},
        {text(sampleTableRequest().dump(412)),
         "ClubTableParticipationRequestInfo( id=1,clubId=2,playerId=3,reviewed=1,accepted=1,"
         "requestTimestamp=2024-01-02 03:04:05,decisionTimestamp=,buyIn=-1000000,playerNick=Ann,"
         "playerAvatarId=5 )"},
        // The tournament id is not shown.
        {text(sampleTournamentRequest().dump(412)),
         "ClubTournamentRegistrationRequestInfo( id=1,clubId=2,playerId=3,playerEntryIdx=2,reviewed=1,"
         "accepted=0,requestTimestamp=,decisionTimestamp=2024-01-03 00:00:00,playerNick=Ann,playerAvatarId=5 )"},
        {text(sampleUnionRequest().dump(412)),
         "ClubUnionMembershipRequestInfo( id=1,clubId=2,playerId=3,reviewed=1,accepted=1,"
         "requestTimestamp=2024-01-02 03:04:05,decisionTimestamp=,comment=c,requestText=let us in,clubName=Aces,"
         "clubAvatarId=8,clubSearchId=9 )"},
    };
    for (const SRow& row : rows)
        EXPECT_EQ(row.dumped, row.expected);
}

TEST(ClubRequestRecords, SizesOfEmptyRecords)
{
    // Numbers, flags, one two-byte length per text and one byte per amount.
    struct SRow
    {
        const char* name;
        std::unique_ptr<ISerializable> record;
        std::uint64_t size;
    };
    SRow rows[] = {
        {"invite", std::make_unique<CClubMembershipInviteInfo>(), 20},
        {"membership", std::make_unique<CClubMembershipRequestInfo>(), 38},
        {"table", std::make_unique<CClubTableParticipationRequestInfo>(), 25},
        {"tournament", std::make_unique<CClubTournamentRegistrationRequestInfo>(), 29},
        {"union", std::make_unique<CClubUnionMembershipRequestInfo>(), 32},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.record->serializedSize(412), row.size);
        EXPECT_EQ(recordBytes(*row.record, 412).size(), row.size);
    }
}

TEST(ClubTournamentRegistrationRequestInfo, EntryIndexIsOneByteAndTheTournamentTravels)
{
    CClubTournamentRegistrationRequestInfo sent = sampleTournamentRequest();
    sent.playerEntryIdx = 300;
    const TBytes bytes = recordBytes(sent, 412);
    // id, clubId, tournamentId, playerId, then the entry's low byte.
    EXPECT_EQ(hexText(TBytes(bytes.begin(), bytes.begin() + 17)),
              "01 00 00 00 02 00 00 00 63 00 00 00 03 00 00 00 2C");
    CClubTournamentRegistrationRequestInfo back;
    ASSERT_TRUE(readsCompletely(back, bytes, 412));
    EXPECT_EQ(back.playerEntryIdx, 44u);
    EXPECT_EQ(back.tournamentId, 99u);
}

TEST(ClubTableParticipationRequestInfo, TableIdStaysOffTheWire)
{
    CClubTableParticipationRequestInfo withTable = sampleTableRequest();
    withTable.tableId = 77;
    const TBytes bytes = recordBytes(withTable, 412);
    EXPECT_EQ(hexText(bytes), hexText(recordBytes(sampleTableRequest(), 412)));
    EXPECT_EQ(text(withTable.dump(412)), text(sampleTableRequest().dump(412)));

    CClubTableParticipationRequestInfo back;
    ASSERT_TRUE(readsCompletely(back, bytes, 412));
    EXPECT_EQ(back.tableId, 0u);
    EXPECT_EQ(back.buyIn, -1000000);
}

std::vector<SRecordSweep> requestSweeps()
{
    std::vector<SRecordSweep> sweeps;
    sweeps.push_back(makeRecordSweep<CClubMemberInfo>(
        "ClubMemberInfo", [](CClubMemberInfo& r) { r = sampleMember(); }, {193, 195}));
    sweeps.push_back(makeRecordSweep<CClubMembershipInviteInfo>(
        "ClubMembershipInviteInfo", [](CClubMembershipInviteInfo& r) { r = sampleInvite(); }, {}));
    sweeps.push_back(makeRecordSweep<CClubMembershipRequestInfo>(
        "ClubMembershipRequestInfo", [](CClubMembershipRequestInfo& r) { r = sampleMembershipRequest(); }, {}));
    sweeps.push_back(makeRecordSweep<CClubTableParticipationRequestInfo>(
        "ClubTableParticipationRequestInfo",
        [](CClubTableParticipationRequestInfo& r) { r = sampleTableRequest(); }, {}));
    sweeps.push_back(makeRecordSweep<CClubTournamentRegistrationRequestInfo>(
        "ClubTournamentRegistrationRequestInfo",
        [](CClubTournamentRegistrationRequestInfo& r) { r = sampleTournamentRequest(); }, {}));
    sweeps.push_back(makeRecordSweep<CClubUnionMembershipRequestInfo>(
        "ClubUnionMembershipRequestInfo", [](CClubUnionMembershipRequestInfo& r) { r = sampleUnionRequest(); }, {}));
    return sweeps;
}

class ClubRequestRecordsSweep : public ::testing::TestWithParam<SRecordSweep>
{
};

TEST_P(ClubRequestRecordsSweep, VersionGates)
{
    sweepVersionGates(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Records, ClubRequestRecordsSweep, ::testing::ValuesIn(requestSweeps()),
                         [](const ::testing::TestParamInfo<SRecordSweep>& info) { return info.param.name; });

} // namespace
} // namespace clubrequestrecordstest
