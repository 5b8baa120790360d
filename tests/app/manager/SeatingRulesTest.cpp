// The small seating rules: the seat a go-to asks for, the player commands
// after a seat, the re-entry conditions of a tournament table and the marks
// of a seat.

#include "app/manager/SeatingRules.h"

#include "protocol/records/BaseSeat.h"
#include "protocol/records/ClientSeat.h"
#include "protocol/records/TableInfoPermanent.h"

#include <gtest/gtest.h>

namespace seatingrulestest {
namespace {

using Vivor::cc::CSeatedGameCodes;

struct CSeatRow
{
    std::int32_t requested;
    std::uint64_t seats;
    std::int32_t seat;
    bool wrong;
};

TEST(SeatingRulesTest, GoToSeatIndex)
{
    const CSeatRow rows[] = {
        {255, 6, 255, false}, {0, 6, 0, false},    {5, 6, 5, false},      {6, 6, 255, true},
        {-1, 6, 255, true},   {-666, 6, 255, false}, {300, 6, 255, true}, {0, 0, 255, true},
    };
    for (const CSeatRow& row : rows) {
        SCOPED_TRACE(row.requested);
        bool wrong = !row.wrong;
        EXPECT_EQ(Vivor::cc::goToSeatIndex(row.requested, row.seats, wrong), row.seat);
        EXPECT_EQ(wrong, row.wrong);
    }
}

TEST(SeatingRulesTest, SeatedPlayerCommandsSendTheMuckOptionTwiceAndRunItTwiceWhereItApplies)
{
    EXPECT_EQ(Vivor::cc::seatedPlayerCommands(true, true, nullptr), (std::vector<std::int32_t>{12, 3}));
    EXPECT_EQ(Vivor::cc::seatedPlayerCommands(false, true, nullptr), (std::vector<std::int32_t>{13, 4}));
    for (const std::int32_t game : {'6', 'G', 'H', 'J', 'O', 'P', 'X', 'Y', 'Z', '[', ']', '_', 'a'}) {
        SCOPED_TRACE(game);
        const CSeatedGameCodes unlimited{game, 'U', 'x'};
        const CSeatedGameCodes potLimit{game, 'P', '1'};
        EXPECT_EQ(Vivor::cc::seatedPlayerCommands(true, true, &unlimited), (std::vector<std::int32_t>{12, 3, 17}));
        EXPECT_EQ(Vivor::cc::seatedPlayerCommands(true, false, &potLimit), (std::vector<std::int32_t>{12, 3, 18}));
    }
    const CSeatedGameCodes others[] = {{'A', 'U', 'x'}, {'H', 'F', 'x'}, {'H', 'U', '_'}, {'b', 'P', 'x'}};
    for (const CSeatedGameCodes& codes : others)
        EXPECT_EQ(Vivor::cc::seatedPlayerCommands(false, true, &codes), (std::vector<std::int32_t>{13, 4}));
}

TEST(SeatingRulesTest, ReEntryTableNeedsSeveralSeatsPerPlayerAndEntries)
{
    Vivor::CTableInfoPermanent table;
    EXPECT_FALSE(Vivor::cc::isTournamentReEntryTable(table));
    table.m_tableFlags |= Vivor::CTableFlagsMixin::kFlagF;
    EXPECT_TRUE(Vivor::cc::isTournamentReEntryTable(table));
    table.ffMaxEntries = 0;
    EXPECT_FALSE(Vivor::cc::isTournamentReEntryTable(table));
}

TEST(SeatingRulesTest, SeatMarks)
{
    Vivor::CClientSeat seat;
    EXPECT_FALSE(Vivor::cc::isSeatTemporarilyDisconnected(seat));
    EXPECT_FALSE(Vivor::cc::isSeatAway(seat));
    seat.flags = Vivor::CBaseSeat::kFlagT;
    EXPECT_TRUE(Vivor::cc::isSeatTemporarilyDisconnected(seat));
    seat.flags = Vivor::CBaseSeat::kSittingOut;
    seat.flags2 = Vivor::CBaseSeat::kFlag2a;
    EXPECT_FALSE(Vivor::cc::isSeatTemporarilyDisconnected(seat));
    EXPECT_TRUE(Vivor::cc::isSeatAway(seat));
}

} // namespace
} // namespace seatingrulestest
