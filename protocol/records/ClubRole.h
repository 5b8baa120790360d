#pragma once

// The one-character codes of a player's role in a club, and the rank by which
// the members list orders them.

namespace Vivor {

namespace clubrole {
inline constexpr char kOwner = 'O';
inline constexpr char kManager = 'M';
inline constexpr char kAgent = 'A';
inline constexpr char kCashier = 'C';
inline constexpr char kParticipant = 'P';
inline constexpr char kUnionParticipant = 'U';
inline constexpr char kNone = 'X';
} // namespace clubrole

// Owner 5, manager 4, agent 3, cashier 2, participant 1; every other code
// (union participant and none included) 0. A higher rank sorts first.
constexpr int clubRoleRank(char role) noexcept
{
    switch (role) {
    case clubrole::kOwner:
        return 5;
    case clubrole::kManager:
        return 4;
    case clubrole::kAgent:
        return 3;
    case clubrole::kCashier:
        return 2;
    case clubrole::kParticipant:
        return 1;
    default:
        return 0;
    }
}

} // namespace Vivor
