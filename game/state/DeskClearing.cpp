#include "game/state/Desk.h"

namespace Vivor {

// The game state refills the boards from a received state at the payout
// without touching the money in the middle.
void CDesk::clearTableCards()
{
    m_tableCards.clear();
    m_secondTableCards.clear();
}

// The picture of a hand's start shows an empty pot next to the rake taken.
void CDesk::clearPot()
{
    m_pot = 0;
}

} // namespace Vivor
