#pragma once

// The question that asks the player to take part in a tournament that
// starts: its text key by the player's entries and how they were paid, and
// the text with its arguments.

#include "base/strings/StringUtf8.h"

#include <cstdint>

namespace Vivor::cc {

struct CTournamentStartFacts
{
    qal::base::CStringUtf8 name;
    std::uint32_t tournamentId = 0;
    // The player's entries in the tournament.
    std::int32_t entries = 0;
    // The player's entry was paid with a ticket.
    bool withTicket = false;
    qal::base::CStringUtf8 buyIn;
    qal::base::CStringUtf8 moneyTypeName;
};

// The text key: the one-entry texts below two entries, the multi-entry
// texts from two; the ticket variant for an entry paid with a ticket.
const char* tournamentStartQuestionKey(std::int32_t entries, bool withTicket);

// The key's template with the arguments its variant takes.
qal::base::CStringUtf8 formatTournamentStartQuestion(const qal::base::CStringUtf8& textTemplate,
                                                     const CTournamentStartFacts& facts);

} // namespace Vivor::cc
