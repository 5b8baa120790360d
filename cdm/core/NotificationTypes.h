#pragma once

// The notification types of the data model ("nt" values): every number the
// data model posts, with the names the forms switch on. The numbers travel
// with every notification and never change. The parameters each carries are
// named in NotificationParams.h.

namespace Vivor::cdm {

enum ENotificationType {
    ntUnknown = 0,
    // A connection is being made, is up, went down ("tag" the server's name;
    // "firstDisconnect" on the first loss).
    ntConnecting = 1,
    ntConnected = 2,
    ntDisconnected = 3,
    ntLocaleChanged = 4,
    ntSkinChanged = 5,
    // The server's configuration arrived and the session is usable.
    ntReady = 6,
    ntGameServerReceived = 7,
    ntGameServerProblem = 8,
    ntMessage = 9,
    ntResponse = 10,
    ntBeginRequest = 11,
    ntEndRequest = 12,
    ntConfigUpdated = 13,
    ntLobbyStateUpdated = 14,
    ntAuthorizationStateUpdated = 15,
    // The player's account changed ("tag" "tableState": a table showed a new level).
    ntAccountUpdated = 16,
    // A table's data changed ("objectId" table; from game states also "uintParam" entry).
    ntTableUpdated = 17,
    // A table was closed ("objectId" table).
    ntTableClosed = 18,
    // The server sends the player to a table ("objectId" table, "intParam" seat, "uintParam" entry).
    ntTableGoto = 19,
    // A lobby list of tables changed ("objectId" 0 or the tournament, "intParam" game type).
    ntTablesListUpdated = 20,
    // A seat is held for the player ("objectId" table, "intParam" seat, "playerEntryIdx", "timeout").
    ntTableSeatReserved = 21,
    // The player's seat reservation was accepted ("objectId" table, "intParam" seat).
    ntReserveSeatSucceeded = 22,
    // A game state update was stored ("objectId" table, "uintParam" player entry, "gameId").
    ntGameUpdated = 23,
    // Queued while a reader steps forward through a game's history.
    ntGameNew = 24,
    ntGameNewRound = 25,
    ntGameActionsChanged = 26,
    ntGameAvatarChanged = 27,
    ntGameWaitStarted = 28,
    ntGameDealStarted = 29,
    ntGameShowDownStarted = 30,
    ntGameShowResultsStarted = 31,
    // A tournament changed ("objectId" tournament).
    ntTournamentUpdated = 32,
    ntTournamentInvite = 33,
    ntTournamentsListUpdated = 34,
    // A tournament's related (satellite) tournaments were stored.
    ntTournamentSatellitesUpdated = 35,
    ntTournamentSitDown = 36,
    ntTournamentLevelUpdate = 37,
    // The player's entry status in a tournament was stored.
    ntPlayerInTournamentStatus = 38,
    ntTournamentServerReceived = 39,
    ntRebuySucceeded = 40,
    ntRebuyFailed = 41,
    ntTournamentPlayerCommandSucceeded = 42,
    ntTournamentPlayerCommandFailed = 43,
    ntServerUpdated = 44,
    ntServerRemoved = 45,
    // A server error to show ("tag" the text).
    ntServerErrorText = 46,
    ntServerCertificateViolation = 47,
    // A player search found tables ("objectId" the search's request id, "playerId").
    ntPlayerFoundTablesUpdated = 48,
    // The player's own seat came into play ("objectId" table, "intParam" seat,
    // "uintParam" entry, "isRealSitdown", "numPlayerCommands").
    ntPlayerSeated = 49,
    // A jackpot was awarded at a table ("objectId" table, "tag" the text).
    ntJackpotAwarded = 50,
    ntTournamentPlayersUpdated = 51,
    // A tournament's prize tables were stored.
    ntTournamentPrizeTablesUpdated = 52,
    // A shootout tournament's rounds were stored.
    ntTournamentShootoutRoundsUpdated = 53,
    ntRebuyFailedNotEnoughMoney = 54,
    ntAvatarRequested = 55,
    ntAvatarDownloaded = 56,
    ntAvatarDownloadFailed = 57,
    ntDefaultAvatarIdReceived = 58,
    // The list of the player's tournaments changed.
    ntPlayerTournamentsUpdated = 59,
    ntPlayerNoteLoaded = 60,
    ntTablesFilterChanged = 62,
    ntTournamentsFilterChanged = 63,
    ntTablesGameTypeChanged = 64,
    ntTableWindowOpened = 65,
    ntTableWindowClosed = 66,
    // A tournament entry started or stopped waiting for a rebuy decision.
    ntAwaitingRebuyChanged = 70,
    ntLobbyCustomTextMessage = 71,
    // A custom text for a table ("objectId" table, "intParam" its type, "tag" the text).
    ntCustomTextMessage = 72,
    ntDrawingGameStateChanged = 73,
    ntPlayerOptionsUpdated = 74,
    ntSoundSettingsChanged = 75,
    ntAutoRebuyOptionsChanged = 76,
    ntChatSettingsChanged = 77,
    // The login asks for the server addresses to be resolved again.
    ntAddressResolverRequest = 78,
    ntCurrenciesUpdate = 79,
    ntCurrencyExchangeRatesUpdate = 80,
    ntCountriesUpdated = 81,
    // A "GameReplay" was stored ("objectId" game, "tag" table id).
    ntGameReplayReceived = 82,
    // A replay rebuilt a game's history and added its animation events
    // ("objectId" table, "gameId", "intParam" items added).
    ntGameAnimationEventsAdded = 83,
    // The clubs store: a club's games (tables or tournaments) changed, the
    // list of clubs, a club's members and membership requests.
    ntClubGamesUpdated = 84,
    ntClubsListUpdated = 85,
    ntClubMembersUpdated = 86,
    ntClubMembershipRequestsUpdated = 87,
    // A club's tables changed ("objectId" club).
    ntClubTablesUpdated = 88,
    ntClubTableParticipationRequestsUpdated = 89,
    ntClubTournamentsUpdated = 90,
    ntClubTournamentRegistrationRequestsUpdated = 91,
    // A club, club player or union balance changed (no parameters).
    ntClubBalanceChanged = 92,
    ntClubPlayerBalanceChanged = 93,
    ntUnionBalanceChanged = 94,
    ntLobbyChatCounterChanged = 95,
    // A union's membership requests changed ("objectId" union).
    ntUnionMembershipRequestsUpdated = 96,
    // A union's member clubs changed ("objectId" union).
    ntUnionMemberClubsUpdated = 97,
    ntUnionsListUpdated = 98,
    // The server decided on a club's request to join a union ("objectId" club,
    // the message as the reply).
    ntUnionMembershipDecided = 99,
    ntResultsViewRequested = 100,
    // A game at a club table is over; club chips went to a table or came back
    // ("clubId", "unionId", "tableId").
    ntClubGameDone = 101,
    ntClubCashToTable = 102,
    ntClubCashFromTable = 103,
    ntReferalsListUpdated = 104,
    // A union jackpot balance changed (no parameters).
    ntUnionJackpotBalanceChanged = 105,
    ntFavoriteTablesChanged = 106,
    // A tournament the player took part in ended for the player.
    ntMyTournamentEnded = 108,
    // The player's permission set was replaced.
    ntPermissionsUpdated = 109,
    // A mixed table's current game changed ("objectId" table).
    ntMixedGameTypeChanged = 111,
    ntGoToGameHistory = 115,
    ntPlayerStatisticUpdated = 116,
    ntLast = 117
};

} // namespace Vivor::cdm
