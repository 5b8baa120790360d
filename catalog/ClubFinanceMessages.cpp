// Club chip transfers and balances, club game notices, histories, unions and referrals.
// Every type in the order in which it is registered.

#include "catalog/CatalogBuilder.h"
#include "catalog/CatalogGroups.h"

namespace Vivor {

void registerClubFinanceMessages(CCatalogBuilder& b)
{
    using namespace catalog;

    // Chip transfers and balances
    b.add(511, "clubSystemToClubPlayerTransfer", {
        u32("clubPlayerId"), u32("initiatorPlayerId"), i32("moneyType"), i64("amount"), str("paramNotes")
    });
    b.add(512, "clubOwnerToPlayerTransfer", {
        u32("clubId"), u32("playerId"), u32("initiatorPlayerId").since(225), i32("moneyType"), i64("amount"),
        bool8("toAgentTransfer"), bool8("fromAgentTransfer"), u32("transferOption"), str("paramNotes")
    });
    b.add(513, "clubPlayerToOwnerTransfer", {
        u32("clubId"), u32("playerId"), u32("initiatorPlayerId").since(225), i32("moneyType"), i64("amount"),
        bool8("fromAgentTransfer"), bool8("toAgentTransfer"), u32("transferOption"), str("paramNotes")
    });
    b.add(576, "ClubBalance", {u32("clubId"), int8("mt"), i64("mtAmount"), i64("mtUnionAmount")});
    b.add(577, "ClubPlayerBalance", {
        u32("clubId"), u32("playerId"), int8("mt"), i64("mtAmount"), int8("cmt"), i64("cmtAmount")
    });
    b.add(640, "clubSystemToPlayerTransfer", {
        u32("playerId"), u32("clubId"), u32("initiatorPlayerId"), i32("moneyType"), i64("amount"), str("paramNotes"),
        i32("subType").since(188), i32("transactionType").since(190)
    });
    b.add(808, "clubPlayerWithdrawal", {
        u32("clubId"), u32("playerId"), u32("initiatorPlayerId"), i32("moneyType"), i32("destMoneyType"), i64("amount"),
        u32("transferOption"), str("paramNotes")
    });

    // Club game notifications
    b.add(622, "ClubGameDoneNotification", {u32("clubId"), u32("unionId"), u32("tableId")});
    b.add(623, "ClubCashToTableNotification", {u32("clubId"), u32("unionId"), u32("tableId")});
    b.add(624, "ClubCashFromTableNotification", {u32("clubId"), u32("unionId"), u32("tableId")});

    // Histories and statistics
    b.add(536, "GetClubPlayerHistory", {str("dateFrom"), str("dateTo"), u32("playerId")});
    b.add(537, "ClubPlayerHistory", {
        u32("srcMsgId"), recList<CClubPlayerHistoryInfoForTable>("tables"),
        recList<CClubPlayerHistoryInfoForTournament>("tournaments")
    });
    b.add(538, "GetClubOwnerHistory", {str("dateFrom"), str("dateTo"), u32("clubId"), u32("ownerPlayerId")});
    b.add(539, "ClubOwnerHistory", {
        u32("srcMsgId"), recList<CClubOwnerHistoryInfoForTable>("tables"),
        recList<CClubOwnerHistoryInfoForTournament>("tournaments")
    });
    b.add(540, "GetClubFinancialHistory", {
        str("dateFrom"), str("dateTo"), u32("clubId"), u32("ownerPlayerId"), bool8("onlyAgentsCredits")
    });
    b.add(541, "ClubFinancialHistory", {u32("srcMsgId"), recList<CClubFinancialHistoryInfo>("recs")});
    b.add(574, "GetClubOwnerTableHistory", {u32("clubId"), u32("tableId")});
    b.add(575, "ClubOwnerTableHistory", {u32("srcMsgId"), rec<CClubOwnerHistoryInfoForTable>("table")});
    b.add(657, "GetClubMemberInfoStatistics", {
        str("dateFrom"), str("dateTo"), u32("clubId"), u32("playerId"), bool8("withReferals").since(193)
    });
    b.add(658, "ClubMemberInfoStatistics", {
        u32("srcMsgId"), u32("totalGames").before(193), u32("totalHands").before(193), u32("totalRake").before(193),
        i32("totalResult").before(193), rec<CClubMemberInfo>("playerStatistic").since(193),
        recList<CClubMemberInfo>("referalsStatistic").since(193)
    });
    b.add(672, "GetClubAgentDetailsInfo", {u32("clubId"), u32("playerId")});
    b.add(673, "ClubAgentDetailsInfo", {
        u32("srcMsgId"), str("localNow").since(205), recList<CClubPlayerOfAgentInfo>("recs")
    });
    b.add(681, "GetClubOwnerHistoryStep1Total", {
        str("dateFrom"), str("dateTo"), u32("clubId"), u32("userId").def(220), u32("ownerPlayerId")
    });
    b.add(682, "ClubOwnerHistoryStep1Total", {
        u32("srcMsgId"), recList<CClubOwnerHistoryInfoForTable>("tables"),
        recList<CClubOwnerHistoryInfoForTournament>("tournaments")
    });
    b.add(683, "GetClubOwnerHistoryStep2TableDetails", {
        str("dateFrom"), str("dateTo"), u32("clubId"), u32("userId").def(220), u32("tableId"), u32("ownerPlayerId")
    });
    b.add(684, "ClubOwnerHistoryStep2TableDetails", {u32("srcMsgId"), rec<CClubOwnerHistoryInfoForTable>("table")});
    b.add(685, "GetClubOwnerHistoryStep2TournamentDetails", {
        str("dateFrom"), str("dateTo"), u32("clubId"), u32("userId").def(220), u32("tournamentId"), u32("ownerPlayerId")
    });
    b.add(686, "ClubOwnerHistoryStep2TournamentDetails", {
        u32("srcMsgId"), rec<CClubOwnerHistoryInfoForTournament>("tournament")
    });

    // Unions
    b.add(584, "ClubUnionCreate", {str("name"), u32("unionOwnerPlayerId"), u32("unionOwnerClubId")});
    b.add(585, "ClubUnionDestroy", {u32("unionOwnerPlayerId"), u32("unionId")});
    b.add(586, "ClubUnionUpdate", {u32("unionOwnerPlayerId"), rec<CClubUnionInfo>("union")});
    b.add(587, "ClubUnionMembershipRequest", {
        u32("requestedPlayerId"), u32("requestedClubId"), u32("unionId"), str("requestText")
    });
    b.add(588, "clubUnionMembershipRequestStatus", {u32("requestedPlayerId"), u32("requestedClubId"), u32("unionId")});
    b.add(589, "decisionForClubUnionMembershipRequest", {
        u32("unionOwnerPlayerId"), u32("unionId"), u32("requestedClubId"), bool8("decision"), str("decisionComment")
    });
    b.add(590, "getClubUnionMembershipRequestList", {u32("unionOwnerPlayerId"), u32("unionId")});
    b.add(591, "clubUnionMembershipRequestList", {
        u32("srcMsgId"), u32("unionId"), recList<CClubUnionMembershipRequestInfo>("membershipRequests")
    });
    b.add(592, "delClubUnionMember", {u32("unionId"), u32("unionOwnerPlayerId"), u32("clubId")});
    b.add(593, "getClubUnionMembersList", {u32("unionId"), u32("unionOwnerPlayerId")});
    b.add(594, "clubUnionMembersList", {
        u32("srcMsgId"), u32("unionId"), str("localNow").since(205), recList<CClubInfo>("members")
    });
    b.add(595, "getClubUnionInfo", {u32("unionId"), u32("unionOwnerPlayerId")});
    b.add(596, "searchClubUnion", {u32("srcMsgId"), u32("searchId")});
    b.add(598, "clubUnionList", {u32("srcMsgId"), recList<CClubUnionInfo>("unions")});
    b.add(608, "clubUnionMembershipRequestDecisionNotify", {
        u32("unionId"), u32("clubId"), recList<CClubUnionMembershipRequestInfo>("unionMembershipRequests")
    });
    b.add(609, "ClubUnionCreateValidation", {u32("unionOwnerPlayerId"), u32("unionOwnerClubId")});
    b.add(610, "ClubUnionMembershipRequestValidation", {u32("requestedPlayerId"), u32("requestedClubId")});

    // Union finance
    b.add(602, "unionToClubTransfer", {
        u32("unionId"), u32("clubId"), i32("moneyType"), i64("amount"), str("paramNotes")
    });
    b.add(606, "GetClubUnionFinancialHistory", {str("dateFrom"), str("dateTo"), u32("unionId"), u32("ownerPlayerId")});
    b.add(607, "ClubUnionFinancialHistory", {u32("srcMsgId"), recList<CClubUnionFinancialHistoryInfo>("recs")});
    b.add(625, "ClubUnionBalance", {u32("unionId"), int8("mt"), i64("mtAmount")});
    b.add(659, "unionOwnerClubToJackpotTransfer", {
        u32("unionId"), i32("jackpotMoneyType"), i32("jackpotType"), i64("amount"), i32("unionOwnerClubMoneyType"),
        str("paramNotes")
    });
    b.add(660, "ClubUnionJackpotBalance", {u32("unionId"), int8("mt"), i64("mtAmount")});

    // Referrals
    b.add(626, "ReferalControl", {
        u32("refererPlayerId"), u32("referalPlayerId"), u32("initiatorPlayerId"), u32("action")
    });
    b.add(627, "getReferalsList", {u32("playerId")});
    b.add(628, "referalsList", {
        u32("srcMsgId"), u32("playerId"), recList<CReferalInfo>("referals"), recList<CReferalInfo>("referrers")
    });
}

} // namespace Vivor
