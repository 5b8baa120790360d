#include "support/RecordHarness.h"
#include "support/WireBytes.h"

#include "protocol/records/ClientSeat.h"
#include "protocol/records/TablePlayerInfo.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

using namespace testsupport;
using qal::base::CStringUtf8;
using Vivor::CBaseSeat;
using Vivor::CCardsSet;
using Vivor::CClientSeat;

namespace clientseattest {
namespace {

constexpr int kAs = 51, kKd = 45, kQh = 42, kJc = 36, k2c = 0;
constexpr std::uint32_t kFull = Vivor::kFullProtocolVersion;

std::string text(const CStringUtf8& value)
{
    return value.c_str();
}

std::string seatHex(const CClientSeat& seat, std::uint32_t version)
{
    return hexText(recordBytes(seat, version));
}

CClientSeat readSeat(const std::string& hex, std::uint32_t version, CClientSeat seat = CClientSeat())
{
    CWireInput input(fromHex(hex), version);
    seat.read(input.in());
    EXPECT_FALSE(input.failed());
    EXPECT_EQ(input.bytesRead(), fromHex(hex).size());
    return seat;
}

// A seated player in the middle of a hand, every field away from its default.
CClientSeat fullSeat()
{
    CClientSeat seat;
    seat.id = 7;
    seat.nk = "bob";
    seat.dn = "Bob B.";
    seat.avt = 300;
    seat.pr = 12;
    seat.pei = 2;
    seat.ec = 3;
    seat.playerCountryId = 44;
    seat.flags = CBaseSeat::kInHand | CBaseSeat::kModified | CBaseSeat::kFemale;
    seat.flags2 = CBaseSeat::kAllIn;
    seat.stack = 1500;
    seat.bet = 20;
    seat.ante = 5;
    seat.points = -2;
    seat.drawnCardCount = 2;
    seat.moveSecUsed = 4;
    seat.level = 3;
    seat.moneyType = 'R';
    seat.numBanks = 1;
    seat.cards = CCardsSet({kAs, kKd});
    seat.secondCards = CCardsSet({kQh});
    seat.setAttribute("tb", "5");
    seat.setHighCombinationName(0, "pair");
    seat.setLowCombinationName(1, "8 low");
    seat.wc = 0.5f;
    seat.wcLow = 0.25f;
    seat.insFee = 40;
    seat.insClaim = 400;
    seat.ct = 2;
    seat.ctp = 70;
    seat.ctf = true;
    seat.setInsuranceState(2);
    return seat;
}

TEST(ClientSeat, DefaultSeatIsEmpty)
{
    const CClientSeat seat;
    EXPECT_TRUE(seat.isEmpty());
    EXPECT_FALSE(seat.isTaken());
    EXPECT_EQ(seatHex(seat, kFull), "00");
    EXPECT_EQ(seat.serializedSize(kFull), 1u);
    EXPECT_EQ(text(seat.dump(kFull)), "--EMPTY--");
    EXPECT_EQ(seat.ct, -1);
    EXPECT_EQ(seat.drawnCardCount, -1);
    EXPECT_EQ(seat.moneyType, '_');
    EXPECT_LT(seat.wc, 0.0f);
}

TEST(ClientSeat, UnchangedSeatTravelsAsOneByte)
{
    CClientSeat seat = fullSeat();
    seat.flags &= ~static_cast<std::uint32_t>(CBaseSeat::kModified);
    EXPECT_EQ(seatHex(seat, kFull), "02");
    EXPECT_EQ(seat.serializedSize(kFull), 1u);
    EXPECT_EQ(text(seat.dump(kFull)), "--UNCHANGED--");

    // Reading the marker only sets the id to 1, as for any other unknown marker.
    for (const char* marker : {"02", "07"}) {
        CClientSeat expected = fullSeat();
        expected.id = 1;
        EXPECT_EQ(readSeat(marker, kFull, fullSeat()), expected) << marker;
    }
}

TEST(ClientSeat, EmptyMarkerClearsThePlayerButKeepsSomeFields)
{
    const CClientSeat seat = readSeat("00", kFull, fullSeat());
    EXPECT_TRUE(seat.isEmpty());
    EXPECT_EQ(seat.id, 0u);
    EXPECT_TRUE(seat.nk.empty());
    EXPECT_TRUE(seat.dn.empty());
    EXPECT_TRUE(seat.hcnu.empty());
    EXPECT_TRUE(seat.lcnl.empty());
    EXPECT_TRUE(seat.cards.empty());
    EXPECT_TRUE(seat.secondCards.empty());
    EXPECT_EQ(seat.clientFlags, 0u);
    EXPECT_EQ(seat.flags2, 0u);
    EXPECT_EQ(seat.ante, 0);
    EXPECT_EQ(seat.points, 0);
    EXPECT_EQ(seat.moveSecUsed, 0u);
    EXPECT_EQ(seat.numBanks, 0u);
    EXPECT_EQ(seat.pei, 0u);
    EXPECT_EQ(seat.ec, 0u);
    EXPECT_EQ(seat.avt, 0u);
    EXPECT_EQ(seat.pr, 0u);
    EXPECT_EQ(seat.insFee, 0);
    EXPECT_EQ(seat.insClaim, 0);
    EXPECT_EQ(seat.ctp, 0);
    EXPECT_EQ(seat.ct, -1);
    EXPECT_EQ(seat.drawnCardCount, -1);
    EXPECT_FALSE(seat.ctf);
    EXPECT_EQ(seat.moneyType, '_');
    // What the empty marker leaves alone.
    EXPECT_EQ(seat.level, 3u);
    EXPECT_EQ(seat.playerCountryId, 44u);
    EXPECT_EQ(seat.wc, 0.5f);
    EXPECT_EQ(seat.wcLow, 0.25f);
    EXPECT_EQ(text(seat.attributeValue("tb", "")), "5");
}

TEST(ClientSeat, FullSeatBytes)
{
    CClientSeat seat;
    seat.id = 7;
    seat.nk = "ab";
    seat.ec = 1;
    seat.stack = 100;
    seat.moneyType = 'R';
    seat.flags = CBaseSeat::kInHand | CBaseSeat::kModified;
    const std::string base = "02 80 00 00  00 00 00 00  44 03 00  00  00  00 00";
    const std::string client = "00 00 00 00  07 00 00 00  02 00 61 62  00  00 00 00 00  00 00  00  01  "
                               "00 00 00 00 00 00 F0 BF";
    const std::string tail = "00 00  00 00 00 00";
    // Version 333: the drawn-card count -1 takes five bytes; no time banks yet.
    const std::string at333 = "01 " + base + " FF FF FF FF 0F  00 00  00  00 00  00 00  52  00  " + client +
        "  00 00 00 00 00 00 F0 BF  " + tail + "  01 00 00";
    EXPECT_EQ(seatHex(seat, 333), hexText(fromHex(at333)));
    EXPECT_EQ(seat.serializedSize(333), fromHex(at333).size());
    const CClientSeat back = readSeat(at333, 333);
    EXPECT_EQ(back, seat);
    EXPECT_EQ(back.drawnCardCount, -1);

    // Version 190: no drawn-card count, second cards, money type, attributes,
    // low win chance or call time.
    const std::string at190 = "01 " + base + " 00 00  00  00 00  " + client + "  " + tail;
    EXPECT_EQ(seatHex(seat, 190), hexText(fromHex(at190)));
    CClientSeat old = fullSeat();
    old = readSeat(at190, 190, old);
    EXPECT_EQ(old.moneyType, '_');
    EXPECT_EQ(old.drawnCardCount, -1);
    EXPECT_EQ(old.wcLow, -1.0f);
    EXPECT_EQ(old.ct, -1);
    EXPECT_EQ(old.ctp, 0);
    EXPECT_FALSE(old.ctf);
    EXPECT_EQ(old.numBanks, 0u);
    // Fields that older peers do not send stay as they were.
    EXPECT_EQ(old.secondCards, CCardsSet({kQh}));
    EXPECT_EQ(text(old.attributeValue("tb", "")), "5");
}

TEST(ClientSeat, VersionGates)
{
    const SRecordSweep sweep =
        makeRecordSweep<CClientSeat>("CClientSeat", [](CClientSeat& seat) { seat = fullSeat(); },
                                     {Vivor::kSeatSecondCardsSinceVersion, Vivor::kSeatMoneyTypeSinceVersion,
                                      Vivor::kSeatCallTimeSinceVersion, Vivor::kSeatCallTimeFlagSinceVersion,
                                      Vivor::kSeatLowWinChanceSinceVersion, Vivor::kSeatAttributesSinceVersion,
                                      Vivor::kSeatDrawnCardCountSinceVersion, Vivor::kSeatNumBanksSinceVersion});
    sweepVersionGates(sweep);
}

TEST(ClientSeat, CallTimeTravelsFrom260AndItsFlagFrom261)
{
    const CClientSeat seat = fullSeat();
    const CClientSeat at259 = readSeat(seatHex(seat, 259), 259);
    EXPECT_EQ(at259.ct, -1);
    EXPECT_EQ(at259.ctp, 0);
    EXPECT_FALSE(at259.ctf);
    const CClientSeat at260 = readSeat(seatHex(seat, 260), 260);
    EXPECT_EQ(at260.ct, 2);
    EXPECT_EQ(at260.ctp, 70);
    EXPECT_FALSE(at260.ctf);
    // ct in zigzag form (one byte), ctp in the compact form (3 bytes).
    EXPECT_EQ(seat.serializedSize(260) - seat.serializedSize(259), 1u + 3u);
    EXPECT_EQ(seat.serializedSize(261) - seat.serializedSize(260), 1u);
}

TEST(ClientSeat, OnlyPresentCombinationNamesTravel)
{
    CClientSeat seat;
    seat.id = 9;
    seat.markModified();
    seat.setHighCombinationName(1, "flush");
    EXPECT_EQ(seat.clientFlags, static_cast<std::uint32_t>(CClientSeat::kHighNameRow1));
    const std::string dump = text(seat.dump(kFull));
    EXPECT_NE(dump.find(" hcnl='flush'"), std::string::npos) << dump;
    EXPECT_EQ(dump.find("hcnu"), std::string::npos) << dump;
    EXPECT_EQ(dump.find("lcnu"), std::string::npos) << dump;
    EXPECT_EQ(dump.find("lcnl"), std::string::npos) << dump;

    CClientSeat without = seat;
    without.clearCombinationNames();
    // Exactly one string of 2 + 5 bytes.
    EXPECT_EQ(seat.serializedSize(kFull) - without.serializedSize(kFull), 7u);
    EXPECT_EQ(readSeat(seatHex(seat, kFull), kFull).hcnl, "flush");

    // A name of another row sets nothing.
    CClientSeat other;
    other.setHighCombinationName(2, "x");
    other.setLowCombinationName(-1, "x");
    EXPECT_EQ(other.clientFlags, 0u);
    EXPECT_FALSE(other.isModified());
}

TEST(ClientSeat, Dump)
{
    CClientSeat seat;
    seat.id = 7;
    seat.nk = "bob";
    seat.level = 3;
    seat.flags = CBaseSeat::kInHand | CBaseSeat::kModified;
    seat.stack = 1500;
    seat.bet = 20;
    seat.ante = 5;
    seat.points = -2;
    seat.moveSecUsed = 4;
    seat.cards = CCardsSet({kAs, kKd});
    seat.moneyType = 'R';
    EXPECT_EQ(text(seat.dump(kFull)),
              "[_D_____________________ 3    1500      20 5 {As Kd} R -2 ? 4] id=7 nk=bob gnd=M avt=0 lvl=3 pr=0 "
              "dn= pei=0 ec=0 insFee=0 insClaim=0 playerCountryId=0 ct=-1 ctp=0 ctf=0 [_0]");
    EXPECT_EQ(text(seat.dump(259)),
              "[_D_____________________ 3    1500      20 5 {As Kd} R -2 ? 4] id=7 nk=bob gnd=M avt=0 lvl=3 pr=0 "
              "dn= pei=0 ec=0 insFee=0 insClaim=0 playerCountryId=0 [_0]");

    const CClientSeat full = fullSeat();
    EXPECT_EQ(text(full.dump(kFull)),
              "[_D_____________________ 3    1500      20 5 {As Kd} *{Qh} R -2 2 4] id=7 nk=bob gnd=F avt=300 lvl=3 "
              "pr=12 dn=Bob B. pei=2 ec=3 hcnu='pair' lcnl='8 low' wc=0.5 wcLow=0.25 insFee=40 insClaim=400 "
              "playerCountryId=44 ct=2 ctp=70 ctf=1 numBanks=1 [_2] attrs=['tb':'5']");
}

TEST(ClientSeat, DumpOfFlagsAndCodes)
{
    struct SRow
    {
        std::uint32_t flags, flags2;
        std::int32_t moneyType;
        const char* start;
    };
    const SRow rows[] = {
        {0xFFFFFFFFu, 0xFFFFFFFFu, 'T', "[ADBPRTWXSCHOIUYLFZapsrn "},
        {CBaseSeat::kModified | 0x400000, 0, 0, "[_______________L_______ "},
        {CBaseSeat::kModified | CBaseSeat::kFolded, CBaseSeat::kFlag2n, 200, "[________________F_____n "},
    };
    for (const SRow& row : rows) {
        CClientSeat seat;
        seat.id = 1;
        seat.flags = row.flags;
        seat.flags2 = row.flags2;
        seat.moneyType = row.moneyType;
        const std::string dump = text(seat.dump(kFull));
        EXPECT_EQ(dump.substr(0, std::string(row.start).size()), row.start);
        const std::string code = row.moneyType == 0 ? " \\0 " : row.moneyType == 200 ? " 200 " : " T ";
        EXPECT_NE(dump.find("{}" + code), std::string::npos) << dump;
    }
    CClientSeat flagged;
    flagged.id = 1;
    flagged.markModified();
    flagged.clientFlags = CClientSeat::kClientFlagR;
    flagged.setInsuranceState(3);
    const std::string dump = text(flagged.dump(kFull));
    EXPECT_EQ(dump.substr(dump.size() - 5), " [R3]");
}

TEST(ClientSeat, EqualityIgnoresOnlyTheDrawnCardCount)
{
    CClientSeat a = fullSeat();
    CClientSeat b = fullSeat();
    b.drawnCardCount = 5;
    EXPECT_EQ(a, b);

    const std::function<void(CClientSeat&)> changes[] = {
        [](CClientSeat& s) { s.flags ^= CBaseSeat::kFlagX; },  [](CClientSeat& s) { s.flags2 ^= 1; },
        [](CClientSeat& s) { s.stack++; },                     [](CClientSeat& s) { s.bet++; },
        [](CClientSeat& s) { s.ante++; },                      [](CClientSeat& s) { s.points++; },
        [](CClientSeat& s) { s.moveSecUsed++; },               [](CClientSeat& s) { s.level++; },
        [](CClientSeat& s) { s.cards.addCard(k2c); },          [](CClientSeat& s) { s.secondCards.clear(); },
        [](CClientSeat& s) { s.moneyType = 'T'; },             [](CClientSeat& s) { s.numBanks++; },
        [](CClientSeat& s) { s.setAttribute("tb", "6"); },     [](CClientSeat& s) { s.clientFlags ^= 0x10; },
        [](CClientSeat& s) { s.id++; },                        [](CClientSeat& s) { s.pei++; },
        [](CClientSeat& s) { s.ec++; },                        [](CClientSeat& s) { s.nk = "eve"; },
        [](CClientSeat& s) { s.avt++; },                       [](CClientSeat& s) { s.pr++; },
        [](CClientSeat& s) { s.dn = "x"; },                    [](CClientSeat& s) { s.hcnu = "x"; },
        [](CClientSeat& s) { s.hcnl = "x"; },                  [](CClientSeat& s) { s.lcnu = "x"; },
        [](CClientSeat& s) { s.lcnl = "x"; },                  [](CClientSeat& s) { s.wc = 0.75f; },
        [](CClientSeat& s) { s.wcLow = 0.75f; },               [](CClientSeat& s) { s.playerCountryId++; },
        [](CClientSeat& s) { s.insFee++; },                    [](CClientSeat& s) { s.insClaim++; },
        [](CClientSeat& s) { s.ct++; },                        [](CClientSeat& s) { s.ctp++; },
        [](CClientSeat& s) { s.ctf = false; },
    };
    int index = 0;
    for (const auto& change : changes) {
        CClientSeat changed = fullSeat();
        change(changed);
        EXPECT_NE(a, changed) << "change " << index;
        ++index;
    }
    // A copy is equal and owns its attributes.
    CClientSeat copy = a;
    EXPECT_EQ(copy, a);
    copy.setAttribute("tb", "9");
    EXPECT_EQ(text(a.attributeValue("tb", "")), "5");
}

TEST(ClientSeat, RemoveCardsByTheirFirstPositions)
{
    for (const std::vector<std::size_t>& indexes : {std::vector<std::size_t>{2, 0}, std::vector<std::size_t>{0, 2}}) {
        CClientSeat seat;
        seat.cards = CCardsSet({kAs, kKd, kQh, kJc});
        seat.removeCards(indexes);
        EXPECT_EQ(seat.cards.cards(), (std::vector<int>{kKd, kJc}));
        EXPECT_TRUE(seat.isModified());
    }
    CClientSeat seat;
    seat.cards = CCardsSet({kAs});
    EXPECT_THROW(seat.removeCards({1}), std::out_of_range);
}

TEST(ClientSeat, SetCardAtKeepsGroupsAndRefusesBadIndexes)
{
    CClientSeat seat;
    CCardsSet hand({kAs, kKd, kQh});
    hand.setGroups({1, 2});
    seat.setCards(hand);
    seat.setCardAt(1, kJc);
    EXPECT_EQ(seat.cards.cards(), (std::vector<int>{kAs, kJc, kQh}));
    EXPECT_EQ(seat.cards.groups(), (CCardsSet::TGroups{1, 2}));
    EXPECT_EQ(seat.cards.groupsMode(), CCardsSet::kFreeGroups);
    EXPECT_THROW(seat.setCardAt(3, kJc), std::out_of_range);
    EXPECT_THROW(seat.setSecondCardAt(0, kJc), std::out_of_range);
    seat.addSecondCard(k2c);
    seat.setSecondCardAt(0, kJc);
    EXPECT_EQ(seat.secondCards.cards(), std::vector<int>{kJc});
    seat.removeSecondCard(0);
    EXPECT_TRUE(seat.secondCards.empty());
}

TEST(ClientSeat, CanPlayHand)
{
    struct SRow
    {
        const char* name;
        std::function<void(CClientSeat&)> setUp;
        bool allowAway;
        bool canPlay;
    };
    const SRow rows[] = {
        {"ready", [](CClientSeat&) {}, false, true},
        {"free seat", [](CClientSeat& s) { s.id = 0; }, false, false},
        {"broke", [](CClientSeat& s) { s.stack = 99; }, false, false},
        {"broke with a bet", [](CClientSeat& s) { s.stack = 0; s.bet = 1; }, false, true},
        {"broke with an ante", [](CClientSeat& s) { s.stack = 0; s.ante = 1; }, false, true},
        {"broke with cards", [](CClientSeat& s) { s.stack = 0; s.cards.addCard(-1); }, false, true},
        {"waiting", [](CClientSeat& s) { s.flags |= CBaseSeat::kWaiting; }, true, false},
        {"sitting out", [](CClientSeat& s) { s.flags |= CBaseSeat::kSittingOut; }, false, false},
        {"sitting out, allowed", [](CClientSeat& s) { s.flags |= CBaseSeat::kSittingOut; }, true, true},
        {"sitting out, may play",
         [](CClientSeat& s) {
             s.flags |= CBaseSeat::kSittingOut;
             s.flags2 |= CBaseSeat::kAwayMayPlay;
         },
         false, true},
        {"reserved", [](CClientSeat& s) { s.flags |= CBaseSeat::kSeatReserved; }, true, false},
    };
    for (const SRow& row : rows) {
        CClientSeat seat;
        seat.id = 5;
        seat.stack = 100;
        row.setUp(seat);
        EXPECT_EQ(seat.canPlayHand(row.allowAway, 100), row.canPlay) << row.name;
    }
}

TEST(ClientSeat, PrepareForNewHand)
{
    CClientSeat reserved;
    reserved.id = 5;
    reserved.stack = 100;
    reserved.bet = 20;
    reserved.flags = CBaseSeat::kSeatReserved | CBaseSeat::kInHand;
    reserved.prepareForNewHand(false, 10);
    EXPECT_EQ(reserved.stack, 120);
    EXPECT_EQ(reserved.bet, 0);
    EXPECT_EQ(reserved.flags & CBaseSeat::kInHand, 0u);
    EXPECT_TRUE(reserved.isModified());

    CClientSeat seat = fullSeat();
    seat.flags |= CBaseSeat::kFlagB | CBaseSeat::kFlagY | 0x200000 | CBaseSeat::kSittingOut;
    seat.flags2 = 0xFFF;
    seat.flags &= ~static_cast<std::uint32_t>(CBaseSeat::kInHand | CBaseSeat::kModified);
    seat.prepareForNewHand(true, 1000);
    EXPECT_NE(seat.flags & CBaseSeat::kInHand, 0u);
    EXPECT_EQ(seat.flags & (CBaseSeat::kFlagB | CBaseSeat::kHandMarks), 0u);
    EXPECT_NE(seat.flags & CBaseSeat::kSittingOut, 0u);
    EXPECT_EQ(seat.flags2, 0xFFFu & ~0x318u);
    EXPECT_EQ(seat.stack, 1520);
    EXPECT_EQ(seat.ante, 0);
    EXPECT_EQ(seat.moveSecUsed, 0u);
    EXPECT_EQ(seat.drawnCardCount, -1);
    EXPECT_TRUE(seat.cards.empty());
    EXPECT_TRUE(seat.secondCards.empty());

    // Eligibility is judged before the bet returns to the stack.
    CClientSeat short_;
    short_.id = 5;
    short_.stack = 90;
    short_.bet = 20;
    short_.prepareForNewHand(false, 100);
    EXPECT_EQ(short_.flags & CBaseSeat::kInHand, 0u);
    CClientSeat away;
    away.id = 5;
    away.stack = 500;
    away.flags = CBaseSeat::kSittingOut;
    away.prepareForNewHand(false, 100);
    EXPECT_EQ(away.flags & CBaseSeat::kInHand, 0u);
    CClientSeat rich;
    rich.id = 5;
    rich.stack = CBaseSeat::kMaxPlayingStack + 1;
    rich.prepareForNewHand(false, 100);
    EXPECT_EQ(rich.flags & CBaseSeat::kInHand, 0u);
}

TEST(ClientSeat, WinChanceMarksOnlyVisibleChanges)
{
    struct SRow
    {
        float to;
        bool marks;
    };
    const SRow rows[] = {{0.504f, false}, {0.51f, true}, {0.505f, false}, {0.495f, false}, {0.49f, true}, {0.5f, false}};
    for (const SRow& row : rows) {
        CClientSeat seat;
        seat.wc = 0.5f;
        seat.setWinChance(row.to);
        EXPECT_EQ(seat.wc, row.to);
        EXPECT_EQ(seat.isModified(), row.marks) << row.to;
        CClientSeat low;
        low.wcLow = 0.5f;
        low.setWinChanceLow(row.to);
        EXPECT_EQ(low.wcLow, row.to);
        EXPECT_EQ(low.isModified(), row.marks) << row.to;
    }
}

TEST(ClientSeat, MutatorsMarkTheSeatModified)
{
    struct SRow
    {
        const char* name;
        std::function<void(CClientSeat&)> change;
        bool marks;
    };
    const SRow rows[] = {
        {"addCard", [](CClientSeat& s) { s.addCard(k2c); }, true},
        {"removeCard", [](CClientSeat& s) { s.removeCard(0); }, true},
        {"clearCards", [](CClientSeat& s) { s.clearCards(); }, true},
        {"setSecondCards", [](CClientSeat& s) { s.setSecondCards(CCardsSet()); }, true},
        {"clearHandMarks", [](CClientSeat& s) { s.clearHandMarks(); }, true},
        {"returnBet", [](CClientSeat& s) { s.returnBet(); }, true},
        {"subtractFromStack", [](CClientSeat& s) { s.subtractFromStack(1); }, true},
        {"addToStack of a negative", [](CClientSeat& s) { s.addToStack(-1); }, true},
        {"addToBet", [](CClientSeat& s) { s.addToBet(1); }, true},
        {"reduceBet", [](CClientSeat& s) { s.reduceBet(1); }, true},
        {"clearBet", [](CClientSeat& s) { s.clearBet(); }, true},
        {"addToAnte", [](CClientSeat& s) { s.addToAnte(1); }, true},
        {"clearAnte", [](CClientSeat& s) { s.clearAnte(); }, true},
        {"setNumBanks", [](CClientSeat& s) { s.setNumBanks(1); }, true},
        {"setWaitState", [](CClientSeat& s) { s.setWaitState(true, false); }, true},
        {"setInsuranceState", [](CClientSeat& s) { s.setInsuranceState(1); }, true},
        {"setInsFee, same", [](CClientSeat& s) { s.setInsFee(40); }, false},
        {"setInsFee", [](CClientSeat& s) { s.setInsFee(41); }, true},
        {"setInsClaim, same", [](CClientSeat& s) { s.setInsClaim(400); }, false},
        {"setInsClaim", [](CClientSeat& s) { s.setInsClaim(0); }, true},
        {"setCt, same", [](CClientSeat& s) { s.setCt(2); }, false},
        {"setCt", [](CClientSeat& s) { s.setCt(-1); }, true},
        {"setCtp, same", [](CClientSeat& s) { s.setCtp(70); }, false},
        {"setCtp", [](CClientSeat& s) { s.setCtp(71); }, true},
        {"setCtf, same", [](CClientSeat& s) { s.setCtf(true); }, false},
        {"setCtf", [](CClientSeat& s) { s.setCtf(false); }, true},
        {"clearCombinationNames", [](CClientSeat& s) { s.clearCombinationNames(); }, true},
        {"clearCombinationNames, none", [](CClientSeat& s) {
             s.clientFlags &= ~0xFu;
             s.clearCombinationNames();
         }, false},
    };
    for (const SRow& row : rows) {
        CClientSeat seat = fullSeat();
        seat.flags &= ~static_cast<std::uint32_t>(CBaseSeat::kModified);
        row.change(seat);
        EXPECT_EQ(seat.isModified(), row.marks) << row.name;
    }
}

TEST(ClientSeat, AmountsMoveWithinTheirBounds)
{
    CClientSeat seat;
    seat.stack = 100;
    seat.bet = 10;
    EXPECT_EQ(seat.moveStackToBet(250), 100);
    EXPECT_EQ(seat.stack, 0);
    EXPECT_EQ(seat.bet, 110);
    EXPECT_EQ(seat.moveBetToStack(-5), 0);
    EXPECT_EQ(seat.moveBetToStack(30), 30);
    EXPECT_EQ(seat.bet, 80);
    EXPECT_EQ(seat.returnBet(), 80);
    EXPECT_EQ(seat.stack, 110);
    EXPECT_EQ(seat.bet, 0);
    seat.addToBet(50);
    seat.reduceBet(70);
    EXPECT_EQ(seat.bet, 0);
    seat.addToStack(-10);
    EXPECT_EQ(seat.stack, 110);
    seat.subtractFromStack(200);
    EXPECT_EQ(seat.stack, -90);
    EXPECT_EQ(seat.moveStackToBet(5), 0);
}

TEST(ClientSeat, SeatingWaitingAndSilentClearing)
{
    CClientSeat seat = fullSeat();
    seat.seatPlayer(500, 100, true);
    EXPECT_EQ(seat.flags, static_cast<std::uint32_t>(CBaseSeat::kModified | CBaseSeat::kInHand));
    EXPECT_EQ(seat.flags2, 0u);
    EXPECT_EQ(seat.stack, 500);
    EXPECT_EQ(seat.bet, 0);
    EXPECT_EQ(seat.numBanks, 0u);
    EXPECT_EQ(seat.moneyType, '_');
    EXPECT_TRUE(seat.cards.empty());
    EXPECT_EQ(seat.level, 3u);
    seat.seatPlayer(50, 100, true);
    EXPECT_EQ(seat.flags, static_cast<std::uint32_t>(CBaseSeat::kModified));

    seat.setWaitState(true, false);
    EXPECT_NE(seat.flags & CBaseSeat::kWaiting, 0u);
    seat.setWaitState(true, true);
    EXPECT_EQ(seat.flags & CBaseSeat::kWaiting, 0u);
    EXPECT_NE(seat.flags2 & CBaseSeat::kAlternativeWait, 0u);
    seat.setWaitState(false, false);
    EXPECT_EQ(seat.flags2 & CBaseSeat::kAlternativeWait, 0u);
    EXPECT_EQ(seat.flags & CBaseSeat::kWaiting, 0u);

    CClientSeat cleared = fullSeat();
    cleared.clearSilently();
    EXPECT_EQ(cleared.flags, 0u);
    EXPECT_FALSE(cleared.isModified());
    EXPECT_EQ(cleared.stack, 0);
    EXPECT_EQ(cleared.bet, 20);
    EXPECT_EQ(cleared.ante, 5);
    EXPECT_EQ(cleared.moveSecUsed, 4u);
    EXPECT_EQ(cleared.level, 3u);
    EXPECT_EQ(cleared.points, 0);
    EXPECT_TRUE(cleared.cards.empty());

    CClientSeat reset = fullSeat();
    reset.reset();
    EXPECT_EQ(reset.flags, 0u);
    EXPECT_EQ(reset.bet, 0);
    EXPECT_EQ(reset.level, 3u);
    EXPECT_EQ(reset.id, 7u);
    EXPECT_EQ(text(reset.attributeValue("tb", "")), "5");
}

TEST(ClientSeat, Queries)
{
    CClientSeat seat;
    seat.flags = CBaseSeat::kModified;
    EXPECT_TRUE(seat.isEmpty());
    seat.flags |= CBaseSeat::kFlagY;
    EXPECT_FALSE(seat.isEmpty());
    EXPECT_EQ(seatHex(seat, kFull).substr(0, 2), "01");

    CClientSeat open;
    open.flags = CBaseSeat::kInHand;
    EXPECT_FALSE(open.hasOpenCards());
    open.cards = CCardsSet({kAs, kKd});
    EXPECT_TRUE(open.hasOpenCards());
    open.cards.addCard(Vivor::kHiddenCard);
    EXPECT_FALSE(open.hasOpenCards());
    open.cards = CCardsSet({kAs});
    open.flags = 0;
    EXPECT_FALSE(open.hasOpenCards());

    for (std::uint32_t state = 0; state < 4; ++state) {
        CClientSeat insured;
        insured.clientFlags = CClientSeat::kClientFlagR | CClientSeat::kLowNameRow0;
        insured.setInsuranceState(state);
        EXPECT_EQ(insured.insuranceState(), state);
        EXPECT_EQ(insured.clientFlags & 0x1F, CClientSeat::kClientFlagR | CClientSeat::kLowNameRow0);
    }
}

TEST(ClientSeat, FillFromPlayerInfo)
{
    Vivor::CTablePlayerInfo player;
    player.playerId = 11;
    player.playerEntryIdx = 2;
    player.playerNick = "ann";
    player.cash = 3000;
    player.playerRate = 8;
    player.playerAvatar = 4;
    player.playerLevel = 6;
    player.pro = true;
    player.displayName = "Ann";
    player.playerCountryId = 33;
    player.entryCnt = 3;
    player.isSeatReserved = true;

    CClientSeat seat;
    seat.flags = CBaseSeat::kFemale | CBaseSeat::kFolded;
    seat.fillFromPlayerInfo(player);
    EXPECT_EQ(seat.id, 11u);
    EXPECT_EQ(seat.pei, 2u);
    EXPECT_EQ(seat.nk, "ann");
    EXPECT_EQ(seat.stack, 3000);
    EXPECT_EQ(seat.pr, 8u);
    EXPECT_EQ(seat.avt, 4u);
    EXPECT_EQ(seat.level, 6u);
    EXPECT_EQ(seat.dn, "Ann");
    EXPECT_EQ(seat.playerCountryId, 33u);
    EXPECT_EQ(seat.ec, 3u);
    EXPECT_EQ(seat.flags, static_cast<std::uint32_t>(CBaseSeat::kPro | CBaseSeat::kSeatReserved |
                                                      CBaseSeat::kFolded | CBaseSeat::kInHand |
                                                      CBaseSeat::kModified));
    player.pro = false;
    player.isSeatReserved = false;
    seat.fillFromPlayerInfo(player);
    EXPECT_EQ(seat.flags & (CBaseSeat::kPro | CBaseSeat::kSeatReserved), 0u);
}

} // namespace
} // namespace clientseattest
