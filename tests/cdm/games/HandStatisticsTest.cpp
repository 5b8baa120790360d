// The logged-in player's hand statistics computed from a game's history:
// blind positions, the board, wins with shown cards, card counts and the
// balance, across merged events, and the sum over the store.

#include "GamesTestContext.h"

#include <gtest/gtest.h>

#include <ostream>

namespace Vivor::cdm {

// Readable failures.
void PrintTo(const CHandStatistics& s, std::ostream* out)
{
    *out << "{sb " << s.m_smallBlindHands << " bb " << s.m_bigBlindHands << " other " << s.m_otherHands
         << " | board sb " << s.m_smallBlindBoardHands << " bb " << s.m_bigBlindBoardHands << " other "
         << s.m_otherBoardHands << " | won " << s.m_wonHands << " shown " << s.m_wonShownHands << " | cards 4:"
         << s.m_fourCardHands << " 5:" << s.m_fiveCardHands << " 6:" << s.m_sixCardHands << " 7:"
         << s.m_sevenCardHands << " | balance " << s.m_balance << "}";
}

} // namespace Vivor::cdm

namespace handstatisticstest {
namespace {

using Vivor::CAnimationEvent;
using Vivor::CClientGameState;
using Vivor::cdm::CGames;
using Vivor::cdm::CHandStatistics;
using gamestest::pokerState;
using testsupport::animationEvent;
using testsupport::cardSet;

constexpr std::int32_t kFold = 1;
constexpr std::int32_t kCall = 4;
constexpr std::int32_t kSmallBlind = 6;
constexpr std::int32_t kBigBlind = 7;
constexpr std::int32_t kShowCards = 10;

constexpr std::uint32_t kMe = 12;
constexpr std::uint64_t kMySeat = 1;

CAnimationEvent bet(std::uint64_t seat, long long funds)
{
    return animationEvent(CAnimationEvent::kChangeBet, seat, 0, funds);
}
CAnimationEvent ante(std::uint64_t seat, long long funds)
{
    return animationEvent(CAnimationEvent::kChangeAnte, seat, 0, funds);
}
CAnimationEvent action(std::uint64_t seat, std::int32_t what, long long funds = 0)
{
    return animationEvent(CAnimationEvent::kPlayerAction, seat, what, funds);
}
CAnimationEvent potToPlayer(std::uint64_t seat, long long funds, bool uncalledBet = false)
{
    auto event = CAnimationEvent::createPotToPlayer(seat, funds, 0, uncalledBet);
    return *event;
}
CAnimationEvent potToCash(std::uint64_t seat, long long funds, bool uncalledBet = false)
{
    auto event = CAnimationEvent::createPotToCash(seat, funds, 0, 0, uncalledBet);
    return *event;
}
CAnimationEvent win(std::uint64_t seat)
{
    return animationEvent(CAnimationEvent::kPlayerWin, seat, 0, 0);
}
CAnimationEvent flop()
{
    return animationEvent(CAnimationEvent::kCardToTable);
}

// One update of a hand: its events and how its state differs from a running
// state of three seats holding two cards each.
struct SUpdate
{
    std::vector<CAnimationEvent> events;
    std::int32_t tableState = 1;
    // Seat 0 holds this many cards when not 0.
    std::size_t seat0Cards = 0;
    // The client's seat; kNoSeat for a spectator.
    std::uint64_t clientIdx = kMySeat;
    // The client seat's flags are cleared (not in the hand).
    bool clientOutOfHand = false;
};

struct SSettings
{
    bool parallel = false;
    bool sequentialPotToPlayer = false;
};

struct SCase
{
    const char* name;
    std::vector<SUpdate> updates;
    CHandStatistics expected;
    SSettings settings{};
    // Every seat in the hand holds one card (a draw for the seats).
    bool singleCards = false;
    std::uint32_t myPlayerId = kMe;
};

CHandStatistics figures(std::initializer_list<std::int64_t> twelve, std::int64_t balance)
{
    CHandStatistics s;
    std::int64_t* fields[] = {&s.m_smallBlindHands, &s.m_bigBlindHands, &s.m_otherHands,
                              &s.m_smallBlindBoardHands, &s.m_bigBlindBoardHands, &s.m_otherBoardHands,
                              &s.m_wonHands, &s.m_wonShownHands, &s.m_fourCardHands, &s.m_fiveCardHands,
                              &s.m_sixCardHands, &s.m_sevenCardHands};
    std::size_t i = 0;
    for (std::int64_t value : twelve)
        *fields[i++] = value;
    s.m_balance = balance;
    return s;
}

//                          sb bb ot sbB bbB otB won shown c4 c5 c6 c7
const std::vector<SCase>& cases()
{
    static const std::vector<SCase> all = {
        {"big blind, saw the flop, won with the cards shown",
         {{{action(0, kSmallBlind, 50), bet(0, 50), action(1, kBigBlind, 100), bet(1, 100)}},
          {{animationEvent(CAnimationEvent::kBetsToPot), flop(), flop(), flop()}},
          {{action(1, kShowCards), potToPlayer(1, 250), win(1), potToCash(1, 250)}, 3}},
         figures({0, 1, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0}, 150)},
        {"small blind folded before the flop; the pot went to another seat",
         {{{action(1, kSmallBlind, 50), bet(1, 50), bet(2, 100), action(2, kBigBlind, 100), action(0, kFold)}},
          {{action(1, kFold), potToPlayer(2, 150), win(2), potToCash(2, 150)}, 3}},
         figures({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -50)},
        {"both blinds counts as small blind",
         {{{action(1, kSmallBlind, 50), bet(1, 50)}},
          {{action(1, kBigBlind, 100), bet(1, 100), flop(), potToPlayer(0, 300)}, 3}},
         figures({1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}, -150)},
        {"no blind, board seen, lost",
         {{{bet(0, 50), bet(2, 100), action(1, kCall, 100), bet(1, 100)}},
          {{flop(), potToPlayer(0, 300), win(0), potToCash(0, 300)}, 3}},
         figures({0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0}, -100)},
        {"the board came after the client left the hand",
         {{{bet(1, 100), action(1, kCall, 100)}},
          {{flop(), potToPlayer(0, 200)}, 3, 0, kMySeat, true}},
         figures({0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -100)},
        {"bets gathered into another seat's change-bet still count",
         {{{bet(0, 50), bet(1, 100), bet(2, 100), animationEvent(CAnimationEvent::kBetsToPot)}},
          {{potToPlayer(0, 250)}, 3}},
         figures({0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -100)},
        {"antes count against the balance",
         {{{ante(0, 10), ante(1, 10), ante(2, 10), animationEvent(CAnimationEvent::kAnteToPot)}},
          {{potToPlayer(1, 30), win(1), potToCash(1, 30)}, 3}},
         figures({0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0}, 20)},
        {"won without showing",
         {{{bet(1, 100)}}, {{potToPlayer(1, 100), win(1), potToCash(1, 100)}, 3}},
         figures({0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0}, 0)},
        {"no pot awarded, only the uncalled part of the bet returned",
         {{{bet(1, 100), action(0, kFold), action(2, kFold)}},
          {{potToPlayer(1, 60, true), potToCash(1, 60, true)}, 3}},
         figures({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -40)},
        {"seated through a hand without acting: any pot awarded counts it",
         {{{bet(0, 50), bet(2, 100)}}, {{flop(), potToPlayer(0, 150), win(0)}, 3}},
         figures({0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0}, 0)},
        {"a spectator has no own seat",
         {{{bet(1, 50)}, 1, 0, Vivor::CClientGameStateBase::kNoSeat},
          {{potToPlayer(1, 50), win(1)}, 3, 0, Vivor::CClientGameStateBase::kNoSeat}},
         figures({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0)},
        {"the client seat is another player's", {{{bet(1, 50)}}, {{potToPlayer(1, 50), win(1)}, 3}},
         figures({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0), {}, false, 99},
        {"a single-card deal gives nothing",
         {{{bet(1, 50)}}, {{potToPlayer(1, 50), win(1), potToCash(1, 50)}, 3}},
         figures({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0), {}, true},
        {"four cards held", {{{bet(1, 50)}, 1, 4}, {{potToPlayer(0, 50)}, 3}},
         figures({0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0}, -50)},
        {"five cards held", {{{bet(1, 50)}, 1, 5}, {{potToPlayer(0, 50)}, 3}},
         figures({0, 0, 1, 0, 0, 0, 0, 0, 1, 1, 0, 0}, -50)},
        {"seven cards held", {{{bet(1, 50)}, 1, 7}, {{potToPlayer(0, 50)}, 3}},
         figures({0, 0, 1, 0, 0, 0, 0, 0, 1, 1, 1, 1}, -50)},
        {"card counts of a hand not counted stay 0",
         {{{bet(1, 50)}, 1, 7}, {{potToPlayer(1, 50, true), potToCash(1, 50, true)}, 3}},
         figures({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0)},
        // Pot movements gathered into one step.
        {"a pot award gathered into an uncalled-bet return counts",
         {{{bet(0, 200), bet(1, 100), action(1, kCall, 100)}},
          {{potToPlayer(0, 100, true), potToPlayer(2, 200), win(2)}, 3}},
         figures({0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -100), {true, false}},
        {"an uncalled bet to seat 0 gathered into another is no pot",
         {{{bet(1, 300), bet(0, 100)}}, {{potToPlayer(1, 100, true), potToPlayer(0, 0, true)}, 3}},
         figures({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -300), {true, false}},
        {"payouts gathered into another seat's pot-to-cash count",
         {{{bet(0, 100), bet(1, 100)}},
          {{potToPlayer(0, 100), potToPlayer(1, 100), win(0), win(1), potToCash(0, 100), potToCash(1, 100)}, 3}},
         figures({0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0}, 0), {true, false}},
        {"sequential pot steps are each examined",
         {{{bet(1, 100)}}, {{potToPlayer(1, 100, true), potToPlayer(2, 50)}, 3}},
         figures({0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -100), {true, true}},
    };
    return all;
}

class HandStatistics : public ::testing::Test
{
protected:
    HandStatistics()
    {
        gamestest::CScopedGamesConfiguration::config().m_anonymizePlayerNameWithNumOfStartingChars = 0;
        m_context.m_myPlayerId = kMe;
    }

    static void configure(const SSettings& settings)
    {
        auto& config = gamestest::CScopedGamesConfiguration::config();
        config.m_useParallelAnimations = settings.parallel;
        config.m_useParallelAnimationsCardToPlayer = settings.parallel;
        config.m_useSequentialAnimationsPotToPlayer = settings.sequentialPotToPlayer;
    }

    // The hand: a waiting state, then the updates.
    void storeHand(std::uint32_t gameId, const SCase& c)
    {
        configure(c.settings);
        const std::size_t cards = c.singleCards ? 1 : 2;
        auto stateOf = [&](std::int32_t tableState, const SUpdate* update) {
            CClientGameState state = pokerState(gameId, 70, tableState, {11, kMe, 13});
            state.gameType = 'H';
            for (auto& seat : state.seats)
                seat.setCards(Vivor::CCardsSet(std::vector<int>(cards, -1)));
            state.clientIdx = update ? update->clientIdx : kMySeat;
            if (update != nullptr && update->seat0Cards != 0)
                state.seats[0].setCards(Vivor::CCardsSet(std::vector<int>(update->seat0Cards, -1)));
            if (update != nullptr && update->clientOutOfHand)
                state.seats[kMySeat].flags = 0;
            return state;
        };
        CClientGameState waiting = stateOf(0, nullptr);
        m_games.applyGameUpdate({}, waiting);
        for (const SUpdate& update : c.updates) {
            CClientGameState state = stateOf(update.tableState, &update);
            m_games.applyGameUpdate(update.events, state);
        }
    }

    gamestest::CScopedGamesConfiguration m_config;
    gamestest::CFakeGamesContext m_context;
    CGames m_games{m_context};
};

TEST_F(HandStatistics, OneGameByCase)
{
    std::uint32_t gameId = 0;
    for (const SCase& c : cases()) {
        SCOPED_TRACE(c.name);
        ++gameId;
        m_context.m_myPlayerId = c.myPlayerId;
        storeHand(gameId, c);
        EXPECT_EQ(m_games.getHandStatistics(gameId), c.expected);
    }
}

TEST_F(HandStatistics, UnknownGameAndGameWithoutHistoryGiveZeros)
{
    EXPECT_EQ(m_games.getHandStatistics(404), CHandStatistics());
    EXPECT_EQ(m_games.sumHandStatistics(), CHandStatistics());
    // Game 2's update makes an entry without history for the table's previous game 1.
    m_context.m_previousGames[2] = 1;
    storeHand(2, cases().front());
    EXPECT_EQ(m_games.getHandStatistics(1), CHandStatistics());
    EXPECT_EQ(m_games.sumHandStatistics(), m_games.getHandStatistics(2));
}

TEST_F(HandStatistics, TheStoreSumAddsEveryFieldSeparately)
{
    CHandStatistics expected;
    std::uint32_t gameId = 0;
    for (const SCase& c : cases()) {
        if (c.myPlayerId != kMe)
            continue;
        storeHand(++gameId, c);
        expected += c.expected;
    }
    const CHandStatistics sum = m_games.sumHandStatistics();
    EXPECT_EQ(sum, expected);
    // The cases cover every field at least once, so a field left out of the
    // sum shows.
    for (std::int64_t field : {sum.m_smallBlindHands, sum.m_bigBlindHands, sum.m_otherHands,
                               sum.m_smallBlindBoardHands, sum.m_bigBlindBoardHands, sum.m_otherBoardHands,
                               sum.m_wonHands, sum.m_wonShownHands, sum.m_fourCardHands, sum.m_fiveCardHands,
                               sum.m_sixCardHands, sum.m_sevenCardHands})
        EXPECT_GT(field, 0);
}

TEST_F(HandStatistics, FiguresAddFieldByField)
{
    CHandStatistics a = figures({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, -13);
    const CHandStatistics b = figures({100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200}, 1300);
    a += b;
    EXPECT_EQ(a, figures({101, 202, 303, 404, 505, 606, 707, 808, 909, 1010, 1111, 1212}, 1287));
}

} // namespace
} // namespace handstatisticstest
