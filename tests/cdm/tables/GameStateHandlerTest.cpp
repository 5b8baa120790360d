// "GameState": the games store takes each state; the tables store follows the
// table's players, count and stack figures; the player's seat coming into
// play is announced; hand histories are handed to the writer.

#include "TablesFixture.h"

#include "catalog/TypedFields.h"
#include "cdm/tables/HandHistoryWriting.h"
#include "game/rummy/RummyClientGameState.h"
#include "protocol/records/TableInfoPermanent.h"
#include "protocol/records/TournamentInfoEx.h"
#include "support/ModelTestAccess.h"

namespace tablestest {
namespace {

using Vivor::CBaseSeat;

constexpr std::uint32_t kTable = 70;

class GameStateTest : public TablesFixture
{
protected:
    void SetUp() override
    {
        TablesFixture::SetUp();
        Vivor::cdm::setHandHistoryWriter(nullptr);
    }

    void TearDown() override
    {
        Vivor::cdm::setHandHistoryWriter(nullptr);
        TablesFixture::TearDown();
    }

    // A known table whose players were stored by a "TableState".
    // Player ids start at 11: a seat with player id 1 stands for the previous
    // state's seat at its index.
    void knownTable(std::uint32_t flags = 0, std::uint32_t tournamentId = 0, std::uint32_t tableId = kTable)
    {
        tables().applyTableInfo(tableInfo(tableId, 'H', flags, tournamentId));
        deliver(tableStateMessage(tableId, {tablePlayer(11, "ann", 500), tablePlayer(12, "bob", 300)}));
        take();
    }

    bool tableStateAsked() { return m_model->isTableRequestPending<Vivor::msg::GetTableState>(kTable); }

    // Answers the pending GetTableState, so that a new one may go out.
    void answerTableState()
    {
        if (auto request = pending(14))
            deliver(Vivor::cdm::makeClientFailureResult(request->messageId(), Vivor::cdm::kRequestTimeoutTextKey));
        take(true);
    }
};

TEST_F(GameStateTest, FirstStateOfAnUnknownTableCreatesItsEntry)
{
    auto state = gameState(kTable, 500, 1, {seat(11, "ann", 500), seat(12, "bob", 300)});
    state.tournId = 33;
    deliver(gameStateMessage(state));

    EXPECT_EQ(tables().getTableIds(), std::vector<std::uint32_t>{kTable});
    const auto permanent = tables().getTableInfoPermanent(kTable);
    EXPECT_EQ(permanent.tableId, kTable);
    EXPECT_EQ(permanent.tour, 33u);
    EXPECT_EQ(tables().getTableInfoState(kTable).plrs, 2u);
    EXPECT_EQ(tables().getTableGameIds(kTable, 0), std::vector<std::uint32_t>{500});
    EXPECT_TRUE(tableStateAsked());
    const auto posted = take();
    ASSERT_EQ(types(posted), (std::vector<int>{23, Vivor::cdm::ntTableUpdated}));
    EXPECT_EQ(posted[0]->getObjectId(), kTable);
    EXPECT_EQ(posted[0]->getUIntParam("gameId"), 500u);
    EXPECT_EQ(posted[1]->getObjectId(), kTable);
    EXPECT_EQ(posted[1]->getUIntParamValue(), 0u);
}

TEST_F(GameStateTest, StoredTableTakesTheTournamentOfItsGame)
{
    knownTable();
    auto state = gameState(kTable, 500, 1, {seat(11, "ann", 500), seat(12, "bob", 300)});
    state.tournId = 34;
    deliver(gameStateMessage(state));
    EXPECT_EQ(tables().getTableInfoPermanent(kTable).tour, 34u);
    EXPECT_EQ(tables().getTableInfoPermanent(kTable).name, "Table 70");
}

struct StacksCase
{
    const char* name;
    std::int32_t tableState;
    bool tableUpdated;
    long long lowest;
    long long highest;
    long long average;
};

TEST_F(GameStateTest, StackFiguresAreStoredBetweenHandsOnly)
{
    const StacksCase cases[] = {
        {"in a running hand", 1, false, 300, 500, 0},
        {"at show down", 2, false, 300, 500, 0},
        {"waiting", 0, true, 250, 550, 400},
        {"showing results", 3, true, 250, 550, 400},
    };
    for (const StacksCase& c : cases) {
        SCOPED_TRACE(c.name);
        knownTable();
        tables().setTableCash(kTable, 300, 500, 0);
        // The same players; their stacks moved. Not in the hand, so the seat's stack counts.
        deliver(gameStateMessage(gameState(kTable, 500, c.tableState,
                                           {seat(11, "ann", 550, 0), seat(12, "bob", 250, 0)})));
        const auto posted = take();
        std::vector<int> expected{23};
        if (c.tableUpdated)
            expected.push_back(Vivor::cdm::ntTableUpdated);
        EXPECT_EQ(types(posted), expected);
        const auto cash = tables().getTableInfoState(kTable).cash;
        EXPECT_EQ(cash[0], c.lowest);
        EXPECT_EQ(cash[1], c.highest);
        EXPECT_EQ(cash[2], c.average);
        EXPECT_FALSE(tableStateAsked());
        const auto players = tables().getTablePlayers(kTable);
        ASSERT_EQ(players.size(), 2u);
        EXPECT_EQ(players[0].cash, 550);
    }
}

struct PlayersCase
{
    const char* name;
    std::vector<CClientSeat> seats;
};

TEST_F(GameStateTest, ChangedPlayersAskForTheTablesWholeState)
{
    const PlayersCase cases[] = {
        {"a player joined", {seat(11, "ann", 500), seat(12, "bob", 300), seat(13, "cid", 200)}},
        {"a player left", {seat(11, "ann", 500)}},
        {"a nick changed", {seat(11, "ann", 500), seat(12, "bobby", 300)}},
        {"another entry of a player", {seat(11, "ann", 500), [] {
             CClientSeat second = seat(12, "bob", 300);
             second.pei = 1;
             second.ec = 2;
             return second;
         }()}},
        {"everybody left", {}},
    };
    for (const PlayersCase& c : cases) {
        SCOPED_TRACE(c.name);
        knownTable();
        answerTableState();
        deliver(gameStateMessage(gameState(kTable, 500, 1, c.seats)));
        EXPECT_EQ(types(take()), (std::vector<int>{23, Vivor::cdm::ntTableUpdated}));
        EXPECT_TRUE(tableStateAsked());
        EXPECT_EQ(tables().getTablePlayers(kTable).size(), c.seats.size());
        EXPECT_EQ(tables().getTableInfoState(kTable).plrs, c.seats.size());
        answerTableState();
    }
}

TEST_F(GameStateTest, PlayerInTheHandKeepsTheStoredCashUntilTheHandEnds)
{
    knownTable();
    CTablePlayerInfo stored = tables().getTablePlayers(kTable)[0];
    deliver(gameStateMessage(gameState(kTable, 500, 1, {seat(11, "ann", 480), seat(12, "bob", 290, 0)})));
    auto players = tables().getTablePlayers(kTable);
    EXPECT_EQ(players[0].cash, stored.cash); // in the hand: 500 stays
    EXPECT_EQ(players[1].cash, 290);         // sitting the hand out: the seat's stack
    deliver(gameStateMessage(gameState(kTable, 500, 3, {seat(11, "ann", 480), seat(12, "bob", 290, 0)})));
    players = tables().getTablePlayers(kTable);
    EXPECT_EQ(players[0].cash, 480);
}

TEST_F(GameStateTest, AverageLeavesOutReservedSeats)
{
    const struct
    {
        const char* name;
        std::vector<CClientSeat> seats;
        long long average;
    } cases[] = {
        {"one reserved seat", {seat(11, "ann", 500), seat(12, "bob", 301), seat(13, "cid", 9000, CBaseSeat::kSeatReserved)},
         400},
        {"only reserved seats", {seat(11, "ann", 500, CBaseSeat::kSeatReserved)}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        knownTable();
        deliver(gameStateMessage(gameState(kTable, 500, 0, c.seats)));
        EXPECT_EQ(tables().getTableInfoState(kTable).cash[2], c.average);
        answerTableState();
    }
}

TEST_F(GameStateTest, FastFoldTablesAccumulatePlayersAndKeepTheirFigures)
{
    knownTable(0x100);
    tables().setTableCash(kTable, 1, 2, 3);
    const auto plrs = tables().getTableInfoState(kTable).plrs;

    // Stacks moved, same players: only the game.
    deliver(gameStateMessage(gameState(kTable, 500, 0, {seat(11, "ann", 700), seat(12, "bob", 100)})));
    EXPECT_EQ(types(take()), std::vector<int>{23});

    // A new player joins the accumulated list; the others stay.
    deliver(gameStateMessage(gameState(kTable, 501, 0, {seat(13, "cid", 100)})));
    EXPECT_EQ(types(take()), (std::vector<int>{23, Vivor::cdm::ntTableUpdated}));
    EXPECT_EQ(tables().getTablePlayers(kTable).size(), 3u);
    const auto state = tables().getTableInfoState(kTable);
    EXPECT_EQ(state.plrs, plrs);
    EXPECT_EQ(state.cash, (std::array<long long, 3>{1, 2, 3}));
    EXPECT_TRUE(tableStateAsked());
}

struct SeatedCase
{
    const char* name;
    bool previousGame;
    std::uint32_t previousFlags; // the player's seat in the previous state
    bool previousSeat;
    std::uint32_t flags;         // the player's seat now
    bool sitDownPending;
    std::uint64_t clientIdx;
    bool posted;
};

TEST_F(GameStateTest, SeatComingIntoPlayIsAnnouncedOnce)
{
    const std::uint64_t none = Vivor::CClientGameStateBase::kNoSeat;
    const SeatedCase cases[] = {
        {"the seat lost its reservation", true, CBaseSeat::kSeatReserved, true, 0, false, 1, true},
        {"the previous game had no seat", true, 0, false, 0, false, 1, true},
        {"no previous game", false, 0, false, 0, false, 1, true},
        {"already in play before", true, 0, true, 0, false, 1, false},
        {"still reserved", true, CBaseSeat::kSeatReserved, true, CBaseSeat::kSeatReserved, false, 1, false},
        {"the player's own sit-down is pending", true, CBaseSeat::kSeatReserved, true, 0, true, 1, false},
        {"no seat of the player", true, CBaseSeat::kSeatReserved, true, 0, false, none, false},
    };
    std::uint32_t gameId = 600;
    std::uint32_t table = 900;
    for (const SeatedCase& c : cases) {
        SCOPED_TRACE(c.name);
        gameId += 2;
        // A table of its own, whose only games are this case's.
        ++table;
        knownTable(0, 0, table);
        if (c.previousGame) {
            deliver(gameStateMessage(gameState(table, gameId, 0,
                                               {seat(11, "ann", 500), seat(kMyPlayerId, "me", 100, c.previousFlags)},
                                               c.previousSeat ? 1 : none)));
        }
        if (c.sitDownPending)
            m_model->requestSeatReconnect(table, 0, 1, "", nullptr);
        take();
        deliver(gameStateMessage(gameState(table, gameId + 1, 0,
                                           {seat(11, "ann", 500), seat(kMyPlayerId, "me", 100, c.flags)}, c.clientIdx)));
        const auto posted = take();
        const auto seated = std::find_if(posted.begin(), posted.end(),
                                         [](const auto& n) { return n->type() == Vivor::cdm::ntPlayerSeated; });
        ASSERT_EQ(seated != posted.end(), c.posted);
        if (c.posted) {
            EXPECT_EQ(seated + 1, posted.end()); // the last notification of the state
            EXPECT_EQ((*seated)->getObjectId(), table);
            EXPECT_EQ((*seated)->getIntParamValue(), 1);
            EXPECT_EQ((*seated)->getUIntParamValue(), 0u);
            EXPECT_EQ((*seated)->getIntParam("isRealSitdown"), 0);
            EXPECT_EQ((*seated)->param("numPlayerCommands"), "0");
            EXPECT_EQ((*seated)->requester(), m_model.get());
        }
        if (auto sitDown = pending(11))
            deliver(resultMessage(sitDown->messageId(), 6));
        answerTableState();
    }
}

TEST_F(GameStateTest, ClientSeatPastTheSeatsEndsTheHandlerWithWhatWasDone)
{
    knownTable();
    auto state = gameState(kTable, 500, 0, {seat(11, "ann", 550, 0), seat(12, "bob", 300, 0)}, 7);
    state.tournId = 35;
    deliver(gameStateMessage(state));
    // The games store fails on the seat; the table's games and fixed part were done before.
    EXPECT_EQ(tables().getTableGameIds(kTable, 0), std::vector<std::uint32_t>{500});
    EXPECT_EQ(tables().getTableInfoPermanent(kTable).tour, 35u);
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(tables().getTableInfoState(kTable).cash[1], 500);
    const auto errors = qal::test::CLogCapture::records();
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const auto& record) {
        return record.level.find("ERROR") != std::string::npos &&
               record.message.find("Exception during handling message") != std::string::npos;
    }));
}

TEST_F(GameStateTest, RummyStatesTakeTheSameRoad)
{
    Vivor::CRummyClientGameState state;
    state.tableId = kTable;
    state.gameId = 520;
    state.seats = {seat(11, "ann", 500, 0), seat(12, "bob", 300, 0)};
    auto message = makeMessage(611);
    message->getHolder<Vivor::CSelfHolder<Vivor::CRummyClientGameState>>("gameState")->setValue(state);
    deliver(message);

    EXPECT_EQ(tables().getTableGameIds(kTable, 0), std::vector<std::uint32_t>{520});
    EXPECT_EQ(tables().getTablePlayers(kTable).size(), 2u);
    EXPECT_EQ(types(take()), (std::vector<int>{23, Vivor::cdm::ntTableUpdated}));
    Vivor::CRummyClientGameState stored;
    EXPECT_TRUE(m_model->games().copyGameState(520, stored, false));
}

TEST_F(GameStateTest, ReplaySeatsRevealMuckedCardsAtTheGamesNextState)
{
    using Vivor::CAnimationEvent;
    knownTable();
    deliver(gameStateMessage(gameState(kTable, 530, 0, {seat(11, "ann", 500), seat(12, "bob", 300)})));
    // Bob mucks.
    auto muck = gameStateMessage(gameState(kTable, 530, 2, {seat(11, "ann", 500), seat(12, "bob", 300)}));
    CAnimationEvent event(CAnimationEvent::kPlayerAction);
    event.seatIdx = 1;
    event.action = 11;
    muck->getHolder<TEventsHolder>("events")->addValue(event);
    deliver(muck);
    take();

    CClientSeat shown = seat(12, "bob", 300);
    shown.addCard(50);
    shown.addCard(51);
    auto replaySeats = makeMessage(231);
    setField<unsigned int>(*replaySeats, "tableId", kTable);
    setField<unsigned int>(*replaySeats, "gameId", 530);
    setList<Vivor::CVecHolder<CClientSeat, Vivor::CSerializerAsNonObject>>(
        *replaySeats, "seats", std::vector<CClientSeat>{seat(11, "ann", 500), shown});
    deliver(replaySeats);
    EXPECT_TRUE(take().empty());

    deliver(gameStateMessage(gameState(kTable, 530, 3, {seat(11, "ann", 500), seat(12, "bob", 300)})));
    CClientGameState revealed;
    ASSERT_TRUE(m_model->games().copyGameState(530, revealed, true));
    EXPECT_EQ(revealed.seats[1].cards.cardCount(), 2u);
    CClientGameState plain;
    ASSERT_TRUE(m_model->games().copyGameState(530, plain, false));
    EXPECT_EQ(plain.seats[1].cards.cardCount(), 0u);
}

TEST_F(GameStateTest, HandHistoryIsHandedToTheWriterWhenSavingIsOn)
{
    struct CCall
    {
        std::uint32_t tableId;
        std::uint32_t tournamentId;
        std::uint32_t tournamentRecordId;
        std::uint32_t gameId;
        std::string folder;
    };
    std::vector<CCall> calls;
    Vivor::cdm::setHandHistoryWriter([&](CClientDataModel& model, const Vivor::CTableInfoPermanent& table,
                                         const Vivor::CTournamentInfoEx& tournament, std::uint32_t gameId,
                                         const CStringUtf8& folder) {
        EXPECT_EQ(&model, m_model.get());
        calls.push_back({table.tableId, table.tour, tournament.id, gameId, folder.c_str()});
    });
    testsupport::CModelTestAccess::stores(*m_model).lobby().setLogin("alice");
    Vivor::CTournamentInfoEx tournament;
    tournament.id = 66;
    testsupport::CModelTestAccess::stores(*m_model).tournaments().updateTournamentEx(tournament);

    const struct
    {
        const char* name;
        bool enabled;
        const char* folder;
        std::uint32_t flags;
        std::uint32_t tournamentId;
        bool written;
    } cases[] = {
        {"switched off", false, "/hh", 0, 0, false},
        {"no folder", true, "", 0, 0, false},
        {"fast-fold table", true, "/hh", 0x100, 0, false},
        {"cash table", true, "/hh", 0, 0, true},
        {"tournament table", true, "/hh/", 0, 66, true},
    };
    std::uint32_t gameId = 800;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        m_model->setHandHistoryOptions(c.enabled, c.folder, 30);
        knownTable(c.flags, c.tournamentId);
        deliver(gameStateMessage(gameState(kTable, ++gameId, 3, {seat(11, "ann", 500), seat(12, "bob", 300)})));
        ASSERT_EQ(calls.size(), c.written ? 1u : 0u);
        if (c.written) {
            EXPECT_EQ(calls[0].tableId, kTable);
            EXPECT_EQ(calls[0].tournamentId, c.tournamentId);
            EXPECT_EQ(calls[0].tournamentRecordId, c.tournamentId);
            EXPECT_EQ(calls[0].gameId, gameId);
            EXPECT_EQ(calls[0].folder, "/hh/alice/");
        }
    }
}

} // namespace
} // namespace tablestest
