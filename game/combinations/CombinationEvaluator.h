#pragma once

// Chooses from a player's hand cards and the table cards the cards that make
// the best high combination, the best low combination, or every combination
// of one kind. The rules' limits decide how many cards may come from each
// side (up to two hand cards in hold'em, exactly two hand and three board
// cards in omaha, any five of seven in stud, the whole hand in draw games).
//
// The search visits every allowed card set in increasing order of the sorted
// cards (highest first) and keeps the first of the best ones: among equal
// combinations, the one made of the higher-sorted cards wins.

#include "game/combinations/Combination.h"
#include "game/combinations/CombinationRules.h"
#include "game/rules/GameParameters.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace Vivor {

class CCombinationEvaluator
{
public:
    using TCards = std::vector<int>;

    static constexpr std::size_t kMaxCards = 18;

    // Throws qal::base::EInvalidArgument "Invalid cards sets for evaluate." for
    // more than 18 cards in all.
    CCombinationEvaluator(const CGameParameters& rules, const TCards& handCards, const TCards& tableCards,
                          std::uint64_t maxFromHand, std::uint64_t maxFromTable);
    // The same with rules shared with other evaluators and combinations.
    CCombinationEvaluator(CCombinationRules::TShared rules, const TCards& handCards, const TCards& tableCards,
                          std::uint64_t maxFromHand, std::uint64_t maxFromTable);

    // Sorts the cards highest first in the rules' card order for the high
    // half; cards that rank alike keep their order (hand cards first).
    void sortCards();

    CCombination bestHigh();
    // The lowest low; an empty low combination of kind 0 for a game without a
    // low half.
    CCombination bestLow();
    // Every candidate of the kind, in search order. The kind and the
    // three-card mode stay in force for later searches.
    std::vector<CCombination> allOfKind(std::int32_t kind, bool threeCardMode);

private:
    using TSlots = CCombination::TSlots;

    struct SEntry
    {
        int card = -1;
        // 1 a hand card, 2 a table card, 0 no card.
        int source = 0;
    };

    template <typename Visit>
    void search(std::size_t size, Visit&& visit);
    template <typename Visit>
    void searchStep(std::size_t size, std::uint64_t handUsed, std::uint64_t tableUsed, std::size_t next,
                    std::size_t placed, TSlots& slots, Visit& visit);

    // The search for the plain high games, with each candidate scored as one
    // integer; gives the same result as the full search. It serves the deals
    // the ranked search below does not take.
    bool fastHighApplies() const noexcept;
    CCombination fastBestHigh();
    // The searches by hand ranks for the plain high games and the
    // eight-or-better low (CHandRankTables): the best candidate's cards in
    // search order (sorted again for the low half) and its kind, the same as
    // the full search gives. False when they do not apply.
    bool rankedBestHigh(TSlots& slots, std::int32_t& kind) const;
    bool rankedBestLow(TSlots& slots, std::int32_t& kind) const;

    CCombinationRules::TShared m_rules;
    std::int32_t m_onlyKind = 0;
    bool m_threeCardMode = false;
    std::uint64_t m_cardCount = 0;
    std::uint64_t m_maxFromHand = 0;
    std::uint64_t m_maxFromTable = 0;
    std::uint64_t m_handCount = 0;
    std::uint64_t m_tableCount = 0;
    bool m_firstCandidate = true;
    std::array<SEntry, kMaxCards> m_entries{};
};

} // namespace Vivor
