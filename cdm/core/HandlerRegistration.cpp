// The data model's handler table: which message types the data model handles
// and in which of the dispatcher's two tables. Message handlers run for every
// received message of their type; response handlers run when a reply
// completes a pending request of their request type.

#include "catalog/TypedFields.h"
#include "cdm/chat/ChatHandlers.h"
#include "cdm/clubs/ClubsHandlers.h"
#include "cdm/core/ClientDataModel.h"
#include "cdm/core/HandlerTable.h"

namespace Vivor::cdm {

void CClientDataModel::registerHandlers()
{
    CHandlerTable table(*dispatcher());
    // The order is fixed; each type appears once per table (a second handler
    // for a type throws).
    table.message<msg::ConnectionOpened>(*this, &CClientDataModel::onConnectionOpened);
    table.message<msg::ConnectionClosed>(*this, &CClientDataModel::onConnectionClosed);
    table.message<msg::NotifyFromServer>(*this, &CClientDataModel::onNotifyFromServer);
    table.message<msg::AuthState>(*this, &CClientDataModel::onAuthState);
    table.message<msg::Result>(*this, &CClientDataModel::onResult);
    table.message<msg::LoginResult>(*this, &CClientDataModel::onResult);
    table.message<msg::UserDetails>(*this, &CClientDataModel::onUserDetails);
    table.response<msg::PlayerStatisticRequest>(*this, &CClientDataModel::onPlayerStatistic);
    table.response<msg::GetPlayerBalanceWithTableStacks>(*this, &CClientDataModel::onPlayerBalanceWithTableStacks);
    table.message<msg::ConfigureClient>(*this, &CClientDataModel::onConfigureClient);
    table.message<msg::LobbyState>(*this, &CClientDataModel::onLobbyState);
    table.message<msg::RulesConfig>(*this, &CClientDataModel::onRulesConfig);
    table.message<msg::TournamentsList>(*this, &CClientDataModel::onTournamentsList);
    table.message<msg::TournamentTables>(*this, &CClientDataModel::onTournamentTables);
    table.message<msg::TournamentPlayers>(*this, &CClientDataModel::onTournamentPlayers);
    table.message<msg::LobbyTournamentInfo>(*this, &CClientDataModel::onLobbyTournamentInfo);
    table.message<msg::RealTimeRebuyAddonReentryCounters>(*this, &CClientDataModel::onRealTimeRebuyAddonReentryCounters);
    table.message<msg::TournamentInvite>(*this, &CClientDataModel::onTournamentInvite);
    table.message<msg::PlayerTables>(*this, &CClientDataModel::onPlayerTables);
    table.message<msg::PlayerTournaments>(*this, &CClientDataModel::onPlayerTournaments);
    table.message<msg::LobbyCustomTextMessage>(*this, &CClientDataModel::onLobbyCustomTextMessage);
    table.message<msg::CustomTextMessage>(*this, &CClientDataModel::onCustomTextMessage);
    table.response<msg::RegisterInTournament>(*this, &CClientDataModel::onRegisterInTournament);
    table.response<msg::UnregisterInTournament>(*this, &CClientDataModel::onUnregisterInTournament);
    table.response<msg::ChangePassword>(*this, &CClientDataModel::onChangePassword);
    table.response<msg::GrantTicketTournamentSatteliteRequest>(*this, &CClientDataModel::onGrantTicketTournamentSattelite);
    // The "TournamentsListForGrantTicket" reply completes the request it answers,
    // "GetTournamentsListForGrantTicket" (338): its handler sits under that type.
    table.response<msg::GetTournamentsListForGrantTicket>(*this, &CClientDataModel::onTournamentsListForGrantTicket);
    table.message<msg::CurrencyList>(*this, &CClientDataModel::onCurrencyList);
    table.message<msg::CurrencyExchangeRateList>(*this, &CClientDataModel::onCurrencyExchangeRateList);
    table.message<msg::GameReplay>(*this, &CClientDataModel::onGameReplay);
    table.message<msg::HandsHistory>(*this, &CClientDataModel::onHandsHistory);
    table.message<msg::HandsListForReplay>(*this, &CClientDataModel::onHandsListForReplay);
    table.message<msg::Countries>(*this, &CClientDataModel::onCountries);
    table.message<msg::PlayerLevels>(*this, &CClientDataModel::onPlayerLevels);
    table.message<msg::FastMessages>(*this, &CClientDataModel::onFastMessages);
    table.message<msg::Chat>(*m_chatHandlers, &CChatHandlers::onChat);
    table.message<msg::LobbyChatHistory>(*m_chatHandlers, &CChatHandlers::onLobbyChatHistory);
    table.response<msg::TournamentPrizeDistributionRequest>(*this, &CClientDataModel::onTournamentPrizeDistribution);
    table.message<msg::PlayerSecurityPermissions>(*this, &CClientDataModel::onPlayerSecurityPermissions);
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
    table.message<msg::ServerVersion>(*this, &CClientDataModel::onServerVersion);
    table.message<msg::MixedGameTypeChanged>(*this, &CClientDataModel::onMixedGameTypeChanged);
    table.message<msg::TablesServerDown>(*this, &CClientDataModel::onTablesServerDown);
}

} // namespace Vivor::cdm
