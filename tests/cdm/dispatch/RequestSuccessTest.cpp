// What a successful "Result" changes before its response handler runs: a
// confirmed tournament seat is marked, and a sit-down whose game shows the
// player's seat in play is announced as seated (notification 49).

#include "DispatcherFixture.h"
#include "cdm/games/Games.h"
#include "cdm/stores/TablesStore.h"
#include "cdm/stores/TournamentsStore.h"
#include "game/state/ClientGameState.h"
#include "protocol/fields/VecHolder.h"
#include "protocol/serialization/ListElementSerializer.h"
#include "support/GameStateBuilders.h"
#include "support/ModelTestAccess.h"

namespace {

using namespace cdmtest;
using Vivor::CBaseSeat;
using Vivor::CClientGameState;
using Vivor::CClientGameStateBase;

constexpr int kSitDown = 11;
constexpr int kTournamentConfirm = 21;
constexpr int kSeated = 49;
constexpr std::uint64_t kNoSeat = CClientGameStateBase::kNoSeat;

using TPlayerCommands = Vivor::CVecHolder<unsigned int, Vivor::CListSpecificSerializer<unsigned int>>;

// A hold'em state of the table with the client at the seat (kNoSeat: none).
CClientGameState tableState(std::uint32_t gameId, std::uint32_t tableId, std::uint64_t clientIdx,
                            long long clientStack, bool reserved)
{
    CClientGameState state(3);
    state.gameType = 'H';
    state.gameId = gameId;
    state.tableId = tableId;
    state.tableState = 2;
    state.seats[0] = testsupport::takenSeat(7, 800);
    if (clientIdx != kNoSeat) {
        state.seats[clientIdx] = testsupport::takenSeat(42, clientStack);
        if (reserved)
            state.seats[clientIdx].flags |= CBaseSeat::kSeatReserved;
    }
    state.clientIdx = clientIdx;
    return state;
}

class RequestSuccessTest : public DispatcherFixture
{
protected:
    // Stores a game of the table with its states, oldest first.
    void storeGame(std::uint32_t tableId, std::uint32_t gameId, std::vector<CClientGameState> states)
    {
        testsupport::CModelTestAccess::stores(*m_model).tables().addTableGame(tableId, 0, gameId);
        for (CClientGameState& state : states)
            testsupport::CModelTestAccess::stores(*m_model).games().applyGameUpdate({}, state);
    }

    std::shared_ptr<CMessage> sitDown(std::uint32_t tableId, std::size_t commands)
    {
        auto request = makeMessage(kSitDown);
        setUInt(*request, "tableId", tableId);
        setUInt(*request, "playerEntryIdx", 0);
        for (std::size_t i = 0; i < commands; ++i)
            request->getHolder<TPlayerCommands>("playerCommands")->addValue(static_cast<unsigned int>(i + 1));
        dispatcher().registerRequest(lobby(), request, nullptr);
        return request;
    }

    std::vector<const CNotification*> seated(const TNotifications& posted)
    {
        std::vector<const CNotification*> result;
        for (const auto& notification : posted) {
            if (notification->type() == kSeated)
                result.push_back(notification.get());
        }
        return result;
    }
};

TEST_F(RequestSuccessTest, ConfirmedTournamentSeatIsMarkedOnlyOnSuccess)
{
    for (const int code : {3, 0}) {
        auto request = makeMessage(kTournamentConfirm);
        setUInt(*request, "tournamentId", 300);
        setUInt(*request, "playerEntryIdx", 2);
        dispatcher().registerRequest(lobby(), request, nullptr);
        dispatcher().dispatch(lobby(), makeResult(request->messageId(), code));
        EXPECT_EQ(m_model->tournaments().isEntryPlaying(300, 2), code == 0) << "result code " << code;
    }
    EXPECT_FALSE(m_model->tournaments().isEntryPlaying(300, 0));
}

TEST_F(RequestSuccessTest, SeatedNotificationFollowsTheTablesLatestGame)
{
    struct Row
    {
        const char* name;
        // The earlier game of the table (0: none), its client seat and reservation.
        std::uint32_t earlierGame;
        std::uint64_t earlierSeat;
        bool earlierReserved;
        // The previous and latest state of the sit-down's game.
        std::uint64_t previousSeat;
        long long previousStack;
        bool previousReserved;
        std::uint64_t latestSeat;
        bool latestReserved;
        // -1: no notification; else isRealSitdown.
        int expected;
    };
    const Row rows[] = {
        {"a new seat", 0, kNoSeat, false, kNoSeat, 0, false, 1, false, 1},
        {"back with money on the seat", 0, kNoSeat, false, 1, 500, false, 1, false, 0},
        {"previously only reserved", 0, kNoSeat, false, 1, 500, true, 1, false, 1},
        {"latest seat reserved", 0, kNoSeat, false, kNoSeat, 0, false, 1, true, -1},
        {"no seat in the latest state", 0, kNoSeat, false, 1, 500, false, kNoSeat, false, -1},
        {"broke, no earlier game", 0, kNoSeat, false, 1, 0, false, 1, false, 1},
        {"broke, seated in the earlier game", 1, 2, false, 1, 0, false, 1, false, 0},
        {"broke, reserved in the earlier game", 1, 2, true, 1, 0, false, 1, false, 1},
        {"broke, not seated in the earlier game", 1, kNoSeat, false, 1, 0, false, 1, false, 1},
    };
    std::uint32_t tableId = 100;
    for (const Row& row : rows) {
        ++tableId;
        const std::uint32_t gameId = tableId * 10 + 5;
        if (row.earlierGame != 0)
            storeGame(tableId, gameId - 1,
                      {tableState(gameId - 1, tableId, row.earlierSeat, 300, row.earlierReserved)});
        storeGame(tableId, gameId,
                  {tableState(gameId, tableId, row.previousSeat, row.previousStack, row.previousReserved),
                   tableState(gameId, tableId, row.latestSeat, 900, row.latestReserved)});
        auto request = sitDown(tableId, 2);
        notifications();
        dispatcher().dispatch(lobby(), makeResult(request->messageId(), 0));

        const TNotifications posted = notifications();
        const auto found = seated(posted);
        if (row.expected < 0) {
            EXPECT_TRUE(found.empty()) << row.name;
            continue;
        }
        ASSERT_EQ(found.size(), 1u) << row.name;
        EXPECT_EQ(found[0]->getObjectId(), tableId) << row.name;
        EXPECT_EQ(found[0]->getIntParamValue(), static_cast<int>(row.latestSeat)) << row.name;
        EXPECT_EQ(found[0]->getUIntParamValue(), 0u) << row.name;
        EXPECT_EQ(found[0]->getIntParam("isRealSitdown"), row.expected) << row.name;
        EXPECT_EQ(found[0]->getIntParam("numPlayerCommands"), 2) << row.name;
        // Announced before the reply reaches the forms.
        EXPECT_EQ(typesOf(posted), (std::vector<int>{kSeated, Vivor::cdm::ntResponse, Vivor::cdm::ntEndRequest}))
            << row.name;
    }
}

TEST_F(RequestSuccessTest, NoSeatedNotificationWithoutTheGameOrWithoutSuccess)
{
    auto unknown = sitDown(7, 0);
    dispatcher().dispatch(lobby(), makeResult(unknown->messageId(), 0));
    EXPECT_TRUE(seated(notifications()).empty()) << "the table's game is not stored";

    storeGame(8, 85, {tableState(85, 8, kNoSeat, 0, false), tableState(85, 8, 1, 900, false)});
    auto refused = sitDown(8, 0);
    dispatcher().dispatch(lobby(), makeResult(refused->messageId(), 4));
    EXPECT_TRUE(seated(notifications()).empty()) << "a refused sit-down";

    auto request = sitDown(8, 0);
    dispatcher().dispatch(lobby(), makeResult(request->messageId(), 0));
    const TNotifications posted = notifications();
    const auto found = seated(posted);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->getIntParam("numPlayerCommands"), 0);
}

} // namespace
