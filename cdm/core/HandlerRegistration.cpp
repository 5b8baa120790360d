// The data model's handler table: which message types the data model handles
// and in which of the dispatcher's two tables. Message handlers run for every
// received message of their type; response handlers run when a reply
// completes a pending request of their request type.

#include "catalog/TypedFields.h"
#include "cdm/cashier/CashierHandlers.h"
#include "cdm/chat/ChatHandlers.h"
#include "cdm/core/ClientDataModel.h"
#include "cdm/core/HandlerTable.h"
#include "cdm/lobby/LobbyHandlers.h"
#include "cdm/session/SessionHandlers.h"

namespace Vivor::cdm {

void CClientDataModel::registerHandlers()
{
    CHandlerTable table(*dispatcher());
    // The order is fixed; each type appears once per table (a second handler
    // for a type throws).
    table.message<msg::ConnectionOpened>(*m_sessionHandlers, &CSessionHandlers::onConnectionOpened);
    table.message<msg::ConnectionClosed>(*m_sessionHandlers, &CSessionHandlers::onConnectionClosed);
    table.message<msg::NotifyFromServer>(*m_sessionHandlers, &CSessionHandlers::onNotifyFromServer);
    table.message<msg::AuthState>(*m_sessionHandlers, &CSessionHandlers::onAuthState);
    table.message<msg::Result>(*m_sessionHandlers, &CSessionHandlers::onResult);
    table.message<msg::LoginResult>(*m_sessionHandlers, &CSessionHandlers::onResult);
    table.message<msg::UserDetails>(*m_sessionHandlers, &CSessionHandlers::onUserDetails);
    table.response<msg::PlayerStatisticRequest>(*m_sessionHandlers, &CSessionHandlers::onPlayerStatistic);
    table.response<msg::GetPlayerBalanceWithTableStacks>(*m_cashierHandlers, &CCashierHandlers::onPlayerBalanceWithTableStacks);
    table.message<msg::ConfigureClient>(*m_sessionHandlers, &CSessionHandlers::onConfigureClient);
    table.message<msg::LobbyState>(*m_lobbyHandlers, &CLobbyHandlers::onLobbyState);
    table.message<msg::RulesConfig>(*m_sessionHandlers, &CSessionHandlers::onRulesConfig);
    table.message<msg::TournamentsList>(*this, &CClientDataModel::onTournamentsList);
    table.message<msg::TournamentTables>(*this, &CClientDataModel::onTournamentTables);
    table.message<msg::TournamentPlayers>(*this, &CClientDataModel::onTournamentPlayers);
    table.message<msg::LobbyTournamentInfo>(*this, &CClientDataModel::onLobbyTournamentInfo);
    table.message<msg::RealTimeRebuyAddonReentryCounters>(*this, &CClientDataModel::onRealTimeRebuyAddonReentryCounters);
    table.message<msg::TournamentInvite>(*this, &CClientDataModel::onTournamentInvite);
    table.message<msg::PlayerTables>(*this, &CClientDataModel::onPlayerTables);
    table.message<msg::PlayerTournaments>(*this, &CClientDataModel::onPlayerTournaments);
    table.message<msg::LobbyCustomTextMessage>(*m_lobbyHandlers, &CLobbyHandlers::onLobbyCustomTextMessage);
    table.message<msg::CustomTextMessage>(*this, &CClientDataModel::onCustomTextMessage);
    table.response<msg::RegisterInTournament>(*this, &CClientDataModel::onRegisterInTournament);
    table.response<msg::UnregisterInTournament>(*this, &CClientDataModel::onUnregisterInTournament);
    table.response<msg::ChangePassword>(*m_sessionHandlers, &CSessionHandlers::onChangePassword);
    table.response<msg::GrantTicketTournamentSatteliteRequest>(*this, &CClientDataModel::onGrantTicketTournamentSattelite);
    // The "TournamentsListForGrantTicket" reply completes the request it answers,
    // "GetTournamentsListForGrantTicket" (338): its handler sits under that type.
    table.response<msg::GetTournamentsListForGrantTicket>(*this, &CClientDataModel::onTournamentsListForGrantTicket);
    table.message<msg::CurrencyList>(*m_cashierHandlers, &CCashierHandlers::onCurrencyList);
    table.message<msg::CurrencyExchangeRateList>(*m_cashierHandlers, &CCashierHandlers::onCurrencyExchangeRateList);
    table.message<msg::GameReplay>(*this, &CClientDataModel::onGameReplay);
    table.message<msg::HandsHistory>(*this, &CClientDataModel::onHandsHistory);
    table.message<msg::HandsListForReplay>(*this, &CClientDataModel::onHandsListForReplay);
    table.message<msg::Countries>(*m_lobbyHandlers, &CLobbyHandlers::onCountries);
    table.message<msg::PlayerLevels>(*m_lobbyHandlers, &CLobbyHandlers::onPlayerLevels);
    table.message<msg::FastMessages>(*m_lobbyHandlers, &CLobbyHandlers::onFastMessages);
    table.message<msg::Chat>(*m_chatHandlers, &CChatHandlers::onChat);
    table.message<msg::LobbyChatHistory>(*m_chatHandlers, &CChatHandlers::onLobbyChatHistory);
    table.response<msg::TournamentPrizeDistributionRequest>(*this, &CClientDataModel::onTournamentPrizeDistribution);
    table.message<msg::PlayerSecurityPermissions>(*m_sessionHandlers, &CSessionHandlers::onPlayerSecurityPermissions);
    table.response<msg::GetTableState>(*this, &CClientDataModel::onGetTableState);
    table.response<msg::GetTablesList>(*this, &CClientDataModel::onGetTablesList);
    table.message<msg::TableState>(*this, &CClientDataModel::onTableState);
    table.message<msg::GoToTable>(*this, &CClientDataModel::onGoToTable);
    table.message<msg::GameState>(*this, &CClientDataModel::onGameState);
    table.message<msg::RummyGameState>(*this, &CClientDataModel::onRummyGameState);
    table.message<msg::SeatReserved>(*this, &CClientDataModel::onSeatReserved);
    table.message<msg::TournamentSeatedDown>(*this, &CClientDataModel::onTournamentSeatedDown);
    table.message<msg::TournamentState>(*this, &CClientDataModel::onTournamentState);
    table.message<msg::TournamentStateChanged>(*this, &CClientDataModel::onTournamentStateChanged);
    table.message<msg::PlayerInTournamentStatusNotification>(*this, &CClientDataModel::onPlayerInTournamentStatusNotification);
    table.message<msg::PlayersAwaitingRebuy>(*this, &CClientDataModel::onPlayersAwaitingRebuy);
    table.message<msg::RebuyNotification>(*this, &CClientDataModel::onRebuyNotification);
    table.message<msg::JackpotAwarded>(*this, &CClientDataModel::onJackpotAwarded);
    table.message<msg::ClientSeatsForReplay>(*this, &CClientDataModel::onClientSeatsForReplay);
    table.response<msg::PlayerInTournamentStatusRequest>(*this, &CClientDataModel::onPlayerInTournamentStatus);
    table.response<msg::RebuyRequest>(*this, &CClientDataModel::onRebuyRequest);
    table.response<msg::TournamentPlayerCommand>(*this, &CClientDataModel::onTournamentPlayerCommand);
    table.response<msg::SelectTable>(*this, &CClientDataModel::onSelectTable);
    table.response<msg::SubscribeTable>(*this, &CClientDataModel::onSelectTable);
    table.response<msg::JoinWaitList>(*this, &CClientDataModel::onJoinWaitList);
    table.response<msg::ReserveSeat>(*this, &CClientDataModel::onReserveSeat);
    table.response<msg::SubscribeTournament>(*this, &CClientDataModel::onSubscribeTournament);
    table.response<msg::UnsubscribeTournament>(*this, &CClientDataModel::onUnsubscribeTournament);
    table.message<msg::TableEvent>(*this, &CClientDataModel::onTableEvent);
    table.response<msg::ClientPlayNowRequest>(*this, &CClientDataModel::onClientPlayNowRequest);
    table.message<msg::PlayerEndTournamentNotification>(*this, &CClientDataModel::onPlayerEndTournamentNotification);
    table.message<msg::SngRematchInitial>(*this, &CClientDataModel::onSngRematchInitial);
    table.response<msg::getOwerClubsList>(*this, &CClientDataModel::onOwnerClubsList);
    table.response<msg::getPlayerClubsList>(*this, &CClientDataModel::onPlayerClubsList);
    table.response<msg::getPlayerClubInfo>(*this, &CClientDataModel::onPlayerClubInfo);
    table.message<msg::clubMembersList>(*this, &CClientDataModel::onClubMembersList);
    table.message<msg::clubMembershipRequestList>(*this, &CClientDataModel::onClubMembershipRequestList);
    table.message<msg::clubTablesList>(*this, &CClientDataModel::onClubTablesList);
    table.response<msg::updateTableForClub>(*this, &CClientDataModel::onUpdateTableForClub);
    table.message<msg::clubTableParticipationRequestList>(*this, &CClientDataModel::onClubTableParticipationRequestList);
    table.message<msg::clubTableParticipationRequestNotify>(*this, &CClientDataModel::onClubTableParticipationRequestNotify);
    table.message<msg::clubUnionMembershipRequestDecisionNotify>(*this, &CClientDataModel::onClubUnionMembershipRequestDecisionNotify);
    table.message<msg::ClubTournamentRegistrationRequestList>(*this, &CClientDataModel::onClubTournamentRegistrationRequestList);
    table.message<msg::ClubTournamentsList>(*this, &CClientDataModel::onClubTournamentsList);
    table.message<msg::ClubOwnerHistory>(*this, &CClientDataModel::onClubOwnerHistory);
    table.message<msg::ClubBalance>(*this, &CClientDataModel::onClubBalance);
    table.message<msg::ClubPlayerBalance>(*this, &CClientDataModel::onClubPlayerBalance);
    table.message<msg::ClubUnionBalance>(*this, &CClientDataModel::onClubUnionBalance);
    table.message<msg::ClubUnionJackpotBalance>(*this, &CClientDataModel::onClubUnionJackpotBalance);
    table.message<msg::clubUnionMembershipRequestList>(*this, &CClientDataModel::onClubUnionMembershipRequestList);
    table.message<msg::clubUnionMembersList>(*this, &CClientDataModel::onClubUnionMembersList);
    table.message<msg::clubUnionList>(*this, &CClientDataModel::onClubUnionList);
    table.message<msg::ClubGameDoneNotification>(*this, &CClientDataModel::onClubGameDoneNotification);
    table.message<msg::ClubCashToTableNotification>(*this, &CClientDataModel::onClubCashToTableNotification);
    table.message<msg::ClubCashFromTableNotification>(*this, &CClientDataModel::onClubCashFromTableNotification);
    table.message<msg::referalsList>(*this, &CClientDataModel::onReferalsList);
    table.message<msg::ServerVersion>(*m_sessionHandlers, &CSessionHandlers::onServerVersion);
    table.message<msg::MixedGameTypeChanged>(*this, &CClientDataModel::onMixedGameTypeChanged);
    table.message<msg::TablesServerDown>(*this, &CClientDataModel::onTablesServerDown);
}

} // namespace Vivor::cdm
