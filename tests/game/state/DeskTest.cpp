#include "support/RecordHarness.h"
#include "support/WireBytes.h"

#include "base/errors/Exception.h"
#include "game/state/Desk.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

using namespace testsupport;
using Vivor::CDesk;

namespace {

constexpr int kAs = 51, kKd = 45, k2c = 0, kHidden = -1;

std::string deskHex(const CDesk& desk)
{
    return hexText(recordBytes(desk, Vivor::kFullProtocolVersion));
}

CDesk readDesk(const std::string& hex, CDesk desk = CDesk())
{
    CWireInput input(fromHex(hex));
    desk.read(input.in());
    EXPECT_FALSE(input.failed());
    EXPECT_EQ(input.bytesRead(), fromHex(hex).size());
    return desk;
}

void expectLogicError(const std::function<void()>& call, const char* text)
{
    try {
        call();
        ADD_FAILURE() << "no error: " << text;
    } catch (const qal::base::ELogicError& e) {
        EXPECT_STREQ(e.what(), text);
    }
}

// Two boards, a large pot, a rake and the flag.
CDesk filledDesk()
{
    CDesk desk = readDesk("00 00 00 00 01");
    desk.addTableCard(kAs);
    desk.addTableCard(kKd);
    desk.addTableCard(kHidden);
    desk.addSecondTableCard(k2c);
    desk.addFundsToPot(1LL << 40);
    desk.addFundsToRake(30);
    return desk;
}

TEST(Desk, DefaultDesk)
{
    const CDesk desk;
    EXPECT_EQ(deskHex(desk), "00 00 00 00 00");
    EXPECT_EQ(desk.serializedSize(0), 5u);
    EXPECT_EQ(std::string(desk.dump(0).c_str()), "CDesk({}, {} pot = 0, rake = 0, rh = 0)");
    EXPECT_FALSE(desk.hasSecondTableCards());
    EXPECT_EQ(readDesk("00 00 00 00 00", filledDesk()), desk);
}

TEST(Desk, WireForm)
{
    CDesk desk;
    desk.addTableCard(kAs);
    desk.addTableCard(kHidden);
    desk.addSecondTableCard(k2c);
    desk.addFundsToPot(100);
    desk.addFundsToRake(5);
    const std::string bytes = "02 33 FF 01 00 44 03 00 05 00";
    EXPECT_EQ(deskHex(desk), bytes);
    const CDesk back = readDesk(bytes, filledDesk());
    EXPECT_EQ(back, desk);
    EXPECT_EQ(back.tableCards(0), (CDesk::TCards{kAs, kHidden}));
    EXPECT_EQ(readDesk("00 00 00 00 07").rh(), true);

    sweepVersionGates(makeRecordSweep<CDesk>("CDesk", [](CDesk& d) { d = filledDesk(); }, {}));
}

TEST(Desk, Dump)
{
    EXPECT_EQ(std::string(filledDesk().dump(0).c_str()),
              "CDesk({As Kd ##}, {2c} pot = 1099511627776, rake = 30, rh = 1)");
}

TEST(Desk, PotOperations)
{
    CDesk desk;
    desk.addFundsToPot(0);
    desk.addFundsToPot(100);
    desk.moveFundsFromPotToRake(30);
    EXPECT_EQ(desk.pot(), 70);
    EXPECT_EQ(desk.rake(), 30);
    desk.moveFundsFromPot(70);
    EXPECT_EQ(desk.pot(), 0);

    desk.addFundsToPot(10);
    const CDesk before = desk;
    expectLogicError([&] { desk.addFundsToPot(-1); }, "CDesk::addFundsToPot funds < 0");
    expectLogicError([&] { desk.moveFundsFromPot(-1); }, "CDesk::moveFundsFromPot funds < 0");
    expectLogicError([&] { desk.moveFundsFromPot(11); }, "CDesk::moveFundsFromPot funds > m_pot");
    expectLogicError([&] { desk.moveFundsFromPotToRake(11); }, "CDesk::moveFundsFromPotToRake funds > m_pot");
    EXPECT_EQ(desk, before);

    // Neither the rake nor a move to it checks the sign.
    desk.moveFundsFromPotToRake(-5);
    EXPECT_EQ(desk.pot(), 15);
    EXPECT_EQ(desk.rake(), 25);
    desk.addFundsToRake(-25);
    EXPECT_EQ(desk.rake(), 0);
}

TEST(Desk, BoardsAndClearing)
{
    CDesk desk = filledDesk();
    EXPECT_TRUE(desk.hasSecondTableCards());
    EXPECT_EQ(desk.tableCards(1), CDesk::TCards{k2c});
    for (int index : {0, 2, -1})
        EXPECT_EQ(desk.tableCards(index).size(), 3u) << index;
    desk.clear();
    EXPECT_TRUE(desk.tableCards(0).empty());
    EXPECT_FALSE(desk.hasSecondTableCards());
    EXPECT_EQ(desk.pot(), 0);
    EXPECT_EQ(desk.rake(), 0);
    EXPECT_TRUE(desk.rh());
}

TEST(Desk, Equality)
{
    const std::function<void(CDesk&)> changes[] = {
        [](CDesk& d) { d.addTableCard(k2c); },
        [](CDesk& d) { d.addSecondTableCard(k2c); },
        [](CDesk& d) { d.addFundsToPot(1); },
        [](CDesk& d) { d.addFundsToRake(1); },
        [](CDesk& d) {
            std::string bytes = hexText(recordBytes(d, 0));
            bytes.replace(bytes.size() - 2, 2, "00");
            d = readDesk(bytes);
        },
    };
    int index = 0;
    for (const auto& change : changes) {
        CDesk changed = filledDesk();
        change(changed);
        EXPECT_NE(changed, filledDesk()) << index++;
    }
    const CDesk copy = filledDesk();
    EXPECT_EQ(copy, filledDesk());
}

TEST(Desk, OverlongBoardsAreRefusedBeforeAnythingIsWritten)
{
    for (int board : {0, 1}) {
        CDesk desk;
        desk.addTableCard(kAs);
        for (int i = 0; i < 256; ++i) {
            if (board == 0)
                desk.addTableCard(k2c);
            else
                desk.addSecondTableCard(k2c);
        }
        std::ostringstream sink(std::ios::out | std::ios::binary);
        {
            Vivor::CBinaryOutStream out(sink, 0);
            expectLogicError([&] { desk.write(out); }, "vector size too long");
        }
        EXPECT_TRUE(sink.str().empty()) << "board " << board;
    }
    // 255 cards still travel.
    CDesk full;
    for (int i = 0; i < 255; ++i)
        full.addTableCard(kAs);
    EXPECT_EQ(readDesk(deskHex(full)), full);
}

} // namespace
