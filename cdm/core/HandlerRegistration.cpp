// The data model's handler table: which message types the data model handles
// and in which of the dispatcher's two tables. Message handlers run for every
// received message of their type; response handlers run when a reply
// completes a pending request of their request type.

#include "cdm/core/ClientDataModel.h"
#include "cdm/dispatch/Dispatcher.h"

#include <ctime>

namespace Vivor::cdm {

namespace {

using TMessageMember = void (CClientDataModel::*)(const CServerRef&, const std::shared_ptr<CMessage>&);
using TResponseMember = void (CClientDataModel::*)(const CServerRef&, const std::shared_ptr<CMessage>&,
                                                   const std::shared_ptr<CMessage>&, void*);

// One row: a message handler or a response handler for a type.
struct CHandlerRow
{
    int type;
    TMessageMember message;
    TResponseMember response;
};

} // namespace

void CClientDataModel::registerHandlers()
{
    m_random->seed(static_cast<unsigned int>(std::time(nullptr)));
    // The dispatcher draws its request time-out from the freshly seeded generator.
    m_dispatcher = std::make_shared<CDispatcher>(*this);

    // The order is fixed; each type appears once per table (a second handler
    // for a type throws).
    static const CHandlerRow rows[] = {
        {3, &CClientDataModel::onConnectionOpened, nullptr},     // "ConnectionOpened"
        {2, &CClientDataModel::onConnectionClosed, nullptr},     // "ConnectionClosed"
        {32, &CClientDataModel::onNotifyFromServer, nullptr},    // "NotifyFromServer"
        {58, &CClientDataModel::onAuthState, nullptr},           // "AuthState"
        {1, &CClientDataModel::onResult, nullptr},               // "Result"
        {829, &CClientDataModel::onResult, nullptr},             // "LoginResult"
        {51, &CClientDataModel::onUserDetails, nullptr},         // "UserDetails"
        {572, nullptr, &CClientDataModel::onPlayerStatistic},    // "PlayerStatisticRequest"
        {282, nullptr, &CClientDataModel::onPlayerBalanceWithTableStacks}, // "GetPlayerBalanceWithTableStacks"
        {7, &CClientDataModel::onConfigureClient, nullptr},      // "ConfigureClient"
        {52, &CClientDataModel::onLobbyState, nullptr},          // "LobbyState"
        {154, &CClientDataModel::onRulesConfig, nullptr},        // "RulesConfig"
        {54, &CClientDataModel::onTournamentsList, nullptr},     // "TournamentsList"
        {27, &CClientDataModel::onTournamentTables, nullptr},    // "TournamentTables"
        {28, &CClientDataModel::onTournamentPlayers, nullptr},   // "TournamentPlayers"
        {57, &CClientDataModel::onLobbyTournamentInfo, nullptr}, // "LobbyTournamentInfo"
        {780, &CClientDataModel::onRealTimeRebuyAddonReentryCounters, nullptr}, // "RealTimeRebuyAddonReentryCounters"
        {30, &CClientDataModel::onTournamentInvite, nullptr},    // "TournamentInvite"
        {134, &CClientDataModel::onPlayerTables, nullptr},       // "PlayerTables"
        {247, &CClientDataModel::onPlayerTournaments, nullptr},  // "PlayerTournaments"
        {292, &CClientDataModel::onLobbyCustomTextMessage, nullptr}, // "LobbyCustomTextMessage"
        {175, &CClientDataModel::onCustomTextMessage, nullptr},  // "CustomTextMessage"
        {45, nullptr, &CClientDataModel::onRegisterInTournament}, // "RegisterInTournament"
        {46, nullptr, &CClientDataModel::onUnregisterInTournament}, // "UnregisterInTournament"
        {39, nullptr, &CClientDataModel::onChangePassword},      // "ChangePassword"
        {361, nullptr, &CClientDataModel::onGrantTicketTournamentSattelite}, // "GrantTicketTournamentSatteliteRequest"
        // The "TournamentsListForGrantTicket" reply completes the request it answers,
        // "GetTournamentsListForGrantTicket" (338): its handler sits under that type.
        {338, nullptr, &CClientDataModel::onTournamentsListForGrantTicket},
        {444, &CClientDataModel::onCurrencyList, nullptr},       // "CurrencyList"
        {447, &CClientDataModel::onCurrencyExchangeRateList, nullptr}, // "CurrencyExchangeRateList"
        {458, &CClientDataModel::onGameReplay, nullptr},         // "GameReplay"
        {139, &CClientDataModel::onHandsHistory, nullptr},       // "HandsHistory"
        {772, &CClientDataModel::onHandsListForReplay, nullptr}, // "HandsListForReplay"
        {475, &CClientDataModel::onCountries, nullptr},          // "Countries"
        {557, &CClientDataModel::onPlayerLevels, nullptr},       // "PlayerLevels"
        {649, &CClientDataModel::onFastMessages, nullptr},       // "FastMessages"
        {0, &CClientDataModel::onChat, nullptr},                 // "Chat"
        {291, &CClientDataModel::onLobbyChatHistory, nullptr},   // "LobbyChatHistory"
        {195, nullptr, &CClientDataModel::onTournamentPrizeDistribution}, // "TournamentPrizeDistributionRequest"
        {715, &CClientDataModel::onPlayerSecurityPermissions, nullptr}, // "PlayerSecurityPermissions"
        {14, nullptr, &CClientDataModel::onGetTableState},       // "GetTableState"
        {15, nullptr, &CClientDataModel::onGetTablesList},       // "GetTablesList"
        {23, &CClientDataModel::onTableState, nullptr},          // "TableState"
        {34, &CClientDataModel::onGoToTable, nullptr},           // "GoToTable"
        {22, &CClientDataModel::onGameState, nullptr},           // "GameState"
        {611, &CClientDataModel::onRummyGameState, nullptr},     // "RummyGameState"
        {33, &CClientDataModel::onSeatReserved, nullptr},        // "SeatReserved"
        {31, &CClientDataModel::onTournamentSeatedDown, nullptr}, // "TournamentSeatedDown"
        {132, &CClientDataModel::onTournamentState, nullptr},    // "TournamentState"
        {235, &CClientDataModel::onTournamentStateChanged, nullptr}, // "TournamentStateChanged"
        {182, &CClientDataModel::onPlayerInTournamentStatusNotification, nullptr}, // "PlayerInTournamentStatusNotification"
        {349, &CClientDataModel::onPlayersAwaitingRebuy, nullptr}, // "PlayersAwaitingRebuy"
        {177, &CClientDataModel::onRebuyNotification, nullptr},  // "RebuyNotification"
        {140, &CClientDataModel::onJackpotAwarded, nullptr},     // "JackpotAwarded"
        {231, &CClientDataModel::onClientSeatsForReplay, nullptr}, // "ClientSeatsForReplay"
        {181, nullptr, &CClientDataModel::onPlayerInTournamentStatus}, // "PlayerInTournamentStatusRequest"
        {176, nullptr, &CClientDataModel::onRebuyRequest},       // "RebuyRequest"
        {183, nullptr, &CClientDataModel::onTournamentPlayerCommand}, // "TournamentPlayerCommand"
        {9, nullptr, &CClientDataModel::onSelectTable},          // "SelectTable"
        {668, nullptr, &CClientDataModel::onSelectTable},        // "SubscribeTable"
        {12, nullptr, &CClientDataModel::onJoinWaitList},        // "JoinWaitList"
        {162, nullptr, &CClientDataModel::onReserveSeat},        // "ReserveSeat"
        {184, nullptr, &CClientDataModel::onSubscribeTournament}, // "SubscribeTournament"
        {185, nullptr, &CClientDataModel::onUnsubscribeTournament}, // "UnsubscribeTournament"
        {26, &CClientDataModel::onTableEvent, nullptr},          // "TableEvent"
        {267, nullptr, &CClientDataModel::onClientPlayNowRequest}, // "ClientPlayNowRequest"
        {699, &CClientDataModel::onPlayerEndTournamentNotification, nullptr}, // "PlayerEndTournamentNotification"
        {707, &CClientDataModel::onSngRematchInitial, nullptr},  // "SngRematchInitial"
        {489, nullptr, &CClientDataModel::onOwnerClubsList},     // "getOwerClubsList"
        {490, nullptr, &CClientDataModel::onPlayerClubsList},    // "getPlayerClubsList"
        {597, nullptr, &CClientDataModel::onPlayerClubInfo},     // "getPlayerClubInfo"
        {504, &CClientDataModel::onClubMembersList, nullptr},    // "clubMembersList"
        {496, &CClientDataModel::onClubMembershipRequestList, nullptr}, // "clubMembershipRequestList"
        {509, &CClientDataModel::onClubTablesList, nullptr},     // "clubTablesList"
        {507, nullptr, &CClientDataModel::onUpdateTableForClub}, // "updateTableForClub"
        {521, &CClientDataModel::onClubTableParticipationRequestList, nullptr}, // "clubTableParticipationRequestList"
        {522, &CClientDataModel::onClubTableParticipationRequestNotify, nullptr}, // "clubTableParticipationRequestNotify"
        {608, &CClientDataModel::onClubUnionMembershipRequestDecisionNotify, nullptr}, // "clubUnionMembershipRequestDecisionNotify"
        {569, &CClientDataModel::onClubTournamentRegistrationRequestList, nullptr}, // "ClubTournamentRegistrationRequestList"
        {561, &CClientDataModel::onClubTournamentsList, nullptr}, // "ClubTournamentsList"
        {539, &CClientDataModel::onClubOwnerHistory, nullptr},   // "ClubOwnerHistory"
        {576, &CClientDataModel::onClubBalance, nullptr},        // "ClubBalance"
        {577, &CClientDataModel::onClubPlayerBalance, nullptr},  // "ClubPlayerBalance"
        {625, &CClientDataModel::onClubUnionBalance, nullptr},   // "ClubUnionBalance"
        {660, &CClientDataModel::onClubUnionJackpotBalance, nullptr}, // "ClubUnionJackpotBalance"
        {591, &CClientDataModel::onClubUnionMembershipRequestList, nullptr}, // "clubUnionMembershipRequestList"
        {594, &CClientDataModel::onClubUnionMembersList, nullptr}, // "clubUnionMembersList"
        {598, &CClientDataModel::onClubUnionList, nullptr},      // "clubUnionList"
        {622, &CClientDataModel::onClubGameDoneNotification, nullptr}, // "ClubGameDoneNotification"
        {623, &CClientDataModel::onClubCashToTableNotification, nullptr}, // "ClubCashToTableNotification"
        {624, &CClientDataModel::onClubCashFromTableNotification, nullptr}, // "ClubCashFromTableNotification"
        {628, &CClientDataModel::onReferalsList, nullptr},       // "referalsList"
        {669, &CClientDataModel::onServerVersion, nullptr},      // "ServerVersion"
        {775, &CClientDataModel::onMixedGameTypeChanged, nullptr}, // "MixedGameTypeChanged"
        {824, &CClientDataModel::onTablesServerDown, nullptr},   // "TablesServerDown"
    };
    for (const CHandlerRow& row : rows) {
        if (row.message != nullptr) {
            const TMessageMember member = row.message;
            m_dispatcher->registerMessageHandler(
                row.type, [this, member](const CServerRef& server, const std::shared_ptr<CMessage>& message) {
                    (this->*member)(server, message);
                });
        } else {
            const TResponseMember member = row.response;
            m_dispatcher->registerResponseHandler(
                row.type, [this, member](const CServerRef& server, const std::shared_ptr<CMessage>& request,
                                         const std::shared_ptr<CMessage>& reply, void* requester) {
                    (this->*member)(server, request, reply, requester);
                });
        }
    }

    m_pingIntervalSecs.store(randomisedInterval(m_pingIntervalSecs.load(), *m_random));
}

} // namespace Vivor::cdm
