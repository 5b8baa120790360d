#include "game/text/ConverterTables.h"

namespace Vivor::converter_tables {

namespace {

// Ways of counting tickets.
constexpr SBuiltInRow kTicketSchemeRows[] = {
    {0, "ticket.fixed-number", "Fixed number of tickets"},
    {1, "ticket.percent", "Percent of players in tournament"},
    {2, "ticket.ticket-price", "Ticket price"},
};

// Tournament states.
constexpr SBuiltInRow kTournamentStateRows[] = {
    {'A', "ts.announced", "Announced"},
    {'G', "ts.registering", "Registering"},
    {'S', "ts.seating", "Seating"},
    {'R', "ts.running", "Running"},
    {'C', "ts.cancelled", "Canceled"},
    {'D', "ts.done", "Completed"},
    {'U', "ts.unfinished", "Unfinished"},
};

// Tournament types.
constexpr SBuiltInRow kTournamentTypeRows[] = {
    {'S', "tt.scheduled", "Scheduled"},
    {'G', "tt.sit-and-go", "Sit&Go"},
    {'M', "tt.manual", "Manual"},
};

// Prize distributions.
constexpr SBuiltInRow kTournamentPrizeDistributionRows[] = {
    {'T', "td.table", "Table"},
    {'S', "td.simple", "Simple"},
    {'W', "td.winner-takes-all", "Winner Takes All"},
    {'F', "td.fifty-fifty", "Fifty-Fifty"},
    {'P', "td.spin", "Spin"},
    {'D', "td.double-or-nothing", "Double or Nothing"},
};

// How a shared prize is divided.
constexpr SBuiltInRow kSharedPrizeTypeRows[] = {
    {'E', "spt.equal", "AllEqual"},
    {'I', "spt.icm", "ICM"},
    {'_', "spt.none", "None"},
    {'P', "spt.player-decision", "Player decision"},
    {'S', "spt.stake", "Stake"},
};

} // namespace

const std::vector<CValueTextItem>& ticketSchemeItems()
{
    static const std::vector<CValueTextItem> items = itemsOf(kTicketSchemeRows);
    return items;
}

const std::vector<CValueTextItem>& tournamentStateItems()
{
    static const std::vector<CValueTextItem> items = itemsOf(kTournamentStateRows);
    return items;
}

const std::vector<CValueTextItem>& tournamentTypeItems()
{
    static const std::vector<CValueTextItem> items = itemsOf(kTournamentTypeRows);
    return items;
}

const std::vector<CValueTextItem>& tournamentPrizeDistributionItems()
{
    static const std::vector<CValueTextItem> items = itemsOf(kTournamentPrizeDistributionRows);
    return items;
}

const std::vector<CValueTextItem>& sharedPrizeTypeItems()
{
    static const std::vector<CValueTextItem> items = itemsOf(kSharedPrizeTypeRows);
    return items;
}

} // namespace Vivor::converter_tables
