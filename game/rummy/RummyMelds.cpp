#include "game/rummy/RummyMelds.h"

#include "protocol/cards/CardText.h"

#include <algorithm>
#include <set>

namespace Vivor {

namespace {

constexpr int kAceValue = 12;
constexpr int kJokerValue = 13;
// The most cards a set may hold.
constexpr std::size_t kMaxSetSize = 5;
constexpr std::size_t kMinMeldSize = 3;

// The rank a card sorts and chains by: an ace is -1 when aces are low, so
// that the 2 (0) follows it.
int rummyCardKey(int card, bool acesLow)
{
    const int value = cardValue(card);
    return acesLow && value == kAceValue ? -1 : value;
}

std::vector<int> sortedCards(std::vector<int> cards, bool acesLow)
{
    std::sort(cards.begin(), cards.end(),
              [acesLow](int first, int second) { return rummyCardOrder(first, second, acesLow); });
    return cards;
}

bool allOfSuit(const std::vector<int>& cards, int suit)
{
    return std::all_of(cards.begin(), cards.end(), [suit](int card) { return cardSuit(card) == suit; });
}

// Every card one rank above the one before it.
bool isRun(const std::vector<int>& sorted, bool acesLow)
{
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        if (rummyCardKey(sorted[i], acesLow) != rummyCardKey(sorted[i - 1], acesLow) + 1)
            return false;
    }
    return true;
}

// The normal cards chain into one run when each gap is filled by a joker.
bool bridgesWithJokers(const std::vector<int>& normal, std::size_t jokers, bool acesLow)
{
    const std::vector<int> sorted = sortedCards(normal, acesLow);
    int previousKey = rummyCardKey(sorted.front(), acesLow);
    std::size_t i = 1;
    while (i < sorted.size()) {
        const int key = rummyCardKey(sorted[i], acesLow);
        if (key == previousKey + 1) {
            previousKey = key;
            ++i;
        } else if (jokers > 0) {
            // The joker stands for the card one rank above the previous one.
            --jokers;
            ++previousKey;
        } else {
            return false;
        }
    }
    return true;
}

bool isSet(const std::vector<int>& normal, std::size_t groupSize)
{
    if (groupSize > kMaxSetSize)
        return false;
    std::set<int> suits;
    for (int card : normal) {
        if (cardValue(card) != cardValue(normal.front()) || !suits.insert(cardSuit(card)).second)
            return false;
    }
    return true;
}

int cardPoints(int card)
{
    // A face-down card has no value to score.
    if (card == kHiddenCard)
        return 0;
    return rummyCardPoints().at(cardValue(card));
}

} // namespace

const std::map<int, int>& rummyCardPoints()
{
    static const std::map<int, int> points = [] {
        std::map<int, int> table;
        for (int value = 0; value <= 7; ++value)
            table[value] = value + 2;
        for (int value = 8; value <= kAceValue; ++value)
            table[value] = 10;
        table[kJokerValue] = 0;
        return table;
    }();
    return points;
}

bool isRummyWildCard(int card, int wildJoker)
{
    if (wildJoker == kHiddenCard)
        return false;
    const int value = cardValue(card);
    const int wildValue = cardValue(wildJoker);
    return value == wildValue || (value == kAceValue && wildValue == kJokerValue);
}

bool isRummyJoker(int card, int wildJoker)
{
    return cardValue(card) == kJokerValue || isRummyWildCard(card, wildJoker);
}

bool rummyCardOrder(int first, int second, bool acesLow)
{
    return rummyCardKey(first, acesLow) < rummyCardKey(second, acesLow);
}

int rummyMeldKind(const std::vector<std::int32_t>& cards, int wildJoker)
{
    if (cards.size() < kMinMeldSize)
        return kRummyNoMeld;

    std::vector<int> normal;
    std::vector<int> naturals;
    std::size_t jokers = 0;
    for (int card : cards) {
        const bool joker = isRummyJoker(card, wildJoker);
        if (joker)
            ++jokers;
        else
            normal.push_back(card);
        if (cardValue(card) != kJokerValue)
            naturals.push_back(card);
    }

    // A wild card in a pure sequence stands for its own rank and suit.
    if (!naturals.empty() && naturals.size() == cards.size() && allOfSuit(naturals, cardSuit(naturals.front()))) {
        if (isRun(sortedCards(naturals, false), false) || isRun(sortedCards(naturals, true), true))
            return kRummyPureSequence;
    }

    if (!normal.empty() && allOfSuit(normal, cardSuit(normal.front()))) {
        if (bridgesWithJokers(normal, jokers, false) || bridgesWithJokers(normal, jokers, true))
            return kRummyImpureSequence;
    }

    if (isSet(normal, cards.size()))
        return kRummySet;
    return kRummyNoMeld;
}

int rummyHandPoints(const CCardsSet& hand, int wildJoker)
{
    struct SGroup
    {
        int points = 0;
        int kind = kRummyNoMeld;
    };
    std::vector<SGroup> groups;
    std::size_t pure = 0;
    std::size_t sequences = 0;
    for (std::size_t i = 0; i < hand.groupCount(); ++i) {
        const std::vector<int> cards = hand.groupCards(i);
        SGroup group;
        for (int card : cards) {
            if (!isRummyJoker(card, wildJoker))
                group.points += cardPoints(card);
        }
        group.kind = rummyMeldKind(cards, wildJoker);
        if (group.kind == kRummyPureSequence)
            ++pure;
        if (group.kind == kRummyPureSequence || group.kind == kRummyImpureSequence)
            ++sequences;
        groups.push_back(group);
    }

    int total = 0;
    for (const SGroup& group : groups) {
        bool counts = true;
        if (pure > 0 && sequences >= 2)
            counts = group.kind == kRummyNoMeld;
        else if (pure > 0)
            // The only sequence is pure: everything else is deadwood, sets included.
            counts = group.kind != kRummyPureSequence;
        if (counts)
            total += group.points;
    }
    return std::min(total, kRummyMaxHandPoints);
}

} // namespace Vivor
