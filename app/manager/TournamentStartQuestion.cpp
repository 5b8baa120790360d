#include "app/manager/TournamentStartQuestion.h"

#include "base/format/FormatText.h"

namespace Vivor::cc {

using qal::base::CStringUtf8;

const char* tournamentStartQuestionKey(std::int32_t entries, bool withTicket)
{
    if (entries < 2) {
        return withTicket ? "confirmation-message.tournament.play-registered-with-ticket"
                          : "confirmation-message.tournament.play-registered";
    }
    return withTicket ? "confirmation-message.tournament.play-registered-multy-entry-with-ticket"
                      : "confirmation-message.tournament.play-registered-multy-entry";
}

CStringUtf8 formatTournamentStartQuestion(const CStringUtf8& textTemplate, const CTournamentStartFacts& facts)
{
    const unsigned int id = facts.tournamentId;
    const int entries = facts.entries;
    if (facts.entries < 2) {
        if (facts.withTicket)
            return qal::base::formatText(textTemplate, facts.name, id);
        return qal::base::formatText(textTemplate, facts.name, id, facts.buyIn, facts.moneyTypeName);
    }
    if (facts.withTicket)
        return qal::base::formatText(textTemplate, facts.name, id, entries);
    return qal::base::formatText(textTemplate, facts.name, id, entries, facts.buyIn, facts.moneyTypeName);
}

} // namespace Vivor::cc
