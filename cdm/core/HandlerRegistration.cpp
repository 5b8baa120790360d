// The data model's handler table: which message types the data model handles
// and in which of the dispatcher's two tables. Message handlers run for every
// received message of their type; response handlers run when a reply
// completes a pending request of their request type.

#include "catalog/TypedFields.h"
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
        {msg::ConnectionOpened::kType, &CClientDataModel::onConnectionOpened, nullptr},
        {msg::ConnectionClosed::kType, &CClientDataModel::onConnectionClosed, nullptr},
        {msg::NotifyFromServer::kType, &CClientDataModel::onNotifyFromServer, nullptr},
        {msg::AuthState::kType, &CClientDataModel::onAuthState, nullptr},
        {msg::Result::kType, &CClientDataModel::onResult, nullptr},
        {msg::LoginResult::kType, &CClientDataModel::onResult, nullptr},
        {msg::UserDetails::kType, &CClientDataModel::onUserDetails, nullptr},
        {msg::PlayerStatisticRequest::kType, nullptr, &CClientDataModel::onPlayerStatistic},
        {msg::GetPlayerBalanceWithTableStacks::kType, nullptr, &CClientDataModel::onPlayerBalanceWithTableStacks},
        {msg::ConfigureClient::kType, &CClientDataModel::onConfigureClient, nullptr},
        {msg::LobbyState::kType, &CClientDataModel::onLobbyState, nullptr},
        {msg::RulesConfig::kType, &CClientDataModel::onRulesConfig, nullptr},
        {msg::TournamentsList::kType, &CClientDataModel::onTournamentsList, nullptr},
        {msg::TournamentTables::kType, &CClientDataModel::onTournamentTables, nullptr},
        {msg::TournamentPlayers::kType, &CClientDataModel::onTournamentPlayers, nullptr},
        {msg::LobbyTournamentInfo::kType, &CClientDataModel::onLobbyTournamentInfo, nullptr},
        {msg::RealTimeRebuyAddonReentryCounters::kType, &CClientDataModel::onRealTimeRebuyAddonReentryCounters,
         nullptr},
        {msg::TournamentInvite::kType, &CClientDataModel::onTournamentInvite, nullptr},
        {msg::PlayerTables::kType, &CClientDataModel::onPlayerTables, nullptr},
        {msg::PlayerTournaments::kType, &CClientDataModel::onPlayerTournaments, nullptr},
        {msg::LobbyCustomTextMessage::kType, &CClientDataModel::onLobbyCustomTextMessage, nullptr},
        {msg::CustomTextMessage::kType, &CClientDataModel::onCustomTextMessage, nullptr},
        {msg::RegisterInTournament::kType, nullptr, &CClientDataModel::onRegisterInTournament},
        {msg::UnregisterInTournament::kType, nullptr, &CClientDataModel::onUnregisterInTournament},
        {msg::ChangePassword::kType, nullptr, &CClientDataModel::onChangePassword},
        {msg::GrantTicketTournamentSatteliteRequest::kType, nullptr,
         &CClientDataModel::onGrantTicketTournamentSattelite},
        // The "TournamentsListForGrantTicket" reply completes the request it answers,
        // "GetTournamentsListForGrantTicket" (338): its handler sits under that type.
        {msg::GetTournamentsListForGrantTicket::kType, nullptr, &CClientDataModel::onTournamentsListForGrantTicket},
        {msg::CurrencyList::kType, &CClientDataModel::onCurrencyList, nullptr},
        {msg::CurrencyExchangeRateList::kType, &CClientDataModel::onCurrencyExchangeRateList, nullptr},
        {msg::GameReplay::kType, &CClientDataModel::onGameReplay, nullptr},
        {msg::HandsHistory::kType, &CClientDataModel::onHandsHistory, nullptr},
        {msg::HandsListForReplay::kType, &CClientDataModel::onHandsListForReplay, nullptr},
        {msg::Countries::kType, &CClientDataModel::onCountries, nullptr},
        {msg::PlayerLevels::kType, &CClientDataModel::onPlayerLevels, nullptr},
        {msg::FastMessages::kType, &CClientDataModel::onFastMessages, nullptr},
        {msg::Chat::kType, &CClientDataModel::onChat, nullptr},
        {msg::LobbyChatHistory::kType, &CClientDataModel::onLobbyChatHistory, nullptr},
        {msg::TournamentPrizeDistributionRequest::kType, nullptr, &CClientDataModel::onTournamentPrizeDistribution},
        {msg::PlayerSecurityPermissions::kType, &CClientDataModel::onPlayerSecurityPermissions, nullptr},
        {msg::GetTableState::kType, nullptr, &CClientDataModel::onGetTableState},
        {msg::GetTablesList::kType, nullptr, &CClientDataModel::onGetTablesList},
        {msg::TableState::kType, &CClientDataModel::onTableState, nullptr},
        {msg::GoToTable::kType, &CClientDataModel::onGoToTable, nullptr},
        {msg::GameState::kType, &CClientDataModel::onGameState, nullptr},
        {msg::RummyGameState::kType, &CClientDataModel::onRummyGameState, nullptr},
        {msg::SeatReserved::kType, &CClientDataModel::onSeatReserved, nullptr},
        {msg::TournamentSeatedDown::kType, &CClientDataModel::onTournamentSeatedDown, nullptr},
        {msg::TournamentState::kType, &CClientDataModel::onTournamentState, nullptr},
        {msg::TournamentStateChanged::kType, &CClientDataModel::onTournamentStateChanged, nullptr},
        {msg::PlayerInTournamentStatusNotification::kType, &CClientDataModel::onPlayerInTournamentStatusNotification,
         nullptr},
        {msg::PlayersAwaitingRebuy::kType, &CClientDataModel::onPlayersAwaitingRebuy, nullptr},
        {msg::RebuyNotification::kType, &CClientDataModel::onRebuyNotification, nullptr},
        {msg::JackpotAwarded::kType, &CClientDataModel::onJackpotAwarded, nullptr},
        {msg::ClientSeatsForReplay::kType, &CClientDataModel::onClientSeatsForReplay, nullptr},
        {msg::PlayerInTournamentStatusRequest::kType, nullptr, &CClientDataModel::onPlayerInTournamentStatus},
        {msg::RebuyRequest::kType, nullptr, &CClientDataModel::onRebuyRequest},
        {msg::TournamentPlayerCommand::kType, nullptr, &CClientDataModel::onTournamentPlayerCommand},
        {msg::SelectTable::kType, nullptr, &CClientDataModel::onSelectTable},
        {msg::SubscribeTable::kType, nullptr, &CClientDataModel::onSelectTable},
        {msg::JoinWaitList::kType, nullptr, &CClientDataModel::onJoinWaitList},
        {msg::ReserveSeat::kType, nullptr, &CClientDataModel::onReserveSeat},
        {msg::SubscribeTournament::kType, nullptr, &CClientDataModel::onSubscribeTournament},
        {msg::UnsubscribeTournament::kType, nullptr, &CClientDataModel::onUnsubscribeTournament},
        {msg::TableEvent::kType, &CClientDataModel::onTableEvent, nullptr},
        {msg::ClientPlayNowRequest::kType, nullptr, &CClientDataModel::onClientPlayNowRequest},
        {msg::PlayerEndTournamentNotification::kType, &CClientDataModel::onPlayerEndTournamentNotification, nullptr},
        {msg::SngRematchInitial::kType, &CClientDataModel::onSngRematchInitial, nullptr},
        {msg::getOwerClubsList::kType, nullptr, &CClientDataModel::onOwnerClubsList},
        {msg::getPlayerClubsList::kType, nullptr, &CClientDataModel::onPlayerClubsList},
        {msg::getPlayerClubInfo::kType, nullptr, &CClientDataModel::onPlayerClubInfo},
        {msg::clubMembersList::kType, &CClientDataModel::onClubMembersList, nullptr},
        {msg::clubMembershipRequestList::kType, &CClientDataModel::onClubMembershipRequestList, nullptr},
        {msg::clubTablesList::kType, &CClientDataModel::onClubTablesList, nullptr},
        {msg::updateTableForClub::kType, nullptr, &CClientDataModel::onUpdateTableForClub},
        {msg::clubTableParticipationRequestList::kType, &CClientDataModel::onClubTableParticipationRequestList,
         nullptr},
        {msg::clubTableParticipationRequestNotify::kType, &CClientDataModel::onClubTableParticipationRequestNotify,
         nullptr},
        {msg::clubUnionMembershipRequestDecisionNotify::kType,
         &CClientDataModel::onClubUnionMembershipRequestDecisionNotify, nullptr},
        {msg::ClubTournamentRegistrationRequestList::kType, &CClientDataModel::onClubTournamentRegistrationRequestList,
         nullptr},
        {msg::ClubTournamentsList::kType, &CClientDataModel::onClubTournamentsList, nullptr},
        {msg::ClubOwnerHistory::kType, &CClientDataModel::onClubOwnerHistory, nullptr},
        {msg::ClubBalance::kType, &CClientDataModel::onClubBalance, nullptr},
        {msg::ClubPlayerBalance::kType, &CClientDataModel::onClubPlayerBalance, nullptr},
        {msg::ClubUnionBalance::kType, &CClientDataModel::onClubUnionBalance, nullptr},
        {msg::ClubUnionJackpotBalance::kType, &CClientDataModel::onClubUnionJackpotBalance, nullptr},
        {msg::clubUnionMembershipRequestList::kType, &CClientDataModel::onClubUnionMembershipRequestList, nullptr},
        {msg::clubUnionMembersList::kType, &CClientDataModel::onClubUnionMembersList, nullptr},
        {msg::clubUnionList::kType, &CClientDataModel::onClubUnionList, nullptr},
        {msg::ClubGameDoneNotification::kType, &CClientDataModel::onClubGameDoneNotification, nullptr},
        {msg::ClubCashToTableNotification::kType, &CClientDataModel::onClubCashToTableNotification, nullptr},
        {msg::ClubCashFromTableNotification::kType, &CClientDataModel::onClubCashFromTableNotification, nullptr},
        {msg::referalsList::kType, &CClientDataModel::onReferalsList, nullptr},
        {msg::ServerVersion::kType, &CClientDataModel::onServerVersion, nullptr},
        {msg::MixedGameTypeChanged::kType, &CClientDataModel::onMixedGameTypeChanged, nullptr},
        {msg::TablesServerDown::kType, &CClientDataModel::onTablesServerDown, nullptr},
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
