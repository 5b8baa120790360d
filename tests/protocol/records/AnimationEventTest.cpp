#include "support/RecordHarness.h"
#include "support/WireBytes.h"

#include "protocol/records/AnimationEvent.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

using namespace testsupport;
using Vivor::CAnimationEvent;

namespace {

TEST(AnimationEvent, DumpOfAFreshEvent)
{
    const CAnimationEvent event;
    EXPECT_EQ(event.dump(197), "CAnimationEvent( type=at.none, action=0, funds=0, extraFunds=0, seatIdx=255, "
                               "textParam= highCMnemo= lowCMnemo= )");
    EXPECT_EQ(event.dump(196),
              "CAnimationEvent( type=at.none, action=0, funds=0, seatIdx=255, textParam= highCMnemo= lowCMnemo= )");
}

CAnimationEvent::TEventPtr withTableMessage(const char* message)
{
    auto event = CAnimationEvent::createTableMessage(1, nullptr);
    event->tableMessage = message;
    return event;
}

TEST(AnimationEvent, DumpByType)
{
    struct SRow
    {
        CAnimationEvent::TEventPtr event;
        const char* text;
    };
    const SRow rows[] = {
        {CAnimationEvent::createPlayerWin(2, -50, "HU", "LU", "HL", "LL"),
         "CAnimationEvent( type=at.player-win, action=0, funds=-50, extraFunds=0, seatIdx=2, textParam= "
         "highCMnemoU=HU lowCMnemoU=LU highCMnemoL=HL lowCMnemoL=LL )"},
        {withTableMessage("Hello"),
         "CAnimationEvent( type=at.table-message, action=0, funds=0, extraFunds=0, seatIdx=1, textParam= "
         "highCMnemo= lowCMnemo= tableMessage=Hello )"},
        {CAnimationEvent::createType34(),
         "CAnimationEvent( type=default, action=0, funds=0, extraFunds=0, seatIdx=255, textParam= "
         "highCMnemo= lowCMnemo= )"},
        {CAnimationEvent::createThrowEmoji(4, -1, "smile"),
         "CAnimationEvent( type=at.throw-emoji, action=-1, funds=0, extraFunds=0, seatIdx=4, textParam=smile "
         "highCMnemo= lowCMnemo= )"},
    };
    for (const SRow& row : rows)
        EXPECT_EQ(row.event->dump(412), row.text);
}

void fillForSweep(CAnimationEvent& event, std::int32_t type)
{
    event.type = type;
    event.action = -3;
    event.funds = 1LL << 40;
    event.extraFunds = -7;
    event.seatIdx = 9;
    event.textParam = "emoji";
    event.highCMnemoU = "HU";
    event.lowCMnemoU = "LU";
    event.highCMnemoL = "HL";
    event.lowCMnemoL = "LL";
    event.tableMessage = "msg";
}

TEST(AnimationEvent, RoundTripAcrossVersionGates)
{
    const std::vector<std::uint32_t> gates{Vivor::kAnimationExtraFundsSinceVersion,
                                           Vivor::kAnimationTextParamSinceVersion};
    for (std::int32_t type : {CAnimationEvent::kChangeDealer, CAnimationEvent::kPotToPlayer,
                              CAnimationEvent::kPlayerAction, CAnimationEvent::kPlayerWin, CAnimationEvent::kPotToCash,
                              CAnimationEvent::kTableMessage}) {
        SRecordSweep sweep = makeRecordSweep<CAnimationEvent>(
            "CAnimationEvent type " + std::to_string(type), [type](CAnimationEvent& e) { fillForSweep(e, type); },
            gates);
        // The fields that travel only with some types are compared by bytes.
        sweep.equal = nullptr;
        sweepVersionGates(sweep);
    }
}

TEST(AnimationEvent, WireFormAndSize)
{
    auto event = CAnimationEvent::createChangeDealer(3);
    EXPECT_EQ(hexText(recordBytes(*event, 412)), "05 00 00 00 03 00 00");
    EXPECT_EQ(event->serializedSize(412), 7u);
    EXPECT_EQ(hexText(recordBytes(*event, 196)), "05 00 00 03");
    EXPECT_EQ(event->serializedSize(196), 4u);

    auto timedOut = CAnimationEvent::createPlayerAction(1, 2, 0, true);
    EXPECT_EQ(hexText(recordBytes(*timedOut, 412)), "09 02 00 00 01 00 00 02 00 54 4F 00 00 00 00 00 00");
}

TEST(AnimationEvent, ReadWidensCodesAndLeavesAbsentFieldsAtTheirDefaults)
{
    CAnimationEvent event;
    event.extraFunds = 5;
    event.textParam = "old";
    event.highCMnemoU = "kept";
    CWireInput input(fromHex("C8 FF 25 FE"), 196);
    event.read(input.in());
    EXPECT_FALSE(input.failed());
    EXPECT_EQ(event.type, -56);
    EXPECT_EQ(event.action, -1);
    EXPECT_EQ(event.funds, -5);
    EXPECT_EQ(event.seatIdx, 254u);
    EXPECT_EQ(event.extraFunds, 0);
    EXPECT_TRUE(event.textParam.empty());
    EXPECT_EQ(event.highCMnemoU, "kept"); // type -56 carries no mnemonics
    EXPECT_EQ(hexText(recordBytes(event, 196)), "C8 FF 25 FE");
}

TEST(AnimationEvent, Markers)
{
    EXPECT_TRUE(CAnimationEvent::createPlayerAction(1, 2, 0, true)->isTimedOut());
    EXPECT_FALSE(CAnimationEvent::createPlayerAction(1, 2, 0, false)->isTimedOut());
    auto win = CAnimationEvent::createPlayerWin(1, 0, "TO", "", "", "");
    EXPECT_FALSE(win->isTimedOut());
    EXPECT_TRUE(CAnimationEvent::createPotToCash(1, 10, 0, 0, true)->isUncalledBet());
    EXPECT_TRUE(CAnimationEvent::createPotToPlayer(1, 10, 0, true)->isUncalledBet());
    auto action = CAnimationEvent::createPlayerAction(1, 2, 0, false);
    action->highCMnemoU = "UB";
    EXPECT_FALSE(action->isUncalledBet());
    EXPECT_TRUE(action->hasCombinationMnemonics());
    EXPECT_FALSE(CAnimationEvent::createPause(100)->hasCombinationMnemonics());
}

TEST(AnimationEvent, Factories)
{
    auto potToCash = CAnimationEvent::createPotToCash(3, 100, 20, 1, false);
    EXPECT_EQ(potToCash->type, CAnimationEvent::kPotToCash);
    EXPECT_EQ(potToCash->seatIdx, 3u);
    EXPECT_EQ(potToCash->funds, 100);
    EXPECT_EQ(potToCash->extraFunds, 20);
    EXPECT_EQ(potToCash->action, 1);

    auto board = CAnimationEvent::createCardToTable(200);
    EXPECT_EQ(board->action, 200);
    EXPECT_EQ(board->seatIdx, CAnimationEvent::kNoSeat);
    EXPECT_EQ(CAnimationEvent::createCardToTableForSeat(4)->seatIdx, 4u);

    auto rummy = CAnimationEvent::createRummyCardFromOpenDeck(2, -3);
    EXPECT_EQ(rummy->extraFunds, -3);
    EXPECT_EQ(CAnimationEvent::createExtraTimeBank(1, 4000000000u)->funds, 4000000000LL);
    auto shuffled = CAnimationEvent::createSeatsShuffled({3, 1, 2});
    EXPECT_EQ(shuffled->seatList, (std::vector<std::uint64_t>{3, 1, 2}));
    EXPECT_EQ(CAnimationEvent::createBombPotStateChanged(1, 50)->type, CAnimationEvent::kBombPotStateChanged);
}

TEST(AnimationEvent, EqualityCopyAndMove)
{
    auto attachment = std::make_shared<int>(7);
    auto withAttachment = CAnimationEvent::createTableMessage(1, attachment);
    const CAnimationEvent plain = *CAnimationEvent::createTableMessage(1, nullptr);
    EXPECT_EQ(*withAttachment, plain); // the attachment does not count

    CAnimationEvent copy = *withAttachment;
    EXPECT_EQ(copy.attachment, withAttachment->attachment); // shared on copy
    EXPECT_EQ(attachment.use_count(), 3);

    CAnimationEvent a = *CAnimationEvent::createSeatsShuffled({1, 2});
    const CAnimationEvent b = *CAnimationEvent::createSeatsShuffled({2, 1});
    EXPECT_NE(a, b);

    a.textParam = "text";
    CAnimationEvent moved = std::move(a);
    EXPECT_EQ(moved.seatList, (std::vector<std::uint64_t>{1, 2}));
    EXPECT_EQ(moved.textParam, "text");
    EXPECT_TRUE(a.seatList.empty()); // NOLINT(bugprone-use-after-move): the moved-from state is the point
    EXPECT_TRUE(a.textParam.empty());

    CAnimationEvent target;
    target = std::move(copy);
    EXPECT_EQ(target.attachment, attachment);
    EXPECT_EQ(copy.attachment, nullptr); // NOLINT(bugprone-use-after-move)
}

} // namespace
