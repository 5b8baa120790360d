#pragma once

// The client's mirror of the lobby server. It owns the lobby server reference
// with its connection, the message dispatcher, the notification queue and its
// own worker thread. Every 20 ms the worker runs one cycle: the keep-alive
// ping, the connection step, the received messages (each posted as ntMessage
// and then dispatched), the request time-outs and the attached external
// worker (the notification pump). The GUI thread makes requests, asks
// queries and reads notifications; the worker thread runs every handler.

#include "base/strings/StringUtf8.h"
#include "base/system/Mutex.h"
#include "base/system/Runnable.h"
#include "base/system/Thread.h"
#include "cdm/connection/ServerEndpoint.h"
#include "cdm/connection/ServerRef.h"
#include "cdm/core/ExternalWorker.h"
#include "cdm/core/ModelClock.h"
#include "cdm/core/Notification.h"
#include "cdm/cashier/CashierRequests.h"
#include "cdm/chat/ChatRequests.h"
#include "cdm/results/ResultsRequests.h"
#include "cdm/tables/DevicePosition.h"
#include "cdm/tables/HandHistoryOutput.h"
#include "cdm/tables/TablesRequests.h"
#include "cdm/lobby/LobbyRequests.h"
#include "cdm/session/SessionControl.h"
#include "cdm/session/SessionRequests.h"
#include "cdm/core/DataModelCore.h"
#include "cdm/core/NotificationQueue.h"
#include "cdm/core/RandomSource.h"
#include "cdm/quality/ConnectionIndicator.h"

#include "cdm/core/RematchOffer.h"
#include "cdm/dispatch/Dispatcher.h"
#include "protocol/money/CurrencyExchangeRateInfo.h"
#include "protocol/money/CurrencyInfo.h"
#include "protocol/records/ChatMessageInfo.h"
#include "protocol/records/CountryInfo.h"
#include "protocol/records/FastMessageInfo.h"
#include "protocol/records/PlayerLevelInfo.h"
#include "protocol/records/TablePlayerInfo.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace Vivor {
class CMessage;
class CMiniConfig;
class CPlayerInTournamentInfo;
class CTableInfo;
class CTableInfoPermanent;
class CTournamentInfo;
class CTournamentInfoEx;
class CTournamentShootoutRoundInfo;
class ICurrencyInfoSource;
}

namespace qal::base::net {
class CSSLContext;
}

namespace Vivor::cdm {

class CCClientDataModelCurrencySource;
class CCashierHandlers;
class CChatHandlers;
class CChatMessages;
class CClubsStore;
class CCountries;
class CCurrencies;
class CCurrencyExchangeRates;
class CDispatcher;
class CLobbyHandlers;
class CSessionHandlers;
class CGames;
class CLobbyStore;
class CMoneyQueries;
class CMyPlayerStore;
class CPlayNowParameters;
class CPlayerLevelsStore;
class CPlayerTablesLookups;
class CResultsHandlers;
class CServersStore;
class CTablesHandlers;
class CTablesStore;
class CTournamentPlayersAccumulator;
class CTournamentSubscriptions;
class CTournamentsStore;
class CModelChatAccount;
class CModelClubsServices;
class CModelGamesContext;
class CModelPlayNowSources;
class CModelTablesServices;
class CModelTournamentsServices;
struct CPlayerEntryStatus;
struct CTournamentSummary;

class CClientDataModel : public CDataModelCore,
                         private IDevicePosition,
                         private IHandHistoryOutput,
                         public ISessionControl,
                         public CChatRequests,
                         public CTablesRequests,
                         public CResultsRequests,
                         public CCashierRequests,
                         public CLobbyRequests,
                         public CSessionRequests
{
public:
    // Builds every member, registers the handlers, connects to the lobby
    // endpoint and starts the worker thread. The text is not read.
    CClientDataModel(const CServerEndpoint& lobbyEndpoint, const qal::base::CStringUtf8& text,
                     const qal::base::CStringUtf8& clientCertificate, const qal::base::CStringUtf8& caCertificate,
                     CDataModelRuntime runtime = {});
    // The same without an endpoint; setLobbyServer gives it later.
    CClientDataModel(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& clientCertificate,
                     const qal::base::CStringUtf8& caCertificate, CDataModelRuntime runtime = {});
    // Stops and joins the worker (whose last act disconnects the lobby server),
    // then drops the pending requests without posting anything.
    ~CClientDataModel() override;

    CClientDataModel(const CClientDataModel&) = delete;
    CClientDataModel& operator=(const CClientDataModel&) = delete;

    // A connection notification once more for every tournament played on the
    // server of the endpoint (by the servers store's id for it), with
    // "objectId" the tournament.
    void postTournamentConnectionNotifications(const CServerEndpoint& endpoint, int type,
                                               const qal::base::CStringUtf8& tag, bool firstDisconnect) override;

    using CDataModelCore::sendRequest;
    using CLobbyRequests::sendRequest;

    // ---- request methods (cdm/requests/) ----
    // -- tourn17: tournament requests --
    // None of these catches: a failure to build, register or send reaches the
    // caller. Each registers its message for the requester (none: nullptr).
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
    void requestPlayerInTournamentStatus(std::uint32_t tournamentId, std::uint32_t playerEntryIdx, void* requester);
    void requestTournamentPlayerCommand(std::uint32_t tournamentId, std::uint32_t playerEntryIdx,
                                        std::uint32_t command, void* requester);
    // type: 'R' a rebuy, '2' a double rebuy, 'A' an add-on.
    void requestRebuy(std::uint32_t tournamentId, std::uint32_t playerEntryIdx, std::int32_t type, void* requester);
    // A club's tournament (club id not 0) is created for the club by the
    // logged-in player; any other with CreateTournament.
    void requestCreateTournament(const CTournamentInfoEx& tournament, const qal::base::CStringUtf8& password,
                                 void* requester);
    void requestUpdateTournament(const CTournamentInfoEx& tournament, const qal::base::CStringUtf8& password,
                                 void* requester);
    // -- end tourn17 --
    // -- clubs18: club and union requests --
    // None of these catches: a failure to build, register or send reaches the
    // caller. Each registers its message for the requester (none: nullptr)
    // and sends it through the lobby server's queue. The acting player goes
    // out as 0 except where a comment names the logged-in player.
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
    // Unions. Creating one (and its validation) carries the logged-in player
    // as the union's owner.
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
    // made; nothing for a union the clubs store does not hold.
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
    // -- end clubs18 --
    // -- acct18: account, chat, club table, game command, player, lobby and result requests --
    // Each registers its message for the requester (none: nullptr) and sends
    // it through the lobby server unless its comment says otherwise. A failure
    // to build, register or send reaches the caller, except in the methods
    // commented "logged": they catch qal::base::ELogicError, write one warning
    // to "ClientDM.Requests" naming themselves and send nothing further.
    // The logged-in player is the initiator of a referral change.
    void requestAddReferal(std::uint32_t refererPlayerId, std::uint32_t referalPlayerId, void* requester);
    void requestRemoveReferal(std::uint32_t refererPlayerId, std::uint32_t referalPlayerId, void* requester);
    void requestReferalsList(std::uint32_t playerId, void* requester);
    // Tournament control and grant tickets.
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
    // -- end acct18 --
    // ---- end of request methods ----

    // ---- The stores. Each has its own lock and hands out copies; handlers,
    // requests and forms reach them here.
    CMiniConfig& miniConfig() noexcept { return stores().miniConfig(); }
    CLobbyStore& lobbyStore() noexcept { return stores().lobby(); }
    CServersStore& servers() noexcept { return stores().servers(); }
    CMyPlayerStore& myPlayer() noexcept { return stores().myPlayer(); }
    CTablesStore& tables() noexcept { return stores().tables(); }
    CTournamentsStore& tournaments() noexcept { return stores().tournaments(); }
    CClubsStore& clubs() noexcept { return stores().clubs(); }
    CGames& games() noexcept { return stores().games(); }
    CPlayerTablesLookups& playerTables() noexcept { return stores().playerTables(); }
    CTournamentSubscriptions& subscribedTournaments() noexcept { return stores().subscribedTournaments(); }
    CCurrencies& currencies() noexcept { return stores().currencies(); }
    CCurrencyExchangeRates& exchangeRates() noexcept { return stores().exchangeRates(); }
    CCountries& countries() noexcept { return stores().countries(); }
    CPlayerLevelsStore& playerLevels() noexcept { return stores().playerLevels(); }
    CTournamentPlayersAccumulator& tournamentOwnPlayers() noexcept { return stores().tournamentOwnPlayers(); }
    CChatMessages& chatMessages() noexcept { return stores().chatMessages(); }

    // ---- Session reset.
    // ---- Session reset and credentials.
    // Ends the login session: the server's login state, the account, the
    // rematch offers and, when asked, the stored credentials; then the
    // session data of the clubs and the tables. Posts
    // ntAuthorizationStateUpdated when a session was authorised.
    void resetSession(bool clearCredentials) override;
    // resetSession(false), then the lobby state and the live parts of the
    // tables and tournaments, after the connection closed.
    void resetAfterDisconnect() override;
    // The version the lobby server announced, kept by the core.
    void setServerProtocolVersion(int version) noexcept override
    {
        CDataModelCore::setServerProtocolVersion(version);
    }

    bool hasRematchOffer(std::uint32_t tournamentId);
    // Removes and returns the offer; an empty offer (tournament id 0) when none.
    CSngRematchOffer takeRematchOffer(std::uint32_t tournamentId);
    // Stores an offer that just arrived (its arrival time is set here).
    void addRematchOffer(std::uint32_t tournamentId, bool isRematchStarted, std::int32_t timeoutInSeconds);

    // ---- Tournament queries.
    bool isRegisteredInTournament(std::uint32_t tournamentId);
    int getMyTournamentEntriesCount(std::uint32_t tournamentId);
    bool hasTournamentResult(std::uint32_t tournamentId);
    bool isReEntryAllowed(std::uint32_t tournamentId);
    CTournamentSummary getTournamentSummary(std::uint32_t tournamentId, std::uint64_t playerEntryIdx);
    // The entry counters of a "PlayerInTournamentStatusRequest" answer.
    void readEntryCounters(const CMessage& message, CPlayerEntryStatus& counters);
    // Rebuilds the players of each table of the tournament from its entrants.
    void updateTournamentTablePlayers(std::uint32_t tournamentId);
    // Copies the table players' cash into the tournament's entrants.
    void updateTournamentPlayersCash(std::uint32_t tournamentId, const std::vector<CTablePlayerInfo>& tablePlayers);

    // What a successful reply to a request changes in the stores before its
    // response handler runs (the dispatcher calls it).
    void applyRequestSuccess(const CMessage& request) override;

private:
    CClientDataModel(const CServerEndpoint* lobbyEndpoint, const qal::base::CStringUtf8& clientCertificate,
                     const qal::base::CStringUtf8& caCertificate, CDataModelRuntime runtime);

    void registerHandlers();

    // IDevicePosition: under the model's lock, which holds the position.
    void sendDevicePositionIf(const std::function<bool()>& restricted) override;
    // IHandHistoryOutput: the installed writer, with this model.
    void writeGameHandHistory(const CTableInfoPermanent& table, const CTournamentInfoEx& tournament,
                              std::uint32_t gameId, const qal::base::CStringUtf8& folder) override;

    std::unique_ptr<CChatHandlers> m_chatHandlers;
    std::unique_ptr<CTablesHandlers> m_tablesHandlers;
    std::unique_ptr<CResultsHandlers> m_resultsHandlers;
    std::unique_ptr<CCashierHandlers> m_cashierHandlers;
    std::unique_ptr<CLobbyHandlers> m_lobbyHandlers;
    std::unique_ptr<CSessionHandlers> m_sessionHandlers;
    // The live parts of every tournament, after the connection closed.
    void clearTournamentDetails();

    // ---- message and response handlers (cdm/handlers/) ----
    // -- tourn17: tournament handlers --
    // Tournaments as a whole: lists, lobby records and rounds, tables,
    // players (paged), prizes, blind levels and states, satellites, the
    // tournaments each player is registered in, subscriptions.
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
    // Applies list rows (club id 0: the general list, which never removes a
    // club's tournament; a club's list removes only that club's).
    void applyTournamentsList(const std::vector<CTournamentInfo>& rows, std::uint32_t clubId);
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
    // The logged-in player's own entries: invitations, registrations, seats,
    // entry status, rebuys, player commands, awaiting-rebuy tables, the end
    // of the player's tournament and rematch offers.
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
    // A "PlayerInTournamentStatusNotification" (other types are ignored) into
    // the player's entries; notification 38 goes to the requester.
    void applyEntryStatus(const CMessage& message, void* requester);
    // A rebuy or add-on outcome: its notification for the requester, then the
    // entry's status asked again for statusRequester.
    void applyRebuyOutcome(const CMessage& outcome, void* requester, void* statusRequester);
    // -- end tourn17 --
    // -- lobby18: lobby messages, currencies and lists handlers --
    // The hands prepared for replay and the hands history.
    // with the exchange rates, the player levels, fast messages and
    // permissions, and the stored password after an accepted change.
    // -- end lobby18 --
    // -- clubs18: club and union handlers --
    // Clubs lists (answers to the owner's, the player's and one club's list
    // requests), a club's members, requests, tables and tournaments, unions
    // with their member clubs and requests, balances, the owner's history,
    // club game notices and referrals.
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
    void onClubUnionList(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onClubUnionMembersList(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onClubUnionMembershipRequestList(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onClubUnionMembershipRequestDecisionNotify(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onClubUnionBalance(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onClubUnionJackpotBalance(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    // -- end clubs18 --
    // ---- end of message and response handlers ----

    // Guards the small settings: device position, display money type and
    // rematch offers.
    // Guards the rematch offers.
    qal::base::CRecursiveMutex m_mutex;
    std::map<std::uint32_t, CSngRematchOffer> m_sngRematchOffers;
};

} // namespace Vivor::cdm
