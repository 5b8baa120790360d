#include "game/state/HandSorting.h"

#include "game/rules/GameParameters.h"

#include <atomic>

namespace Vivor {

namespace {

std::atomic<const IHandSortingSource*> g_handSortingSource{nullptr};

} // namespace

void setHandSortingSource(const IHandSortingSource* source) noexcept
{
    g_handSortingSource.store(source, std::memory_order_release);
}

void sortHandCardsOf(std::int32_t gameType, std::vector<int>& cards)
{
    const IHandSortingSource* source = g_handSortingSource.load(std::memory_order_acquire);
    if (source != nullptr && source->isHandSortingOn(CGameParameters(gameType)))
        source->sortCards(cards);
}

} // namespace Vivor
