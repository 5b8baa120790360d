// The evaluator's search (with its fast path for the plain high games) against
// a plain transcription of the exhaustive search: every allowed card set in
// increasing order of the sorted cards, each evaluated as a CCombination and
// kept when it compares strictly better. Both must return the same cards, kind
// and half for every deal.

#include "HandCards.h"

#include "game/combinations/CombinationEvaluator.h"
#include "game/rules/GameParameters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

using Vivor::CCombination;
using Vivor::CCombinationEvaluator;
using Vivor::CGameParameters;

namespace {

class CReferenceSearch
{
public:
    CReferenceSearch(const CGameParameters& rules, const std::vector<int>& hand, const std::vector<int>& table,
                     std::uint64_t maxFromHand, std::uint64_t maxFromTable)
        : m_rules(rules), m_shared(Vivor::CCombinationRules::share(rules)), m_maxFromHand(maxFromHand), m_maxFromTable(maxFromTable), m_handCount(hand.size()),
          m_tableCount(table.size())
    {
        for (int card : hand)
            m_entries.push_back({card, true});
        for (int card : table)
            m_entries.push_back({card, false});
        std::stable_sort(m_entries.begin(), m_entries.end(), [this](const SEntry& a, const SEntry& b) {
            return m_rules.compareCards(a.card, b.card, false) > 0;
        });
    }

    CCombination bestHigh()
    {
        m_low = false;
        return run(m_rules.highCombinationSize());
    }

    CCombination bestLow()
    {
        m_low = true;
        return run(m_rules.lowCombinationSize());
    }

private:
    struct SEntry
    {
        int card;
        bool fromHand;
    };

    CCombination run(std::uint64_t size)
    {
        m_size = size;
        m_first = true;
        m_best = CCombination(m_shared);
        m_placed.clear();
        step(0, 0, 0);
        return m_best;
    }

    void step(std::uint64_t handUsed, std::uint64_t tableUsed, std::size_t next)
    {
        if (m_placed.size() < m_size) {
            const bool handMay = handUsed < m_maxFromHand && handUsed < m_handCount;
            const bool tableMay = tableUsed < m_maxFromTable && tableUsed < m_tableCount;
            if (handMay || tableMay) {
                for (std::size_t i = next; i < m_entries.size(); ++i) {
                    if (m_entries[i].fromHand ? !handMay : !tableMay)
                        continue;
                    m_placed.push_back(m_entries[i].card);
                    step(handUsed + (m_entries[i].fromHand ? 1 : 0), tableUsed + (m_entries[i].fromHand ? 0 : 1),
                         i + 1);
                    m_placed.pop_back();
                }
                return;
            }
        }
        evaluate();
    }

    void evaluate()
    {
        CCombination candidate(m_shared);
        if (m_low) {
            // The low half's candidate is the working slots sorted again,
            // empty slots included.
            candidate.setLow(true);
            std::vector<int> slots = m_placed;
            if (m_size != 0)
                slots.resize(5, -1);
            candidate.setCards(slots, 0);
            candidate.evaluateForLow();
            if (m_first || candidate.compare(m_best) < 0)
                m_best = candidate;
        } else {
            // The placed cards are already in the card order: storing them
            // sorted keeps their order.
            candidate.setCards(m_placed, 0);
            candidate.evaluateForHigh(0, m_rules.gameType() == Vivor::game_type::kTeenPatti);
            if (m_first || candidate.compare(m_best) > 0)
                m_best = candidate;
        }
        m_first = false;
    }

    CGameParameters m_rules;
    Vivor::CCombinationRules::TShared m_shared;
    std::uint64_t m_maxFromHand;
    std::uint64_t m_maxFromTable;
    std::uint64_t m_handCount;
    std::uint64_t m_tableCount;
    std::vector<SEntry> m_entries;
    std::vector<int> m_placed;
    std::uint64_t m_size = 0;
    bool m_low = false;
    bool m_first = true;
    CCombination m_best;
};

struct SDealPlan
{
    CGameParameters rules;
    int deals;
    // Deal fewer cards than the game's full hand and board in some deals.
    bool partial;
};

void compareWithReference(const SDealPlan& plan, std::mt19937& random)
{
    const CGameParameters& rules = plan.rules;
    const auto handFull = static_cast<int>(std::min<std::uint64_t>(rules.cardsOnHand(), 13));
    const auto tableFull = static_cast<int>(rules.cardsOnTable());
    std::vector<int> deck(52);
    std::iota(deck.begin(), deck.end(), 0);
    for (int deal = 0; deal < plan.deals; ++deal) {
        std::shuffle(deck.begin(), deck.end(), random);
        int handCount = handFull;
        int tableCount = tableFull;
        if (plan.partial && deal % 3 == 0) {
            handCount = std::uniform_int_distribution<int>(0, handFull)(random);
            tableCount = std::uniform_int_distribution<int>(0, tableFull)(random);
        }
        const std::vector<int> hand(deck.begin(), deck.begin() + handCount);
        const std::vector<int> table(deck.begin() + handCount, deck.begin() + handCount + tableCount);
        const std::uint64_t fromHand = rules.cardsFromHandInCombination();
        const std::uint64_t fromTable = rules.cardsFromTableInCombination();

        CReferenceSearch reference(rules, hand, table, fromHand, fromTable);
        CCombinationEvaluator evaluator(rules, hand, table, fromHand, fromTable);
        const CCombination high = evaluator.bestHigh();
        const CCombination expectedHigh = reference.bestHigh();
        const CCombination low = evaluator.bestLow();
        const CCombination expectedLow = reference.bestLow();

        const std::string dealText = handtest::text(hand) + " | " + handtest::text(table);
        ASSERT_EQ(handtest::slots(high), handtest::slots(expectedHigh)) << dealText;
        ASSERT_EQ(high.kind(), expectedHigh.kind()) << dealText;
        ASSERT_FALSE(high.isLow());
        ASSERT_EQ(handtest::slots(low), handtest::slots(expectedLow)) << dealText;
        ASSERT_EQ(low.kind(), expectedLow.kind()) << dealText;
        ASSERT_TRUE(low.isLow());
    }
}

TEST(CombinationSearchReference, PlainHighGamesMatchTheExhaustiveSearch)
{
    // Custom rules that the fast search must honour: another kind order and
    // a shorter deck.
    CGameParameters shortDeck('H');
    shortDeck.setLowerCardInDeck(20);
    shortDeck.setCombinationOrder(CGameParameters('6').combinationOrder());
    CGameParameters stripped('H');
    stripped.setLowerCardInDeck(32);

    const SDealPlan plans[] = {
        {CGameParameters('H'), 3000, true},  {CGameParameters('O'), 1500, true},  {CGameParameters('P'), 400, true},
        {CGameParameters('X'), 300, true},   {CGameParameters('['), 200, true},   {CGameParameters('Y'), 200, true},
        {CGameParameters('J'), 300, true},   {CGameParameters('6'), 1000, true},  {CGameParameters('Z'), 1000, true},
        {CGameParameters('S'), 500, true},   {CGameParameters('T'), 300, true},   {shortDeck, 1000, true},
        {stripped, 500, true},
    };
    std::mt19937 random(20261216);
    for (const SDealPlan& plan : plans) {
        SCOPED_TRACE(std::string("game ") + std::to_string(plan.rules.gameType()));
        compareWithReference(plan, random);
    }
}

TEST(CombinationSearchReference, EveryOtherVariantMatchesTheExhaustiveSearch)
{
    // Games with suit ranks, low aces, Big2 deuces, lowball kinds and three-card hands.
    const int games[] = {'R', 'B', 'C', 'D', 'E', '^', 'K', 'Q', 92, 96, '_', 'a', '7', 'G', ']'};
    std::mt19937 random(7);
    for (int game : games) {
        SCOPED_TRACE(std::string("game ") + std::to_string(game));
        compareWithReference({CGameParameters(game), 150, true}, random);
    }
    // Thirteen hand cards, five of them per candidate.
    for (int game : {'N', 'F', 'L', 'c', 'd'}) {
        SCOPED_TRACE(std::string("game ") + std::to_string(game));
        compareWithReference({CGameParameters(game), 6, false}, random);
    }
}

} // namespace
