#include "app/manager/TableFrameColors.h"

#include <gtest/gtest.h>

namespace tableframecolorstest {
namespace {

using Vivor::cc::TableWaitingQueue;

constexpr std::uint32_t kActive = 0xFF0000FF;
constexpr std::uint32_t kNext = 0xFF00FF00;
constexpr std::uint32_t kInsistent = 0xFFFF0000;

Vivor::gui::CTableHotKeysSettings frames(bool on)
{
    Vivor::gui::CTableHotKeysSettings settings;
    settings.useColoredFrames = on;
    settings.activeFrameColor = kActive;
    settings.nextFrameColor = kNext;
    settings.insistentFrameColor = kInsistent;
    return settings;
}

TEST(TableFrameColorsTest, ColourOfEachTable)
{
    struct Row
    {
        const char* name;
        bool framesOn;
        std::uint32_t active;
        TableWaitingQueue queue;
        std::uint32_t table;
        std::uint32_t colour;
    };
    const Row rows[] = {
        {"frames off, active table", false, 7, {{7, 1}, {8, 1}}, 7, 0},
        {"frames off, next table", false, 7, {{7, 1}, {8, 1}}, 8, 0},
        {"active table", true, 7, {{7, 1}, {8, 1}}, 7, kActive},
        {"active table that is not waiting", true, 7, {{8, 1}}, 7, kActive},
        {"first waiting table after the active one", true, 7, {{7, 1}, {8, 1}, {9, 2}}, 8, kNext},
        {"a later waiting table", true, 7, {{7, 1}, {8, 1}, {9, 2}}, 9, kInsistent},
        {"a queue of only the active table", true, 7, {{7, 1}}, 7, kActive},
        {"no active table: the first waiting", true, 0, {{8, 1}, {9, 1}, {10, 3}}, 8, kNext},
        {"no active table: the others insist", true, 0, {{8, 1}, {9, 1}, {10, 3}}, 10, kInsistent},
        {"neither active nor waiting", true, 7, {{7, 1}, {8, 1}}, 12, 0},
        {"nothing waits, nothing active", true, 0, {}, 12, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Vivor::cc::tableFrameColor(row.table, row.active, row.queue, frames(row.framesOn)), row.colour);
    }
}

TEST(TableFrameColorsTest, TheNextTableSkipsTheActiveOne)
{
    EXPECT_EQ(Vivor::cc::nextWaitingTable({{7, 1}}, 7), 0u);
    EXPECT_EQ(Vivor::cc::nextWaitingTable({}, 0), 0u);
    EXPECT_EQ(Vivor::cc::nextWaitingTable({{7, 1}, {8, 1}}, 7), 8u);
    EXPECT_EQ(Vivor::cc::nextWaitingTable({{8, 1}, {7, 1}}, 7), 8u);
}

} // namespace
} // namespace tableframecolorstest
