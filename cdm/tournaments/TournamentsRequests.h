#pragma once

// The tournaments as the forms use them: the requests about tournaments (the
// lists, a tournament's lobby information, players and tables, registration
// and seats, play in a tournament, creating and updating one, steering it,
// following its updates, its prize distribution, rematches and grant
// tickets), the queries about the logged-in player's part in them and their
// summary, the steps that copy players between a tournament and its tables,
// and the rematch offers.
//
// None of the requests catches: a failure to build, register or send reaches
// the caller. Each registers its message for the requester (none: nullptr).

#include "base/strings/StringUtf8.h"
#include "cdm/core/RematchOffer.h"

#include <cstdint>
#include <vector>

namespace Vivor {
class CMessage;
class CMiniConfig;
class CTablePlayerInfo;
class CTournamentInfoEx;
} // namespace Vivor

namespace Vivor::cdm {

class CLobbyStore;
class CMyPlayerStore;
class CRematchOffers;
class CRequestChannel;
class CServerEndpoint;
class CServersStore;
class CTablesStore;
class CTournamentPlayersAccumulator;
class CTournamentSubscriptions;
class CTournamentsStore;
class IModelClock;
class INotificationPoster;
class ITournamentGpsCheck;
struct CPlayerEntryStatus;
struct CTournamentSummary;

class CTournamentsRequests
{
public:
    CTournamentsRequests(CRequestChannel& channel, INotificationPoster& poster, const IModelClock& clock,
                         CTournamentsStore& tournaments, CTablesStore& tables, const CMyPlayerStore& myPlayer,
                         const CLobbyStore& lobby, const CServersStore& servers, const CMiniConfig& miniConfig,
                         CTournamentPlayersAccumulator& ownPlayers, CTournamentSubscriptions& subscriptions,
                         CRematchOffers& rematchOffers, ITournamentGpsCheck& gpsCheck);

    CTournamentsRequests(const CTournamentsRequests&) = delete;
    CTournamentsRequests& operator=(const CTournamentsRequests&) = delete;

    // ---- Lists, lobby information, players and tables.
    // The list of a tournament type (-1: every type). Nothing while a like
    // request is pending and younger than "TournamentsListUpdateInterval",
    // nor while the lobby server is not connected (nothing is queued).
    void requestTournamentsList(std::int32_t tournamentType, void* requester);
    void requestLobbyTournamentInfo(std::uint32_t tournamentId, void* requester);
    // One page of a tournament's players. With paging on, the following pages
    // are asked as the replies come in and the players are applied once all
    // are there; a load already under way for the tournament keeps its page
    // size, sort order and requester.
    void requestTournamentPlayers(std::uint32_t tournamentId, std::int32_t offset, std::int32_t amount,
                                  const qal::base::CStringUtf8& sortBy, bool paging, void* requester);
    void requestHistoryTournamentPlayers(std::uint32_t tournamentId, std::int32_t offset, std::int32_t amount,
                                         const qal::base::CStringUtf8& sortBy, void* requester);
    void requestTournamentTables(std::uint32_t tournamentId, void* requester);

    // ---- Registration and seats.
    // The player's own registration; grantTicketId and paymentClubId 0 for
    // none. Without a currency conversion: false, 0, 100000, 5.
    void requestRegisterInTournament(std::uint32_t tournamentId, const qal::base::CStringUtf8& password,
                                     std::uint32_t numEntries, std::uint32_t grantTicketId, void* requester,
                                     bool useCurrencyConversion, std::uint32_t srcCurrencyId,
                                     std::int64_t acceptedExchangeRate, std::uint32_t acceptedPrecision,
                                     std::uint32_t paymentClubId);
    // Spin tournaments of one buy-in.
    void requestRegisterInSpinTournaments(std::int64_t buyIn, std::uint32_t numberOfTournaments,
                                          std::int32_t moneyType, const qal::base::CStringUtf8& prizeTableName,
                                          void* requester, bool useCurrencyConversion, std::uint32_t srcCurrencyId,
                                          std::int64_t acceptedExchangeRate, std::uint32_t acceptedPrecision);
    void requestUnregisterInTournament(std::uint32_t tournamentId, std::uint32_t playerEntryIdx, void* requester);
    // A registration made for another player.
    void requestTournamentManagerRegister(std::uint32_t tournamentId, std::uint32_t playerId,
                                          const qal::base::CStringUtf8& nickName, bool withoutPayment,
                                          std::uint32_t numEntries, void* requester);
    void requestTournamentManagerUnregister(std::uint32_t tournamentId, std::uint32_t playerId,
                                            std::uint32_t playerEntryIdx, void* requester);
    void requestLeaveTournament(std::uint32_t tournamentId, std::uint32_t playerEntryIdx, void* requester);
    // Sends the device position first when the tournament restricts play by it.
    void requestTournamentConfirm(std::uint32_t tournamentId, std::uint32_t playerEntryIdx, void* requester);

    // ---- Play in a tournament.
    void requestPlayerInTournamentStatus(std::uint32_t tournamentId, std::uint32_t playerEntryIdx, void* requester);
    void requestTournamentPlayerCommand(std::uint32_t tournamentId, std::uint32_t playerEntryIdx,
                                        std::uint32_t command, void* requester);
    // type: 'R' a rebuy, '2' a double rebuy, 'A' an add-on.
    void requestRebuy(std::uint32_t tournamentId, std::uint32_t playerEntryIdx, std::int32_t type, void* requester);

    // ---- Creation and update.
    // A club's tournament (club id not 0) is created for the club by the
    // logged-in player; any other with CreateTournament.
    void requestCreateTournament(const CTournamentInfoEx& tournament, const qal::base::CStringUtf8& password,
                                 void* requester);
    void requestUpdateTournament(const CTournamentInfoEx& tournament, const qal::base::CStringUtf8& password,
                                 void* requester);

    // ---- Tournament control, following, prizes, rematches and grant tickets.
    void requestPauseTournament(std::uint32_t tournamentId, void* requester);
    void requestResumeTournament(std::uint32_t tournamentId, void* requester);
    void requestDeleteTournament(std::uint32_t tournamentId, void* requester);
    void requestCancelTournament(std::uint32_t tournamentId, void* requester);
    void requestStartTournament(std::uint32_t tournamentId, void* requester);
    // A tournament already followed gains the window without a request, unless forced.
    void requestSubscribeTournament(std::uint32_t tournamentId, void* requester, bool force);
    // Sent only when the last window stops following and the lobby server is connected.
    void requestUnsubscribeTournament(std::uint32_t tournamentId, void* requester);
    // Nothing while one for the tournament is pending.
    void requestTournamentPrizeDistribution(std::uint32_t tournamentId, void* requester);
    void requestSngRematch(std::uint32_t tournamentId, bool isAgreed, void* requester);
    void requestPlayerGrantTickets(void* requester);
    void requestConvertGrantTicketToMoney(std::uint32_t grantTicketId, void* requester);
    // Nothing while one for the grant ticket is pending.
    void requestTournamentsForGrantTicket(std::uint32_t grantTicketId, void* requester);
    void requestGrantTicketList(std::uint32_t tournamentId, void* requester);
    void requestGrantTicketTournamentSatellite(std::uint32_t tournamentId, void* requester);

    // ---- Queries.
    bool isRegisteredInTournament(std::uint32_t tournamentId);
    int getMyTournamentEntriesCount(std::uint32_t tournamentId);
    bool hasTournamentResult(std::uint32_t tournamentId);
    bool isReEntryAllowed(std::uint32_t tournamentId);
    CTournamentSummary getTournamentSummary(std::uint32_t tournamentId, std::uint64_t playerEntryIdx);
    // The entry counters of a "PlayerInTournamentStatusRequest" answer.
    void readEntryCounters(const CMessage& message, CPlayerEntryStatus& counters);

    // ---- A tournament and its tables.
    // Rebuilds the players of each table of the tournament from its entrants.
    void updateTournamentTablePlayers(std::uint32_t tournamentId);
    // Copies the table players' cash into the tournament's entrants.
    void updateTournamentPlayersCash(std::uint32_t tournamentId, const std::vector<CTablePlayerInfo>& tablePlayers);
    // The live parts of every tournament, after the connection closed.
    void clearTournamentDetails();
    // A connection notification once more for every tournament played on the
    // server of the endpoint (by the servers store's id for it), with
    // "objectId" the tournament.
    void postTournamentConnectionNotifications(const CServerEndpoint& endpoint, int type,
                                               const qal::base::CStringUtf8& tag, bool firstDisconnect);
    // What a successful "TournamentConfirm" marks before its response handler
    // runs: the confirmed entry is seated.
    void applyTournamentConfirmSuccess(const CMessage& request);

    // ---- Rematch offers.
    bool hasRematchOffer(std::uint32_t tournamentId);
    // Removes and returns the offer; an empty offer (tournament id 0) when none.
    CSngRematchOffer takeRematchOffer(std::uint32_t tournamentId);
    // Stores an offer that just arrived (its arrival time is set here).
    void addRematchOffer(std::uint32_t tournamentId, bool isRematchStarted, std::int32_t timeoutInSeconds);

private:
    CRequestChannel& m_channel;
    INotificationPoster& m_poster;
    const IModelClock& m_clock;
    CTournamentsStore& m_tournaments;
    CTablesStore& m_tables;
    const CMyPlayerStore& m_myPlayer;
    const CLobbyStore& m_lobby;
    const CServersStore& m_servers;
    const CMiniConfig& m_miniConfig;
    CTournamentPlayersAccumulator& m_ownPlayers;
    CTournamentSubscriptions& m_subscriptions;
    CRematchOffers& m_rematchOffers;
    ITournamentGpsCheck& m_gpsCheck;
};

} // namespace Vivor::cdm
