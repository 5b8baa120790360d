// The model's tournament and table queries over the tournaments, tables,
// games and lobby stores.

#include "ModelFixture.h"
#include "cdm/core/TournamentSummary.h"
#include "cdm/games/Games.h"
#include "cdm/stores/LobbyStore.h"
#include "cdm/stores/MyPlayerStore.h"
#include "cdm/stores/TablesStore.h"
#include "cdm/stores/TournamentsStore.h"
#include "protocol/fields/ValueHolder.h"
#include "protocol/messages/Message.h"
#include "protocol/messages/MessageFactory.h"
#include "protocol/records/TableInfoPermanent.h"
#include "tests/cdm/games/GamesTestContext.h"
#include "support/ModelTestAccess.h"

#include <limits>
#include <string>

namespace {

using modeltest::ModelFixture;
using Vivor::CPlayerInTournamentInfo;
using Vivor::CTablePlayerInfo;
using Vivor::CTournamentInfoEx;
using Vivor::cdm::CTournamentSummary;

constexpr std::uint32_t kMe = 42;
constexpr std::uint32_t kTournament = 300;
constexpr std::uint32_t kReEntryFlag = 0x200000;

CPlayerInTournamentInfo entrant(std::uint32_t playerId, const char* nick, long long cash, std::int32_t outLevel = -1,
                                std::uint64_t entryIdx = 0)
{
    CPlayerInTournamentInfo row;
    row.playerId = playerId;
    row.plEntryIdx = entryIdx;
    row.nick = nick;
    row.cash = cash;
    row.outLevel = outLevel;
    return row;
}

class TournamentQueriesTest : public ModelFixture
{
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        testsupport::CModelTestAccess::stores(*m_model).myPlayer().setPlayerId(kMe);
    }

    CTournamentInfoEx tournament(std::int32_t state)
    {
        CTournamentInfoEx record;
        record.id = kTournament;
        record.state = state;
        record.GT = 'H';
        record.numPlayersLeft = 3;
        record.numEntries = 10;
        record.numPlayersKicked = 2;
        return record;
    }

    void store(const CTournamentInfoEx& record, const std::vector<CPlayerInTournamentInfo>& entrants)
    {
        testsupport::CModelTestAccess::stores(*m_model).tournaments().updateTournamentEx(record);
        testsupport::CModelTestAccess::stores(*m_model).tournaments().mergeTournamentPlayers(record.id, entrants, false);
    }
};

TEST_F(TournamentQueriesTest, SummaryOfAnUnknownTournamentKeepsTheStartValues)
{
    const CTournamentSummary summary = m_model->getTournamentSummary(999, 0);
    EXPECT_EQ(summary.m_position, -1);
    EXPECT_EQ(summary.m_smallestStack, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(summary.m_playersInPlay, 0);
    EXPECT_FALSE(summary.m_isRegistered);
}

TEST_F(TournamentQueriesTest, SummaryOfAFinishedTournamentHasNobodyInPlay)
{
    store(tournament('F'), {entrant(1, "a", 0, 3), entrant(kMe, "me", 0, 2), entrant(3, "c", 0, 4)});
    const CTournamentSummary summary = m_model->getTournamentSummary(kTournament, 0);
    EXPECT_EQ(summary.m_playersInPlay, 0);
    EXPECT_EQ(summary.m_averageStack, 0);
    EXPECT_EQ(summary.m_smallestStack, 0);
    EXPECT_EQ(summary.m_largestStack, 0);
    EXPECT_TRUE(summary.m_isRegistered);
    EXPECT_TRUE(summary.m_isOut);
    EXPECT_FALSE(summary.m_isActive);
    EXPECT_EQ(summary.m_tablesCount, 0);
    EXPECT_EQ(summary.m_playersCount, 8) << "entries less the kicked ones";
    EXPECT_EQ(summary.m_playersTotal, 10);
}

TEST_F(TournamentQueriesTest, SummaryOrdersEntrantsByStackThenLowerCasedName)
{
    CTournamentInfoEx record = tournament('R');
    record.playerRegistered = true;
    record.flags = 0x1;
    store(record, {entrant(kMe, "Bob", 1000), entrant(2, "carl", 3000), entrant(3, "anna", 1000),
                   entrant(4, "out", 0, 5)});
    Vivor::cdm::CTournamentLevelState level;
    level.level = 4;
    testsupport::CModelTestAccess::stores(*m_model).tournaments().setTournamentLevelState(kTournament, level);
    testsupport::CModelTestAccess::stores(*m_model).tournaments().setTournamentTables(kTournament, {11, 12});

    const CTournamentSummary summary = m_model->getTournamentSummary(kTournament, 0);
    // out (eliminated first), carl 3000, anna 1000, Bob 1000.
    EXPECT_EQ(summary.m_position, 4);
    EXPECT_FALSE(summary.m_isOut);
    EXPECT_TRUE(summary.m_isActive);
    EXPECT_TRUE(summary.m_flag0);
    EXPECT_TRUE(summary.m_isGameKindA);
    EXPECT_FALSE(summary.m_isGameKindB);
    EXPECT_EQ(summary.m_playersInPlay, 3);
    EXPECT_EQ(summary.m_chipsInPlay, 5000);
    EXPECT_EQ(summary.m_averageStack, 1666);
    EXPECT_EQ(summary.m_smallestStack, 1000);
    EXPECT_EQ(summary.m_largestStack, 3000);
    EXPECT_EQ(summary.m_playersCount, 3) << "registered in a running tournament: the players left";
    EXPECT_EQ(summary.m_tablesCount, 2);
    EXPECT_EQ(summary.m_levelState.level, 4);

    EXPECT_EQ(m_model->getTournamentSummary(kTournament, 1).m_position, -1) << "another entry of mine";
}

TEST_F(TournamentQueriesTest, EliminatedTicketWinnerIsValuedAtTheTicketPrice)
{
    CTournamentInfoEx record = tournament('F');
    record.ticketPrice = 500;
    CPlayerInTournamentInfo prize = entrant(1, "prize", 0, 3);
    prize.place = 2;
    prize.mainPrizeAmount = 100;
    CPlayerInTournamentInfo ticket = entrant(kMe, "ticket", 0, 3);
    ticket.place = 2;
    ticket.wonTicket = true;
    store(record, {prize, ticket});
    EXPECT_EQ(m_model->getTournamentSummary(kTournament, 0).m_position, 1);
}

TEST_F(TournamentQueriesTest, ReEntryNeedsARunningTournamentASessionTheFlagAndThePersonalAllowance)
{
    struct Row
    {
        const char* name;
        std::int32_t state;
        std::uint32_t flags;
        bool online;
        bool allowed;
        std::uint32_t entries;
        bool expected;
    };
    const Row rows[] = {
        {"all hold", 'R', kReEntryFlag, true, true, 1, true},
        {"seating", 'S', kReEntryFlag, true, true, 2, true},
        {"finished", 'F', kReEntryFlag, true, true, 1, false},
        {"no flag", 'R', 0, true, true, 1, false},
        {"offline", 'R', kReEntryFlag, false, true, 1, false},
        {"not allowed", 'R', kReEntryFlag, true, false, 1, false},
        {"no entry", 'R', kReEntryFlag, true, true, 0, false},
    };
    testsupport::CModelTestAccess::stores(*m_model).lobby().markLoggedIn();
    for (const Row& row : rows) {
        CTournamentInfoEx record = tournament(row.state);
        record.flags = row.flags;
        record.playerEntryCnt = row.entries;
        testsupport::CModelTestAccess::stores(*m_model).tournaments().updateTournamentEx(record);
        testsupport::CModelTestAccess::stores(*m_model).lobby().setOnline(row.online);
        Vivor::cdm::CPlayerEntryStatus status;
        status.reEntryAllowedPersonal = row.allowed;
        // Only the last entry's allowance counts.
        testsupport::CModelTestAccess::stores(*m_model).tournaments().setMyTournamentEntry(kTournament, row.entries - 1, status);
        Vivor::cdm::CPlayerEntryStatus other;
        other.reEntryAllowedPersonal = !row.allowed;
        testsupport::CModelTestAccess::stores(*m_model).tournaments().setMyTournamentEntry(kTournament, row.entries, other);
        EXPECT_EQ(m_model->isReEntryAllowed(kTournament), row.expected) << row.name;
    }
}

TEST_F(TournamentQueriesTest, TablePlayersAreRebuiltFromTheEntrantsKeepingKnownAvatars)
{
    CPlayerInTournamentInfo first = entrant(1, "one", 100);
    first.tableId = 10;
    first.avatar = 5;
    CPlayerInTournamentInfo second = entrant(2, "two", 200);
    second.tableId = 11;
    second.level = 3;
    CPlayerInTournamentInfo third = entrant(3, "three", 300);
    third.tableId = 10;
    CPlayerInTournamentInfo waiting = entrant(4, "four", 400);
    store(tournament('R'), {first, second, third, waiting});
    std::vector<CTablePlayerInfo> seated(1);
    seated[0].playerId = 1;
    seated[0].playerAvatar = 99;
    testsupport::CModelTestAccess::stores(*m_model).tables().setTablePlayers(10, seated);

    m_model->updateTournamentTablePlayers(kTournament);

    const std::vector<CTablePlayerInfo> table10 = m_model->tables().getTablePlayers(10);
    ASSERT_EQ(table10.size(), 2u);
    EXPECT_EQ(table10[0].playerId, 1u);
    EXPECT_EQ(table10[0].playerAvatar, 99u) << "the table's own avatar wins";
    EXPECT_EQ(std::string(table10[0].playerNick.c_str()), "one");
    EXPECT_EQ(table10[1].playerId, 3u);
    EXPECT_EQ(table10[1].cash, 300);
    const std::vector<CTablePlayerInfo> table11 = m_model->tables().getTablePlayers(11);
    ASSERT_EQ(table11.size(), 1u);
    EXPECT_EQ(table11[0].playerLevel, 3u);
    EXPECT_TRUE(m_model->tables().getTablePlayers(0).empty());
}

TEST_F(TournamentQueriesTest, TableCashGoesToTheMatchingEntryAndIsAnnounced)
{
    store(tournament('R'), {entrant(1, "one", 100, -1, 0), entrant(1, "one", 100, -1, 1), entrant(2, "two", 200)});
    std::vector<CTablePlayerInfo> table(2);
    table[0].playerId = 1;
    table[0].playerEntryIdx = 1;
    table[0].cash = 250;
    table[1].playerId = 9;
    table[1].cash = 999;
    notifications();

    m_model->updateTournamentPlayersCash(kTournament, table);

    std::vector<long long> cash;
    for (const CPlayerInTournamentInfo& row : m_model->tournaments().getTournamentPlayersList(kTournament))
        cash.push_back(row.cash);
    EXPECT_EQ(cash, (std::vector<long long>{100, 250, 200}));
    const auto posted = notifications();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0]->type(), 51);
    EXPECT_EQ(posted[0]->getObjectId(), kTournament);

    m_model->updateTournamentPlayersCash(777, table);
    EXPECT_TRUE(notifications().empty()) << "a tournament without entrants posts nothing";
}

TEST_F(TournamentQueriesTest, EntryCountersAreReadFromTheStatusAnswer)
{
    auto message = Vivor::CMessageFactory::instance().createInstance(182);
    message->getHolder<Vivor::CVHolder<unsigned int>>("tournamentId")->setValue(kTournament);
    message->getHolder<Vivor::CVHolder<bool>>("reEntryAllowedPersonal")->setValue(true);
    message->getHolder<Vivor::CVHolder<unsigned int>>("numberOfRebuyAllowed")->setValue(3);
    message->getHolder<Vivor::CVHolder<int>>("secondsToReEntryPeriodEnd")->setValue(-4);
    message->getHolder<Vivor::CVHolder<bool>>("enableCountDownSecondsToLRE")->setValue(false);
    message->getHolder<Vivor::CVHolder<long long>>("sharedPrize2Amount")->setValue(5000000000LL);
    message->getHolder<Vivor::CVHolder<unsigned int>>("finalTournamentTableId")->setValue(12);

    Vivor::cdm::CPlayerEntryStatus counters;
    m_model->readEntryCounters(*message, counters);
    EXPECT_EQ(counters.tournamentId, kTournament);
    EXPECT_TRUE(counters.reEntryAllowedPersonal);
    EXPECT_FALSE(counters.rebuyAllowedPersonal);
    EXPECT_EQ(counters.numberOfRebuyAllowed, 3);
    EXPECT_EQ(counters.secondsToReEntryPeriodEnd, -4);
    EXPECT_FALSE(counters.enableCountDownSecondsToLRE);
    EXPECT_EQ(counters.sharedPrize2Amount, 5000000000LL);
    EXPECT_EQ(counters.finalTournamentTableId, 12u);
    EXPECT_EQ(counters.receivedAt, testsupport::CFakeModelClock::kStartMicros / 1000000);
}

TEST_F(TournamentQueriesTest, RegistrationEntriesAndResultComeFromTheTournamentsStore)
{
    CTournamentInfoEx record = tournament('R');
    record.playerEntryCnt = 2;
    store(record, {entrant(kMe, "me", 100)});
    testsupport::CModelTestAccess::stores(*m_model).tournaments().addPlayerTournament(kMe, kTournament, "");
    EXPECT_TRUE(m_model->isRegisteredInTournament(kTournament));
    EXPECT_FALSE(m_model->isRegisteredInTournament(kTournament + 1));
    EXPECT_EQ(m_model->getMyTournamentEntriesCount(kTournament), 2);
    EXPECT_FALSE(m_model->hasTournamentResult(kTournament));

    store(record, {entrant(kMe, "me", 0, 7)});
    EXPECT_TRUE(m_model->hasTournamentResult(kTournament)) << "an entry out at some level";
}

// A hand the logged-in player (seat 1) won without showing: one hand of no
// blind, one won.
void storeWonHand(Vivor::cdm::CGames& games, std::uint32_t gameId, std::uint32_t tableId)
{
    using Vivor::CAnimationEvent;
    using testsupport::animationEvent;
    auto stateOf = [&](std::int32_t tableState) {
        Vivor::CClientGameState state = gamestest::pokerState(gameId, tableId, tableState, {11, kMe, 13});
        for (auto& seat : state.seats)
            seat.setCards(Vivor::CCardsSet(std::vector<int>(2, -1)));
        state.clientIdx = 1;
        return state;
    };
    Vivor::CClientGameState waiting = stateOf(0);
    games.applyGameUpdate({}, waiting);
    Vivor::CClientGameState betting = stateOf(1);
    games.applyGameUpdate({animationEvent(CAnimationEvent::kChangeBet, 1, 0, 100)}, betting);
    Vivor::CClientGameState done = stateOf(3);
    games.applyGameUpdate({*CAnimationEvent::createPotToPlayer(1, 100, 0, false),
                           animationEvent(CAnimationEvent::kPlayerWin, 1, 0, 0),
                           *CAnimationEvent::createPotToCash(1, 100, 0, 0, false)},
                          done);
}

TEST_F(TournamentQueriesTest, HandStatisticsAddTheTablesGamesFromTheGivenOne)
{
    gamestest::CScopedGamesConfiguration configuration;
    configuration.config().m_anonymizePlayerNameWithNumOfStartingChars = 0;
    const struct
    {
        std::uint32_t tableId;
        std::uint32_t tournamentId;
        std::vector<std::uint32_t> games;
    } tables[] = {{10, kTournament, {501, 502, 503}}, {11, kTournament, {504}}, {12, kTournament + 1, {505}}};
    for (const auto& table : tables) {
        Vivor::CTableInfoPermanent permanent;
        permanent.tableId = table.tableId;
        permanent.tour = table.tournamentId;
        testsupport::CModelTestAccess::stores(*m_model).tables().setTablePermanent(permanent);
        for (const std::uint32_t gameId : table.games) {
            storeWonHand(testsupport::CModelTestAccess::stores(*m_model).games(), gameId, table.tableId);
            testsupport::CModelTestAccess::stores(*m_model).tables().addTableGame(table.tableId, 0, gameId);
        }
    }
    // A second entry of the player in game 501: the game counts once.
    testsupport::CModelTestAccess::stores(*m_model).tables().addTableGame(10, 1, 501);
    ASSERT_EQ(m_model->games().getHandStatistics(501).m_wonHands, 1);

    struct Row
    {
        const char* name;
        std::int64_t wonHands;
        std::int64_t expected;
    };
    const Row rows[] = {
        {"table from its first game", m_model->getTableHandStatistics(10, 0).m_wonHands, 3},
        {"table from its second game", m_model->getTableHandStatistics(10, 502).m_wonHands, 2},
        {"table from a game not listed", m_model->getTableHandStatistics(10, 999).m_wonHands, 0},
        {"tournament's tables", m_model->getTournamentHandStatistics(kTournament, 0).m_wonHands, 4},
        {"tournament from a game of one table", m_model->getTournamentHandStatistics(kTournament, 504).m_wonHands,
         1},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.wonHands, row.expected) << row.name;
    EXPECT_EQ(m_model->getTableHandStatistics(10, 999), Vivor::cdm::CHandStatistics());
}

} // namespace
