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
#include "cdm/chat/ChatRequests.h"
#include "cdm/clubs/ClubTournamentsList.h"
#include "cdm/clubs/ClubsRequests.h"
#include "cdm/tournaments/TournamentGpsCheck.h"
#include "cdm/tournaments/TournamentsRequests.h"
#include "cdm/core/DataModelCore.h"
#include "cdm/core/NotificationQueue.h"
#include "cdm/core/RandomSource.h"
#include "cdm/quality/ConnectionIndicator.h"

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
class CPlayerInfoForTableHistory;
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
class CChatHandlers;
class CChatMessages;
class CClubsHandlers;
class CClubsStore;
class CCountries;
class CCurrencies;
class CCurrencyExchangeRates;
class CDispatcher;
class CGames;
class CLobbyStore;
class CMoneyQueries;
class CMyPlayerStore;
class CPlayNowParameters;
class CPlayerLevelsStore;
class CPlayerTablesLookups;
class CReferralsStore;
class CServersStore;
class CTablesStore;
class CTournamentPlayersAccumulator;
class CTournamentSubscriptions;
class CTournamentsHandlers;
class CTournamentsStore;
class CUnionsStore;
class CModelChatAccount;
class CModelClubsServices;
class CModelGamesContext;
class CModelPlayNowSources;
class CModelTablesServices;
class CModelTournamentsServices;
struct CGameStepPosition;
struct CHandStatistics;
struct CPlayerEntryStatus;
struct CTournamentSummary;

class CClientDataModel : public CDataModelCore, public CChatRequests, public CClubsRequests,
                         public CTournamentsRequests, private IClubTournamentsList, private ITournamentGpsCheck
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

    // ---- request methods (cdm/requests/) ----
    // The session requests. The requester (the asking form, or none) hears
    // ntBeginRequest at once and the reply later as ntResponse.
    // Stores the credentials and sends a Login, which holds back every later
    // request until its result. Nothing while a login is in progress; on a
    // server whose protocol was refused the Login ends at once as lost.
    void requestLogin(const qal::base::CStringUtf8& login, const qal::base::CStringUtf8& password,
                      const qal::base::CStringUtf8& tfaAuth, std::int32_t tfaType, bool remember, void* requester);
    // Forgets the credentials and the session's data; sends Logout only when authorised.
    void logout(void* requester);
    // The client version again (after a change of language or skin), and the
    // configuration, countries and currencies from their start.
    void resendClientVersion();
    // GetClientConfig and RulesConfigRequest, at once, to servers of protocol 256 and later.
    void requestClientConfig(const CServerRef& server);
    void requestCountries();
    // Nothing while a currency list request is pending.
    void requestCurrencies(void* requester);
    void requestPlayerLevels(void* requester);
    void requestFastMessages(void* requester);
    void requestLobbyState(void* requester);
    void requestBalanceWithTableStacks(std::int32_t moneyType, void* requester);
    void requestPlayerPermissions(std::uint32_t itemType, std::uint32_t itemId, void* requester);
    // Values pushed to a connected server without a reply: the display money
    // type, and the device position once one is known.
    void sendSessionDisplayMoneyType(const CServerRef& server);
    void sendDeviceGPSCoordinates(const CServerRef& server);
    void sendDisplayMoneyType();
    void sendDeviceLocation();
    // The version of the value-to-text converters the server sent, sent back
    // with GetClientConfig; 0 before any.
    std::int64_t convertersVersion() const noexcept { return m_convertersVersion.load(); }
    void setConvertersVersion(std::int64_t version) noexcept { m_convertersVersion.store(version); }
    // Hands of a date range (tournament and table 0: every one).
    void requestHandsHistory(std::uint32_t tournamentId, std::uint32_t tableId, const qal::base::CStringUtf8& dateFrom,
                             const qal::base::CStringUtf8& dateTo, void* requester);
    void requestTournamentsHistory(const qal::base::CStringUtf8& dateFrom, const qal::base::CStringUtf8& dateTo,
                                   void* requester);
    // -- tables17: table requests --
    // Each catches qal::base::ELogicError and logs it as a warning to
    // "ClientDM.Requests" with its name and the table id (the game type for
    // the tables list); nothing further is sent then. Each registers its
    // message for the requester (none: nullptr).
    // Opens a table; GetTableState for it follows with the same requester.
    void requestSelectTable(std::uint32_t tableId, std::uint32_t playerEntryIdx, const qal::base::CStringUtf8& password,
                            void* requester);
    // Nothing while a GetTableState for the table is pending.
    void requestTableState(std::uint32_t tableId, void* requester);
    // Watches a table; GetTableState for it follows with the same requester.
    void requestSubscribeTable(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                               const qal::base::CStringUtf8& password, void* requester);
    // Nothing at all (not even queued) while the lobby server is not connected.
    void requestUnsubscribeTable(std::uint32_t tableId, std::uint32_t playerEntryIdx, std::int32_t leaveMethod,
                                 void* requester);
    // Unless forced, nothing while a list of the game type is pending and
    // younger than "TablesListUpdateInterval".
    void requestTablesList(std::int32_t gameType, bool force, void* requester);
    // The seat requests send "SitDown" after the table's GPS restriction
    // check. Without a currency conversion the choice is false, 0, 100000, 5.
    // With two entries or more the choice is kept for the table's reconnects.
    void requestSitDown(std::uint32_t tableId, std::uint32_t entryCnt, std::int32_t seatIdx, std::int64_t cash,
                        const qal::base::CStringUtf8& password, bool useCurrencyConversion, std::uint32_t srcCurrencyId,
                        std::int64_t acceptedExchangeRate, std::uint32_t acceptedPrecision,
                        bool returnAfterLeaveWithoutCalculation, std::uint32_t paymentClubId,
                        const std::vector<std::uint32_t>& playerCommands, void* requester);
    // A held seat again, with the choice kept by the table's last sit-down.
    void requestSeatReconnect(std::uint32_t tableId, std::uint32_t playerEntryIdx, std::int32_t seatIdx,
                              const qal::base::CStringUtf8& password, void* requester);
    // A held seat again with player commands, never with a conversion.
    void requestSeatReconnect(std::uint32_t tableId, std::uint32_t playerEntryIdx, std::int32_t seatIdx,
                              const qal::base::CStringUtf8& password, const std::vector<std::uint32_t>& playerCommands,
                              void* requester);
    void requestAddSeatCash(std::uint32_t tableId, std::uint32_t playerEntryIdx, std::int32_t seatIdx,
                            std::int64_t cash, void* requester, bool useCurrencyConversion, std::uint32_t srcCurrencyId,
                            std::int64_t acceptedExchangeRate, std::uint32_t acceptedPrecision);
    void requestJoinWaitList(std::uint32_t tableId, const qal::base::CStringUtf8& password, void* requester);
    void requestLeaveWaitList(std::uint32_t tableId, void* requester);
    // Each card index goes out as its low 32 bits.
    void requestPlayAction(std::uint32_t tableId, std::uint32_t playerEntryIdx, std::int32_t action,
                           std::int64_t funds, const std::vector<std::int64_t>& cardIndexes, void* requester);
    void requestGotoAway(std::uint32_t tableId, std::uint32_t playerEntryIdx, void* requester);
    void requestReturnFromAway(std::uint32_t tableId, std::uint32_t playerEntryIdx, void* requester);
    // With the device position known: sends it to the lobby server first when
    // the table (a tournament table: its tournament) restricts play by it
    // ("gpsRestrictionMode" 'E'). Tables and tournaments not stored send nothing.
    void checkTableGpsRestriction(std::uint32_t tableId);
    void checkTournamentGpsRestriction(std::uint32_t tournamentId);
    // -- end tables17 --
    // Table results of a time range (table 0: every table); the player rows
    // given become the two exact id lists, in their order. More than 10,000
    // rows throw qal::base::EVectorMaxSizeExceed and send nothing.
    void requestTablesHistory(std::uint32_t tableId, const qal::base::CStringUtf8& dateFrom,
                              const qal::base::CStringUtf8& dateTo, bool onlySessionPlayerHistory,
                              bool onlyClosedTableHistory, bool onlyActivePlayersAndExactList,
                              const std::vector<CPlayerInfoForTableHistory>& rows, void* requester);
    // Unions. Creating one (and its validation) carries the logged-in player
    // -- acct18: account, chat, club table, game command, player, lobby and result requests --
    // Each registers its message for the requester (none: nullptr) and sends
    // it through the lobby server unless its comment says otherwise. A failure
    // to build, register or send reaches the caller, except in the methods
    // commented "logged": they catch qal::base::ELogicError, write one warning
    // to "ClientDM.Requests" naming themselves and send nothing further.
    // The account. The configured bonus code, when there is one, wins over
    // the record's; the player's notifications are switched on.
    void requestRegister(const class CMyPlayerInfo& player, const qal::base::CStringUtf8& password,
                         std::uint32_t referrerPlayerId, void* requester);
    void requestBalance(void* requester);
    void requestRefreshExternalPlayerBalances(void* requester);
    void requestChangePassword(const qal::base::CStringUtf8& oldPassword, const qal::base::CStringUtf8& newPassword,
                               void* requester);
    void requestSetPassword(std::uint32_t playerId, const qal::base::CStringUtf8& newPassword, void* requester);
    void requestChangeMailingAddress(const qal::base::CStringUtf8& firstName, const qal::base::CStringUtf8& lastName,
                                     const qal::base::CStringUtf8& address, const qal::base::CStringUtf8& city,
                                     const qal::base::CStringUtf8& zipCode, std::uint32_t countryId,
                                     const qal::base::CStringUtf8& state, const qal::base::CStringUtf8& phoneNumber,
                                     void* requester);
    void requestUpdateRegistrationInfo(std::uint32_t countryId, const qal::base::CStringUtf8& city,
                                       const qal::base::CStringUtf8& dateOfBirth, std::int32_t gender,
                                       const qal::base::CStringUtf8& firstName,
                                       const qal::base::CStringUtf8& familyName, void* requester);
    void requestChangeEMail(const qal::base::CStringUtf8& eMail, void* requester);
    void requestAddPlayMoney(void* requester);
    void requestTransactions(const std::vector<std::int32_t>& moneyTypes, const qal::base::CStringUtf8& from,
                             const qal::base::CStringUtf8& to, void* requester);
    // The table's whole hands history.
    void requestTableHandsHistory(std::uint32_t tableId, void* requester);
    // An empty language is sent as "en".
    void requestChangeNotificationDetails(const qal::base::CStringUtf8& language, bool sendInfoNotifications,
                                          bool sendSystemNotifications, void* requester);
    void requestMoneyTransferToPlayer(std::int64_t amount, const qal::base::CStringUtf8& playerNick,
                                      std::int32_t moneyType, const qal::base::CStringUtf8& notes, void* requester);
    void requestActivateAccountByNick(const qal::base::CStringUtf8& nick, const qal::base::CStringUtf8& activationCode,
                                      void* requester);
    void requestResendActivationCode(const qal::base::CStringUtf8& nick, const qal::base::CStringUtf8& password,
                                     void* requester);
    void requestPlayerLimits(std::int32_t moneyType, void* requester);
    // operation: the limit type of the responsible-gaming limits.
    void requestChangePlayerLimits(std::int32_t operation, bool active, std::int32_t moneyType, std::int64_t value,
                                   void* requester);
    void requestSetPersonalGroupActivity(const qal::base::CStringUtf8& name, void* requester);
    void requestDeleteUser(void* requester);
    // Logged.
    void requestChangePreferredCurrency(std::uint32_t preferredCurrencyId, void* requester);
    // The player's options kept by the server, read, stored and removed by
    // key. Values travel as text: a flag as "1" or "0", integers in decimal,
    // a double with at most 13 significant digits.
    using TPlayerOption = std::pair<qal::base::CStringUtf8, qal::base::CStringUtf8>; // key, value
    void requestPlayerOptions(const std::vector<qal::base::CStringUtf8>& keys, void* requester);
    void requestSetPlayerOption(const qal::base::CStringUtf8& key, const qal::base::CStringUtf8& value,
                                void* requester);
    // Keeps a text literal from being taken for the flag.
    void requestSetPlayerOption(const qal::base::CStringUtf8& key, const char* value, void* requester);
    void requestSetPlayerOption(const qal::base::CStringUtf8& key, bool value, void* requester);
    void requestSetPlayerOption(const qal::base::CStringUtf8& key, std::int32_t value, void* requester);
    void requestSetPlayerOption(const qal::base::CStringUtf8& key, std::uint32_t value, void* requester);
    void requestSetPlayerOption(const qal::base::CStringUtf8& key, std::int64_t value, void* requester);
    void requestSetPlayerOption(const qal::base::CStringUtf8& key, double value, void* requester);
    void requestSetPlayerOptions(const std::vector<TPlayerOption>& options, void* requester);
    void requestRemovePlayerOption(const qal::base::CStringUtf8& key, void* requester);
    void requestRemovePlayerOptions(const std::vector<qal::base::CStringUtf8>& keys, void* requester);
    // Tables of the owner's forms. A table with a club id is created for the
    // club by the logged-in player. The lists hold one entry per mixed game.
    void requestCreateTable(const CTableInfo& table, const qal::base::CStringUtf8& password, void* requester);
    void requestCreateTable(const CTableInfo& table, const qal::base::CStringUtf8& password,
                            const std::vector<std::uint32_t>& gameTypes, const std::vector<std::uint32_t>& potTypes,
                            const std::vector<std::int64_t>& lowBets, const std::vector<double>& antesInBB,
                            void* requester);
    // With an empty password.
    void requestUpdateTable(const CTableInfo& table, void* requester);
    // Without the antes (the update has no field for them) and the password.
    void requestUpdateTable(const CTableInfo& table, const std::vector<std::uint32_t>& gameTypes,
                            const std::vector<std::uint32_t>& potTypes, const std::vector<std::int64_t>& lowBets,
                            const std::vector<double>& antesInBB, void* requester);
    void requestDeleteTable(std::uint32_t tableId, void* requester);
    // Players. The two table searches open a player-tables lookup under the
    // request's message id before sending, and return that id.
    std::uint32_t requestPlayerTablesByPlayerId(std::uint32_t playerId, void* requester);
    std::uint32_t requestPlayerTablesByNick(const qal::base::CStringUtf8& nick, void* requester);
    void requestGameReport(std::uint32_t gameId, void* requester);
    void requestPlayersByPartOfNick(const qal::base::CStringUtf8& pattern, void* requester);
    // Registered only for the logged-in player's lobby statistics (table 0);
    // otherwise sent unregistered.
    void requestPlayerStatistic(std::uint32_t playerId, std::uint32_t tableId, void* requester);
    void requestPlayerTournaments(std::uint32_t playerId, void* requester);
    void requestPlayerNickById(std::uint32_t playerId, void* requester);
    void requestPlayerIdByNick(const qal::base::CStringUtf8& nick, void* requester);
    // At a table. Logged (the table id, and what else identifies the call),
    // except the money return, which is never registered.
    void requestReserveSeat(std::uint32_t tableId, std::int32_t seatIdx, void* requester);
    void requestUnreserve(std::uint32_t tableId, void* requester);
    void requestTableSitDownBuyInRange(std::uint32_t tableId, std::uint32_t playerEntryIdx, void* requester);
    void requestPlayerGameCommand(std::uint32_t tableId, std::uint32_t playerEntryIdx, std::int32_t command,
                                  void* requester);
    void requestPlayerGameCommand(std::uint32_t tableId, std::uint32_t playerEntryIdx, std::int32_t command,
                                  const std::vector<std::int32_t>& cardIndexes, void* requester);
    void requestTableAutoTopUpEnable(std::uint32_t tableId, std::uint32_t playerEntryIdx, std::int64_t amount1,
                                     std::int64_t amount2, void* requester);
    void requestTableAutoTopUpDisable(std::uint32_t tableId, std::uint32_t playerEntryIdx, void* requester);
    void requestStandUpFromTable(std::uint32_t tableId, std::uint32_t playerEntryIdx, std::uint8_t leaveMethod,
                                 void* requester);
    void requestInsuranceDecision(std::uint32_t tableId, std::uint32_t potIdx, std::int64_t insuranceAmount,
                                  std::int64_t subAmount, const std::vector<std::uint32_t>& outs, void* requester);
    void requestTableSpectators(std::uint32_t tableId, void* requester);
    void requestSticker(std::uint32_t tableId, std::uint32_t playerId, std::uint32_t stickerProductId,
                        std::int32_t showTimeSeconds, void* requester);
    void requestGetStoredOnTablePlayerCards(std::uint32_t tournamentId, std::uint32_t tableId,
                                            std::uint32_t playerEntryIdx, void* requester);
    void requestActivePlayerCommands(std::uint32_t tableId, std::uint32_t playerEntryIdx, void* requester);
    void requestTableMoneyReturn(std::uint32_t playerId, std::uint32_t tableId, std::int64_t amount, void* requester);
    // Paid table features and thrown emoji; logged.
    void requestActivateInsuranceTimeBank(std::uint32_t tableId, std::uint32_t productId, std::int32_t time,
                                          void* requester);
    void requestActivateRabbitHunting(std::uint32_t tableId, std::uint32_t playerEntryIdx, std::uint32_t productId,
                                      void* requester);
    void requestActivateTableTimeBank(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                      std::uint32_t fastPurchaseProductId, bool usePackage,
                                      std::uint32_t additionalTimeBankInSeconds, void* requester);
    void requestThrowEmoji(std::uint32_t tableId, std::uint32_t playerId, std::uint32_t productId,
                           const qal::base::CStringUtf8& emojiCode, void* requester);
    // The lobby.
    void requestAppWillBeClosed(void* requester);
    void requestCurrencyExchangeRates(void* requester);
    // With the configured replay request flags.
    void requestGameReplay(std::uint32_t gameId, void* requester);
    // strategy: from makePlayNowStrategy or makeTemplatePlayNowStrategy.
    void requestPlayNow(const qal::base::CStringUtf8& strategy, bool withSitdown, void* requester);
    void requestBreakTable(std::uint32_t serverId, std::uint32_t tableId, void* requester);
    void requestResumeTable(std::uint32_t serverId, std::uint32_t tableId, void* requester);
    void requestStopTable(std::uint32_t serverId, std::uint32_t tableId, void* requester);
    void requestManualTableTemplatesList(void* requester);
    void requestManualTournamentTemplatesList(void* requester);
    // Logged.
    void requestConfirmLobbyCustomMessage(std::uint32_t confirmationId, void* requester);
    // A message built by the caller, as sendRequest; the middle argument is
    // not used. The raw game message is logged.
    void sendRequest(const std::shared_ptr<CMessage>& request, std::uint32_t unused, void* requester);
    void sendRawGameMessage(const std::shared_ptr<CMessage>& request, std::uint32_t unused, void* requester);
    // The game history queries and the hands offered for replay: true when
    // handed to the server; false while one of the same type is pending or
    // when it failed (logged). Type and id sets go out in ascending order.
    bool requestGetMyGamesTournaments(const qal::base::CStringUtf8& dateFrom, const qal::base::CStringUtf8& dateTo,
                                      std::uint32_t playerId, const std::set<std::int32_t>& scheduledTypes,
                                      const std::set<std::int32_t>& gameTypes, const std::set<std::int32_t>& moneyTypes,
                                      std::int32_t resultType, const std::set<std::int32_t>& entryFeeTypes,
                                      std::int32_t recordsLimit, std::int32_t recordsOffset, void* requester);
    bool requestGetMyGamesTournamentsDetails(const std::set<std::uint32_t>& playerInTournamentsIds,
                                             std::int32_t recordsLimit, std::int32_t recordsOffset, void* requester);
    bool requestGetMyGamesMyResults(const qal::base::CStringUtf8& dateFrom, const qal::base::CStringUtf8& dateTo,
                                    std::uint32_t playerId, const std::set<std::int32_t>& gameTypes,
                                    const std::set<std::int32_t>& numSeats, const std::set<std::int32_t>& moneyTypes,
                                    const std::set<std::int32_t>& potTypes, std::int32_t resultType,
                                    const std::set<std::int32_t>& stakesTypes, std::int32_t recordsLimit,
                                    std::int32_t recordsOffset, void* requester);
    bool requestGetMyGamesMyResultsDetails(const std::set<std::uint32_t>& playerOnTableIds, std::int32_t recordsLimit,
                                           std::int32_t recordsOffset, void* requester);
    bool requestGetMyGamesCashHands(const qal::base::CStringUtf8& dateFrom, const qal::base::CStringUtf8& dateTo,
                                    std::uint32_t playerId, const std::set<std::int32_t>& gameTypes,
                                    const std::set<std::int32_t>& numSeats, const std::set<std::int32_t>& moneyTypes,
                                    const std::set<std::int32_t>& potTypes, std::int32_t resultType,
                                    const std::set<std::int32_t>& stakesTypes, std::int32_t recordsLimit,
                                    std::int32_t recordsOffset, void* requester);
    bool requestGetMyGamesMyStatistics(const qal::base::CStringUtf8& dateFrom, const qal::base::CStringUtf8& dateTo,
                                       std::uint32_t playerId, const std::set<std::int32_t>& gameTypes,
                                       std::int32_t statisticsType, void* requester);
    // Logs the table id at info level first.
    bool requestHandsListForReplay(std::uint32_t tableId, std::int32_t recordsLimit, std::int32_t recordsOffset,
                                   void* requester);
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
    CUnionsStore& unions() noexcept { return stores().unions(); }
    CReferralsStore& referrals() noexcept { return stores().referrals(); }
    CGames& games() noexcept { return stores().games(); }
    CPlayerTablesLookups& playerTables() noexcept { return stores().playerTables(); }
    CTournamentSubscriptions& subscribedTournaments() noexcept { return stores().subscribedTournaments(); }
    CCurrencies& currencies() noexcept { return stores().currencies(); }
    CCurrencyExchangeRates& exchangeRates() noexcept { return stores().exchangeRates(); }
    const ICurrencyInfoSource& currencySource() const noexcept;
    CCountries& countries() noexcept { return stores().countries(); }
    CPlayerLevelsStore& playerLevels() noexcept { return stores().playerLevels(); }
    CTournamentPlayersAccumulator& tournamentOwnPlayers() noexcept { return stores().tournamentOwnPlayers(); }
    CChatMessages& chatMessages() noexcept { return stores().chatMessages(); }

    // ---- Session state kept by the handlers.
    // The server-sent configuration has been applied once ("ConfigureClient").
    bool isConfigured() const noexcept { return m_configured.load(); }
    void setConfigured() noexcept { m_configured.store(true); }
    // The "auth" text of the last authorised session, kept across resets.
    qal::base::CStringUtf8 lastAuth();

    // ---- Session reset, credentials and hand-history settings.
    // Ends the login session: the server's login state, the account, the
    // rematch offers and, when asked, the stored credentials; then the
    // session data of the clubs and the tables. Posts
    // ntAuthorizationStateUpdated when a session was authorised.
    void resetSession(bool clearCredentials);
    // resetSession(false), then the lobby state and the live parts of the
    // tables and tournaments, after the connection closed.
    void resetAfterDisconnect();
    qal::base::CStringUtf8 loginName();
    qal::base::CStringUtf8 loginPassword();
    qal::base::CStringUtf8 loginToken();
    // The token and the remember choice that goes with it.
    void setLoginToken(const qal::base::CStringUtf8& token, std::int32_t value);

    void setHandHistoryOptions(bool enabled, const qal::base::CStringUtf8& folder, int days);
    bool saveHandHistory();
    qal::base::CStringUtf8 handHistoryFolder();
    int handHistoryDays();
    // The folder of this player's hand-history files: the configured folder,
    // then one folder named after the player; empty without a configured folder.
    qal::base::CStringUtf8 playerHandHistoryFolder();
    void storeGameHandHistory(std::uint32_t gameId, const qal::base::CStringUtf8& text);
    // Marks the game's hand history finished, then has the hand-history
    // clean-up remove the player's files older than the configured days.
    void finishGameHandHistory(std::uint32_t gameId);
    // The clean-up of old hand-history files (folder, days); none: nothing
    // is removed. The hand-history writer installs it.
    using THandHistoryCleanup = std::function<void(const qal::base::CStringUtf8& folder, int days)>;
    void setHandHistoryCleanup(THandHistoryCleanup cleanup);

    void setGeoPosition(double latitude, double longitude);
    // False, and the out values untouched, while no position is known.
    bool getGeoPosition(double& latitude, double& longitude);
    // Closes the lobby connection when it is up (it reconnects by itself).
    void dropConnection();

    // ---- Money (the currency stores and the account).
    std::uint32_t getPreferredMoneyType() const;
    qal::base::CStringUtf8 preferredCurrencyIsoCode() const;
    std::int32_t getDisplayMoneyType();
    // Stores the money type and sends it to the lobby server.
    void setDisplayMoneyType(std::int32_t moneyType);
    CCurrencyInfo getDisplayCurrency(const CCurrencyInfo& fallback);
    qal::base::CStringUtf8 getRealMoneyBalanceAsStr() const;
    qal::base::CStringUtf8 getRealMoneyTypeGroupName(bool useFullName, bool usePreferred,
                                                     const qal::base::CStringUtf8& suffix,
                                                     const qal::base::CStringUtf8& fallback) const;
    std::int64_t balanceInCurrency(std::uint32_t currencyId) const;
    std::int64_t convertAmount(std::int64_t amount, std::uint32_t fromCurrency, std::uint32_t toCurrency,
                               const CCurrencyExchangeRateInfo& rate) const;
    bool getConversionRate(std::int32_t moneyType, std::int64_t amount1, std::int64_t amount2,
                           CCurrencyExchangeRateInfo& out) const;
    // A tournament's buy-in and entry fee in its money type.
    bool getConversionRate(const CTournamentInfo& tournament, CCurrencyExchangeRateInfo& out) const;
    // A table's buy-in amount in its money type.
    bool getConversionRate(const CTableInfoPermanent& table, std::int64_t amount,
                           CCurrencyExchangeRateInfo& out) const;
    // recordFlags and recordValue: the exemption fields of the game record.
    std::int64_t noFundsThresholdFactor(std::uint8_t recordFlags, std::uint32_t recordValue, std::int32_t moneyType,
                                        std::int32_t gameType) const;
    bool isNotMobileAppLogin() const;
    qal::base::CStringUtf8 chooseDisplayName(const qal::base::CStringUtf8& name,
                                             const qal::base::CStringUtf8& displayName) const;

    // ---- Play now and names.
    qal::base::CStringUtf8 playNowParameters(std::int32_t moneyType, std::int64_t baseStakes, std::int64_t fixedBuyIn,
                                             const std::set<std::int32_t>& potTypes,
                                             const std::set<std::uint64_t>& allowedSeats, std::int32_t minPlayers,
                                             std::int32_t numberOfTables, std::uint32_t buyInMultiplier,
                                             const std::vector<std::int32_t>& gameTypes,
                                             const qal::base::CStringUtf8& sortBy) const;
    qal::base::CStringUtf8 playNowParameters(std::int32_t moneyType, std::int64_t baseStakes, std::int64_t fixedBuyIn,
                                             std::int32_t potType, std::uint64_t tableSize, std::int32_t minPlayers,
                                             std::int32_t numberOfTables, std::uint32_t buyInMultiplier,
                                             const std::vector<std::int32_t>& gameTypes,
                                             const qal::base::CStringUtf8& sortBy) const;
    qal::base::CStringUtf8 templateTableParameters(std::uint32_t templateTableId, std::int32_t moneyType,
                                                   const qal::base::CStringUtf8& sortBy,
                                                   const qal::base::CStringUtf8& password,
                                                   std::int64_t fixedBuyIn) const;
    // Another player's name as the client keeps it (the own name unmasked).
    qal::base::CStringUtf8 maskedPlayerName(std::uint32_t playerId, const qal::base::CStringUtf8& name) const;

    // ---- Player levels and fast messages.
    CPlayerLevelInfo getPlayerLevelInfo() const;
    CPlayerLevelInfo getPlayerLevelInfo(std::uint32_t levelId) const;
    std::map<std::uint32_t, CPlayerLevelInfo> getPlayerLevels() const;
    std::map<std::uint32_t, CFastMessageInfo> getFastMessages() const;

    // ---- Countries.
    bool hasNoCountries();
    std::vector<CCountryInfo> getCountries();
    CCountryInfo getCountryInfoById(std::uint32_t id);
    CCountryInfo getCountryInfoByCode(const qal::base::CStringUtf8& isoCode);
    CCountryInfo getCountryInfoByName(const qal::base::CStringUtf8& name);
    bool compareCountriesByName(std::uint32_t idA, std::uint32_t idB);

    // ---- Table queries.
    CGameStepPosition getLastTableStepPosition(std::uint32_t tableId, std::uint32_t playerEntryIdx, bool isLive);
    CHandStatistics getTableHandStatistics(std::uint32_t tableId, std::uint32_t fromGameId);
    CHandStatistics getTournamentHandStatistics(std::uint32_t tournamentId, std::uint32_t fromGameId);

    // What a successful reply to a request changes in the stores before its
    // response handler runs (the dispatcher calls it).
    void applyRequestSuccess(const CMessage& request) override;

private:
    CClientDataModel(const CServerEndpoint* lobbyEndpoint, const qal::base::CStringUtf8& clientCertificate,
                     const qal::base::CStringUtf8& caCertificate, CDataModelRuntime runtime);

    void registerHandlers();

    std::unique_ptr<CChatHandlers> m_chatHandlers;
    std::unique_ptr<CClubsHandlers> m_clubsHandlers;
    // A club's tournaments list, applied like the general one.
    void applyClubTournamentsList(const std::vector<CTournamentInfo>& rows, std::uint32_t clubId) override;
    std::unique_ptr<CTournamentsHandlers> m_tournamentsHandlers;
    // The device position ahead of a tournament seat, as for a table's.
    void checkTournamentGps(std::uint32_t tournamentId) override;
    // Posts the seated notification (49) for a successful "SitDown" when the
    // table's latest game shows the player's seat in play.
    void postSeatedNotification(const CMessage& request);

    // Message handlers.
    void onConnectionOpened(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    // ---- message and response handlers (cdm/handlers/) ----
    // The session: handshake, protocol check, server-sent configuration,
    // login outcome, account details, balances and lobby statistics.
    void onConnectionClosed(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onServerVersion(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onConfigureClient(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onRulesConfig(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    // "Result" and "LoginResult".
    void onResult(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onNotifyFromServer(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onAuthState(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onUserDetails(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onLobbyState(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onPlayerStatistic(const CServerRef& server, const std::shared_ptr<CMessage>& request,
                           const std::shared_ptr<CMessage>& reply, void* requester);
    void onPlayerBalanceWithTableStacks(const CServerRef& server, const std::shared_ptr<CMessage>& request,
                                        const std::shared_ptr<CMessage>& reply, void* requester);
    // Posts notification 78 (flag, auth text) when "AddressResolverURL" is configured.
    void announceAddressResolver(bool flag, const qal::base::CStringUtf8& authText);
    // Steps of the session handlers.
    void acceptLogin(const CServerRef& server, const CMessage& result);
    void refuseServerProtocol(const CServerRef& server, int version);
    void sendSessionRequests(const CServerRef& server, int version);
    // Logs in again with the stored credentials (the token when one is kept),
    // at once or through the server's queue.
    void loginAgain(const CServerRef& server, bool immediate);
    qal::base::CStringUtf8 storedLoginName();
    qal::base::CStringUtf8 storedLoginSecret();
    std::atomic<std::int64_t> m_convertersVersion{0};
    // -- tables17: table, game and game state handlers --
    // Tables: their players and wait lists, the table the player is sent to,
    // held seats, closed tables, a mixed game's stakes, a player search's
    // tables, replay seats, jackpot and custom texts, lobby chat.
    void onTableState(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onTableEvent(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onGoToTable(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onSeatReserved(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onJackpotAwarded(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onClientSeatsForReplay(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onPlayerTables(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onCustomTextMessage(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onMixedGameTypeChanged(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onTablesServerDown(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onGetTablesList(const CServerRef& server, const std::shared_ptr<CMessage>& request,
                         const std::shared_ptr<CMessage>& reply, void* requester);
    void onGetTableState(const CServerRef& server, const std::shared_ptr<CMessage>& request,
                         const std::shared_ptr<CMessage>& reply, void* requester);
    // "SelectTable" and "SubscribeTable".
    void onSelectTable(const CServerRef& server, const std::shared_ptr<CMessage>& request,
                       const std::shared_ptr<CMessage>& reply, void* requester);
    void onJoinWaitList(const CServerRef& server, const std::shared_ptr<CMessage>& request,
                        const std::shared_ptr<CMessage>& reply, void* requester);
    void onReserveSeat(const CServerRef& server, const std::shared_ptr<CMessage>& request,
                       const std::shared_ptr<CMessage>& reply, void* requester);
    void onClientPlayNowRequest(const CServerRef& server, const std::shared_ptr<CMessage>& request,
                                const std::shared_ptr<CMessage>& reply, void* requester);
    // A table that closed leaves the lists, its club's and its tournament's tables.
    void closeTable(std::uint32_t tableId);
    // The steps of a hand ("GameState", "RummyGameState"); see GameStateApplication.h.
    void onGameState(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onRummyGameState(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    // -- end tables17 --
    // -- lobby18: lobby messages, currencies, chat and replay handlers --
    // The lobby's announcements, the versioned currencies and countries lists
    // with the exchange rates, the player levels, fast messages, lobby chat
    // history and permissions, the hands prepared for replay, and the stored
    // password after an accepted change.
    void onChangePassword(const CServerRef& server, const std::shared_ptr<CMessage>& request,
                          const std::shared_ptr<CMessage>& reply, void* requester);
    void onLobbyCustomTextMessage(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onCurrencyList(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onCurrencyExchangeRateList(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onCountries(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onGameReplay(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onHandsHistory(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onHandsListForReplay(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onPlayerLevels(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onFastMessages(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onPlayerSecurityPermissions(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    // -- end lobby18 --
    // ---- end of message and response handlers ----

    // Guards the small settings: hand-history options, device position,
    // display money type.
    qal::base::CRecursiveMutex m_mutex;
    qal::base::CStringUtf8 m_lastAuth;
    std::atomic<bool> m_configured{false};
    bool m_saveHandHistory = false;
    qal::base::CStringUtf8 m_handHistoryFolder;
    int m_handHistoryDays = -1;
    THandHistoryCleanup m_handHistoryCleanup;
    bool m_hasGeoPosition = false;
    double m_latitude = 0;
    double m_longitude = 0;
    std::int32_t m_displayMoneyType = '_';
};

} // namespace Vivor::cdm
