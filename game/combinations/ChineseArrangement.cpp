#include "game/combinations/ChineseArrangement.h"

#include "game/combinations/Combination.h"
#include "game/combinations/CombinationEvaluator.h"

#include <array>

namespace Vivor {

namespace {

constexpr std::int32_t kDeuceToSevenPineapple = 'L';
// The jack of clubs: the middle hand of 'L' must stay below it.
constexpr int kLowestJack = 36;

} // namespace

bool isValidChineseArrangement(const CGameParameters& rules, const std::vector<int>& boardCards,
                               const CCardsSet& arrangement)
{
    const CCombinationRules::TShared shared = CCombinationRules::share(rules);
    std::array<CCombination, 3> hands;
    for (std::size_t hand = 0; hand < hands.size(); ++hand) {
        CCombinationEvaluator evaluator(shared, arrangement.groupCards(hand), boardCards,
                                        rules.cardsFromHandInCombination(), rules.cardsFromTableInCombination());
        hands[hand] = evaluator.bestHigh();
    }
    const CCombination& front = hands[0];
    const CCombination& middle = hands[1];
    const CCombination& back = hands[2];
    if (rules.gameType() == kDeuceToSevenPineapple)
        return back.compare(front) > 0 && middle.kind() == combination_kind::kNone &&
               middle.combinationCards()[0] < kLowestJack;
    return back.compare(middle) >= 0 && middle.compare(front) >= 0;
}

} // namespace Vivor
