#pragma once

// The logged-in player's figures of one hand, computed from the games store's
// history of that game: from which blind position the player joined, whether
// the board was seen, whether the hand was won (and with the cards shown), the
// most cards a seat held, and the money balance. For one game the first twelve
// values are 0 or 1; added over a table's or a tournament's games they become
// counts.

#include <cstdint>

namespace Vivor::cdm {

struct CHandStatistics
{
    std::int64_t m_smallBlindHands = 0;
    std::int64_t m_bigBlindHands = 0;
    std::int64_t m_otherHands = 0;
    std::int64_t m_smallBlindBoardHands = 0;
    std::int64_t m_bigBlindBoardHands = 0;
    std::int64_t m_otherBoardHands = 0;
    std::int64_t m_wonHands = 0;
    std::int64_t m_wonShownHands = 0;
    std::int64_t m_fourCardHands = 0;
    std::int64_t m_fiveCardHands = 0;
    std::int64_t m_sixCardHands = 0;
    std::int64_t m_sevenCardHands = 0;
    // Money received minus money put in.
    std::int64_t m_balance = 0;

    // Adds every field of the other figures to this one's.
    CHandStatistics& operator+=(const CHandStatistics& other);

    bool operator==(const CHandStatistics& other) const;
    bool operator!=(const CHandStatistics& other) const { return !(*this == other); }
};

} // namespace Vivor::cdm
