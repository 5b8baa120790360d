#include "game/text/ConverterTables.h"

namespace Vivor::converter_tables {

namespace {

// What a player does at a table, by action number.
constexpr SBuiltInRow kPlayerActionRows[] = {
    {0, "pa.none", "None"},
    {1, "pa.fold", "Fold"},
    {2, "pa.check", "Check"},
    {3, "pa.call", "Call"},
    {4, "pa.ante", "Ante"},
    {5, "pa.bring-in", "Bring-In"},
    {6, "pa.small-blind", "Small Blind"},
    {7, "pa.big-blind", "Big Blind"},
    {8, "pa.bet", "Bet"},
    {9, "pa.raise", "Raise"},
    {10, "pa.show-cards", "Show Cards"},
    {11, "pa.muck", "Muck"},
    {12, "pa.wait", "Wait"},
    {13, "pa.sit-out", "Sit Out"},
    {14, "pa.wait-bb", "Wait for BB"},
    {15, "pa.time", "Time Bank"},
    {16, "pa.hide-winning", "Hide Winning"},
    {17, "pa.fold-show", "Fold&Show"},
    {18, "pa.draw-cards", "Discard Cards"},
    {19, "pa.stand-pat", "Stand Pat"},
    {20, "pa.extra-blind", "Extra Blind"},
    {21, "pa.chinese-play", "Play"},
    {22, "pa.chinese-natural", "Natural"},
    {23, "pa.chinese-surrender", "Surrender"},
    {24, "pa.double-bet", "x2 Bet"},
    {25, "pa.straddle", "Straddle"},
    {26, "pa.decline-straddle", "Decline Straddle"},
    {27, "pa.fast-fold", "Fast Fold"},
    {28, "pa.all-in", "All In"},
    {29, "pa.pass", "Pass"},
    {30, "pa.rummy.declare", "Declare"},
    {31, "pa.rummy.discard", "Discard"},
    {32, "pa.rummy.drop", "Drop"},
    {33, "pa.rummy.draw-from-opened", "Draw from opened"},
    {34, "pa.rummy.draw-from-closed", "Draw from closed"},
    {35, "pa.rummy.finish", "Finish"},
    {36, "pa.callbreak.bid", "Bid"},
    {37, "pa.callbreak.play", "Play"},
    {38, "pa.big2.play", "Play"},
    {39, "pa.teenpatti.pack", "Pack"},
    {40, "pa.teenpatti.blind", "Blind"},
    {41, "pa.teenpatti.chaal", "Chaal"},
    {42, "pa.teenpatti.side-show", "Side show"},
    {43, "pa.teenpatti.show", "Show"},
    {44, "pa.teenpatti.accept-show", "Accept Show"},
    {45, "pa.teenpatti.decline-show", "Decline Show"},
    {46, "pa.teenpatti.see-cards", "See Cards"},
};

// Game variants by game code, grouped by family.
constexpr SBuiltInRow kGameTypeRows[] = {
    {'#', "gt.mixed", "Mixed"},
    {'"', "gt.custom", "Custom"},
    {'H', "gt.holdem", "Hold'em"},
    {'O', "gt.omaha", "Omaha"},
    {'P', "gt.omaha-hl", "Omaha H/L"},
    {'X', "gt.omaha-5", "Omaha 5 Cards"},
    {'G', "gt.omaha-5-hl", "Omaha 5 Cards H/L"},
    {'[', "gt.omaha-6", "Omaha 6 Cards"},
    {']', "gt.omaha-6-hl", "Omaha 6 Cards H/L"},
    {'Y', "gt.courchevel", "Courchevel"},
    {'J', "gt.pineapple-holdem", "Pineapple Holdem"},
    {'6', "gt.sixplus-holdem", "SixPlus Holdem"},
    {'Z', "gt.triton-holdem", "Triton ShortDeck"},
    {'K', "gt.turkish", "Turkish Vivor"},
    {'Q', "gt.7A-draw", "5 Card Draw 7-Ace Vivor"},
    {'B', "gt.badugi", "Badugi"},
    {'E', "gt.badeucy", "Badeucy"},
    {'C', "gt.badacey", "Badacey"},
    {'D', "gt.27td", "2-7 Triple Draw"},
    {'^', "gt.27sd", "2-7 Single Draw"},
    {'S', "gt.stud", "Stud"},
    {'T', "gt.stud-hl", "Stud H/L"},
    {'R', "gt.razz", "Razz"},
    {'\\', "gt.telesina", "Telesina"},
    {'_', "gt.telesina-vela", "Telesina with Vela"},
    {'`', "gt.7A-telesina", "Telesina 7-Ace"},
    {'a', "gt.7A-telesina-vela", "Telesina with Vela 7-Ace"},
    {'N', "gt.chinese", "Chinese"},
    {'F', "gt.chinese-of", "Openface Chinese"},
    {'U', "gt.chinese-of-turbo", "Openface Chinese Turbo"},
    {'I', "gt.chinese-of-pineapple", "Openface Chinese Pineapple"},
    {'L', "gt.chinese-of-27-pineapple", "Openface Chinese 2-7 Pineapple"},
    {'M', "gt.chinese-of-progr-pineapple", "Openface Chinese Pineapple Progressive"},
    {'A', "gt.rummy.points", "Rummy Points"},
    {'V', "gt.rummy.deals", "Rummy Deals"},
    {'W', "gt.rummy.pool", "Rummy Pool"},
    {'b', "gt.callbreak", "Callbreak"},
    {'c', "gt.big2", "Big 2"},
    {'d', "gt.big2.pool", "Big 2 Pool"},
    {'7', "gt.teenpatti", "Teen Patti"},
};

// Game speeds.
constexpr SBuiltInRow kGameSpeedRows[] = {
    {2, "gs.very-fast", "Very Fast"},
    {3, "gs.fast", "Fast"},
    {5, "gs.normal", "Normal"},
    {8, "gs.slow", "Slow"},
    {12, "gs.very-slow", "Very Slow"},
};

// Betting structures; 0 is no pot type.
constexpr SBuiltInRow kPotTypeRows[] = {
    {0, "pt.none", "-"},
    {'F', "pt.fixed", "F"},
    {'P', "pt.pot-limit", "PL"},
    {'U', "pt.unlimited", "NL"},
    {'O', "pt.scoring-1-6", "1-6"},
    {'T', "pt.scoring-2-4", "2-4"},
    {'W', "pt.scoring-2-6", "2-6"},
};

} // namespace

const std::vector<CValueTextItem>& playerActionItems()
{
    static const std::vector<CValueTextItem> items = itemsOf(kPlayerActionRows);
    return items;
}

const std::vector<CValueTextItem>& gameTypeItems()
{
    static const std::vector<CValueTextItem> items = itemsOf(kGameTypeRows);
    return items;
}

const std::vector<CValueTextItem>& gameSpeedItems()
{
    static const std::vector<CValueTextItem> items = itemsOf(kGameSpeedRows);
    return items;
}

const std::vector<CValueTextItem>& potTypeItems()
{
    static const std::vector<CValueTextItem> items = itemsOf(kPotTypeRows);
    return items;
}

} // namespace Vivor::converter_tables
