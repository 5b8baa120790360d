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
class CClubsHandlers;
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
class CReferralsStore;
class CServersStore;
class CTablesHandlers;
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
struct CPlayerEntryStatus;
struct CTournamentSummary;

class CClientDataModel : public CDataModelCore,
                         private IDevicePosition,
                         private IHandHistoryOutput,
                         private IClubTournamentsList,
                         private ITournamentGpsCheck,
                         public ISessionControl,
                         public CChatRequests,
                         public CTablesRequests,
                         public CResultsRequests,
                         public CCashierRequests,
                         public CLobbyRequests,
                         public CSessionRequests,
                         public CClubsRequests,
                         public CTournamentsRequests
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
    // Unions. Creating one (and its validation) carries the logged-in player
    // -- acct18: account, chat, club table, game command, player, lobby and result requests --
    // Each registers its message for the requester (none: nullptr) and sends
    // it through the lobby server unless its comment says otherwise. A failure
    // to build, register or send reaches the caller, except in the methods
    // commented "logged": they catch qal::base::ELogicError, write one warning
    // to "ClientDM.Requests" naming themselves and send nothing further.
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

    // ---- Tournament queries.
    // ---- Table queries.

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
    std::unique_ptr<CClubsHandlers> m_clubsHandlers;
    // A club's tournaments list, applied like the general one.
    void applyClubTournamentsList(const std::vector<CTournamentInfo>& rows, std::uint32_t clubId) override;
    std::unique_ptr<CTournamentsHandlers> m_tournamentsHandlers;
    // The device position ahead of a tournament seat, as for a table's.
    void checkTournamentGps(std::uint32_t tournamentId) override;

    // ---- message and response handlers (cdm/handlers/) ----
    // -- lobby18: lobby messages, currencies and lists handlers --
    // The hands prepared for replay and the hands history.
    // with the exchange rates, the player levels, fast messages and
    // permissions, and the stored password after an accepted change.
    // -- end lobby18 --
    // ---- end of message and response handlers ----

    // Guards the small settings: device position, display money type and
    // rematch offers.
    // Guards the rematch offers.
    // display money type.
    qal::base::CRecursiveMutex m_mutex;
};

} // namespace Vivor::cdm
