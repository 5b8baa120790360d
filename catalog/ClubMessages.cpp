// Clubs, their members, roles, tables and tournaments, and the callbacks of club changes.
// Every type in the order in which it is registered.

#include "catalog/CatalogBuilder.h"
#include "catalog/CatalogGroups.h"

namespace Vivor {

void registerClubMessages(CCatalogBuilder& b)
{
    using namespace catalog;

    // Clubs
    b.add(486, "createClub", {str("name"), u32("ownerPlayerId")});
    b.add(487, "updateClub", {u32("clubId"), str("name")});
    b.add(488, "destroyClub", {u32("clubId")});
    b.add(489, "getOwerClubsList", {u32("ownerPlayerId")});
    b.add(490, "getPlayerClubsList", {u32("playerId")});
    b.add(491, "clubsList", {u32("srcMsgId"), recList<CClubInfo>("clubs")});
    b.add(510, "searchClub", {u32("srcMsgId"), u32("searchId")});
    b.add(552, "getClubInvitationText", {u32("clubId")});
    b.add(553, "clubInvitationText", {u32("srcMsgId"), u32("clubId"), str("invitationTxt")});
    b.add(583, "ClubFeatureControl", {
        u32("clubId"), int8("featureType"), u32("action"), str("expiration_date"), u32("expiration_cnt"),
        u32("level_value"), u32("level_club_max_managers"), u32("level_club_max_members"),
        bool8("level_ability_to_create_unions"), bool8("level_ability_to_join_unions")
    });
    b.add(597, "getPlayerClubInfo", {u32("playerId"), u32("clubId")});
    b.add(599, "GetClubFeaturesList", {u32("clubId")});
    b.add(600, "ClubFeaturesList", {u32("srcMsgId"), recList<CClubFeatureInfo>("clubFeatures")});
    b.add(603, "CreateClubGameValidation", {u32("clubId"), u32("creatorPlayerId")});
    b.add(653, "setClubNoticeText", {u32("clubId"), str("notice")});
    b.add(654, "getClubNoticeText", {u32("clubId")});
    b.add(655, "clubNoticeText", {u32("srcMsgId"), u32("clubId"), str("notice")});

    // Membership requests, invitations and members
    b.add(492, "clubMembershipRequest", {u32("clubId"), u32("playerId"), str("requestText"), u32("agentPlayerId")});
    b.add(493, "clubMembershipRequestStatus", {u32("clubId"), u32("playerId")});
    b.add(494, "decisionForClubMembershipRequest", {
        u32("clubId"), u32("playerId"), bool8("decision"), str("decisionComment")
    });
    b.add(495, "getClubMembershipRequestList", {u32("clubId")});
    b.add(496, "clubMembershipRequestList", {
        u32("srcMsgId"), u32("clubId"), recList<CClubMembershipRequestInfo>("membershipRequests")
    });
    b.add(497, "clubMembershipInvite", {u32("clubId"), u32("playerId"), str("inviteComment")});
    b.add(498, "decisionForClubMembershipInvite", {u32("clubId"), u32("playerId"), bool8("decision")});
    b.add(499, "getClubMembershipInviteList", {u32("clubId"), u32("ownerPlayerId")});
    b.add(500, "clubMembershipInviteList", {
        u32("srcMsgId"), u32("clubId"), u32("ownerPlayerId"), recList<CClubMembershipInviteInfo>("membershipInvites")
    });
    b.add(501, "addClubMember", {u32("clubId"), u32("playerId"), u32("ownerPlayerId")});
    b.add(502, "delClubMember", {u32("clubId"), u32("playerId")});
    b.add(503, "getClubMembersList", {u32("clubId")});
    b.add(504, "clubMembersList", {u32("srcMsgId"), u32("clubId"), recList<CClubTablePlayerInfoEx>("members")});

    // Roles, agents and managers
    b.add(542, "ClubAssignRole", {
        u32("clubId"), u32("playerId"), u32("assignRolePlayerId"), u32("role"), u32("agentType").since(247).def(88)
    });
    b.add(543, "ClubAssignAgent", {
        u32("clubId"), u32("playerId"), u32("assignAgentPlayerId"), u32("agentPlayerId"), u32("operation")
    });
    b.add(544, "ClubSetAgentOptions", {
        u32("clubId"), u32("playerId"), u32("assignOptionsPlayerId"), bool8("canApproveMemberRequests"),
        bool8("accessToAllGames").since(247)
    });
    b.add(545, "ClubSetManagerOptions", {
        u32("clubId"), u32("playerId"), u32("assignOptionsPlayerId"), bool8("enableBuyinCheckControl"),
        bool8("enableBuyinRequestManagement"), bool8("enableExtendPlayDuration")
    });

    // Club tables and seat requests
    b.add(505, "createTableForClub", {
        u32("clubId"), rec<CTableInfo>("info"), pwd("password"), u32("creatorPlayerId"),
        u32List("mixedGameGameTypes").since(302), u32List("mixedGamePotTypes").since(302),
        i64List("mixedGameLowBets").since(303), dblList("mixedGameAntesInBB").since(412)
    });
    b.add(506, "destroyTableForClub", {u32("clubId"), u32("tableId")});
    b.add(507, "updateTableForClub", {u32("clubId"), u32("tableId"), rec<CTableInfo>("info")});
    b.add(508, "getClubTablesList", {u32("clubId"), u32("playerId")});
    b.add(509, "clubTablesList", {u32("srcMsgId"), u32("clubId"), recList<CTableInfo>("tables")});
    b.add(514, "clubTableParticipationRequest", {u32("clubId"), u32("tableId"), u32("playerId"), i64("buyIn")});
    b.add(515, "clubTableParticipationRequestFromGS", {
        u32("clubId"), u32("tableId"), u32("playerId"), i64("buyIn"), int8("moneyType"), u32("clientMsgId"),
        u32("clientSessionId"), str("clientLocale"), bool8("useCurrencyConversion"), u32("srcCurrencyId"),
        i64("acceptedExchangeRate"), u32("acceptedPrecision"), bool8("lobbyDecisionCurrencyConversion"),
        u32("paymentClubId")
    });
    b.add(516, "clubTableParticipationRequestStatus", {u32("clubId"), u32("tableId"), u32("playerId")});
    b.add(517, "clubTableParticipationRequestStatusFromGS", {
        u32("clubId"), u32("tableId"), u32("playerId"), u32("clientMsgId"), u32("clientSessionId")
    });
    b.add(518, "clubTableParticipationRequestStatusFromGSAnswer", {
        u32("clubId"), u32("tableId"), u32("playerId"), u32("clientMsgId"), u32("clientSessionId"), i32("status"),
        i64("buyIn"), bool8("playerTableProhibition")
    });
    b.add(519, "decisionForClubTableParticipationRequest", {
        u32("clubId"), u32("tableId"), u32("playerId"), bool8("decision")
    });
    b.add(520, "getClubTableParticipationRequestList", {u32("clubId"), u32("tableId")});
    b.add(521, "clubTableParticipationRequestList", {
        u32("srcMsgId"), u32("clubId"), u32("tableId"),
        recList<CClubTableParticipationRequestInfo>("participationRequests")
    });
    b.add(522, "clubTableParticipationRequestNotify", {
        u32("clubId"), u32("tableId"), recList<CClubTableParticipationRequestInfo>("participationRequests")
    });
    b.add(534, "resumeClubTableByOwner", {u32("clubId"), u32("tableId")});
    b.add(535, "extendClubTableDuration", {u32("clubId"), u32("tableId"), u32("extraTimeValue")});
    b.add(566, "ClubKickOutPlayerFromTable", {u32("clubId"), u32("playerId"), u32("tableId"), u32("kickoutPlayerId")});

    // Club tournaments and registration requests
    b.add(559, "CreateTournamentForClub", {
        rec<CTournamentInfoEx>("tournament"), pwd("password"), u32("clubId"), u32("creatorPlayerId")
    });
    b.add(560, "GetClubTournamentsList", {u32("clubId")});
    b.add(561, "ClubTournamentsList", {u32("srcMsgId"), u32("clubId"), recList<CTournamentInfo>("tournaments")});
    b.add(568, "ClubTournamentRegistrationRequestList", {u32("clubId"), u32("tournamentId")});
    b.add(569, "ClubTournamentRegistrationRequestList", {
        u32("srcMsgId"), u32("clubId"), u32("tournamentId"), recList<CClubTournamentRegistrationRequestInfo>("requests")
    });
    b.add(570, "DecisionForClubTournamentRegistrationRequest", {
        u32("clubId"), u32("tournamentId"), u32("playerId"), bool8("decision")
    });
    b.add(738, "InterserverClubTournamentRegistrationOperation", {
        i32("operation"), u32("clubId"), u32("tournamentId"), u32("playerId")
    });

    // Club change callbacks
    b.add(523, "createClubCallback", {u32("clubId")});
    b.add(524, "updateClubCallback", {u32("clubId")});
    b.add(525, "destroyClubCallback", {u32("clubId")});
    b.add(526, "clubMembershipRequestCallback", {u32("clubId"), u32("playerId")});
    b.add(527, "decisionForClubMembershipRequestCallback", {u32("clubId"), u32("playerId")});
    b.add(528, "addClubMemberCallback", {u32("clubId"), u32("playerId")});
    b.add(529, "delClubMemberCallback", {u32("clubId"), u32("playerId")});
    b.add(530, "createTableForClubCallback", {u32("clubId"), u32("tableId")});
    b.add(531, "destroyTableForClubCallback", {u32("clubId"), u32("tableId")});
    b.add(532, "clubTableParticipationRequestCallback", {u32("clubId"), u32("tableId"), u32("playerId")});
    b.add(533, "decisionForClubTableParticipationRequestCallback", {u32("clubId"), u32("tableId"), u32("playerId")});
}

} // namespace Vivor
