#include "game/combinations/Combination.h"

#include "base/errors/Exception.h"
#include "game/combinations/CombinationKernel.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Vivor {

using namespace Vivor::cards;
namespace kernel = Vivor::combination_kernel;

namespace {

constexpr std::int32_t kGameRazz = 'R';
constexpr std::int32_t kGameBadugi = 'B';

// An adjacent pair of real cards at slots i and i + 1.
bool pairedAt(const CCombination::TSlots& c, std::size_t i) noexcept
{
    return i + 1 < c.size() && isReal(c[i]) && isReal(c[i + 1]) && valueOf(c[i]) == valueOf(c[i + 1]);
}

int rankOfSuit(int card, const CGameParameters::TOrder& suitOrder)
{
    const auto it = suitOrder.find(suitOf(card));
    if (it == suitOrder.end())
        throw std::out_of_range("unordered_map::at: key not found");
    return it->second;
}

} // namespace

CCombination::CCombination() : CCombination(CCombinationRules::defaults(game_type::kHoldem))
{
}

CCombination::CCombination(const CGameParameters& rules) : CCombination(CCombinationRules::share(rules))
{
}

CCombination::CCombination(CCombinationRules::TShared rules) : m_rules(std::move(rules))
{
}

CCombination::CCombination(CCombinationRules::TShared rules, const TSlots& cards, std::int32_t kind, bool low)
    : m_rules(std::move(rules)), m_kind(kind), m_combinationCards(cards), m_isLow(low)
{
}

CCombination CCombination::resortedCopy(const CCombination& other)
{
    CCombination copy(other);
    kernel::sortSlots(*copy.m_rules, copy.m_isLow, copy.m_combinationCards);
    return copy;
}

CCombination CCombination::fromCards(const CGameParameters& rules, const TCards& cards, bool high)
{
    CCombination combination(rules);
    combination.m_isLow = !high;
    combination.setCards(cards, combination_kind::kNone);
    if (high)
        combination.evaluateForHigh(0, rules.gameType() == game_type::kTeenPatti);
    else
        combination.evaluateForLow();
    return combination;
}

CCombination CCombination::reevaluated(const CGameParameters& rules) const
{
    return fromCards(rules, cardList(), !m_isLow);
}

std::size_t CCombination::halfSize() const noexcept
{
    return std::min(m_rules->combinationSize(m_isLow), m_combinationCards.size());
}

void CCombination::setCards(const TCards& cards, std::int32_t kind)
{
    const std::size_t highSize = m_rules->combinationSize(false);
    const std::size_t lowSize = m_rules->combinationSize(true);
    if (cards.size() > (m_isLow ? lowSize : highSize)) {
        qal::base::CStringUtf8 text("Combination size must be not more than ");
        text.append(qal::base::CStringUtf8::fromUInt64(highSize));
        if (highSize != lowSize) {
            text.append(" for high combination or ");
            text.append(qal::base::CStringUtf8::fromUInt64(lowSize));
            text.append(" for low combination");
        }
        throw qal::base::ELogicError(text);
    }
    storeSortedCards(cards);
    m_kind = kind;
}

void CCombination::storeSortedCards(const TCards& cards)
{
    TCards sorted = cards;
    const CCombinationRules& rules = *m_rules;
    const bool low = m_isLow;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&rules, low](int a, int b) { return rules.compareCards(a, b, low) > 0; });
    sorted.resize(std::max(sorted.size(), m_combinationCards.size()), kEmpty);
    std::copy(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(m_combinationCards.size()),
              m_combinationCards.begin());
}

void CCombination::evaluateForHigh(std::int32_t onlyKind, bool threeCardMode)
{
    m_isLow = false;
    m_kind = kernel::evaluateHigh(*m_rules, m_rules->gameType(), m_combinationCards, onlyKind, threeCardMode);
}

void CCombination::evaluateForLow()
{
    m_isLow = true;
    // Badacey and badeucy judge the low half under other rules inside the
    // evaluation; the combination keeps the table's rules.
    m_kind = kernel::evaluateLow(*m_rules, m_combinationCards);
}

void CCombination::evaluateBadugi()
{
    m_kind = kernel::evaluateBadugi(*m_rules, m_combinationCards);
}

int CCombination::compare(const CCombination& other) const
{
    const kernel::SHand a{m_rules.get(), &m_combinationCards, m_kind, m_isLow};
    const kernel::SHand b{other.m_rules.get(), &other.m_combinationCards, other.m_kind, other.m_isLow};
    return kernel::compare(a, b);
}

int CCombination::compareBySuits(const CCombination& other) const
{
    const kernel::SHand a{m_rules.get(), &m_combinationCards, m_kind, m_isLow};
    const kernel::SHand b{other.m_rules.get(), &other.m_combinationCards, other.m_kind, other.m_isLow};
    return kernel::compareBySuits(a, b);
}

int CCombination::effectiveValue(int card) const noexcept
{
    return m_rules->effectiveValue(card, m_isLow);
}

CCombination::TCards CCombination::cardList() const
{
    return TCards(m_combinationCards.begin(), m_combinationCards.begin() + static_cast<std::ptrdiff_t>(halfSize()));
}

bool CCombination::contains(int card) const noexcept
{
    return card != kEmpty && std::find(m_combinationCards.begin(), m_combinationCards.end(), card) !=
                                 m_combinationCards.end();
}

int CCombination::countContained(const TCards& cards) const noexcept
{
    return static_cast<int>(std::count_if(cards.begin(), cards.end(), [this](int card) { return contains(card); }));
}

int CCombination::valueCount(int value) const noexcept
{
    return static_cast<int>(std::count_if(m_combinationCards.begin(), m_combinationCards.end(),
                                          [value](int card) { return valueOf(card) == value; }));
}

int CCombination::pairIndex() const noexcept
{
    return kernel::pairIndex(m_combinationCards);
}

int CCombination::secondPairIndex() const noexcept
{
    return kernel::secondPairIndex(m_combinationCards);
}

int CCombination::pairValue() const noexcept
{
    const int index = pairIndex();
    return index < 0 ? -1 : valueOf(m_combinationCards[static_cast<std::size_t>(index)]);
}

int CCombination::secondPairValue() const noexcept
{
    const int index = secondPairIndex();
    return index < 0 ? -1 : valueOf(m_combinationCards[static_cast<std::size_t>(index)]);
}

int CCombination::tripsValue() const noexcept
{
    for (std::size_t i = 0; i + 2 < m_combinationCards.size(); ++i) {
        if (pairedAt(m_combinationCards, i) && pairedAt(m_combinationCards, i + 1))
            return valueOf(m_combinationCards[i]);
    }
    return -1;
}

namespace {

// The value of the n-th real card that is paired with neither neighbour.
int kickerValue(const CCombination::TSlots& c, int n) noexcept
{
    for (std::size_t i = 0; i < c.size(); ++i) {
        if (!isReal(c[i]) || pairedAt(c, i) || (i > 0 && pairedAt(c, i - 1)))
            continue;
        if (n-- == 0)
            return valueOf(c[i]);
    }
    return -1;
}

} // namespace

int CCombination::firstKickerValue() const noexcept
{
    return kickerValue(m_combinationCards, 0);
}

int CCombination::secondKickerValue() const noexcept
{
    return kickerValue(m_combinationCards, 1);
}

int CCombination::thirdKickerValue() const noexcept
{
    return kickerValue(m_combinationCards, 2);
}

std::array<int, 5> CCombination::lowRanks() const noexcept
{
    std::array<int, 5> ranks{};
    for (std::size_t i = 0; i < ranks.size(); ++i)
        ranks[i] = valueOf(m_combinationCards[i]) + 1;
    if (isAce(m_combinationCards[4]) && m_rules->isAceLow(m_isLow))
        ranks[4] = 0;
    return ranks;
}

bool CCombination::isRoyalFlush(bool threeCardMode) const noexcept
{
    return kernel::isRoyalFlush(*m_rules, m_combinationCards, m_isLow, threeCardMode);
}

bool CCombination::isStraightFlush(bool threeCardMode) const noexcept
{
    return isStraight(threeCardMode) && isFlush(threeCardMode);
}

bool CCombination::isFourOfAKind() const noexcept
{
    return kernel::isFourOfAKind(m_combinationCards);
}

bool CCombination::isFullHouse() const noexcept
{
    return kernel::isFullHouse(m_combinationCards);
}

bool CCombination::isFlush(bool threeCardMode) const noexcept
{
    return kernel::isFlush(m_combinationCards, threeCardMode);
}

bool CCombination::isStraight(bool threeCardMode) const noexcept
{
    return kernel::isStraight(*m_rules, m_combinationCards, m_isLow, threeCardMode);
}

bool CCombination::isThreeOfAKind() const noexcept
{
    return kernel::isThreeOfAKind(m_combinationCards);
}

bool CCombination::isTwoPairs() const noexcept
{
    return kernel::isTwoPairs(m_combinationCards);
}

bool CCombination::isPair() const noexcept
{
    return kernel::isPair(m_combinationCards);
}

bool CCombination::isRoyalStraight() const noexcept
{
    return isStraight() && isAce(m_combinationCards[0]) && valueOf(m_combinationCards[1]) == kKingValue;
}

bool CCombination::isKingsOrBetter() const noexcept
{
    return m_kind > combination_kind::kPair || (m_kind == combination_kind::kPair && pairValue() >= kKingValue);
}

bool CCombination::allowsStraightsAndFlushes() const noexcept
{
    const std::int32_t evaluation = m_rules->evaluationType(m_isLow);
    return evaluation != kGameRazz && evaluation != kGameBadugi;
}

bool CCombination::allowsPairs() const noexcept
{
    return m_rules->evaluationType(m_isLow) != kGameBadugi;
}

int bestSuitCard(const std::vector<int>& group, const CGameParameters::TOrder& suitOrder)
{
    if (group.empty())
        return kEmpty;
    int best = group.front();
    int bestRank = rankOfSuit(best, suitOrder);
    for (std::size_t i = 1; i < group.size(); ++i) {
        const int rank = rankOfSuit(group[i], suitOrder);
        if (rank > bestRank) {
            best = group[i];
            bestRank = rank;
        }
    }
    return best;
}

int compareGroupsBySuit(const std::vector<int>& a, const std::vector<int>& b,
                        const CGameParameters::TOrder& suitOrder)
{
    const int rankA = rankOfSuit(bestSuitCard(a, suitOrder), suitOrder);
    const int rankB = rankOfSuit(bestSuitCard(b, suitOrder), suitOrder);
    return rankA > rankB ? 1 : (rankA < rankB ? -1 : 0);
}

} // namespace Vivor
