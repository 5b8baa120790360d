#include "game/text/ConverterTables.h"

namespace Vivor::converter_tables {

namespace {

// Table animation events; 34 has no row.
constexpr SBuiltInRow kAnimationTypeRows[] = {
    {0, "at.none", "None"},
    {1, "at.card-to-player", "Card to player"},
    {2, "at.card-to-table", "Card to table"},
    {3, "at.bets-to-pot", "Bets to pot"},
    {4, "at.change-bet", "Change bet"},
    {5, "at.change-dealer", "Change dealer"},
    {6, "at.change-active", "Change active"},
    {7, "at.pot-to-player", "Pot to player"},
    {8, "at.pot-to-rake", "Pot to rake"},
    {9, "at.player-action", "Player action"},
    {10, "at.player-win", "Player won"},
    {11, "at.single-bet-to-pot", "Single bet to pot"},
    {12, "at.pot-to-cash", "Pot to cash"},
    {13, "at.end-state", "End state"},
    {14, "at.end-data", "End data"},
    {15, "at.table-message", "Table message"},
    {16, "at.card-to-widow", "Player's card to widow"},
    {17, "at.dealer-selected", "Dealer selected"},
    {18, "at.pause", "Pause"},
    {19, "at.bet-to-winner", "Bet to winner"},
    {20, "at.highlight-seat", "Highlight seat"},
    {21, "at.mark-seat", "Mark seat"},
    {22, "at.bet-to-rake", "Bet to rake"},
    {23, "at.ante-to-pot", "Ante to pot"},
    {24, "at.change-ante", "Change ante"},
    {25, "at.player-show-cards", "Player show cards"},
    {26, "at.rummy.card-to-wild-joker", "Card to wild joker"},
    {27, "at.rummy.card-to-open-deck", "Card to open deck"},
    {28, "at.rummy.card-from-open-deck", "Card from open deck"},
    {29, "at.rummy.card-to-finish-slot", "Card to finish slot"},
    {30, "at.rummy.discard-finish-slot", "Discard finish slot"},
    {31, "at.pot-to-winning-bet", "Pot to winning bet"},
    {32, "at.winning-bet-to-cash", "Winning bet to cash"},
    {33, "at.extra-time-bank", "Extra time bank applied"},
    {35, "at.insurance.offer", "Insurance offer sent"},
    {36, "at.insurance.decision", "Insurance decision made"},
    {37, "at.insurance.fee", "Insurance fee take"},
    {38, "at.insurance.claim", "Insurance payout made"},
    {39, "at.insurance.lost-favor", "Insurance player lost favor"},
    {40, "at.callbreak.bid", "Make bid"},
    {41, "at.callbreak.play", "Play with card"},
    {42, "at.callbreak.trick-to-player", "Trick to player"},
    {43, "at.big2.play", "Play card"},
    {44, "at.throw-emoji", "Throw emoji"},
    {45, "at.bomb-pot-state-changed", "Bomb pot state was changed"},
    {46, "at.seats-shuffled", "All seats was shuffled"},
};

// Kinds of configuration file; 11 marks the end of the list.
constexpr SBuiltInRow kConfigFileTypeRows[] = {
    {0, "cf.none", "None"},
    {1, "cf.config", "Main Configuration"},
    {2, "cf.custom-options", "Custom Options"},
    {3, "cf.strings", "Translations"},
    {4, "cf.rules", "Rules"},
    {5, "cf.security", "Access rights"},
    {6, "cf.hosts", "Hosts"},
    {7, "cf.endpoints", "ReservedEndpoints"},
    {8, "cf.server-roles", "Server roles"},
    {9, "cf.notifications", "External notifications"},
    {10, "cf.message-restrictions", "Message frequency restrictions"},
    {11, "cf.last", "Service Member - must not be converted!!!"},
};

} // namespace

const std::vector<CValueTextItem>& animationTypeItems()
{
    static const std::vector<CValueTextItem> items = itemsOf(kAnimationTypeRows);
    return items;
}

const std::vector<CValueTextItem>& configFileTypeItems()
{
    static const std::vector<CValueTextItem> items = itemsOf(kConfigFileTypeRows);
    return items;
}

} // namespace Vivor::converter_tables
