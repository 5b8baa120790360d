#pragma once

// The worker side of the clubs and unions: the clubs lists (answers to the
// owner's, the player's and one club's list requests), a club's members,
// requests, tables and tournaments, a changed club table, club and club
// player balances, the owner's history, club game notices and referrals, and
// the unions with their member clubs, requests, decisions and balances. Each
// writes the stores first and posts its notifications after, so a club form
// woken by one finds the stores already updated. None catches anything: the
// dispatcher logs an exception and drops the message.

#include "cdm/connection/ServerRef.h"

#include <memory>

namespace Vivor {
class CMessage;
class CMiniConfig;
} // namespace Vivor

namespace Vivor::cdm {

class CClubsStore;
class CMyPlayerStore;
class CReferralsStore;
class CTablesStore;
class CTournamentsStore;
class CUnionsStore;
class IClubTournamentsList;
class INotificationPoster;

class CClubsHandlers
{
public:
    CClubsHandlers(INotificationPoster& poster, CClubsStore& clubs, CUnionsStore& unions,
                   CReferralsStore& referrals, CTablesStore& tables, CTournamentsStore& tournaments,
                   CMyPlayerStore& myPlayer, const CMiniConfig& miniConfig, IClubTournamentsList& tournamentsList);

    CClubsHandlers(const CClubsHandlers&) = delete;
    CClubsHandlers& operator=(const CClubsHandlers&) = delete;

    // ---- Clubs.
    void onOwnerClubsList(const CServerRef& server, const std::shared_ptr<CMessage>& request,
                          const std::shared_ptr<CMessage>& reply, void* requester);
    void onPlayerClubsList(const CServerRef& server, const std::shared_ptr<CMessage>& request,
                           const std::shared_ptr<CMessage>& reply, void* requester);
    void onPlayerClubInfo(const CServerRef& server, const std::shared_ptr<CMessage>& request,
                          const std::shared_ptr<CMessage>& reply, void* requester);
    void onUpdateTableForClub(const CServerRef& server, const std::shared_ptr<CMessage>& request,
                              const std::shared_ptr<CMessage>& reply, void* requester);
    void onClubMembersList(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onClubMembershipRequestList(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onClubTablesList(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onClubTournamentsList(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onClubTableParticipationRequestList(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onClubTableParticipationRequestNotify(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onClubTournamentRegistrationRequestList(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onClubBalance(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onClubPlayerBalance(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onClubOwnerHistory(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onClubGameDoneNotification(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onClubCashToTableNotification(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onClubCashFromTableNotification(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onReferalsList(const CServerRef& server, const std::shared_ptr<CMessage>& message);

    // ---- Unions.
    void onClubUnionList(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onClubUnionMembersList(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onClubUnionMembershipRequestList(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onClubUnionMembershipRequestDecisionNotify(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onClubUnionBalance(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onClubUnionJackpotBalance(const CServerRef& server, const std::shared_ptr<CMessage>& message);

private:
    INotificationPoster& m_poster;
    CClubsStore& m_clubs;
    CUnionsStore& m_unions;
    CReferralsStore& m_referrals;
    CTablesStore& m_tables;
    CTournamentsStore& m_tournaments;
    CMyPlayerStore& m_myPlayer;
    const CMiniConfig& m_miniConfig;
    IClubTournamentsList& m_tournamentsList;
};

} // namespace Vivor::cdm
