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
#include "cdm/results/ResultsHandlers.h"
#include "cdm/session/SessionHandlers.h"
#include "cdm/tables/TablesHandlers.h"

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
    table.message<msg::PlayerTables>(*m_resultsHandlers, &CResultsHandlers::onPlayerTables);
    table.message<msg::PlayerTournaments>(*this, &CClientDataModel::onPlayerTournaments);
    table.message<msg::LobbyCustomTextMessage>(*m_lobbyHandlers, &CLobbyHandlers::onLobbyCustomTextMessage);
    table.message<msg::CustomTextMessage>(*m_tablesHandlers, &CTablesHandlers::onCustomTextMessage);
    table.response<msg::RegisterInTournament>(*this, &CClientDataModel::onRegisterInTournament);
    table.response<msg::UnregisterInTournament>(*this, &CClientDataModel::onUnregisterInTournament);
    table.response<msg::ChangePassword>(*m_sessionHandlers, &CSessionHandlers::onChangePassword);
    table.response<msg::GrantTicketTournamentSatteliteRequest>(*this, &CClientDataModel::onGrantTicketTournamentSattelite);
    // The "TournamentsListForGrantTicket" reply completes the request it answers,
    // "GetTournamentsListForGrantTicket" (338): its handler sits under that type.
    table.response<msg::GetTournamentsListForGrantTicket>(*this, &CClientDataModel::onTournamentsListForGrantTicket);
    table.message<msg::CurrencyList>(*m_cashierHandlers, &CCashierHandlers::onCurrencyList);
    table.message<msg::CurrencyExchangeRateList>(*m_cashierHandlers, &CCashierHandlers::onCurrencyExchangeRateList);
    table.message<msg::GameReplay>(*m_tablesHandlers, &CTablesHandlers::onGameReplay);
    table.message<msg::HandsHistory>(*m_tablesHandlers, &CTablesHandlers::onHandsHistory);
    table.message<msg::HandsListForReplay>(*m_tablesHandlers, &CTablesHandlers::onHandsListForReplay);
    table.message<msg::Countries>(*m_lobbyHandlers, &CLobbyHandlers::onCountries);
    table.message<msg::PlayerLevels>(*m_lobbyHandlers, &CLobbyHandlers::onPlayerLevels);
    table.message<msg::FastMessages>(*m_lobbyHandlers, &CLobbyHandlers::onFastMessages);
    table.message<msg::Chat>(*m_chatHandlers, &CChatHandlers::onChat);
    table.message<msg::LobbyChatHistory>(*m_chatHandlers, &CChatHandlers::onLobbyChatHistory);
    table.response<msg::TournamentPrizeDistributionRequest>(*this, &CClientDataModel::onTournamentPrizeDistribution);
    table.message<msg::PlayerSecurityPermissions>(*m_sessionHandlers, &CSessionHandlers::onPlayerSecurityPermissions);
    table.response<msg::GetTableState>(*m_tablesHandlers, &CTablesHandlers::onGetTableState);
    table.response<msg::GetTablesList>(*m_tablesHandlers, &CTablesHandlers::onGetTablesList);
    table.message<msg::TableState>(*m_tablesHandlers, &CTablesHandlers::onTableState);
    table.message<msg::GoToTable>(*m_tablesHandlers, &CTablesHandlers::onGoToTable);
    table.message<msg::GameState>(*m_tablesHandlers, &CTablesHandlers::onGameState);
    table.message<msg::RummyGameState>(*m_tablesHandlers, &CTablesHandlers::onRummyGameState);
    table.message<msg::SeatReserved>(*m_tablesHandlers, &CTablesHandlers::onSeatReserved);
    table.message<msg::TournamentSeatedDown>(*this, &CClientDataModel::onTournamentSeatedDown);
    table.message<msg::TournamentState>(*this, &CClientDataModel::onTournamentState);
    table.message<msg::TournamentStateChanged>(*this, &CClientDataModel::onTournamentStateChanged);
    table.message<msg::PlayerInTournamentStatusNotification>(*this, &CClientDataModel::onPlayerInTournamentStatusNotification);
    table.message<msg::PlayersAwaitingRebuy>(*this, &CClientDataModel::onPlayersAwaitingRebuy);
    table.message<msg::RebuyNotification>(*this, &CClientDataModel::onRebuyNotification);
    table.message<msg::JackpotAwarded>(*m_tablesHandlers, &CTablesHandlers::onJackpotAwarded);
    table.message<msg::ClientSeatsForReplay>(*m_tablesHandlers, &CTablesHandlers::onClientSeatsForReplay);
    table.response<msg::PlayerInTournamentStatusRequest>(*this, &CClientDataModel::onPlayerInTournamentStatus);
    table.response<msg::RebuyRequest>(*this, &CClientDataModel::onRebuyRequest);
    table.response<msg::TournamentPlayerCommand>(*this, &CClientDataModel::onTournamentPlayerCommand);
    table.response<msg::SelectTable>(*m_tablesHandlers, &CTablesHandlers::onSelectTable);
    table.response<msg::SubscribeTable>(*m_tablesHandlers, &CTablesHandlers::onSelectTable);
    table.response<msg::JoinWaitList>(*m_tablesHandlers, &CTablesHandlers::onJoinWaitList);
    table.response<msg::ReserveSeat>(*m_tablesHandlers, &CTablesHandlers::onReserveSeat);
    table.response<msg::SubscribeTournament>(*this, &CClientDataModel::onSubscribeTournament);
    table.response<msg::UnsubscribeTournament>(*this, &CClientDataModel::onUnsubscribeTournament);
    table.message<msg::TableEvent>(*m_tablesHandlers, &CTablesHandlers::onTableEvent);
    table.response<msg::ClientPlayNowRequest>(*m_tablesHandlers, &CTablesHandlers::onClientPlayNowRequest);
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
    table.message<msg::MixedGameTypeChanged>(*m_tablesHandlers, &CTablesHandlers::onMixedGameTypeChanged);
    table.message<msg::TablesServerDown>(*m_tablesHandlers, &CTablesHandlers::onTablesServerDown);
}

} // namespace Vivor::cdm
