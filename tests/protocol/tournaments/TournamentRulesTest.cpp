// Registration, prize pool, guarantee, fee, unregistration and rebuy/add-on
// rules of the tournament records.

#include "support/ScopedTimeSource.h"

#include "protocol/records/TournamentInfoEx.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace Vivor;

namespace {

CTournamentInfoEx sitAndGo(std::uint32_t maxPl, std::uint32_t minPlrs, std::uint32_t numEntries)
{
    CTournamentInfoEx t;
    t.TT = 'G';
    t.state = 'G';
    t.maxPl = maxPl;
    t.minPlrs = minPlrs;
    t.numEntries = numEntries;
    return t;
}

void useSitAndGoLateRegistration(CTournamentInfo& t, std::uint32_t seconds)
{
    t.setAttribute(CTournamentInfo::kUseLateRegisteringForSitAndGo, "1");
    t.lateRegistrationTimeLimit = seconds;
}

TEST(TournamentGuarantee, BountyPoolCountsTowardTheGuarantee)
{
    struct SCase
    {
        long long guarantee;
        std::uint32_t flags2;
        std::int32_t bountyMoneyType;
        long long amount;
        long long expected;
    };
    const SCase cases[] = {
        {1000, 0x4, 'P', 500, 700}, {1000, 0x4, 'P', 800, 800}, {1000, 0x0, 'P', 500, 1000},
        {1000, 0x4, 'R', 500, 1000}, {0, 0x4, 'P', 500, 500},    {-5, 0x0, 'P', 3, 3},
    };
    for (const SCase& c : cases) {
        CTournamentInfo t;
        t.guaranteedPrize = c.guarantee;
        t.flags2 = c.flags2;
        t.bountyPrizePool = 300;
        t.MT = 'P';
        t.bnty_MoneyType = c.bountyMoneyType;
        EXPECT_EQ(t.applyGuarantee(c.amount), c.expected) << c.guarantee << " " << c.amount;
    }
}

TEST(TournamentEntrants, SitAndGoCountsItsSeatsUnlessLateRegistering)
{
    CTournamentInfoEx t = sitAndGo(9, 3, 5);
    t.buyIn = 10;
    EXPECT_EQ(t.entrantsForPrizes(), 9u);
    EXPECT_EQ(t.buyInPrizePool(), 90);
    useSitAndGoLateRegistration(t, 600);
    EXPECT_TRUE(t.isSitAndGoLateRegistering());
    EXPECT_EQ(t.entrantsForPrizes(), 3u);
    EXPECT_EQ(t.buyInPrizePool(), 50);
    t.state = 'R';
    EXPECT_EQ(t.entrantsForPrizes(), 5u);
    t.lateRegistrationTimeLimit = 0;
    t.state = 'S';
    EXPECT_EQ(t.entrantsForPrizes(), 9u);
}

TEST(TournamentRegistration, LateRegistrationAndOpenStates)
{
    struct SCase
    {
        std::int32_t type;
        std::int32_t state;
        bool attribute;
        std::uint32_t lateSeconds;
        std::uint32_t tblSize;
        std::uint32_t flags;
        bool lateOn;
        bool open;
    };
    const SCase cases[] = {
        {'S', 'G', false, 0, 6, 0, false, true},     {'S', 'S', false, 0, 6, 0, false, true},
        {'S', 'R', false, 600, 6, 0x200, true, true}, {'S', 'R', false, 600, 2, 0x200, true, false},
        {'S', 'R', false, 600, 6, 0, true, false},    {'S', 'R', false, 0, 6, 0x200, false, false},
        {'G', 'R', true, 600, 6, 0x200, true, true},  {'G', 'R', false, 600, 6, 0x200, false, false},
        {'X', 'R', true, 600, 6, 0x200, false, false}, {'S', 'A', false, 600, 6, 0x200, true, false},
    };
    for (const SCase& c : cases) {
        CTournamentInfo t;
        t.TT = c.type;
        t.state = c.state;
        if (c.attribute)
            t.setAttribute(CTournamentInfo::kUseLateRegisteringForSitAndGo, "1");
        t.lateRegistrationTimeLimit = c.lateSeconds;
        t.tblSize = c.tblSize;
        t.flags = c.flags;
        SCOPED_TRACE(::testing::Message() << char(c.type) << char(c.state) << " " << c.tblSize);
        EXPECT_EQ(t.isLateRegistrationOn(), c.lateOn);
        EXPECT_EQ(t.isRegistrationOpen(), c.open);
    }
}

TEST(TournamentUnregistration, LockAndCloseByTypeAndState)
{
    testsupport::CScopedTimeSource clock("2024-05-06 12:00:00");
    const qal::base::CStringUtf8 inHundredSeconds = "2024-05-06 12:01:40";
    const qal::base::CStringUtf8 zero = "0000-00-00 00:00:00";
    const qal::base::CStringUtf8 thirtySecondsAgo = "2024-05-06 11:59:30";
    struct SCase
    {
        std::int32_t type;
        std::int32_t state;
        qal::base::CStringUtf8 start;
        std::uint32_t period;
        qal::base::CStringUtf8 entry;
        std::int32_t lockSeconds;
        bool closed;
    };
    const SCase cases[] = {
        {'S', 'R', inHundredSeconds, 300, zero, 2147483647, true},
        {'S', 'G', inHundredSeconds, 300, zero, 100, true},
        {'S', 'G', inHundredSeconds, 60, zero, 0, false},
        {'S', 'G', zero, 300, zero, 0, false},
        {'G', 'G', inHundredSeconds, 300, thirtySecondsAgo, 90, false},
        {'G', 'G', inHundredSeconds, 300, zero, 0, false},
        {'X', 'G', inHundredSeconds, 300, thirtySecondsAgo, 0, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << char(c.type) << char(c.state) << " " << c.period);
        // The sit-and-go lock lasts 120 seconds from the entry.
        EXPECT_EQ(CTournamentInfo::unregisterLockSeconds(c.type, c.state, c.start, c.period, 120, c.entry),
                  c.lockSeconds);
        EXPECT_EQ(CTournamentInfo::isUnregisterLocked(c.type, c.state, c.start, c.period, 120, c.entry),
                  c.lockSeconds > 0);
        EXPECT_EQ(CTournamentInfo::isUnregisterClosed(c.type, c.state, c.start, c.period), c.closed);
    }
    clock.advance(200);
    EXPECT_EQ(CTournamentInfo::unregisterLockSeconds('G', 'G', zero, 0, 120, thirtySecondsAgo), 0);
}

TEST(TournamentPrizePool, ClubTournamentTakesTheCommissionOffEachBuyIn)
{
    CTournamentInfoEx t;
    t.club = 12;
    t.buyIn = 100;
    t.clubBuyinCommission = 10;
    t.numEntries = 20;
    t.numPlayersNotParticipated = 2;
    EXPECT_EQ(t.prizePool(), 1620);
    t.club = 0;
    EXPECT_EQ(t.prizePool(), 1800);
}

TEST(TournamentPrizePool, SeparateReEntryBuyIn)
{
    CTournamentInfoEx t;
    t.buyIn = 100;
    t.numEntries = 10;
    t.numReEntries = 4;
    t.reEntryBuyIn = 50;
    t.useSeparateBuyInForReEntry = true;
    EXPECT_EQ(t.prizePool(), 1000);
    EXPECT_EQ(t.buyInPrizePool(), 1000);
    t.flags = CTournamentInfo::kFlagSeparateReEntryBuyIn;
    EXPECT_EQ(t.prizePool(), 800);
    EXPECT_EQ(t.buyInPrizePool(), 800);
}

// Inconsistent counts from a peer must not wrap the entrant differences
// around to about 4.29e9 entries.
TEST(TournamentPrizePool, InconsistentCountsGiveNoEntrants)
{
    CTournamentInfoEx t;
    t.buyIn = 100;
    t.numEntries = 3;
    t.numPlayersNotParticipated = 2;
    t.numPlayersKicked = 2;
    t.extraBuyIn = 40;
    EXPECT_EQ(t.prizePool(), 40);
    t.numPlayersNotParticipated = 0xFFFFFFFFu;
    t.numPlayersKicked = 0xFFFFFFFFu;
    EXPECT_EQ(t.prizePool(), 40);

    CTournamentInfoEx reEntries;
    reEntries.buyIn = 100;
    reEntries.numEntries = 3;
    reEntries.numReEntries = 5;
    reEntries.reEntryBuyIn = 10;
    reEntries.useSeparateBuyInForReEntry = true;
    reEntries.flags = CTournamentInfo::kFlagSeparateReEntryBuyIn;
    EXPECT_EQ(reEntries.buyInPrizePool(), 50);
}

TEST(TournamentPrizePool, SpinShadowCopyAndGuarantee)
{
    CTournamentInfoEx spin;
    spin.prizeDistribution = 'P';
    spin.spinTotalPrizeAmount = 1200;
    spin.buyIn = 100;
    spin.numEntries = 3;
    EXPECT_EQ(spin.prizePool(), 1200);
    EXPECT_EQ(spin.buyInPrizePool(), 0);

    CTournamentInfoEx shadow;
    shadow.buyIn = 100;
    shadow.numEntries = 10;
    shadow.flags = CTournamentInfo::kFlagShadowCopyPrizePool;
    shadow.extraBuyIn = 500;
    EXPECT_EQ(shadow.prizePool(), 500);
    shadow.guaranteedPrize = 2000;
    EXPECT_EQ(shadow.prizePool(), 2000);
    shadow.shadowCopyPrizePool = 5000;
    EXPECT_EQ(shadow.prizePool(), 5000);
    shadow.guaranteedPrize = 9000;
    EXPECT_EQ(shadow.prizePool(), 5000);

    // Ticket distribution 'G' of a scheduled tournament takes the shadow pool too.
    CTournamentInfoEx satellite;
    satellite.ticketDistribution = 'G';
    satellite.buyIn = 100;
    satellite.numEntries = 10;
    satellite.shadowCopyPrizePool = 700;
    EXPECT_EQ(satellite.prizePool(), 700);
    satellite.TT = 'G';
    satellite.maxPl = 11;
    EXPECT_EQ(satellite.prizePool(), 1100);
    EXPECT_TRUE(satellite.isPrizePoolOverGuarantee());
}

TEST(TournamentPrizePool, DistributedPool)
{
    CTournamentInfoEx t;
    t.buyIn = 100;
    t.numEntries = 5;
    EXPECT_EQ(t.distributedPrizePool(false), 500);
    EXPECT_EQ(t.distributedPrizePool(true), 0);
    t.extraBuyIn = 50;
    EXPECT_EQ(t.distributedPrizePool(false), 0);
    t.virtualPrizePool = 900;
    EXPECT_EQ(t.distributedPrizePool(false), 900);
    EXPECT_EQ(t.distributedPrizePool(true), 900);
}

TEST(TournamentFees, BuyInAndEntryFeeShares)
{
    CTournamentInfo t;
    t.buyIn = 1000;
    t.entryFee = 105;
    t.reEntryBuyIn = 800;
    t.reEntryEntryFee = 55;
    t.entryFeeSharePercent = 30;
    EXPECT_EQ(t.buyInFor(true), 1000);
    EXPECT_EQ(t.entryFeeFor(true), 105);
    t.useSeparateBuyInForReEntry = true;
    t.useSeparateEntryFeeForReEntry = true;
    EXPECT_EQ(t.buyInFor(true), 800);
    EXPECT_EQ(t.buyInFor(false), 1000);
    EXPECT_EQ(t.entryFeeShareFor(false), 31);
    EXPECT_EQ(t.entryFeeRestFor(false), 74);
    EXPECT_EQ(t.entryFeeShareFor(true), 16);
    EXPECT_EQ(t.entryFeeRestFor(true), 39);
    t.entryFee = -105;
    EXPECT_EQ(t.entryFeeShareFor(false), -31);
    EXPECT_EQ(t.entryFeeRestFor(false), -74);
}

TEST(TournamentChips, ChipsInPlayKnockoutAndCancelDate)
{
    CTournamentInfoEx t = sitAndGo(6, 2, 4);
    t.startFunds = 1500;
    t.bnty_knockoutValue = 25;
    EXPECT_EQ(t.chipsInPlay(), 9000);
    EXPECT_EQ(t.knockoutPrizePool(), 0);
    t.bnty_useKnockout = true;
    EXPECT_EQ(t.knockoutPrizePool(), 150);
    t.TT = 'S';
    EXPECT_EQ(t.chipsInPlay(), 6000);
    EXPECT_EQ(t.knockoutPrizePool(), 0);
    EXPECT_TRUE(t.hasSngCancelDate());
    t.sngCancelDate = "0000-00-00 00:00:00";
    EXPECT_FALSE(t.hasSngCancelDate());
}

TEST(TournamentRebuys, ChipsCostsAndFeesByKind)
{
    CTournamentInfoEx t;
    t.rebuyChipsAmount = 1500;
    t.rebuyChipsCost = 100;
    t.addonChipsAmount = 3000;
    t.addonChipsCost = 200;
    t.rebuyFee = 10;
    t.addonFee = 20;
    struct SCase
    {
        char kind;
        long long chips;
        long long cost;
        long long fee;
    };
    const SCase cases[] = {{'2', 3000, 200, 20}, {'R', 1500, 100, 10}, {'A', 3000, 200, 20}, {'X', 0, 0, 0}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(t.chipsFor(c.kind), c.chips);
        EXPECT_EQ(t.chipsCostFor(c.kind), c.cost);
        EXPECT_EQ(t.feeFor(c.kind), c.fee);
    }
    EXPECT_EQ(t.rebuyCostForChips(500), 33);
    EXPECT_EQ(t.addonCostForChips(4500), 300);
}

// A zero chip amount in the rate must not put infinity or NaN into an amount.
TEST(TournamentRebuys, ZeroChipAmountsCostNothing)
{
    CTournamentInfoEx t;
    t.rebuyChipsCost = 100;
    t.addonChipsCost = 200;
    EXPECT_EQ(t.rebuyCostForChips(500), 0);
    EXPECT_EQ(t.rebuyCostForChips(0), 0);
    EXPECT_EQ(t.addonCostForChips(500), 0);
    EXPECT_EQ(t.chipsCostFor('R'), 0);
    EXPECT_EQ(t.chipsCostFor('2'), 0);
    EXPECT_EQ(t.chipsCostFor('A'), 0);
}

} // namespace
