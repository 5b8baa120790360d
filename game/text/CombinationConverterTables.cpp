#include "game/text/ConverterTables.h"

namespace Vivor::converter_tables {

namespace {

// Hand combinations: low classes, low hands, the wheel, high cards and the
// high combinations.
constexpr SBuiltInRow kCombinationRows[] = {
    {-112, "cmb.low-other", "Low other"},
    {-111, "cmb.low-seven-perfect", "Seven perfect"},
    {-110, "cmb.low-2", "Low 2"},
    {-109, "cmb.low-3", "Low 3"},
    {-108, "cmb.low-4", "Low 4"},
    {-107, "cmb.low-eight-perfect", "Eight perfect"},
    {-106, "cmb.low-6", "Low 6"},
    {-105, "cmb.low-7", "Low 7"},
    {-104, "cmb.low-8", "Low 8"},
    {-103, "cmb.low-rough-eighty-six", "Rough eighty six"},
    {-102, "cmb.low-eighty-seven-smooth", "Eighty seven smooth"},
    {-101, "cmb.low-11", "Low 11"},
    {-100, "cmb.low-average-eight", "Average eight"},
    {-99, "cmb.low-13", "Low 13"},
    {-98, "cmb.low-14", "Low 14"},
    {-97, "cmb.low-15", "Low 15"},
    {-96, "cmb.low-16", "Low 16"},
    {-95, "cmb.low-17", "Low 17"},
    {-94, "cmb.low-rough-eighty-seven", "Rough eighty seven"},
    {-93, "cmb.low-nine-perfect", "Nine perfect"},
    {-89, "cmb.low-badugi", "Low badugi"},
    {-88, "cmb.low-three-card-hand", "Low three card hand"},
    {-87, "cmb.low-two-card-hand", "Low two card hand"},
    {-86, "cmb.low-one-card-hand", "Low one card hand"},
    {-79, "cmb.wheel", "Wheel"},
    {-4, "cmb.five-high", "Five high"},
    {-3, "cmb.six-high", "Six high"},
    {-2, "cmb.seven-high", "Seven high"},
    {-1, "cmb.eight-high", "Eight high"},
    {0, "cmb.none", "None"},
    {1, "cmb.pair", "Pair"},
    {2, "cmb.two-pair", "Two pair"},
    {3, "cmb.three-of-kind", "Three of kind"},
    {4, "cmb.straight", "Straight"},
    {5, "cmb.flush", "Flush"},
    {6, "cmb.full-house", "Full house"},
    {7, "cmb.four-of-kind", "Four of kind"},
    {8, "cmb.straight-flush", "Straight flush"},
    {9, "cmb.royal-flush", "Royal flush"},
};

// Card suits.
constexpr SBuiltInRow kCardSuitRows[] = {
    {0, "suit.clubs", "Clubs"},
    {1, "suit.diamonds", "Diamonds"},
    {2, "suit.hearts", "Hearts"},
    {3, "suit.spades", "Spades"},
};

} // namespace

const std::vector<CValueTextItem>& combinationItems()
{
    static const std::vector<CValueTextItem> items = itemsOf(kCombinationRows);
    return items;
}

const std::vector<CValueTextItem>& cardSuitItems()
{
    static const std::vector<CValueTextItem> items = itemsOf(kCardSuitRows);
    return items;
}

} // namespace Vivor::converter_tables
