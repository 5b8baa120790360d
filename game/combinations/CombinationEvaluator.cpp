#include "game/combinations/CombinationEvaluator.h"

#include "base/errors/Exception.h"
#include "game/combinations/CombinationKernel.h"

#include <algorithm>

namespace Vivor {

namespace kernel = Vivor::combination_kernel;

namespace {

constexpr int kFromHand = 1;
constexpr int kFromTable = 2;

} // namespace

CCombinationEvaluator::CCombinationEvaluator(const CGameParameters& rules, const TCards& handCards,
                                             const TCards& tableCards, std::uint64_t maxFromHand,
                                             std::uint64_t maxFromTable)
    : CCombinationEvaluator(CCombinationRules::share(rules), handCards, tableCards, maxFromHand, maxFromTable)
{
}

CCombinationEvaluator::CCombinationEvaluator(CCombinationRules::TShared rules, const TCards& handCards,
                                             const TCards& tableCards, std::uint64_t maxFromHand,
                                             std::uint64_t maxFromTable)
    : m_rules(std::move(rules)), m_maxFromHand(maxFromHand), m_maxFromTable(maxFromTable)
{
    if (handCards.size() + tableCards.size() > kMaxCards)
        throw qal::base::EInvalidArgument("Invalid cards sets for evaluate.");
    m_threeCardMode = m_rules->isTeenPatti();
    m_handCount = handCards.size();
    m_tableCount = tableCards.size();
    m_cardCount = m_handCount + m_tableCount;
    std::size_t i = 0;
    for (int card : handCards)
        m_entries[i++] = SEntry{card, kFromHand};
    for (int card : tableCards)
        m_entries[i++] = SEntry{card, kFromTable};
}

void CCombinationEvaluator::sortCards()
{
    const CCombinationRules& rules = *m_rules;
    std::stable_sort(m_entries.begin(), m_entries.begin() + static_cast<std::ptrdiff_t>(m_cardCount),
                     [&rules](const SEntry& a, const SEntry& b) { return rules.compareCards(a.card, b.card, false) > 0; });
}

template <typename Visit>
void CCombinationEvaluator::search(std::size_t size, Visit&& visit)
{
    sortCards();
    m_firstCandidate = true;
    TSlots slots;
    slots.fill(cards::kEmpty);
    searchStep(std::min(size, slots.size()), 0, 0, 0, 0, slots, visit);
}

template <typename Visit>
void CCombinationEvaluator::searchStep(std::size_t size, std::uint64_t handUsed, std::uint64_t tableUsed,
                                       std::size_t next, std::size_t placed, TSlots& slots, Visit& visit)
{
    if (placed < size) {
        const bool handMay = handUsed < m_maxFromHand && handUsed < m_handCount;
        const bool tableMay = tableUsed < m_maxFromTable && tableUsed < m_tableCount;
        if (handMay || tableMay) {
            // Dead ends (no entry left that may be placed) are not evaluated.
            for (std::size_t i = next; i < m_cardCount; ++i) {
                const bool fromHand = m_entries[i].source == kFromHand;
                if (fromHand ? !handMay : !tableMay)
                    continue;
                slots[placed] = m_entries[i].card;
                searchStep(size, handUsed + (fromHand ? 1 : 0), tableUsed + (fromHand ? 0 : 1), i + 1, placed + 1,
                           slots, visit);
                slots[placed] = cards::kEmpty;
            }
            return;
        }
    }
    // A full candidate, or one that neither side can add to.
    visit(slots);
    m_firstCandidate = false;
}

CCombination CCombinationEvaluator::bestHigh()
{
    TSlots ranked;
    std::int32_t rankedKind = 0;
    if (rankedBestHigh(ranked, rankedKind)) {
        m_firstCandidate = false;
        return CCombination(m_rules, ranked, rankedKind, false);
    }
    if (fastHighApplies())
        return fastBestHigh();
    const CCombinationRules& rules = *m_rules;
    TSlots best{};
    std::int32_t bestKind = 0;
    search(rules.combinationSize(false), [&](const TSlots& working) {
        TSlots candidate = working;
        const std::int32_t kind =
            kernel::evaluateHigh(rules, rules.gameType(), candidate, m_onlyKind, m_threeCardMode);
        if (!m_firstCandidate) {
            const kernel::SHand a{&rules, &candidate, kind, false};
            const kernel::SHand b{&rules, &best, bestKind, false};
            if (kernel::compare(a, b) <= 0)
                return;
        }
        best = candidate;
        bestKind = kind;
    });
    return CCombination(m_rules, best, bestKind, false);
}

CCombination CCombinationEvaluator::bestLow()
{
    TSlots ranked;
    std::int32_t rankedKind = 0;
    if (rankedBestLow(ranked, rankedKind)) {
        m_firstCandidate = false;
        return CCombination(m_rules, ranked, rankedKind, true);
    }
    const CCombinationRules& rules = *m_rules;
    TSlots best{};
    std::int32_t bestKind = 0;
    search(rules.combinationSize(true), [&](const TSlots& working) {
        TSlots candidate = working;
        kernel::sortSlots(rules, true, candidate);
        const std::int32_t kind = kernel::evaluateLow(rules, candidate);
        if (!m_firstCandidate) {
            const kernel::SHand a{&rules, &candidate, kind, true};
            const kernel::SHand b{&rules, &best, bestKind, true};
            if (kernel::compare(a, b) >= 0)
                return;
        }
        best = candidate;
        bestKind = kind;
    });
    return CCombination(m_rules, best, bestKind, true);
}

std::vector<CCombination> CCombinationEvaluator::allOfKind(std::int32_t kind, bool threeCardMode)
{
    m_onlyKind = kind;
    m_threeCardMode = threeCardMode;
    const CCombinationRules& rules = *m_rules;
    std::vector<CCombination> found;
    search(rules.combinationSize(false), [&](const TSlots& working) {
        TSlots candidate = working;
        const std::int32_t candidateKind =
            kernel::evaluateHigh(rules, rules.gameType(), candidate, m_onlyKind, m_threeCardMode);
        if (candidateKind == m_onlyKind)
            found.push_back(CCombination(m_rules, candidate, candidateKind, false));
    });
    return found;
}

} // namespace Vivor
