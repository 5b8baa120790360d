#include "game/text/ConverterTables.h"

namespace Vivor::converter_tables {

namespace {

// The three hands of Chinese poker.
constexpr SBuiltInRow kChineseHandTypeRows[] = {
    {-1, "cht.none", "None"},
    {0, "cht.front", "Front"},
    {1, "cht.middle", "Middle"},
    {2, "cht.back", "Back"},
};

// Naturals of Chinese poker.
constexpr SBuiltInRow kChineseNaturalTypeRows[] = {
    {0, "cnt.none", "None"},
    {1, "cnt.six-pairs", "Six Pairs"},
    {3, "cnt.three-flushes", "Three Flushes"},
    {2, "cnt.three-straights", "Three Straights"},
    {4, "cnt.13-unique", "13 Unique"},
    {7, "cnt.invalid", "Invalid"},
};

// Levels of the bet-deal jackpot.
constexpr SBuiltInRow kBetDealJackpotTypeRows[] = {
    {'A', "bdjt.micro", "BetDeal Jackpot Micro"},
    {'B', "bdjt.low", "BetDeal Jackpot Low"},
    {'C', "bdjt.middle", "BetDeal Jackpot Middle"},
    {'D', "bdjt.high", "BetDeal Jackpot High"},
    {'E', "bdjt.vip", "BetDeal Jackpot VIP"},
};

} // namespace

const std::vector<CValueTextItem>& chineseHandTypeItems()
{
    static const std::vector<CValueTextItem> items = itemsOf(kChineseHandTypeRows);
    return items;
}

const std::vector<CValueTextItem>& chineseNaturalTypeItems()
{
    static const std::vector<CValueTextItem> items = itemsOf(kChineseNaturalTypeRows);
    return items;
}

const std::vector<CValueTextItem>& betDealJackpotTypeItems()
{
    static const std::vector<CValueTextItem> items = itemsOf(kBetDealJackpotTypeRows);
    return items;
}

// The jackpot kinds; the bet-deal kinds run the other way from the bet-deal
// jackpot levels and skip 'B', the bad-beat jackpot.
const std::vector<CValueTextItem>& jackpotTypeItems()
{
    static const std::vector<CValueTextItem> items = [] {
        const std::vector<CValueTextItem>& betDeal = betDealJackpotTypeItems();
        std::vector<CValueTextItem> list;
        list.reserve(10);
        list.emplace_back('B', "jpt.bad-beat", "Bad Beat Jackpot", "%1");
        list.emplace_back('S', "jpt.smart", "Smart Jackpot", "%1");
        list.emplace_back('M', "jpt.monte-carlo", "Monte Carlo Jackpot", "%1");
        list.emplace_back('Q', "jpt.monte-carlo-aof", "Monte Carlo AoF Jackpot", "%1");
        list.emplace_back('F', "jpt.bet-deal-micro", betDeal[0].text, "%1");
        list.emplace_back('E', "jpt.bet-deal-low", betDeal[1].text, "%1");
        list.emplace_back('D', "jpt.bet-deal-middle", betDeal[2].text, "%1");
        list.emplace_back('C', "jpt.bet-deal-high", betDeal[3].text, "%1");
        list.emplace_back('A', "jpt.bet-deal-vip", betDeal[4].text, "%1");
        list.emplace_back('W', "jpt.bad-beat-monte-carlo", "Bad Beat and Monte Carlo Jackpot", "%1");
        return list;
    }();
    return items;
}

} // namespace Vivor::converter_tables
