#pragma once

// The worker side of the tournaments: the handlers that keep the tournaments
// store in step with what the lobby server tells about tournaments as a whole
// (lists, lobby records and rounds, tables, players gathered page by page,
// prizes, blind levels and states, satellites, the tournaments each player is
// registered in, subscriptions), and those that follow the logged-in player's
// own entries (invitations, registrations, seats, entry status, rebuys,
// player commands, awaiting-rebuy tables, the end of the player's tournament
// and rematch offers). Each writes the stores first and then tells the forms;
// a notification that answers a request goes to the window that asked.

#include "cdm/connection/ServerRef.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vivor {
class CMessage;
class CPlayerInTournamentInfo;
class CTableInfo;
class CTournamentInfo;
class CTournamentShootoutRoundInfo;
} // namespace Vivor

namespace Vivor::cdm {

class CClubsStore;
class CMyPlayerStore;
class CRematchOffers;
class CTablesStore;
class CTournamentPlayersAccumulator;
class CTournamentSubscriptions;
class CTournamentsRequests;
class CTournamentsStore;
class IModelClock;
class INotificationPoster;

class CTournamentsHandlers
{
public:
    // The requests are the domain's own, for the follow-up requests and the
    // shared steps. ownRequester stands for the model in the requests the
    // handlers make unasked (an entry's status after a rebuy outcome).
    CTournamentsHandlers(INotificationPoster& poster, const IModelClock& clock, CTournamentsRequests& requests,
                         CTournamentsStore& tournaments, CTablesStore& tables, CClubsStore& clubs,
                         const CMyPlayerStore& myPlayer, CTournamentPlayersAccumulator& ownPlayers,
                         CTournamentSubscriptions& subscriptions, CRematchOffers& rematchOffers, void* ownRequester);

    CTournamentsHandlers(const CTournamentsHandlers&) = delete;
    CTournamentsHandlers& operator=(const CTournamentsHandlers&) = delete;

    // ---- Tournaments as a whole.
    void onTournamentsList(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onTournamentTables(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onTournamentPlayers(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onLobbyTournamentInfo(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onRealTimeRebuyAddonReentryCounters(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onPlayerTournaments(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onTournamentState(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onTournamentStateChanged(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onGrantTicketTournamentSattelite(const CServerRef& server, const std::shared_ptr<CMessage>& request,
                                          const std::shared_ptr<CMessage>& reply, void* requester);
    void onTournamentsListForGrantTicket(const CServerRef& server, const std::shared_ptr<CMessage>& request,
                                         const std::shared_ptr<CMessage>& reply, void* requester);
    void onTournamentPrizeDistribution(const CServerRef& server, const std::shared_ptr<CMessage>& request,
                                       const std::shared_ptr<CMessage>& reply, void* requester);
    void onSubscribeTournament(const CServerRef& server, const std::shared_ptr<CMessage>& request,
                               const std::shared_ptr<CMessage>& reply, void* requester);
    void onUnsubscribeTournament(const CServerRef& server, const std::shared_ptr<CMessage>& request,
                                 const std::shared_ptr<CMessage>& reply, void* requester);

    // ---- The logged-in player's own entries.
    void onTournamentInvite(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onRegisterInTournament(const CServerRef& server, const std::shared_ptr<CMessage>& request,
                                const std::shared_ptr<CMessage>& reply, void* requester);
    void onUnregisterInTournament(const CServerRef& server, const std::shared_ptr<CMessage>& request,
                                  const std::shared_ptr<CMessage>& reply, void* requester);
    void onTournamentSeatedDown(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onPlayerInTournamentStatusNotification(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onPlayersAwaitingRebuy(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onRebuyNotification(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onPlayerInTournamentStatus(const CServerRef& server, const std::shared_ptr<CMessage>& request,
                                    const std::shared_ptr<CMessage>& reply, void* requester);
    void onRebuyRequest(const CServerRef& server, const std::shared_ptr<CMessage>& request,
                        const std::shared_ptr<CMessage>& reply, void* requester);
    void onTournamentPlayerCommand(const CServerRef& server, const std::shared_ptr<CMessage>& request,
                                   const std::shared_ptr<CMessage>& reply, void* requester);
    void onPlayerEndTournamentNotification(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onSngRematchInitial(const CServerRef& server, const std::shared_ptr<CMessage>& message);

    // Applies list rows (club id 0: the general list, which never removes a
    // club's tournament; a club's list removes only that club's). The club
    // handlers apply a club's tournaments list through it.
    void applyTournamentsList(const std::vector<CTournamentInfo>& rows, std::uint32_t clubId);

private:
    void applyTournamentTables(std::uint32_t tournamentId, const std::vector<CTableInfo>& tables);
    // The rows with the message's "ownPlayers" added, then the tournament's
    // table players; ends the tournament's paged load.
    void applyTournamentPlayers(const CMessage& message, std::uint32_t tournamentId,
                                std::vector<CPlayerInTournamentInfo> rows);
    // A complete players list: names masked as configured, the player's
    // seated entries marked, merged into the store; posts notification 51.
    void applyTournamentPlayersList(std::uint32_t tournamentId, std::vector<CPlayerInTournamentInfo> players,
                                    bool appendOnly);
    void applyPrizeDistribution(const CServerRef& server, std::uint32_t tournamentId, const CMessage& reply);
    void applyShootoutRounds(std::uint32_t tournamentId, const std::vector<CTournamentShootoutRoundInfo>& rounds);
    // A "PlayerInTournamentStatusNotification" (other types are ignored) into
    // the player's entries; notification 38 goes to the requester.
    void applyEntryStatus(const CMessage& message, void* requester);
    // A rebuy or add-on outcome: its notification for the requester, then the
    // entry's status asked again for statusRequester.
    void applyRebuyOutcome(const CMessage& outcome, void* requester, void* statusRequester);

    INotificationPoster& m_poster;
    const IModelClock& m_clock;
    CTournamentsRequests& m_requests;
    CTournamentsStore& m_tournaments;
    CTablesStore& m_tables;
    CClubsStore& m_clubs;
    const CMyPlayerStore& m_myPlayer;
    CTournamentPlayersAccumulator& m_ownPlayers;
    CTournamentSubscriptions& m_subscriptions;
    CRematchOffers& m_rematchOffers;
    void* m_ownRequester;
};

} // namespace Vivor::cdm
