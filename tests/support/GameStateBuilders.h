#pragma once

// Small builders for game-state tests: seats with a player, cards and money,
// card codes by name, and animation events.

#include "protocol/cards/CardsSet.h"
#include "protocol/records/AnimationEvent.h"
#include "protocol/records/ClientSeat.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace testsupport {

// Card codes: value * 4 + suit.
namespace card {
constexpr int k2c = 0, k3c = 4, k5h = 14, k7c = 20, k9s = 31, kTd = 33, kJh = 38, kQs = 43, kKd = 45, kAh = 50,
              kAs = 51;
} // namespace card

// A seat with a player, in the hand and marked modified (so it travels in full).
inline Vivor::CClientSeat takenSeat(std::uint32_t playerId, long long stack = 1000, long long bet = 0)
{
    Vivor::CClientSeat seat;
    seat.id = playerId;
    seat.nk = ("p" + std::to_string(playerId)).c_str();
    seat.stack = stack;
    seat.bet = bet;
    seat.flags = Vivor::CBaseSeat::kInHand | Vivor::CBaseSeat::kModified;
    return seat;
}

inline Vivor::CCardsSet cardSet(std::initializer_list<int> codes)
{
    return Vivor::CCardsSet(std::vector<int>(codes));
}

// A card set laid out in the three Chinese-poker rows, leftover cards behind them.
inline Vivor::CCardsSet chineseRows(std::vector<int> codes, std::uint64_t front, std::uint64_t middle,
                                    std::uint64_t back)
{
    Vivor::CCardsSet set(codes);
    set.setChineseHandSize(0, front);
    set.setChineseHandSize(1, middle);
    set.setChineseHandSize(2, back);
    return set;
}

inline Vivor::CAnimationEvent animationEvent(std::int32_t type, std::uint64_t seatIdx = Vivor::CAnimationEvent::kNoSeat,
                                             std::int32_t action = 0, long long funds = 0,
                                             std::vector<std::uint64_t> seatList = {})
{
    Vivor::CAnimationEvent event(type);
    event.seatIdx = seatIdx;
    event.action = action;
    event.funds = funds;
    event.seatList = std::move(seatList);
    return event;
}

} // namespace testsupport
