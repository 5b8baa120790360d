// The poker state's animation steps: money moving between stacks, bets,
// antes, pots and the rake, the second board and Chinese-poker rows.

#include "support/GameStateBuilders.h"
#include "support/LogCapture.h"

#include "game/state/ClientGameState.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <typeinfo>

using namespace testsupport;
using namespace Vivor;

namespace {

using TEvent = CAnimationEvent;
using TPots = CClientGameState::TAmounts;

class CPokerSteps : public ::testing::Test
{
protected:
    CPokerSteps() { reset(); }

    // Three players betting 10, 20 and 0, the target a copy.
    void reset()
    {
        shown = CClientGameState();
        shown.seats = {takenSeat(1, 100, 10), takenSeat(2, 100, 20), takenSeat(3, 100, 0)};
        target = shown;
    }

    void prepare(const TEvent& event, bool parallel = false)
    {
        shown.prepareAnimationEvent(event, target, parallel, true);
    }

    void apply(const TEvent& event, bool parallel = false)
    {
        shown.applyAnimationEvent(event, target, parallel, false);
    }

    void play(const TEvent& event, bool parallel = false)
    {
        prepare(event, parallel);
        apply(event, parallel);
    }

    CClientGameState shown;
    CClientGameState target;
};

TEST_F(CPokerSteps, BetsToPotCollectsInTheFirstHalfAndPotsInTheSecond)
{
    shown.maxBet = 20;
    shown.desk.addFundsToPot(5);
    prepare(animationEvent(TEvent::kBetsToPot));
    for (const CClientSeat& seat : shown.seats)
        EXPECT_EQ(seat.bet, 0);
    EXPECT_EQ(shown.pendingPotFunds, 30);
    EXPECT_EQ(shown.maxBet, 0);
    EXPECT_TRUE(shown.sidePots.empty());

    apply(animationEvent(TEvent::kBetsToPot));
    EXPECT_EQ(shown.sidePots, TPots{30});
    EXPECT_EQ(shown.desk.pot(), 35);
    EXPECT_EQ(shown.pendingPotFunds, 0);
}

TEST_F(CPokerSteps, CollectedMoneyAlwaysLandsInTheFirstPot)
{
    struct SCase
    {
        std::int32_t type;
        std::uint64_t seat;
        long long collected;
    };
    const SCase cases[] = {
        {TEvent::kBetsToPot, TEvent::kNoSeat, 30},
        {TEvent::kSingleBetToPot, 1, 20},
        {TEvent::kAnteToPot, TEvent::kNoSeat, 7},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.type);
        reset();
        shown.seats[0].ante = 3;
        shown.seats[2].ante = 4;
        shown.sidePots = {100, 50};
        shown.desk.addFundsToPot(150);
        play(animationEvent(c.type, c.seat));
        EXPECT_EQ(shown.sidePots, (TPots{100 + c.collected, 50}));
        EXPECT_EQ(shown.desk.pot(), 150 + c.collected);
        EXPECT_EQ(shown.pendingPotFunds, 0);
    }
}

TEST_F(CPokerSteps, SingleBetAndAntesToPot)
{
    target.maxBet = 10;
    shown.maxBet = 20;
    prepare(animationEvent(TEvent::kSingleBetToPot, 1));
    EXPECT_EQ(shown.seats[1].bet, 0);
    EXPECT_EQ(shown.seats[0].bet, 10);
    EXPECT_EQ(shown.pendingPotFunds, 20);
    EXPECT_EQ(shown.maxBet, 10);

    // Antes keep maxBet.
    shown.seats[0].ante = 3;
    shown.seats[2].ante = 4;
    shown.maxBet = 99;
    prepare(animationEvent(TEvent::kAnteToPot));
    EXPECT_EQ(shown.pendingPotFunds, 7);
    EXPECT_EQ(shown.seats[0].ante, 0);
    EXPECT_EQ(shown.maxBet, 99);
}

TEST_F(CPokerSteps, WithoutThePrepareSwitchTheSecondHalfCollects)
{
    // A caller that plays only the second half with the prepare switch on
    // still moves the bets into the pot.
    shown.applyAnimationEvent(animationEvent(TEvent::kBetsToPot), target, false, true);
    EXPECT_EQ(shown.seats[1].bet, 0);
    EXPECT_EQ(shown.sidePots, TPots{30});
    // And the first half without it collects nothing.
    shown.seats[1].bet = 20;
    shown.prepareAnimationEvent(animationEvent(TEvent::kBetsToPot), target, false, false);
    EXPECT_EQ(shown.seats[1].bet, 20);
    EXPECT_EQ(shown.pendingPotFunds, 0);
}

TEST_F(CPokerSteps, ChangeBetFromStackToBet)
{
    target.maxBet = 5;
    prepare(animationEvent(TEvent::kChangeBet, 0, 0, 30));
    EXPECT_EQ(shown.seats[0].stack, 70);
    EXPECT_EQ(shown.seats[0].bet, 10);
    apply(animationEvent(TEvent::kChangeBet, 0, 0, 30));
    EXPECT_EQ(shown.seats[0].bet, 40);
    EXPECT_EQ(shown.maxBet, 40);

    // Pairs of amount and seat, whatever the parallel switch.
    const TEvent merged = animationEvent(TEvent::kChangeBet, 0, 0, 5, {60, 2, 1, 1});
    play(merged, false);
    EXPECT_EQ(shown.seats[2].stack, 40);
    EXPECT_EQ(shown.seats[2].bet, 60);
    EXPECT_EQ(shown.seats[1].bet, 21);
    EXPECT_EQ(shown.maxBet, 60);
}

TEST_F(CPokerSteps, ChangeAnteFromStackToAnte)
{
    play(animationEvent(TEvent::kChangeAnte, 2, 0, 4, {3, 0}));
    EXPECT_EQ(shown.seats[2].stack, 96);
    EXPECT_EQ(shown.seats[2].ante, 4);
    EXPECT_EQ(shown.seats[0].stack, 97);
    EXPECT_EQ(shown.seats[0].ante, 3);
    EXPECT_EQ(shown.maxBet, 0);
}

TEST_F(CPokerSteps, PotToPlayerGrowsThePotsToTheIndex)
{
    shown.sidePots = {80};
    shown.desk.addFundsToPot(80);
    target.sidePots = {0, 25};
    prepare(animationEvent(TEvent::kPotToPlayer, 1, 2, 30));
    EXPECT_EQ(shown.sidePots, (TPots{80, 0, 0}));
    EXPECT_EQ(shown.desk.pot(), 50);
    EXPECT_EQ(shown.seats[1].bet, 20);
    apply(animationEvent(TEvent::kPotToPlayer, 1, 2, 30));
    EXPECT_EQ(shown.seats[1].bet, 50);

    // The pot the target holds is taken; the desk never goes below 0.
    play(animationEvent(TEvent::kPotToPlayer, 0, 1, 500));
    EXPECT_EQ(shown.sidePots, (TPots{80, 25, 0}));
    EXPECT_EQ(shown.desk.pot(), 0);
    EXPECT_EQ(shown.seats[0].bet, 510);
}

TEST_F(CPokerSteps, PotToPlayerInParallel)
{
    shown.desk.addFundsToPot(100);
    target.sidePots = {10, 20, 30};
    // Groups of seat, amount, pot index and a value of the store.
    const TEvent event = animationEvent(TEvent::kPotToPlayer, 0, 0, 10, {1, 20, 1, 0, 2, 30, 2});
    play(event, true);
    EXPECT_EQ(shown.sidePots, (TPots{10, 20, 30}));
    EXPECT_EQ(shown.desk.pot(), 40);
    EXPECT_EQ(shown.seats[0].bet, 20);
    EXPECT_EQ(shown.seats[1].bet, 40);
    EXPECT_EQ(shown.seats[2].bet, 30);
}

TEST_F(CPokerSteps, PotToRakeTakesThePotAndRefillsTheBoards)
{
    shown.desk.addFundsToPot(100);
    shown.desk.addTableCard(card::kAs);
    shown.desk.addTableCard(card::kKd);
    target.desk.addTableCard(card::kAs);
    target.desk.addTableCard(card::kKd);
    target.desk.addSecondTableCard(card::k2c);
    target.sidePots = {7};
    // Groups of a value of the store, amount and pot index.
    const TEvent event = animationEvent(TEvent::kPotToRake, TEvent::kNoSeat, 0, 5, {9, 3, 1});
    prepare(event, true);
    EXPECT_EQ(shown.sidePots, (TPots{7, 0}));
    EXPECT_EQ(shown.desk.pot(), 92);
    EXPECT_EQ(shown.desk.rake(), 0);
    apply(event, true);
    EXPECT_EQ(shown.desk.rake(), 8);
    EXPECT_EQ(shown.desk.pot(), 92);
    EXPECT_EQ(shown.desk.tableCards(1), CDesk::TCards{card::k2c});

    // Boards of different lengths are left as they are.
    target.desk.addTableCard(card::kQs);
    target.desk.addSecondTableCard(card::k3c);
    apply(animationEvent(TEvent::kPotToRake, TEvent::kNoSeat, 0, 0));
    EXPECT_EQ(shown.desk.tableCards(0).size(), 2u);
    EXPECT_EQ(shown.desk.tableCards(1).size(), 1u);
}

TEST_F(CPokerSteps, PotToCash)
{
    shown.seats[0].bet = 40;
    TEvent event = animationEvent(TEvent::kPotToCash, 0, 0, 40);
    event.extraFunds = 50;
    play(event);
    EXPECT_EQ(shown.seats[0].bet, 0);
    EXPECT_EQ(shown.seats[0].stack, 140);

    event.funds = -5;
    play(event);
    EXPECT_EQ(shown.seats[0].stack, 140);

    // Groups of seat, amount and a value of the store.
    shown.seats[2].bet = 15;
    event = animationEvent(TEvent::kPotToCash, 1, 0, 0, {2, 10, 0});
    play(event, true);
    EXPECT_EQ(shown.seats[2].bet, 5);
    EXPECT_EQ(shown.seats[2].stack, 110);
}

TEST_F(CPokerSteps, BetToWinnerAndBetToRake)
{
    // From seat 1 to seat 0: off the bet in the first half, onto the winner in the second.
    const TEvent toWinner = animationEvent(TEvent::kBetToWinner, 1, 0, 25, {2, 5, 0});
    shown.seats[2].bet = 3;
    prepare(toWinner, true);
    EXPECT_EQ(shown.seats[1].bet, 0);
    EXPECT_EQ(shown.seats[2].bet, 0);
    EXPECT_EQ(shown.seats[0].bet, 10);
    apply(toWinner, true);
    EXPECT_EQ(shown.seats[0].bet, 40);

    shown.seats[1].bet = 8;
    target.tableState = 6;
    play(animationEvent(TEvent::kBetToRake, 1, 0, 5, {0, 50}), true);
    EXPECT_EQ(shown.tableState, 6);
    EXPECT_EQ(shown.seats[1].bet, 3);
    EXPECT_EQ(shown.seats[0].bet, 0);
    EXPECT_EQ(shown.desk.rake(), 55);
}

TEST_F(CPokerSteps, CardToTableRunsTheSecondBoard)
{
    shown.desk.addTableCard(card::kAs);
    shown.desk.addTableCard(card::kKd);
    shown.desk.addTableCard(card::kQs);
    target.desk = shown.desk;
    target.desk.addSecondTableCard(card::kAs);
    target.desk.addSecondTableCard(card::kKd);
    target.desk.addSecondTableCard(card::k2c);

    prepare(animationEvent(TEvent::kCardToTable, TEvent::kNoSeat, 1));
    EXPECT_NE(shown.flags & CClientGameState::kSecondBoard, 0u);
    EXPECT_EQ(shown.desk.tableCards(1), (CDesk::TCards{card::kAs, card::kKd}));
    apply(animationEvent(TEvent::kCardToTable, TEvent::kNoSeat, 1));
    EXPECT_EQ(shown.desk.tableCards(1), (CDesk::TCards{card::kAs, card::kKd, card::k2c}));

    // The target ran one board: the flag goes.
    target.desk.clearTableCards();
    play(animationEvent(TEvent::kCardToTable, TEvent::kNoSeat, 0));
    EXPECT_EQ(shown.flags & CClientGameState::kSecondBoard, 0u);
    // The target's own flag is enough.
    target.flags = CClientGameState::kSecondBoard;
    apply(animationEvent(TEvent::kCardToTable, TEvent::kNoSeat, 0));
    EXPECT_NE(shown.flags & CClientGameState::kSecondBoard, 0u);
}

TEST_F(CPokerSteps, ChineseRowsAreLaidOutLikeTheTargets)
{
    using namespace card;
    target.seats[1].setCards(chineseRows({kAs, kKd, k2c, kQs, k9s, k3c}, 1, 2, 2));
    shown.seats[1].setCards(cardSet({kQs, kAs, kKd, k2c, k9s, k3c}));

    // A player action other than the Chinese play changes nothing.
    play(animationEvent(TEvent::kPlayerAction, 1, 3));
    EXPECT_EQ(shown.seats[1].cards.groupCount(), 0u);

    prepare(animationEvent(TEvent::kPlayerAction, 1, CClientGameState::kChinesePlayAction));
    const CCardsSet& laidOut = shown.seats[1].cards;
    EXPECT_EQ(laidOut.cards(), (std::vector<int>{kAs, kKd, k2c, kQs, k9s}));
    EXPECT_EQ(laidOut.groups(), (CCardsSet::TGroups{1, 2, 2}));
    EXPECT_EQ(laidOut.groupsMode(), CCardsSet::kChineseHands);

    // Already as many cards in rows as the target: nothing changes.
    const CCardsSet before = laidOut;
    prepare(animationEvent(TEvent::kCardToPlayer, 1));
    EXPECT_EQ(shown.seats[1].cards, before);

    // Fewer cards than the target's rows: nothing changes.
    shown.seats[0].setCards(cardSet({kAs}));
    target.seats[0].setCards(chineseRows({kAs, kKd}, 1, 1, 0));
    prepare(animationEvent(TEvent::kCardToPlayer, 0));
    EXPECT_EQ(shown.seats[0].cards.groupCount(), 0u);
}

TEST_F(CPokerSteps, ChineseRowsOfParallelCardEvents)
{
    target.seats[0].setCards(chineseRows({1, 2}, 1, 1, 0));
    target.seats[2].setCards(chineseRows({5, 6}, 0, 0, 2));
    shown.seats[0].setCards(cardSet({2, 1}));
    shown.seats[2].setCards(cardSet({6, 5}));
    prepare(animationEvent(TEvent::kCardToPlayer, 0, 0, 0, {2}), true);
    EXPECT_EQ(shown.seats[0].cards.cards(), (std::vector<int>{1, 2}));
    EXPECT_EQ(shown.seats[2].cards.groups(), (CCardsSet::TGroups{0, 0, 2}));
}

TEST_F(CPokerSteps, EveryPrepareClearsFlagA)
{
    for (std::int32_t type : {TEvent::kNone, TEvent::kPotToWinningBet, TEvent::kSeatsShuffled, TEvent::kBetsToPot}) {
        shown.flags = CClientGameState::kFlagA | CClientGameState::kFlagL;
        shown.prepareAnimationEvent(animationEvent(type), target, false, false);
        EXPECT_EQ(shown.flags, static_cast<std::uint32_t>(CClientGameState::kFlagL)) << type;
    }
}

TEST_F(CPokerSteps, OtherKindsChangeNothing)
{
    const std::set<std::int32_t> handled = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 15, 16, 19, 22, 23, 24, 25};
    for (std::int32_t type = 0; type <= TEvent::kSeatsShuffled; ++type) {
        if (handled.count(type) != 0)
            continue;
        const CClientGameState before = shown;
        play(animationEvent(type, 1, 1, 50, {0, 5, 1, 2}), true);
        EXPECT_TRUE(shown == before) << type;
        EXPECT_EQ(shown.pendingPotFunds, 0) << type;
    }
}

TEST_F(CPokerSteps, Failures)
{
    // The target must be a poker state; the base's step has run.
    CClientGameStateBase plain(shown);
    plain.tableMessage.clear();
    TEvent message = animationEvent(TEvent::kTableMessage, 0);
    message.tableMessage = "hi";
    EXPECT_THROW(shown.prepareAnimationEvent(message, plain, false, true), std::bad_cast);
    EXPECT_EQ(std::string(shown.tableMessage.c_str()), "hi");
    EXPECT_THROW(shown.applyAnimationEvent(message, plain, false, false), std::bad_cast);

    CClientGameState empty;
    EXPECT_THROW(empty.prepareAnimationEvent(animationEvent(TEvent::kBetsToPot), target, false, true),
                 std::out_of_range);
    EXPECT_THROW(play(animationEvent(TEvent::kChangeBet, 0, 0, 1, {1, 3})), std::out_of_range);
}

class CPotIndexLimit : public CPokerSteps
{
protected:
    void SetUp() override { qal::test::CLogCapture::configureAll(); }

    static std::vector<std::string> errors()
    {
        std::vector<std::string> messages;
        for (const auto& record : qal::test::CLogCapture::records("Game.State")) {
            if (record.level == "ERROR")
                messages.push_back(record.message);
        }
        return messages;
    }
};

TEST_F(CPotIndexLimit, AnIndexThatCannotTravelIsRefusedAndTheRestApplied)
{
    shown.sidePots = {40};
    shown.desk.addFundsToPot(40);
    // A negative pot index: far beyond any pot once read as unsigned.
    play(animationEvent(TEvent::kPotToPlayer, 1, -1, 30));
    EXPECT_EQ(shown.sidePots, TPots{40});
    EXPECT_EQ(shown.desk.pot(), 40);
    // The winner still gets the event's funds.
    EXPECT_EQ(shown.seats[1].bet, 50);
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_EQ(errors()[0],
              "Animation event at.pot-to-player names pot 4294967295 of at most 255; the pot is not taken");

    // 254 is the last index a pot list can hold.
    target.sidePots.assign(255, 1);
    play(animationEvent(TEvent::kPotToRake, TEvent::kNoSeat, 254, 10));
    EXPECT_EQ(shown.sidePots.size(), 255u);
    EXPECT_EQ(shown.desk.pot(), 30);
    EXPECT_EQ(errors().size(), 1u);
    play(animationEvent(TEvent::kPotToRake, TEvent::kNoSeat, 255, 10));
    EXPECT_EQ(shown.sidePots.size(), 255u);
    EXPECT_EQ(shown.desk.pot(), 30);
    EXPECT_EQ(errors().size(), 2u);
}

TEST_F(CPotIndexLimit, ParallelGroupsAreCheckedOneByOne)
{
    shown.desk.addFundsToPot(100);
    target.sidePots = {1, 2};
    // The second group names a huge pot: it is skipped, the third is taken.
    const TEvent event =
        animationEvent(TEvent::kPotToRake, TEvent::kNoSeat, 0, 10, {0, 20, 1ULL << 40, 0, 30, 1});
    play(event, true);
    EXPECT_EQ(shown.sidePots, (TPots{1, 2}));
    EXPECT_EQ(shown.desk.pot(), 60);
    EXPECT_EQ(shown.desk.rake(), 60);
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_EQ(errors()[0],
              "Animation event at.pot-to-rake names pot 1099511627776 of at most 255; the pot is not taken");
}

} // namespace
