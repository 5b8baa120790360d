// The data model's handler table: which message types the data model handles
// and in which of the dispatcher's two tables. Message handlers run for every
// received message of their type; response handlers run when a reply
// completes a pending request of their request type.

#include "catalog/TypedFields.h"
#include "cdm/chat/ChatHandlers.h"
#include "cdm/clubs/ClubsHandlers.h"
#include "cdm/core/ClientDataModel.h"
#include "cdm/core/HandlerTable.h"
#include "cdm/tournaments/TournamentsHandlers.h"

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
    table.message<msg::TournamentsList>(*m_tournamentsHandlers, &CTournamentsHandlers::onTournamentsList);
    table.message<msg::TournamentTables>(*m_tournamentsHandlers, &CTournamentsHandlers::onTournamentTables);
    table.message<msg::TournamentPlayers>(*m_tournamentsHandlers, &CTournamentsHandlers::onTournamentPlayers);
    table.message<msg::LobbyTournamentInfo>(*m_tournamentsHandlers, &CTournamentsHandlers::onLobbyTournamentInfo);
    table.message<msg::RealTimeRebuyAddonReentryCounters>(*m_tournamentsHandlers, &CTournamentsHandlers::onRealTimeRebuyAddonReentryCounters);
    table.message<msg::TournamentInvite>(*m_tournamentsHandlers, &CTournamentsHandlers::onTournamentInvite);
    table.message<msg::PlayerTables>(*this, &CClientDataModel::onPlayerTables);
    table.message<msg::PlayerTournaments>(*m_tournamentsHandlers, &CTournamentsHandlers::onPlayerTournaments);
    table.message<msg::LobbyCustomTextMessage>(*this, &CClientDataModel::onLobbyCustomTextMessage);
    table.message<msg::CustomTextMessage>(*this, &CClientDataModel::onCustomTextMessage);
    table.response<msg::RegisterInTournament>(*m_tournamentsHandlers, &CTournamentsHandlers::onRegisterInTournament);
    table.response<msg::UnregisterInTournament>(*m_tournamentsHandlers, &CTournamentsHandlers::onUnregisterInTournament);
    table.response<msg::ChangePassword>(*this, &CClientDataModel::onChangePassword);
    table.response<msg::GrantTicketTournamentSatteliteRequest>(*m_tournamentsHandlers, &CTournamentsHandlers::onGrantTicketTournamentSattelite);
    // The "TournamentsListForGrantTicket" reply completes the request it answers,
    // "GetTournamentsListForGrantTicket" (338): its handler sits under that type.
    table.response<msg::GetTournamentsListForGrantTicket>(*m_tournamentsHandlers, &CTournamentsHandlers::onTournamentsListForGrantTicket);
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
    table.response<msg::TournamentPrizeDistributionRequest>(*m_tournamentsHandlers, &CTournamentsHandlers::onTournamentPrizeDistribution);
    table.message<msg::PlayerSecurityPermissions>(*this, &CClientDataModel::onPlayerSecurityPermissions);
    table.response<msg::GetTableState>(*this, &CClientDataModel::onGetTableState);
    table.response<msg::GetTablesList>(*this, &CClientDataModel::onGetTablesList);
    table.message<msg::TableState>(*this, &CClientDataModel::onTableState);
    table.message<msg::GoToTable>(*this, &CClientDataModel::onGoToTable);
    table.message<msg::GameState>(*this, &CClientDataModel::onGameState);
    table.message<msg::RummyGameState>(*this, &CClientDataModel::onRummyGameState);
    table.message<msg::SeatReserved>(*this, &CClientDataModel::onSeatReserved);
    table.message<msg::TournamentSeatedDown>(*m_tournamentsHandlers, &CTournamentsHandlers::onTournamentSeatedDown);
    table.message<msg::TournamentState>(*m_tournamentsHandlers, &CTournamentsHandlers::onTournamentState);
    table.message<msg::TournamentStateChanged>(*m_tournamentsHandlers, &CTournamentsHandlers::onTournamentStateChanged);
    table.message<msg::PlayerInTournamentStatusNotification>(*m_tournamentsHandlers, &CTournamentsHandlers::onPlayerInTournamentStatusNotification);
    table.message<msg::PlayersAwaitingRebuy>(*m_tournamentsHandlers, &CTournamentsHandlers::onPlayersAwaitingRebuy);
    table.message<msg::RebuyNotification>(*m_tournamentsHandlers, &CTournamentsHandlers::onRebuyNotification);
    table.message<msg::JackpotAwarded>(*this, &CClientDataModel::onJackpotAwarded);
    table.message<msg::ClientSeatsForReplay>(*this, &CClientDataModel::onClientSeatsForReplay);
    table.response<msg::PlayerInTournamentStatusRequest>(*m_tournamentsHandlers, &CTournamentsHandlers::onPlayerInTournamentStatus);
    table.response<msg::RebuyRequest>(*m_tournamentsHandlers, &CTournamentsHandlers::onRebuyRequest);
    table.response<msg::TournamentPlayerCommand>(*m_tournamentsHandlers, &CTournamentsHandlers::onTournamentPlayerCommand);
    table.response<msg::SelectTable>(*this, &CClientDataModel::onSelectTable);
    table.response<msg::SubscribeTable>(*this, &CClientDataModel::onSelectTable);
    table.response<msg::JoinWaitList>(*this, &CClientDataModel::onJoinWaitList);
    table.response<msg::ReserveSeat>(*this, &CClientDataModel::onReserveSeat);
    table.response<msg::SubscribeTournament>(*m_tournamentsHandlers, &CTournamentsHandlers::onSubscribeTournament);
    table.response<msg::UnsubscribeTournament>(*m_tournamentsHandlers, &CTournamentsHandlers::onUnsubscribeTournament);
    table.message<msg::TableEvent>(*this, &CClientDataModel::onTableEvent);
    table.response<msg::ClientPlayNowRequest>(*this, &CClientDataModel::onClientPlayNowRequest);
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
    table.message<msg::ServerVersion>(*this, &CClientDataModel::onServerVersion);
    table.message<msg::MixedGameTypeChanged>(*this, &CClientDataModel::onMixedGameTypeChanged);
    table.message<msg::TablesServerDown>(*this, &CClientDataModel::onTablesServerDown);
}

} // namespace Vivor::cdm
