#pragma once

// A plain transcription of the exhaustive best-combination search: every
// allowed card set in increasing order of the sorted cards, each evaluated as
// a CCombination and kept when it compares strictly better. The evaluator's
// searches are checked against it.

#include "game/combinations/Combination.h"
#include "game/rules/GameParameters.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace handtest {

using Vivor::CCombination;
using Vivor::CGameParameters;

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

} // namespace handtest
