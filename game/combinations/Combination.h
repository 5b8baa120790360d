#pragma once

// The value of one poker hand: at most five cards, the kind they form (a pair,
// a flush, a named 2-7 low, a three-card badugi ...), whether it is the high
// or the low half, and the game rules it was judged under. A combination does
// not choose its cards: CCombinationEvaluator feeds it candidates.
//
// Kinds: 9 royal flush down to 1 pair and 0 nothing (kinds in
// combination_kind); -1 to -4 eight-or-better lows with an eight to a five on
// top; -79 the razz wheel; -86 to -89 badugi hands of one to four cards; -111
// to -93 the named 2-7 lows from 7-5-4-3-2 to 9-5-4-3-2; -112 a badeucy low
// that is none of the named ones.

#include "base/strings/StringUtf8.h"
#include "game/combinations/CombinationRules.h"
#include "game/rules/GameParameters.h"
#include "protocol/cards/CardsSet.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Vivor {

class CCombinationEvaluator;

class CCombination
{
public:
    using TCards = std::vector<int>;
    using TSlots = std::array<int, 5>;

    // An empty high combination under hold'em rules.
    CCombination();
    // An empty high combination under the rules.
    explicit CCombination(const CGameParameters& rules);
    explicit CCombination(CCombinationRules::TShared rules);

    // A copy whose slots are sorted again in the card order of its rules and
    // half (the plain copy keeps them as they are).
    static CCombination resortedCopy(const CCombination& other);
    // The cards evaluated as the high or the low half under the rules; teen
    // patti rules evaluate a high half in three-card mode. Throws ELogicError
    // for more cards than the half takes.
    static CCombination fromCards(const CGameParameters& rules, const TCards& cards, bool high);
    // This combination's first slots (as many as its half takes, empty slots
    // included) evaluated again, in the same half, under other rules.
    CCombination reevaluated(const CGameParameters& rules) const;

    // The table's own rules, and the rules the cards are judged under: the
    // same rules (badacey and badeucy judge their low half under other rules
    // only while it is evaluated).
    const CGameParameters& gameRules() const noexcept { return m_rules->params(); }
    const CGameParameters& rules() const noexcept { return m_rules->params(); }
    const CCombinationRules::TShared& sharedRules() const noexcept { return m_rules; }
    std::int32_t kind() const noexcept { return m_kind; }
    // Card codes in evaluation order; empty slots hold -1.
    const TSlots& combinationCards() const noexcept { return m_combinationCards; }
    bool isLow() const noexcept { return m_isLow; }
    void setLow(bool low) noexcept { m_isLow = low; }

    // Stores the cards, sorted, with the kind as given; nothing is evaluated.
    // A high half takes at most CGameParameters::highCombinationSize cards, a
    // low half at most lowCombinationSize; more throw ELogicError.
    void setCards(const TCards& cards, std::int32_t kind);
    // Sorts a copy of the cards in the card order of the rules and half, pads
    // it with -1 to five entries and keeps its first five.
    void storeSortedCards(const TCards& cards);

    // Gives the combination its high kind and marks it high. onlyKind 0 tests
    // every kind; another value tests only that kind.
    void evaluateForHigh(std::int32_t onlyKind, bool threeCardMode);
    // Gives the combination its low kind and marks it low.
    void evaluateForLow();
    // The badugi part of the high evaluation: keeps the best set of cards of
    // distinct values and suits and gives its kind.
    void evaluateBadugi();

    // Positive when this combination is higher, negative when lower, 0 on a
    // tie. A higher low half is a worse one. Throws ELogicError for
    // combinations of different game types or kind orders.
    int compare(const CCombination& other) const;
    // The suit tie-break of two combinations of one kind.
    int compareBySuits(const CCombination& other) const;

    // The value a card ranks with under these rules and half: a Big2 deuce 14,
    // a low ace -2, otherwise its value.
    int effectiveValue(int card) const noexcept;
    // The first slots, as many as the half takes, empty slots included.
    TCards cardList() const;

    // Queries on the slots as they are stored.
    bool contains(int card) const noexcept;
    int countContained(const TCards& cards) const noexcept;
    int valueCount(int value) const noexcept;
    int pairIndex() const noexcept;
    int secondPairIndex() const noexcept;
    int pairValue() const noexcept;
    int secondPairValue() const noexcept;
    int tripsValue() const noexcept;
    int firstKickerValue() const noexcept;
    int secondKickerValue() const noexcept;
    int thirdKickerValue() const noexcept;
    // Value plus 1 per slot; an ace in the last slot counts 0 when aces are low.
    std::array<int, 5> lowRanks() const noexcept;
    bool isRoyalFlush(bool threeCardMode = false) const noexcept;
    bool isStraightFlush(bool threeCardMode = false) const noexcept;
    bool isFourOfAKind() const noexcept;
    bool isFullHouse() const noexcept;
    bool isFlush(bool threeCardMode = false) const noexcept;
    bool isStraight(bool threeCardMode = false) const noexcept;
    bool isThreeOfAKind() const noexcept;
    bool isTwoPairs() const noexcept;
    bool isPair() const noexcept;
    bool isRoyalStraight() const noexcept;
    bool isKingsOrBetter() const noexcept;
    bool allowsStraightsAndFlushes() const noexcept;
    bool allowsPairs() const noexcept;

    // The combination code: kind character, display cards, game type, half
    // ("A.51;47;43;39;35.H.H"); extraCount "-1" entries follow the cards.
    qal::base::CStringUtf8 combinationCode(std::size_t extraCount = 0) const;
    // A combination rebuilt from a code without evaluating it; the default
    // combination when the text is no code. Throws ELogicError for an unknown
    // game type or too many cards.
    static CCombination fromCombinationCode(const qal::base::CStringUtf8& code);
    // The English text of the hand-history files ("a pair of Aces").
    qal::base::CStringUtf8 historyText() const;
    // The cards without empty slots; low aces follow the other cards.
    TCards displayCards() const;
    // The slots with the made part first (empty slots included).
    TCards displayOrder() const;
    // The cards that make the kind, kickers dropped.
    CCardsSet madeCards() const;

private:
    friend class CCombinationEvaluator;

    CCombination(CCombinationRules::TShared rules, const TSlots& cards, std::int32_t kind, bool low);

    std::size_t halfSize() const noexcept;

    CCombinationRules::TShared m_rules;
    std::int32_t m_kind = 0;
    TSlots m_combinationCards{-1, -1, -1, -1, -1};
    bool m_isLow = false;
};

// Compares two card groups by their best suits: 1, -1 or 0. A suit missing
// from the order throws std::out_of_range.
int compareGroupsBySuit(const std::vector<int>& a, const std::vector<int>& b,
                        const CGameParameters::TOrder& suitOrder);
// The first card of the group whose suit ranks highest; -1 for an empty group.
int bestSuitCard(const std::vector<int>& group, const CGameParameters::TOrder& suitOrder);

} // namespace Vivor
