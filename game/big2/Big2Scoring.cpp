#include "game/big2/Big2Scoring.h"

namespace Vivor {

namespace {

constexpr std::int32_t kBig2PoolGameType = 'd';

} // namespace

std::int32_t big2ScaledCardCount(std::int32_t scoringType, const CGameParameters& parameters)
{
    const auto cards = static_cast<std::int32_t>(parameters.cardsOnHand());
    switch (scoringType) {
    case 0:
        return cards * 4;
    case 1:
        return cards * 3;
    case 2:
        return cards * 640;
    default:
        return 0;
    }
}

long long big2ScaledCardStake(std::int32_t scoringType, const CGameParameters& parameters)
{
    if (parameters.gameType() == kBig2PoolGameType)
        return parameters.smallBlind();
    return parameters.smallBlind() * big2ScaledCardCount(scoringType, parameters);
}

} // namespace Vivor
