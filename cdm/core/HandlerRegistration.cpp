// The data model's handler table: which message types the data model handles
// and in which of the dispatcher's two tables. Message handlers run for every
// received message of their type; response handlers run when a reply
// completes a pending request of their request type.

#include "catalog/TypedFields.h"
#include "cdm/cashier/CashierHandlers.h"
#include "cdm/chat/ChatHandlers.h"
#include "cdm/clubs/ClubsHandlers.h"
#include "cdm/core/ClientDataModel.h"
#include "cdm/core/HandlerTable.h"
#include "cdm/lobby/LobbyHandlers.h"
#include "cdm/results/ResultsHandlers.h"
#include "cdm/session/SessionHandlers.h"
#include "cdm/tables/TablesHandlers.h"
#include "cdm/tournaments/TournamentsHandlers.h"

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
    table.message<msg::TournamentsList>(*m_tournamentsHandlers, &CTournamentsHandlers::onTournamentsList);
    table.message<msg::TournamentTables>(*m_tournamentsHandlers, &CTournamentsHandlers::onTournamentTables);
    table.message<msg::TournamentPlayers>(*m_tournamentsHandlers, &CTournamentsHandlers::onTournamentPlayers);
    table.message<msg::LobbyTournamentInfo>(*m_tournamentsHandlers, &CTournamentsHandlers::onLobbyTournamentInfo);
    table.message<msg::RealTimeRebuyAddonReentryCounters>(*m_tournamentsHandlers, &CTournamentsHandlers::onRealTimeRebuyAddonReentryCounters);
    table.message<msg::TournamentInvite>(*m_tournamentsHandlers, &CTournamentsHandlers::onTournamentInvite);
    table.message<msg::PlayerTables>(*m_resultsHandlers, &CResultsHandlers::onPlayerTables);
    table.message<msg::PlayerTournaments>(*m_tournamentsHandlers, &CTournamentsHandlers::onPlayerTournaments);
    table.message<msg::LobbyCustomTextMessage>(*m_lobbyHandlers, &CLobbyHandlers::onLobbyCustomTextMessage);
    table.message<msg::CustomTextMessage>(*m_tablesHandlers, &CTablesHandlers::onCustomTextMessage);
    table.response<msg::RegisterInTournament>(*m_tournamentsHandlers, &CTournamentsHandlers::onRegisterInTournament);
    table.response<msg::UnregisterInTournament>(*m_tournamentsHandlers, &CTournamentsHandlers::onUnregisterInTournament);
    table.response<msg::ChangePassword>(*m_sessionHandlers, &CSessionHandlers::onChangePassword);
    table.response<msg::GrantTicketTournamentSatteliteRequest>(*m_tournamentsHandlers, &CTournamentsHandlers::onGrantTicketTournamentSattelite);
    // The "TournamentsListForGrantTicket" reply completes the request it answers,
    // "GetTournamentsListForGrantTicket" (338): its handler sits under that type.
    table.response<msg::GetTournamentsListForGrantTicket>(*m_tournamentsHandlers, &CTournamentsHandlers::onTournamentsListForGrantTicket);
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
    table.response<msg::TournamentPrizeDistributionRequest>(*m_tournamentsHandlers, &CTournamentsHandlers::onTournamentPrizeDistribution);
    table.message<msg::PlayerSecurityPermissions>(*m_sessionHandlers, &CSessionHandlers::onPlayerSecurityPermissions);
    table.response<msg::GetTableState>(*m_tablesHandlers, &CTablesHandlers::onGetTableState);
    table.response<msg::GetTablesList>(*m_tablesHandlers, &CTablesHandlers::onGetTablesList);
    table.message<msg::TableState>(*m_tablesHandlers, &CTablesHandlers::onTableState);
    table.message<msg::GoToTable>(*m_tablesHandlers, &CTablesHandlers::onGoToTable);
    table.message<msg::GameState>(*m_tablesHandlers, &CTablesHandlers::onGameState);
    table.message<msg::RummyGameState>(*m_tablesHandlers, &CTablesHandlers::onRummyGameState);
    table.message<msg::SeatReserved>(*m_tablesHandlers, &CTablesHandlers::onSeatReserved);
    table.message<msg::TournamentSeatedDown>(*m_tournamentsHandlers, &CTournamentsHandlers::onTournamentSeatedDown);
    table.message<msg::TournamentState>(*m_tournamentsHandlers, &CTournamentsHandlers::onTournamentState);
    table.message<msg::TournamentStateChanged>(*m_tournamentsHandlers, &CTournamentsHandlers::onTournamentStateChanged);
    table.message<msg::PlayerInTournamentStatusNotification>(*m_tournamentsHandlers, &CTournamentsHandlers::onPlayerInTournamentStatusNotification);
    table.message<msg::PlayersAwaitingRebuy>(*m_tournamentsHandlers, &CTournamentsHandlers::onPlayersAwaitingRebuy);
    table.message<msg::RebuyNotification>(*m_tournamentsHandlers, &CTournamentsHandlers::onRebuyNotification);
    table.message<msg::JackpotAwarded>(*m_tablesHandlers, &CTablesHandlers::onJackpotAwarded);
    table.message<msg::ClientSeatsForReplay>(*m_tablesHandlers, &CTablesHandlers::onClientSeatsForReplay);
    table.response<msg::PlayerInTournamentStatusRequest>(*m_tournamentsHandlers, &CTournamentsHandlers::onPlayerInTournamentStatus);
    table.response<msg::RebuyRequest>(*m_tournamentsHandlers, &CTournamentsHandlers::onRebuyRequest);
    table.response<msg::TournamentPlayerCommand>(*m_tournamentsHandlers, &CTournamentsHandlers::onTournamentPlayerCommand);
    table.response<msg::SelectTable>(*m_tablesHandlers, &CTablesHandlers::onSelectTable);
    table.response<msg::SubscribeTable>(*m_tablesHandlers, &CTablesHandlers::onSelectTable);
    table.response<msg::JoinWaitList>(*m_tablesHandlers, &CTablesHandlers::onJoinWaitList);
    table.response<msg::ReserveSeat>(*m_tablesHandlers, &CTablesHandlers::onReserveSeat);
    table.response<msg::SubscribeTournament>(*m_tournamentsHandlers, &CTournamentsHandlers::onSubscribeTournament);
    table.response<msg::UnsubscribeTournament>(*m_tournamentsHandlers, &CTournamentsHandlers::onUnsubscribeTournament);
    table.message<msg::TableEvent>(*m_tablesHandlers, &CTablesHandlers::onTableEvent);
    table.response<msg::ClientPlayNowRequest>(*m_tablesHandlers, &CTablesHandlers::onClientPlayNowRequest);
    table.message<msg::PlayerEndTournamentNotification>(*m_tournamentsHandlers, &CTournamentsHandlers::onPlayerEndTournamentNotification);
    table.message<msg::SngRematchInitial>(*m_tournamentsHandlers, &CTournamentsHandlers::onSngRematchInitial);
    table.response<msg::getOwerClubsList>(*m_clubsHandlers, &CClubsHandlers::onOwnerClubsList);
    table.response<msg::getPlayerClubsList>(*m_clubsHandlers, &CClubsHandlers::onPlayerClubsList);
    table.response<msg::getPlayerClubInfo>(*m_clubsHandlers, &CClubsHandlers::onPlayerClubInfo);
    table.message<msg::clubMembersList>(*m_clubsHandlers, &CClubsHandlers::onClubMembersList);
    table.message<msg::clubMembershipRequestList>(*m_clubsHandlers, &CClubsHandlers::onClubMembershipRequestList);
    table.message<msg::clubTablesList>(*m_clubsHandlers, &CClubsHandlers::onClubTablesList);
    table.response<msg::updateTableForClub>(*m_clubsHandlers, &CClubsHandlers::onUpdateTableForClub);
    table.message<msg::clubTableParticipationRequestList>(*m_clubsHandlers, &CClubsHandlers::onClubTableParticipationRequestList);
    table.message<msg::clubTableParticipationRequestNotify>(*m_clubsHandlers, &CClubsHandlers::onClubTableParticipationRequestNotify);
    table.message<msg::clubUnionMembershipRequestDecisionNotify>(*m_clubsHandlers, &CClubsHandlers::onClubUnionMembershipRequestDecisionNotify);
    table.message<msg::ClubTournamentRegistrationRequestList>(*m_clubsHandlers, &CClubsHandlers::onClubTournamentRegistrationRequestList);
    table.message<msg::ClubTournamentsList>(*m_clubsHandlers, &CClubsHandlers::onClubTournamentsList);
    table.message<msg::ClubOwnerHistory>(*m_clubsHandlers, &CClubsHandlers::onClubOwnerHistory);
    table.message<msg::ClubBalance>(*m_clubsHandlers, &CClubsHandlers::onClubBalance);
    table.message<msg::ClubPlayerBalance>(*m_clubsHandlers, &CClubsHandlers::onClubPlayerBalance);
    table.message<msg::ClubUnionBalance>(*m_clubsHandlers, &CClubsHandlers::onClubUnionBalance);
    table.message<msg::ClubUnionJackpotBalance>(*m_clubsHandlers, &CClubsHandlers::onClubUnionJackpotBalance);
    table.message<msg::clubUnionMembershipRequestList>(*m_clubsHandlers, &CClubsHandlers::onClubUnionMembershipRequestList);
    table.message<msg::clubUnionMembersList>(*m_clubsHandlers, &CClubsHandlers::onClubUnionMembersList);
    table.message<msg::clubUnionList>(*m_clubsHandlers, &CClubsHandlers::onClubUnionList);
    table.message<msg::ClubGameDoneNotification>(*m_clubsHandlers, &CClubsHandlers::onClubGameDoneNotification);
    table.message<msg::ClubCashToTableNotification>(*m_clubsHandlers, &CClubsHandlers::onClubCashToTableNotification);
    table.message<msg::ClubCashFromTableNotification>(*m_clubsHandlers, &CClubsHandlers::onClubCashFromTableNotification);
    table.message<msg::referalsList>(*m_clubsHandlers, &CClubsHandlers::onReferalsList);
    table.message<msg::ServerVersion>(*m_sessionHandlers, &CSessionHandlers::onServerVersion);
    table.message<msg::MixedGameTypeChanged>(*m_tablesHandlers, &CTablesHandlers::onMixedGameTypeChanged);
    table.message<msg::TablesServerDown>(*m_tablesHandlers, &CTablesHandlers::onTablesServerDown);
}

} // namespace Vivor::cdm
