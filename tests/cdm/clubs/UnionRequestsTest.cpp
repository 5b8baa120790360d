// The union requests: the message type each builds, every field of its
// message, the owner's id where a union is created, the union changes built
// from the stored union record, and the claim-back amount negated without
// overflow.

#include "ClubsFixture.h"

#include "protocol/records/ClubUnionInfo.h"

#include <limits>

namespace clubstest {
namespace {

using Vivor::CClubUnionInfo;

constexpr std::int64_t kMinAmount = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMaxAmount = std::numeric_limits<std::int64_t>::max();

class UnionRequestsTest : public ClubsFixture
{
protected:
    void SetUp() override
    {
        ClubsFixture::SetUp();
        m_stored.id = 31;
        m_stored.name = "Old name";
        m_stored.createdStamp = "2023-05-06 07:08:09";
        m_stored.unionOwnerClubId = 12;
        m_stored.gamePermissionSchema = 'U';
        m_stored.searchId = 4455;
        m_stored.maxClubsPerUnion = 40;
        m_stored.tableCreationComissionPart = 0.25;
        m_stored.unionPlayerId = 990;
        m_stored.maxRoleForUnionMembers = 'M';
        m_stored.useSeparateJackpotBank = true;
        m_stored.badBeatJackpot = 1000;
        m_stored.smartJackpot = 3000;
        m_stored.badBeatMonteCarloBoardJackpot = 4000;
        m_stored.jackpotAutoTopUp = false;
        m_stored.setBalance('R', 123456);
        m_stored.setBalance('P', -5);
        unions().updateClubUnionInfo(m_stored);
    }

    // The stored record with a change made.
    template <typename Change>
    CClubUnionInfo changed(Change change) const
    {
        CClubUnionInfo info = m_stored;
        change(info);
        return info;
    }

    CClubUnionInfo m_stored;
    int m_window = 0;
};

TEST_F(UnionRequestsTest, EachRequestWritesItsMessage)
{
    const char* from = "2024-01-01 00:00:00";
    const char* to = "2024-02-01 00:00:00";
    const CClubUnionInfo renamed = changed([](CClubUnionInfo& info) { info.name = "New name"; });
    const CClubUnionInfo byClubs = changed([](CClubUnionInfo& info) { info.gamePermissionSchema = 'M'; });
    const CClubUnionInfo jackpotOptions = changed([](CClubUnionInfo& info) {
        info.useSeparateJackpotBank = false;
        info.jackpotAutoTopUp = true;
    });
    const auto unionIs = [](const CClubUnionInfo& expected) {
        return [expected](const CMessage& message) { EXPECT_EQ(record<CClubUnionInfo>(message, "union"), expected); };
    };

    const std::vector<CRequestRow> rows = {
        // Creating, finding and disbanding a union: the owner is the logged-in player.
        {"ClubUnionCreateValidation", [](CClientDataModel& m, void* r) { m.requestClubUnionCreateValidation(12, r); },
         609, {u32("unionOwnerClubId", 12), u32("unionOwnerPlayerId", kMyPlayerId)}},
        {"CreateClubUnion", [](CClientDataModel& m, void* r) { m.requestCreateClubUnion(12, "Allied", r); }, 584,
         {u32("unionOwnerClubId", 12), u32("unionOwnerPlayerId", kMyPlayerId), text("name", "Allied")}},
        {"SearchClubUnion", [](CClientDataModel& m, void* r) { m.requestSearchClubUnion(4455, r); }, 596,
         {u32("searchId", 4455), u32("srcMsgId", 0)}},
        {"DestroyClubUnion", [](CClientDataModel& m, void* r) { m.requestDestroyClubUnion(31, r); }, 585,
         {u32("unionOwnerPlayerId", 0), u32("unionId", 31)}},
        // Membership of clubs.
        {"ClubUnionMembershipRequestValidation",
         [](CClientDataModel& m, void* r) { m.requestClubUnionMembershipRequestValidation(14, r); }, 610,
         {u32("requestedPlayerId", 0), u32("requestedClubId", 14)}},
        {"ClubUnionMembership", [](CClientDataModel& m, void* r) { m.requestClubUnionMembership(31, 14, "join", r); },
         587, {u32("unionId", 31), text("requestText", "join"), u32("requestedPlayerId", 0), u32("requestedClubId", 14)}},
        {"ClubUnionMembershipRequestList",
         [](CClientDataModel& m, void* r) { m.requestClubUnionMembershipRequestList(31, r); }, 590,
         {u32("unionId", 31), u32("unionOwnerPlayerId", 0)}},
        {"ClubUnionMembershipDecision",
         [](CClientDataModel& m, void* r) { m.requestClubUnionMembershipDecision(31, 14, true, "", r); }, 589,
         {u32("unionOwnerPlayerId", 0), u32("unionId", 31), u32("requestedClubId", 14), flag("decision", true),
          text("decisionComment", "")}},
        {"ClubUnionMembersList", [](CClientDataModel& m, void* r) { m.requestClubUnionMembersList(31, r); }, 593,
         {u32("unionId", 31), u32("unionOwnerPlayerId", 0)}},
        {"DeleteClubUnionMember", [](CClientDataModel& m, void* r) { m.requestDeleteClubUnionMember(31, 14, r); },
         592, {u32("unionId", 31), u32("clubId", 14), u32("unionOwnerPlayerId", 0)}},
        // Reading and changing a union: the whole stored record with the change.
        {"ClubUnionInfo", [](CClientDataModel& m, void* r) { m.requestClubUnionInfo(31, r); }, 595,
         {u32("unionId", 31), u32("unionOwnerPlayerId", 0)}},
        {"RenameClubUnion", [](CClientDataModel& m, void* r) { m.requestRenameClubUnion(31, "New name", r); }, 586,
         {u32("unionOwnerPlayerId", 0)}, EGate::None, unionIs(renamed)},
        {"SetClubUnionGamePermissionSchema",
         [](CClientDataModel& m, void* r) { m.requestSetClubUnionGamePermissionSchema(31, 'M', r); }, 586,
         {u32("unionOwnerPlayerId", 0)}, EGate::None, unionIs(byClubs)},
        {"SetClubUnionJackpotOptions",
         [](CClientDataModel& m, void* r) { m.requestSetClubUnionJackpotOptions(31, false, true, r); }, 586,
         {u32("unionOwnerPlayerId", 0)}, EGate::None, unionIs(jackpotOptions)},
        // A union the clubs store does not hold: nothing is built or sent.
        {"RenameUnknownUnion", [](CClientDataModel& m, void* r) { m.requestRenameClubUnion(32, "x", r); }, 586, {},
         EGate::SendsNothing},
        {"SetUnknownUnionGamePermissionSchema",
         [](CClientDataModel& m, void* r) { m.requestSetClubUnionGamePermissionSchema(32, 'U', r); }, 586, {},
         EGate::SendsNothing},
        {"SetUnknownUnionJackpotOptions",
         [](CClientDataModel& m, void* r) { m.requestSetClubUnionJackpotOptions(32, true, true, r); }, 586, {},
         EGate::SendsNothing},
        // Chips: a claim-back sends the negated amount.
        {"UnionToClubTransfer",
         [](CClientDataModel& m, void* r) { m.requestUnionToClubTransfer(31, 14, 'R', 500, false, r); }, 602,
         {u32("unionId", 31), u32("clubId", 14), i32("moneyType", 'R'), i64("amount", 500), text("paramNotes", "")}},
        {"UnionClaimBack",
         [](CClientDataModel& m, void* r) { m.requestUnionToClubTransfer(31, 14, 'R', 500, true, r); }, 602,
         {u32("unionId", 31), u32("clubId", 14), i32("moneyType", 'R'), i64("amount", -500), text("paramNotes", "")}},
        {"UnionClaimBackOfANegativeAmount",
         [](CClientDataModel& m, void* r) { m.requestUnionToClubTransfer(31, 14, 'R', -7, true, r); }, 602,
         {u32("unionId", 31), u32("clubId", 14), i32("moneyType", 'R'), i64("amount", 7), text("paramNotes", "")}},
        {"UnionClaimBackOfTheLargestAmount",
         [](CClientDataModel& m, void* r) { m.requestUnionToClubTransfer(31, 14, 'R', kMaxAmount, true, r); }, 602,
         {u32("unionId", 31), u32("clubId", 14), i32("moneyType", 'R'), i64("amount", -kMaxAmount),
          text("paramNotes", "")}},
        // The negation wraps as the 64-bit field does.
        {"UnionClaimBackOfTheSmallestAmount",
         [](CClientDataModel& m, void* r) { m.requestUnionToClubTransfer(31, 14, 'R', kMinAmount, true, r); }, 602,
         {u32("unionId", 31), u32("clubId", 14), i32("moneyType", 'R'), i64("amount", kMinAmount),
          text("paramNotes", "")}},
        {"UnionOwnerClubToJackpotTransfer",
         [](CClientDataModel& m, void* r) { m.requestUnionOwnerClubToJackpotTransfer(31, 'M', 'R', 900, 'P', r); },
         659,
         {u32("unionId", 31), i32("jackpotType", 'M'), i32("jackpotMoneyType", 'R'), i64("amount", 900),
          i32("unionOwnerClubMoneyType", 'P'), text("paramNotes", "")}},
        {"ClubUnionFinancialHistory",
         [=](CClientDataModel& m, void* r) { m.requestClubUnionFinancialHistory(31, from, to, r); }, 606,
         {text("dateFrom", from), text("dateTo", to), u32("unionId", 31), u32("ownerPlayerId", 0)}},
    };

    runRequestRows(rows, &m_window);
}

TEST_F(UnionRequestsTest, AUnionChangeLeavesTheStoreAsItWas)
{
    model().requestRenameClubUnion(31, "New name", &m_window);
    EXPECT_EQ(unions().getClubUnionInfo(31), m_stored) << "the store changes when the server sends the union";
}

} // namespace
} // namespace clubstest
