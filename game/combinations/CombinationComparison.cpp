#include "game/combinations/CombinationKernel.h"

#include "base/errors/Exception.h"
#include "base/format/FormatText.h"
#include "game/combinations/Combination.h"

namespace Vivor::combination_kernel {

using namespace Vivor::cards;

namespace {

constexpr std::int32_t kGameBadugi = 'B';
constexpr std::int32_t kGameBadeucy = 'E';

bool isNamedDeuceToSeven(std::int32_t kind) noexcept
{
    return kind >= kBestDeuceToSeven && kind <= kWorstNamedDeuceToSeven;
}

class CComparison
{
public:
    CComparison(const SHand& a, const SHand& b) : m_a(a), m_b(b), m_rules(*a.rules) {}

    int run();

private:
    int cardA(std::size_t i) const noexcept { return (*m_a.cards)[i]; }
    int cardB(std::size_t i) const noexcept { return (*m_b.cards)[i]; }
    // Effective values under A's rules and half, for both sides.
    int effective(int card) const noexcept { return m_rules.effectiveValue(card, m_a.low); }
    int compareEffective(int a, int b) const noexcept { return effective(a) - effective(b); }
    int pairCard(const SHand& hand, bool second) const noexcept;

    int kindsDiffer(int sign) const;
    int lowCards() const noexcept;
    int allCards() const noexcept;
    int straights() const;
    int equalKinds() const;

    const SHand& m_a;
    const SHand& m_b;
    const CCombinationRules& m_rules;
};

int CComparison::pairCard(const SHand& hand, bool second) const noexcept
{
    const int index = second ? secondPairIndex(*hand.cards) : pairIndex(*hand.cards);
    return index < 0 ? kEmpty : (*hand.cards)[static_cast<std::size_t>(index)];
}

int CComparison::kindsDiffer(int sign) const
{
    const std::int32_t kindA = m_a.kind;
    const std::int32_t kindB = m_b.kind;
    // The badeucy low ranks an unnamed five-card low between the named lows
    // and the pairs, where the plain kind numbers cannot put it.
    if (m_rules.gameType() == kGameBadeucy && m_a.low && (kindA == kBadeucyLow || kindB == kBadeucyLow)) {
        if ((kindA == kBadeucyLow && isNamedDeuceToSeven(kindB)) || (kindB == kBadeucyLow && kindA >= 0))
            return 112 * sign;
        if ((kindA == kBadeucyLow && kindB >= 0) || (kindB == kBadeucyLow && isNamedDeuceToSeven(kindA)))
            return -112 * sign;
    }
    return sign * m_rules.compareKinds(kindA, kindB);
}

int CComparison::lowCards() const noexcept
{
    for (std::size_t i = 0; i < 4; ++i) {
        const int difference = valueOf(cardA(i)) - valueOf(cardB(i));
        if (difference != 0)
            return difference;
    }
    // The last slot is where a low ace stands; it counts below the deuce.
    const auto lastRank = [this](int card, bool low) {
        if (card == kEmpty || (isAce(card) && m_rules.isAceLow(low)))
            return 0;
        return valueOf(card) + 1;
    };
    return lastRank(cardA(4), m_a.low) - lastRank(cardB(4), m_b.low);
}

int CComparison::allCards() const noexcept
{
    if (m_rules.isAceLow(m_a.low))
        return lowCards();
    for (std::size_t i = 0; i < 5; ++i) {
        const int difference = compareEffective(cardA(i), cardB(i));
        if (difference != 0)
            return difference;
    }
    return 0;
}

int CComparison::straights() const
{
    const int low = m_rules.lowerValue();
    const bool deuceToSeven = m_rules.isDeuceToSevenLow(m_a.low);
    // A straight down to the deck's lowest card has the ace below it.
    const auto top = [&](const TSlots& c) {
        const bool reachesBottom = valueOf(c[4]) == low || (c[4] == kEmpty && valueOf(c[2]) == low);
        return isAce(c[0]) && !deuceToSeven && reachesBottom ? c[1] : c[0];
    };
    const int topA = top(*m_a.cards);
    const int topB = top(*m_b.cards);
    if (m_rules.isBig2()) {
        const int byOrder = m_rules.compareCards(topA, topB, false);
        return byOrder != 0 ? byOrder : allCards();
    }
    if (m_rules.isTeenPatti()) {
        // A-2-3 ranks above K-Q-J and every lower run.
        const bool aceA = isAce(cardA(0));
        const bool aceB = isAce(cardB(0));
        if (aceA && !aceB)
            return valueOf(cardA(0)) - valueOf(cardB(0));
        if (aceB && !aceA)
            return valueOf(cardA(0)) - kAceValue;
    }
    return valueOf(topA) - valueOf(topB);
}

int CComparison::equalKinds() const
{
    using namespace combination_kind;
    int result = 0;
    switch (m_a.kind) {
    case -4:
    case -3:
    case -2:
    case -1:
        result = lowCards();
        break;
    case kNone:
    case kFlush:
    case kRoyalFlush:
        result = allCards();
        break;
    case kPair:
        result = compareEffective(pairCard(m_a, false), pairCard(m_b, false));
        if (result == 0)
            result = allCards();
        break;
    case kTwoPair:
        result = compareEffective(pairCard(m_a, false), pairCard(m_b, false));
        if (result == 0)
            result = compareEffective(pairCard(m_a, true), pairCard(m_b, true));
        if (result == 0)
            result = allCards();
        break;
    case kThreeOfAKind:
        result = compareEffective(cardA(2), cardB(2));
        if (result == 0)
            result = allCards();
        break;
    case kStraight:
    case kStraightFlush:
        result = straights();
        break;
    case kFullHouse: {
        result = compareEffective(cardA(2), cardB(2));
        if (result == 0) {
            const auto pairOf = [](const TSlots& c) { return valueOf(c[0]) == valueOf(c[2]) ? c[3] : c[0]; };
            result = compareEffective(pairOf(*m_a.cards), pairOf(*m_b.cards));
        }
        break;
    }
    case kFourOfAKind:
        result = compareEffective(cardA(1), cardB(1));
        if (result == 0)
            result = allCards();
        break;
    default:
        break;
    }
    if (result == 0 && m_rules.hasSuitOrder())
        result = compareBySuits(m_a, m_b);
    return result;
}

int CComparison::run()
{
    const CCombinationRules& rulesB = *m_b.rules;
    if (m_rules.gameType() != rulesB.gameType())
        throw qal::base::ELogicError(qal::base::formatText(
            "Cannot compare combinations of different game types: %1 and %2", m_rules.gameType(), rulesB.gameType()));
    if (!m_rules.sameKindOrder(rulesB))
        throw qal::base::ELogicError("Cannot compare combinations with different evaluate rules");

    // A combination with cards beats an empty one in either half.
    const bool emptyA = m_a.kind == 0 && cardA(0) == kEmpty;
    const bool emptyB = m_b.kind == 0 && cardB(0) == kEmpty;
    if (emptyA && emptyB)
        return 0;
    if (emptyB)
        return m_a.low ? -1 : 1;
    if (emptyA)
        return m_b.low ? 1 : -1;

    // The high half of a lowball game ranks the lower hand higher.
    const int sign = m_rules.isLowball() && !m_a.low ? -1 : 1;
    if (m_a.kind != m_b.kind)
        return kindsDiffer(sign);

    if (m_rules.isLowball()) {
        if (m_a.kind == kRazzWheel || m_a.kind == kBestDeuceToSeven)
            return 0;
        if (m_rules.evaluationType(m_a.low) == kGameBadugi) {
            const std::size_t count = std::min<std::size_t>(m_rules.combinationSize(false), 5);
            for (std::size_t i = 0; i < count; ++i) {
                if (cardA(i) == kEmpty)
                    return 0;
                const int difference = compareEffective(cardA(i), cardB(i));
                if (difference != 0)
                    return difference * sign;
            }
            return 0;
        }
        if (m_a.kind <= 0)
            return sign * lowCards();
    }
    return sign * equalKinds();
}

} // namespace

int compare(const SHand& a, const SHand& b)
{
    return CComparison(a, b).run();
}

int compareBySuits(const SHand& a, const SHand& b)
{
    using namespace combination_kind;
    if (a.kind != b.kind)
        throw qal::base::ELogicError("Same combination exepected");
    const CCombinationRules& rules = *a.rules;
    if (!rules.sameSuitOrder(*b.rules))
        throw qal::base::ELogicError("Suit compare rules are different");

    const TSlots& ca = *a.cards;
    const TSlots& cb = *b.cards;
    // Groups are found in A; the same slots are taken from B.
    std::vector<std::vector<std::size_t>> groups;
    const auto slotsFrom = [](std::size_t first, std::size_t count) {
        std::vector<std::size_t> slots;
        for (std::size_t i = 0; i < count; ++i)
            slots.push_back(first + i);
        return slots;
    };
    switch (a.kind) {
    case kPair: {
        const int index = pairIndex(ca);
        if (index < 0)
            throw qal::base::ELogicError("Wrong card index");
        groups.push_back(slotsFrom(static_cast<std::size_t>(index), 2));
        break;
    }
    case kTwoPair: {
        const int first = pairIndex(ca);
        const int second = secondPairIndex(ca);
        if (first < 0 || second < 0)
            throw qal::base::ELogicError("Wrong card index");
        auto higher = static_cast<std::size_t>(first);
        auto lower = static_cast<std::size_t>(second);
        if (valueOf(ca[lower]) > valueOf(ca[higher]))
            std::swap(higher, lower);
        groups.push_back(slotsFrom(higher, 2));
        groups.push_back(slotsFrom(lower, 2));
        break;
    }
    case kThreeOfAKind:
    case kFourOfAKind: {
        std::vector<std::size_t> slots;
        for (std::size_t i = 0; i < 5; ++i) {
            if (valueOf(ca[i]) == valueOf(ca[2]))
                slots.push_back(i);
        }
        groups.push_back(slots);
        break;
    }
    case kFullHouse: {
        const bool threeFirst = valueOf(ca[0]) == valueOf(ca[2]);
        groups.push_back(slotsFrom(threeFirst ? 0 : 2, 3));
        groups.push_back(slotsFrom(threeFirst ? 3 : 0, 2));
        break;
    }
    default:
        break;
    }

    for (const auto& slots : groups) {
        std::vector<int> groupA;
        std::vector<int> groupB;
        for (std::size_t i : slots) {
            groupA.push_back(ca[i]);
            groupB.push_back(cb[i]);
        }
        const int result = compareGroupsBySuit(groupA, groupB, rules.params().suitOrder());
        if (result != 0)
            return result;
    }
    for (std::size_t i = 0; i < 5 && ca[i] != kEmpty && cb[i] != kEmpty; ++i) {
        const int result = compareGroupsBySuit({ca[i]}, {cb[i]}, rules.params().suitOrder());
        if (result != 0)
            return result;
    }
    return 0;
}

} // namespace Vivor::combination_kernel
