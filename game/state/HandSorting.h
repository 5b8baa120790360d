#pragma once

// Whether and how a player's pocket cards are shown sorted is a user setting
// of the configuration layer, which sits above the game states. The
// configuration installs a source here; without one, cards are never sorted.

#include <cstdint>
#include <vector>

namespace Vivor {

class CGameParameters;

class IHandSortingSource
{
public:
    virtual ~IHandSortingSource() = default;
    // True when hands of the game are shown sorted. Must not throw.
    virtual bool isHandSortingOn(const CGameParameters& rules) const = 0;
    // Sorts a hand for display in place.
    virtual void sortCards(std::vector<int>& cards) const = 0;
};

// Installs the source asked from now on; nullptr turns sorting off. The source
// is not owned and must outlive its installation.
void setHandSortingSource(const IHandSortingSource* source) noexcept;

// Sorts the cards in place when the installed source sorts hands of the game
// type; without a source nothing happens. The game's rules are built only when
// a source is installed; for an unknown game type that throws
// qal::base::ELogicError.
void sortHandCardsOf(std::int32_t gameType, std::vector<int>& cards);

} // namespace Vivor
