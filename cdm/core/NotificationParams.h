#pragma once

// The parameter keys of the data model's notifications. The first five are
// the general parameters that CNotification's own accessors set and read; the
// others are the named parameters that particular notifications carry (see
// NotificationTypes.h for which).

namespace Vivor::cdm::ntparam {

// The general parameters.
constexpr const char* kObjectId = "objectId";
constexpr const char* kTag = "tag";
constexpr const char* kIntParam = "intParam";
constexpr const char* kUIntParam = "uintParam";
constexpr const char* kFundsParam = "fundsParam";

// Named parameters.
constexpr const char* kClubId = "clubId";
constexpr const char* kConfirmationId = "confirmationId";
constexpr const char* kFirstDisconnect = "firstDisconnect";
constexpr const char* kGameId = "gameId";
constexpr const char* kIsFastFoldTable = "isFastFoldTable";
constexpr const char* kIsLiveGame = "isLiveGame";
constexpr const char* kIsRealSitdown = "isRealSitdown";
constexpr const char* kNumActions = "numActions";
constexpr const char* kNumPlayerCommands = "numPlayerCommands";
constexpr const char* kPlayerEntryIdx = "playerEntryIdx";
constexpr const char* kPlayerId = "playerId";
constexpr const char* kProposeRematch = "proposeRematch";
constexpr const char* kReferenceCount = "referenceCount";
constexpr const char* kTableId = "tableId";
constexpr const char* kText = "text";
constexpr const char* kTimeout = "timeout";
constexpr const char* kTournamentId = "tournamentId";
constexpr const char* kUnionId = "unionId";
constexpr const char* kWaitingLateRegistrationEnd = "waitingLateRegistrationEnd";
constexpr const char* kWithPrize = "withPrize";

} // namespace Vivor::cdm::ntparam
