#pragma once

// The notification types of the data model ("nt" values). The numbers travel
// with every notification and are what the forms switch on; names are given
// here as the data model comes to post them.

namespace Vivor::cdm {

enum ENotificationType {
    ntUnknown = 0,
    ntConnecting = 1,
    ntConnected = 2,
    ntDisconnected = 3,
    ntMessage = 9,
    ntResponse = 10,
    ntBeginRequest = 11,
    ntEndRequest = 12,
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
    ntServerCertificateViolation = 47,
    // A "GameReplay" was stored ("objectId" game, "tag" table id).
    ntGameReplayReceived = 82,
    // A replay rebuilt a game's history ("objectId" table, "gameId", "intParam" items added).
    ntGameHistoryRebuilt = 83,
    ntLast = 117
};

} // namespace Vivor::cdm
