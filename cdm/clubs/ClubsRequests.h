#pragma once

// The clubs and unions as the forms use them: the club requests (the
// player's clubs, finding, creating, changing and disbanding a club, its
// texts, membership and members with their roles and agents, the club's
// tables and tournaments with their seat and registration requests, chips
// between the club and its members, and the club histories), the union
// requests (creating, finding and disbanding a union, clubs joining it, its
// member clubs, changing it, chips and its financial history) and the
// referral links between players.
//
// None of these catches: a failure to build, register or send reaches the
// caller. Each registers its message for the requester (none: nullptr) and
// sends it through the lobby server's queue. The acting player goes out as 0
// except where a comment names the logged-in player.

#include "base/strings/StringUtf8.h"

#include <cstdint>

namespace Vivor {
class CTableInfo;
}

namespace Vivor::cdm {

class CMyPlayerStore;
class CRequestChannel;
class CUnionsStore;

class CClubsRequests
{
public:
    CClubsRequests(CRequestChannel& channel, const CMyPlayerStore& myPlayer, const CUnionsStore& unions);

    CClubsRequests(const CClubsRequests&) = delete;
    CClubsRequests& operator=(const CClubsRequests&) = delete;

    // ---- Clubs.
    // The clubs the player owns, and those he belongs to. Unless forced,
    // nothing while a like request is pending (the two do not block each other).
    void requestClubsList(bool force, void* requester);
    void requestPlayerClubsList(bool force, void* requester);
    void requestPlayerClubInfo(std::uint32_t clubId, void* requester);
    void requestSearchClub(std::uint32_t searchId, void* requester);
    void requestClubInvitationText(std::uint32_t clubId, void* requester);
    void requestClubNoticeText(std::uint32_t clubId, void* requester);
    void requestCreateClub(const qal::base::CStringUtf8& name, void* requester);
    void requestRenameClub(std::uint32_t clubId, const qal::base::CStringUtf8& name, void* requester);
    void requestSetClubNoticeText(std::uint32_t clubId, const qal::base::CStringUtf8& notice, void* requester);
    void requestDestroyClub(std::uint32_t clubId, void* requester);
    void requestCreateClubGameValidation(std::uint32_t clubId, std::uint32_t creatorPlayerId, void* requester);
    // agentPlayerId: the agent the applicant names, 0 for none.
    void requestClubMembership(std::uint32_t clubId, const qal::base::CStringUtf8& requestText,
                               std::uint32_t agentPlayerId, void* requester);
    void requestClubMembershipRequestList(std::uint32_t clubId, void* requester);
    // decision: true accepts. A player withdraws his own request with his id and false.
    void requestClubMembershipDecision(std::uint32_t clubId, std::uint32_t playerId, bool decision,
                                       const qal::base::CStringUtf8& decisionComment, void* requester);
    void requestClubMembersList(std::uint32_t clubId, void* requester);
    // With his own id a player leaves the club.
    void requestDeleteClubMember(std::uint32_t clubId, std::uint32_t playerId, void* requester);
    // The member management requests carry the logged-in player as the one acting.
    // role 'M', 'C', 'A' or 'P'; agentType 'S' or 'X'.
    void requestClubAssignRole(std::uint32_t clubId, std::uint32_t playerId, char role, char agentType,
                               void* requester);
    void requestClubAssignAgent(std::uint32_t clubId, std::uint32_t playerId, std::uint32_t agentPlayerId,
                                void* requester);
    void requestClubUnassignAgent(std::uint32_t clubId, std::uint32_t playerId, std::uint32_t agentPlayerId,
                                  void* requester);
    void requestClubSetAgentOptions(std::uint32_t clubId, std::uint32_t playerId, bool canApproveMemberRequests,
                                    bool accessToAllGames, void* requester);
    void requestClubAgentDetailsInfo(std::uint32_t clubId, std::uint32_t playerId, void* requester);
    // Dates are date-time texts, sent as given.
    void requestClubMemberInfoStatistics(std::uint32_t clubId, std::uint32_t playerId,
                                         const qal::base::CStringUtf8& dateFrom, const qal::base::CStringUtf8& dateTo,
                                         bool withReferals, void* requester);
    // Unless forced, nothing while a list of the same club is pending and
    // younger than "TablesListUpdateInterval".
    void requestClubTablesList(std::uint32_t clubId, bool force, void* requester);
    // Sends the whole record under its club and table.
    void requestUpdateClubTable(const CTableInfo& table, void* requester);
    void requestDestroyClubTable(std::uint32_t clubId, std::uint32_t tableId, void* requester);
    void requestResumeClubTable(std::uint32_t clubId, std::uint32_t tableId, void* requester);
    void requestExtendClubTableDuration(std::uint32_t clubId, std::uint32_t tableId, std::uint32_t extraTimeValue,
                                        void* requester);
    void requestClubTableParticipationRequestList(std::uint32_t clubId, std::uint32_t tableId, void* requester);
    void requestClubTableParticipationDecision(std::uint32_t clubId, std::uint32_t tableId, std::uint32_t playerId,
                                               bool decision, void* requester);
    void requestClubKickOutPlayerFromTable(std::uint32_t clubId, std::uint32_t tableId, std::uint32_t playerId,
                                           void* requester);
    // Nothing while a list of the same club is pending and younger than
    // "TournamentsListUpdateInterval", nor while the lobby server is not
    // connected (nothing is queued).
    void requestClubTournamentsList(std::uint32_t clubId, void* requester);
    void requestClubTournamentRegistrationRequestList(std::uint32_t clubId, std::uint32_t tournamentId,
                                                      void* requester);
    void requestClubTournamentRegistrationDecision(std::uint32_t clubId, std::uint32_t tournamentId,
                                                   std::uint32_t playerId, bool decision, void* requester);
    // Club chips to a member or agent, and claimed back; the two flags stand
    // in the order of each message.
    void requestClubOwnerToPlayerTransfer(std::uint32_t clubId, std::uint32_t playerId, std::int32_t moneyType,
                                          std::int64_t amount, bool toAgentTransfer, bool fromAgentTransfer,
                                          char transferOption, const qal::base::CStringUtf8& paramNotes,
                                          void* requester);
    void requestClubPlayerToOwnerTransfer(std::uint32_t clubId, std::uint32_t playerId, std::int32_t moneyType,
                                          std::int64_t amount, bool fromAgentTransfer, bool toAgentTransfer,
                                          char transferOption, const qal::base::CStringUtf8& paramNotes,
                                          void* requester);
    void requestClubPlayerHistory(const qal::base::CStringUtf8& dateFrom, const qal::base::CStringUtf8& dateTo,
                                  void* requester);
    void requestClubOwnerHistory(std::uint32_t clubId, const qal::base::CStringUtf8& dateFrom,
                                 const qal::base::CStringUtf8& dateTo, void* requester);
    void requestClubOwnerHistoryTotal(std::uint32_t clubId, std::uint32_t userId, const qal::base::CStringUtf8& dateFrom,
                                      const qal::base::CStringUtf8& dateTo, void* requester);
    void requestClubOwnerHistoryTableDetails(std::uint32_t clubId, std::uint32_t userId, std::uint32_t tableId,
                                             const qal::base::CStringUtf8& dateFrom,
                                             const qal::base::CStringUtf8& dateTo, void* requester);
    void requestClubOwnerHistoryTournamentDetails(std::uint32_t clubId, std::uint32_t userId,
                                                  std::uint32_t tournamentId, const qal::base::CStringUtf8& dateFrom,
                                                  const qal::base::CStringUtf8& dateTo, void* requester);
    void requestClubOwnerTableHistory(std::uint32_t clubId, std::uint32_t tableId, void* requester);
    void requestClubFinancialHistory(std::uint32_t clubId, const qal::base::CStringUtf8& dateFrom,
                                     const qal::base::CStringUtf8& dateTo, bool onlyAgentsCredits, void* requester);

    // ---- Unions. Creating one (and its validation) carries the logged-in
    // player as the union's owner.
    void requestClubUnionCreateValidation(std::uint32_t unionOwnerClubId, void* requester);
    void requestCreateClubUnion(std::uint32_t unionOwnerClubId, const qal::base::CStringUtf8& name, void* requester);
    void requestSearchClubUnion(std::uint32_t searchId, void* requester);
    void requestDestroyClubUnion(std::uint32_t unionId, void* requester);
    void requestClubUnionMembershipRequestValidation(std::uint32_t requestedClubId, void* requester);
    void requestClubUnionMembership(std::uint32_t unionId, std::uint32_t requestedClubId,
                                    const qal::base::CStringUtf8& requestText, void* requester);
    void requestClubUnionMembershipRequestList(std::uint32_t unionId, void* requester);
    void requestClubUnionMembershipDecision(std::uint32_t unionId, std::uint32_t requestedClubId, bool decision,
                                            const qal::base::CStringUtf8& decisionComment, void* requester);
    void requestClubUnionMembersList(std::uint32_t unionId, void* requester);
    // The union's owner removes a member club; a member club's owner leaves with his club.
    void requestDeleteClubUnionMember(std::uint32_t unionId, std::uint32_t clubId, void* requester);
    void requestClubUnionInfo(std::uint32_t unionId, void* requester);
    // The three changes send the union's whole stored record with the change
    // made; nothing for a union the unions store does not hold.
    void requestRenameClubUnion(std::uint32_t unionId, const qal::base::CStringUtf8& name, void* requester);
    // schema: 'U' the union creates the games, 'M' the member clubs do.
    void requestSetClubUnionGamePermissionSchema(std::uint32_t unionId, char schema, void* requester);
    void requestSetClubUnionJackpotOptions(std::uint32_t unionId, bool useSeparateJackpotBank, bool jackpotAutoTopUp,
                                           void* requester);
    // A claim-back is a transfer of the negated amount.
    void requestUnionToClubTransfer(std::uint32_t unionId, std::uint32_t clubId, std::int32_t moneyType,
                                    std::int64_t amount, bool claimBack, void* requester);
    void requestUnionOwnerClubToJackpotTransfer(std::uint32_t unionId, std::int32_t jackpotType,
                                                std::int32_t jackpotMoneyType, std::int64_t amount,
                                                std::int32_t unionOwnerClubMoneyType, void* requester);
    void requestClubUnionFinancialHistory(std::uint32_t unionId, const qal::base::CStringUtf8& dateFrom,
                                          const qal::base::CStringUtf8& dateTo, void* requester);

    // ---- Referrals. The logged-in player is the initiator of a referral change.
    void requestAddReferal(std::uint32_t refererPlayerId, std::uint32_t referalPlayerId, void* requester);
    void requestRemoveReferal(std::uint32_t refererPlayerId, std::uint32_t referalPlayerId, void* requester);
    void requestReferalsList(std::uint32_t playerId, void* requester);

private:
    CRequestChannel& m_channel;
    const CMyPlayerStore& m_myPlayer;
    const CUnionsStore& m_unions;
};

} // namespace Vivor::cdm
