#pragma once

// The client's mirror of the lobby server, as the forms see it: the
// composition of the worker core (thread, cycle, connection, dispatcher,
// notification queue, stores; cdm/core/DataModelCore.h) with the request
// classes of every domain, whose operations the forms call on the model, and
// the worker-side handler objects bound into the dispatcher's handler table.
// Every 20 ms the worker runs one cycle: the keep-alive ping, the connection
// step, the received messages (each posted as ntMessage and then dispatched),
// the request time-outs and the attached external worker (the notification
// pump). The GUI thread makes requests, asks queries, reads the stores through
// the const views below and reads notifications; the worker thread runs every
// handler and is the only one that changes the stores.

#include "base/strings/StringUtf8.h"
#include "cdm/cashier/CashierRequests.h"
#include "cdm/chat/ChatRequests.h"
#include "cdm/clubs/ClubTournamentsList.h"
#include "cdm/clubs/ClubsRequests.h"
#include "cdm/connection/ServerEndpoint.h"
#include "cdm/connection/ServerRef.h"
#include "cdm/core/DataModelCore.h"
#include "cdm/core/ExternalWorker.h"
#include "cdm/core/ModelClock.h"
#include "cdm/core/Notification.h"
#include "cdm/core/NotificationQueue.h"
#include "cdm/core/RandomSource.h"
#include "cdm/dispatch/Dispatcher.h"
#include "cdm/lobby/LobbyRequests.h"
#include "cdm/quality/ConnectionIndicator.h"
#include "cdm/results/ResultsRequests.h"
#include "cdm/session/SessionControl.h"
#include "cdm/session/SessionRequests.h"
#include "cdm/tables/DevicePosition.h"
#include "cdm/tables/HandHistoryOutput.h"
#include "cdm/tables/TablesRequests.h"
#include "cdm/tournaments/TournamentGpsCheck.h"
#include "cdm/tournaments/TournamentsRequests.h"
#include "protocol/money/CurrencyExchangeRateInfo.h"
#include "protocol/money/CurrencyInfo.h"
#include "protocol/records/ChatMessageInfo.h"
#include "protocol/records/CountryInfo.h"
#include "protocol/records/FastMessageInfo.h"
#include "protocol/records/PlayerLevelInfo.h"
#include "protocol/records/TablePlayerInfo.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Vivor {
class CMessage;
class CMiniConfig;
class CTableInfoPermanent;
class CTournamentInfo;
class CTournamentInfoEx;
}

namespace Vivor::cdm {

class CCashierHandlers;
class CChatHandlers;
class CChatMessages;
class CClubsHandlers;
class CClubsStore;
class CCountries;
class CCurrencies;
class CCurrencyExchangeRates;
class CGames;
class CLobbyHandlers;
class CLobbyStore;
class CMyPlayerStore;
class CPlayerLevelsStore;
class CPlayerTablesLookups;
class CReferralsStore;
class CResultsHandlers;
class CServersStore;
class CSessionHandlers;
class CTablesHandlers;
class CTablesStore;
class CTournamentPlayersAccumulator;
class CTournamentSubscriptions;
class CTournamentsHandlers;
class CTournamentsStore;
class CUnionsStore;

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

    // Notes the club a table was opened for, from the tables lists; the table
    // windows read it when they seat the player.
    void noteTableOpenedForClub(std::uint32_t tableId, std::uint32_t clubId);
    // Keeps the password of a table (a play-now table's template, say) so
    // that the tables made from it open with it.
    void setTablePassword(std::uint32_t tableId, const qal::base::CStringUtf8& password);

    // ---- The stores, read-only. Each has its own lock and hands out copies.
    const CMiniConfig& miniConfig() const noexcept { return stores().miniConfig(); }
    const CLobbyStore& lobbyStore() const noexcept { return stores().lobby(); }
    const CServersStore& servers() const noexcept { return stores().servers(); }
    const CMyPlayerStore& myPlayer() const noexcept { return stores().myPlayer(); }
    const CTablesStore& tables() const noexcept { return stores().tables(); }
    const CTournamentsStore& tournaments() const noexcept { return stores().tournaments(); }
    const CClubsStore& clubs() const noexcept { return stores().clubs(); }
    const CUnionsStore& unions() const noexcept { return stores().unions(); }
    const CReferralsStore& referrals() const noexcept { return stores().referrals(); }
    const CGames& games() const noexcept { return stores().games(); }
    const CPlayerTablesLookups& playerTables() const noexcept { return stores().playerTables(); }
    const CTournamentSubscriptions& subscribedTournaments() const noexcept
    {
        return stores().subscribedTournaments();
    }
    const CCurrencies& currencies() const noexcept { return stores().currencies(); }
    const CCurrencyExchangeRates& exchangeRates() const noexcept { return stores().exchangeRates(); }
    const CCountries& countries() const noexcept { return stores().countries(); }
    const CPlayerLevelsStore& playerLevels() const noexcept { return stores().playerLevels(); }
    const CTournamentPlayersAccumulator& tournamentOwnPlayers() const noexcept
    {
        return stores().tournamentOwnPlayers();
    }
    const CChatMessages& chatMessages() const noexcept { return stores().chatMessages(); }

    // ---- The end of a session, which reaches every domain (ISessionControl).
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

    // What a successful reply to a request changes in the stores before its
    // response handler runs (the dispatcher calls it).
    void applyRequestSuccess(const CMessage& request) override;

private:
    CClientDataModel(const CServerEndpoint* lobbyEndpoint, const qal::base::CStringUtf8& clientCertificate,
                     const qal::base::CStringUtf8& caCertificate, CDataModelRuntime runtime);

    void registerHandlers();

    // IDevicePosition: the position goes out only while one is known.
    void sendDevicePositionIf(const std::function<bool()>& restricted) override;
    // IHandHistoryOutput: the installed writer, with this model.
    void writeGameHandHistory(const CTableInfoPermanent& table, const CTournamentInfoEx& tournament,
                              std::uint32_t gameId, const qal::base::CStringUtf8& folder) override;
    // IClubTournamentsList: a club's tournaments list, applied like the general one.
    void applyClubTournamentsList(const std::vector<CTournamentInfo>& rows, std::uint32_t clubId) override;
    // ITournamentGpsCheck: the device position ahead of a tournament seat, as for a table's.
    void checkTournamentGps(std::uint32_t tournamentId) override;

    // The worker side of each domain, bound into the handler table.
    std::unique_ptr<CChatHandlers> m_chatHandlers;
    std::unique_ptr<CTablesHandlers> m_tablesHandlers;
    std::unique_ptr<CResultsHandlers> m_resultsHandlers;
    std::unique_ptr<CCashierHandlers> m_cashierHandlers;
    std::unique_ptr<CLobbyHandlers> m_lobbyHandlers;
    std::unique_ptr<CSessionHandlers> m_sessionHandlers;
    std::unique_ptr<CClubsHandlers> m_clubsHandlers;
    std::unique_ptr<CTournamentsHandlers> m_tournamentsHandlers;
};

} // namespace Vivor::cdm
