// The animation steps every game state shares, played as the games store
// plays them: prepareAnimationEvent with the prepare switch on, then
// applyAnimationEvent with it off.

#include "support/GameStateBuilders.h"

#include "game/rules/GameParameters.h"
#include "game/state/ClientGameStateBase.h"
#include "game/state/HandSorting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>

using namespace testsupport;
using namespace Vivor;

namespace {

using TEvent = CAnimationEvent;

// Both halves of an event as the games store plays them.
void play(CClientGameStateBase& state, const TEvent& event, const CClientGameStateBase& target,
          bool parallel = false)
{
    state.prepareAnimationEvent(event, target, parallel, true);
    state.applyAnimationEvent(event, target, parallel, false);
}

class CFourSeats : public ::testing::Test
{
protected:
    CFourSeats()
    {
        shown.gameType = 'H';
        shown.seats = {takenSeat(1), takenSeat(2), takenSeat(3), takenSeat(4)};
        target = shown;
    }

    CClientGameStateBase shown;
    CClientGameStateBase target;
};

// Sorts the hands of hold'em, highest code first.
class CHoldemSorting : public IHandSortingSource
{
public:
    bool isHandSortingOn(const CGameParameters& rules) const override { return rules.gameType() == 'H'; }
    void sortCards(std::vector<int>& cards) const override { std::sort(cards.rbegin(), cards.rend()); }
};

TEST_F(CFourSeats, CardToPlayerDealsTheTargetsNextCardOrAHiddenOne)
{
    target.seats[1].setCards(cardSet({3, 9, 7}));
    shown.seats[1].setCards(cardSet({kHiddenCard, kHiddenCard}));
    play(shown, animationEvent(TEvent::kCardToPlayer, 1), target);
    EXPECT_EQ(shown.seats[1].cards.cards(), (std::vector<int>{-1, -1, 7}));

    // Nothing more to deal: a face-down card.
    target.seats[0].setCards(cardSet({card::kAs, card::kKd}));
    shown.seats[0].setCards(cardSet({card::kAs, card::kKd}));
    play(shown, animationEvent(TEvent::kCardToPlayer, 0), target);
    EXPECT_EQ(shown.seats[0].cards.cards(), (std::vector<int>{card::kAs, card::kKd, -1}));
}

TEST_F(CFourSeats, CardToPlayerFollowsHandSorting)
{
    const CHoldemSorting sorting;
    setHandSortingSource(&sorting);
    target.seats[1].setCards(cardSet({3, 9, 7}));
    shown.seats[1].setCards(cardSet({kHiddenCard, kHiddenCard}));
    play(shown, animationEvent(TEvent::kCardToPlayer, 1), target);
    // The third card of 9, 7, 3.
    EXPECT_EQ(shown.seats[1].cards.cards().back(), 3);

    // Another game is not sorted.
    shown.gameType = target.gameType = 'O';
    shown.seats[1].setCards(cardSet({kHiddenCard, kHiddenCard}));
    play(shown, animationEvent(TEvent::kCardToPlayer, 1), target);
    EXPECT_EQ(shown.seats[1].cards.cards().back(), 7);
    setHandSortingSource(nullptr);
}

TEST_F(CFourSeats, CardToPlayerInParallel)
{
    target.seats[0].setCards(cardSet({10}));
    target.seats[2].setCards(cardSet({20}));
    const TEvent event = animationEvent(TEvent::kCardToPlayer, 0, 0, 0, {2, 3});
    play(shown, event, target, true);
    EXPECT_EQ(shown.seats[0].cards.cards(), std::vector<int>{10});
    EXPECT_EQ(shown.seats[2].cards.cards(), std::vector<int>{20});
    EXPECT_EQ(shown.seats[3].cards.cards(), std::vector<int>{-1});
    // Without the switch only the event's own seat.
    play(shown, event, target, false);
    EXPECT_EQ(shown.seats[2].cards.cardCount(), 1u);

    // A further seat that does not exist.
    EXPECT_THROW(play(shown, animationEvent(TEvent::kCardToPlayer, 0, 0, 0, {4}), target, true), std::out_of_range);
}

TEST_F(CFourSeats, CardToTable)
{
    target.desk.addTableCard(card::kAs);
    target.desk.addTableCard(card::kKd);
    target.desk.addTableCard(card::kQs);
    play(shown, animationEvent(TEvent::kCardToTable, TEvent::kNoSeat, 0), target);
    EXPECT_EQ(shown.desk.tableCards(0), CDesk::TCards{card::kAs});
    // The target has no second board.
    play(shown, animationEvent(TEvent::kCardToTable, TEvent::kNoSeat, 1), target);
    EXPECT_EQ(shown.desk.tableCards(1), CDesk::TCards{kHiddenCard});
    // Further cards in parallel: one board selector each.
    play(shown, animationEvent(TEvent::kCardToTable, TEvent::kNoSeat, 0, 0, {0, 7}), target, true);
    EXPECT_EQ(shown.desk.tableCards(0), (CDesk::TCards{card::kAs, card::kKd, card::kQs}));
    EXPECT_EQ(shown.desk.tableCards(1), (CDesk::TCards{kHiddenCard, kHiddenCard}));
}

TEST_F(CFourSeats, ChangeDealerAndActiveClearFirstThenSet)
{
    struct SCase
    {
        std::int32_t type;
        std::uint64_t CClientGameStateBase::*index;
    };
    for (const SCase& c : {SCase{TEvent::kChangeDealer, &CClientGameStateBase::dealerIdx},
                           SCase{TEvent::kChangeActive, &CClientGameStateBase::activeIdx}}) {
        SCOPED_TRACE(c.type);
        shown.*c.index = 1;
        const TEvent toSeat3 = animationEvent(c.type, 3);
        shown.prepareAnimationEvent(toSeat3, target, false, true);
        EXPECT_EQ(shown.*c.index, 255u);
        shown.applyAnimationEvent(toSeat3, target, false, false);
        EXPECT_EQ(shown.*c.index, 3u);

        play(shown, animationEvent(c.type, 255), target);
        EXPECT_EQ(shown.*c.index, 255u);
        // A seat past the list stands for seat 0.
        play(shown, animationEvent(c.type, 9), target);
        EXPECT_EQ(shown.*c.index, 0u);
        // Without the prepare switch the first half leaves the index.
        shown.prepareAnimationEvent(toSeat3, target, false, false);
        EXPECT_EQ(shown.*c.index, 0u);
    }
}

TEST_F(CFourSeats, PlayerActionEndsTheActingSeatsTurn)
{
    shown.activeIdx = 2;
    shown.secPerMove = 20;
    shown.secRemains = 0;
    shown.secTimeBank = 30;
    shown.prepareAnimationEvent(animationEvent(TEvent::kPlayerAction, 2, 3), target, false, true);
    EXPECT_EQ(shown.activeIdx, 255u);
    EXPECT_EQ(shown.secPerMove, 0u);
    EXPECT_EQ(shown.secTimeBank, 0u);

    // Another seat's action keeps the turn.
    shown.activeIdx = 1;
    shown.secPerMove = 20;
    shown.prepareAnimationEvent(animationEvent(TEvent::kPlayerAction, 2, 3), target, false, true);
    EXPECT_EQ(shown.activeIdx, 1u);
    EXPECT_EQ(shown.secPerMove, 20u);
}

TEST_F(CFourSeats, RunningTimerFollowsTheTarget)
{
    shown.secPerMove = 20;
    shown.secRemains = 11;
    shown.secTimeBank = 5;
    target.secPerMove = 25;
    target.secRemains = 24;
    target.secTimeBank = 0;
    shown.prepareAnimationEvent(animationEvent(TEvent::kNone), target, false, true);
    EXPECT_EQ(shown.secPerMove, 25u);
    EXPECT_EQ(shown.secRemains, 24u);
    EXPECT_EQ(shown.secTimeBank, 0u);

    // The acting seat's own action stops the timer before the comparison:
    // secRemains is kept.
    shown.activeIdx = 0;
    shown.secRemains = 11;
    shown.prepareAnimationEvent(animationEvent(TEvent::kPlayerAction, 0, 2), target, false, true);
    EXPECT_EQ(shown.secPerMove, 0u);
    EXPECT_EQ(shown.secRemains, 11u);
}

TEST_F(CFourSeats, PlayerActionWithMoneyTakesTheAllInMark)
{
    target.seats[1].flags2 |= CBaseSeat::kAllIn;
    shown.seats[1].flags = CBaseSeat::kInHand;
    shown.prepareAnimationEvent(animationEvent(TEvent::kPlayerAction, 1, 9, 0), target, false, true);
    EXPECT_EQ(shown.seats[1].flags2, 0u);
    shown.prepareAnimationEvent(animationEvent(TEvent::kPlayerAction, 1, 9, 50), target, false, true);
    EXPECT_EQ(shown.seats[1].flags2, static_cast<std::uint32_t>(CBaseSeat::kAllIn));
    EXPECT_TRUE(shown.seats[1].isModified());
}

TEST_F(CFourSeats, ShowCardsTakesTheTargetsCardsAndNames)
{
    target.seats[2].setCards(cardSet({card::kAs, card::kAh}));
    target.seats[2].hcnu = "Pair of aces";
    target.seats[2].lcnl = "";
    shown.seats[2].setCards(cardSet({-1, -1}));

    play(shown, animationEvent(TEvent::kPlayerAction, 2, 3), target);
    EXPECT_EQ(shown.seats[2].cards.cards(), (std::vector<int>{-1, -1}));

    play(shown, animationEvent(TEvent::kPlayerAction, 2, 10), target);
    EXPECT_EQ(shown.seats[2].cards, target.seats[2].cards);
    EXPECT_EQ(std::string(shown.seats[2].hcnu.c_str()), "Pair of aces");
    // All four names count as present, empty ones too.
    EXPECT_EQ(shown.seats[2].clientFlags & CClientSeat::kCombinationNames,
              static_cast<std::uint32_t>(CClientSeat::kCombinationNames));

    shown.seats[0].setCards(cardSet({-1}));
    target.seats[0].setCards(cardSet({card::k2c}));
    play(shown, animationEvent(TEvent::kPlayerShowCards, 0), target);
    EXPECT_EQ(shown.seats[0].cards.cards(), std::vector<int>{card::k2c});
}

TEST_F(CFourSeats, TableMessageLivesBetweenTheTwoHalves)
{
    TEvent event = animationEvent(TEvent::kTableMessage, 0);
    event.tableMessage = "Hand canceled";
    shown.prepareAnimationEvent(event, target, false, true);
    EXPECT_EQ(std::string(shown.tableMessage.c_str()), "Hand canceled");
    shown.applyAnimationEvent(event, target, false, false);
    EXPECT_TRUE(shown.tableMessage.empty());
}

TEST_F(CFourSeats, WidowCardsLeaveInThePrepareStepOnly)
{
    const std::vector<int> abcd = {1, 2, 3, 4};
    shown.seats[1].setCards(CCardsSet(abcd));
    shown.seats[3].setCards(CCardsSet(abcd));

    // The games store's halves: the removal happens once.
    play(shown, animationEvent(TEvent::kCardToWidow, 1, 0, 0, {1, 2, 3, 1, 3}), target, true);
    EXPECT_EQ(shown.seats[1].cards.cards(), (std::vector<int>{2, 4}));
    EXPECT_EQ(shown.seats[3].cards.cards(), (std::vector<int>{1, 3, 4}));

    // With the prepare switch off nothing is removed.
    shown.seats[1].setCards(CCardsSet(abcd));
    shown.prepareAnimationEvent(animationEvent(TEvent::kCardToWidow, 1, 0), target, false, false);
    EXPECT_EQ(shown.seats[1].cards.cards(), abcd);
}

TEST_F(CFourSeats, BetToWinner)
{
    shown.seats[3].bet = 10;
    shown.applyAnimationEvent(animationEvent(TEvent::kBetToWinner, 0, 3, 25), target, false, false);
    EXPECT_EQ(shown.seats[3].bet, 35);
    // Triples of giving seat, amount and winning seat; the trailing pair is ignored.
    shown.applyAnimationEvent(animationEvent(TEvent::kBetToWinner, 0, 3, 5, {0, 7, 2, 1, 100}), target, true,
                              false);
    EXPECT_EQ(shown.seats[3].bet, 40);
    EXPECT_EQ(shown.seats[2].bet, 7);
    EXPECT_EQ(shown.seats[1].bet, 0);

    EXPECT_THROW(shown.applyAnimationEvent(animationEvent(TEvent::kBetToWinner, 0, 4, 5), target, false, false),
                 std::out_of_range);
    EXPECT_THROW(shown.applyAnimationEvent(animationEvent(TEvent::kBetToWinner, 0, -1, 5), target, false, false),
                 std::out_of_range);
}

TEST_F(CFourSeats, BetToRake)
{
    const TEvent event = animationEvent(TEvent::kBetToRake, 0, 0, 5, {1, 3, 2, 4});
    shown.applyAnimationEvent(event, target, true, false);
    EXPECT_EQ(shown.desk.rake(), 12);
    shown.applyAnimationEvent(event, target, false, false);
    EXPECT_EQ(shown.desk.rake(), 17);
}

TEST(BaseAnimationSteps, ApplyOnAStateWithoutSeatsFails)
{
    CClientGameStateBase empty;
    const CClientGameStateBase target;
    for (std::int32_t type = 0; type <= 46; ++type) {
        SCOPED_TRACE(type);
        EXPECT_THROW(empty.applyAnimationEvent(animationEvent(type, 0), target, false, false), std::out_of_range);
    }
    EXPECT_TRUE(empty == target);
}

} // namespace
