#pragma once

// The records the tournaments store keeps beside the protocol's tournament
// records: the blind level of a running tournament, the status and countdowns
// of one of the logged-in player's entries, a table whose players must decide
// on a rebuy, and the tournaments a player is registered in. Plain values,
// handed out as copies; their operations take no lock.

#include "base/strings/StringUtf8.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Vivor::cdm {

class IModelClock;

// Whole seconds since the Unix epoch on the given clock.
std::int64_t clockSeconds(const IModelClock& clock);

// The current blind level of a running tournament, as the last TournamentState
// gave it. A tournament without one reads as all zero.
struct CTournamentLevelState
{
    std::int32_t level = 0;
    long long currentBlind = 0;
    // Twice currentBlind, computed on receipt.
    long long currentBigBlind = 0;
    long long currentAnte = 0;
    long long nextBlind = 0;
    long long nextBigBlind = 0;
    long long nextAnte = 0;
    std::int32_t levelTime = 0;
    std::int32_t breakTime = 0;
    std::int32_t resumeTime = 0;
    std::int32_t playTime = 0;
    bool isLevelTimePaused = false;
    // Seconds since the epoch when the state was applied.
    std::int64_t receivedAt = 0;

    bool isZero() const;
};

// The status of one entry of the logged-in player in a tournament, as the
// last PlayerInTournamentStatusNotification gave it, with the running state of
// its countdowns.
struct CPlayerEntryStatus
{
    std::uint32_t tournamentId = 0;
    bool isRebuyPeriodActive = false;
    bool isAddonPeriodActive = false;
    bool isReEntryPeriodActive = false;
    bool rebuyAllowedPersonal = false;
    bool addonAllowedPersonal = false;
    bool reEntryAllowedPersonal = false;
    std::int32_t numberOfRebuyAllowed = 1;
    std::int32_t secondsToRebuyPeriodEnd = 0;
    std::int32_t secondsToAddonPeriodEnd = 0;
    std::int32_t secondsToReEntryPeriodEnd = 0;
    std::int32_t secondsToLateRegistrationPeriodEnd = 0;
    // The late-registration countdown runs.
    bool enableCountDownSecondsToLRE = true;
    // Seconds since the epoch when the status was received; 0: never.
    std::int64_t receivedAt = 0;
    bool sharedPrizeAvaliable = false;
    long long sharedPrizeAmount = 0;
    long long sharedPrize2Amount = 0;
    std::uint32_t finalTournamentTableId = 0;
    bool awaitingPlayerRebuyAddonDecision = false;
    // Whether the rebuy, add-on and re-entry countdowns run (a tournament
    // pause stops them).
    bool rebuyCountdownRunning = true;
    bool addonCountdownRunning = true;
    bool reEntryCountdownRunning = true;

    // The seconds left of each period: the received value, less the seconds
    // since receipt while the countdown runs; never below 0.
    std::int32_t getRebuyRemainingSeconds(const IModelClock& clock) const;
    std::int32_t getAddonRemainingSeconds(const IModelClock& clock) const;
    std::int32_t getReEntryRemainingSeconds(const IModelClock& clock) const;
    // The late-registration period.
    std::int32_t getRemainingSeconds(const IModelClock& clock) const;
    bool hasLateRegistrationTimeLeft(const IModelClock& clock) const;
    // Seconds since receipt; 0 when never received.
    std::int64_t getElapsedSeconds(const IModelClock& clock) const;

private:
    std::int32_t countdown(std::int32_t seconds, bool running, const IModelClock& clock) const;
};

// A table of a tournament whose players are to decide on a rebuy or add-on.
struct CAwaitingRebuyTable
{
    std::uint32_t tableId = 0;
    // The decision time as sent.
    std::int32_t secondsLeft = 0;
    // Player id to the entry indexes of that player awaiting a decision.
    std::map<std::uint32_t, std::vector<std::uint32_t>> awaitingPlayers;
    // Date-time text of the moment the countdown started; empty in a new record.
    qal::base::CStringUtf8 stamp;

    // -1 without a stamp; otherwise secondsLeft less the seconds since the
    // stamp, going below 0 once the time is over.
    std::int32_t getSecondsLeft(const IModelClock& clock) const;
};

// The tournaments one player is registered in, with the registration time of
// each (a date-time text, empty when not given) at the same position.
struct CPlayerTournaments
{
    std::vector<std::uint32_t> tournamentIds;
    std::vector<qal::base::CStringUtf8> registeredStamps;
};

} // namespace Vivor::cdm
