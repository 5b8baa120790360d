#include "TableCurrencySource.h"

#include "support/RecordHarness.h"
#include "support/WireBytes.h"

#include "protocol/money/CashInfo.h"
#include "protocol/money/FinancialLimitsInfo.h"
#include "protocol/money/MoneyTypes.h"

#include <gtest/gtest.h>

using namespace testsupport;
using namespace Vivor;

namespace {

void fillLimits(CFinancialLimitsInfo& l)
{
    l.mt = -56;
    l.lcsh = 1;
    l.lsng = -2;
    l.lmtt = 40;
    l.lp2p = 1LL << 30;
    l.lwd = 1LL << 40;
    l.la = 6;
    l.tranml = 7;
    l.tournml = 8;
    l.isBonusBalanceLimit = true;
}

TEST(CashAndLimits, RoundTripAcrossVersionGates)
{
    sweepVersionGates(makeRecordSweep<CCashInfo>(
        "CCashInfo", [](CCashInfo& c) { c = CCashInfo('E', -123456, 99); }, {kCashBonusSinceVersion}));
    sweepVersionGates(makeRecordSweep<CFinancialLimitsInfo>("CFinancialLimitsInfo", fillLimits,
                                                            {kLimitsBonusFlagSinceVersion}));
}

TEST(CashAndLimits, CashWireFormAndGate)
{
    const CCashInfo cash('E', -5, 32);
    EXPECT_EQ(hexText(recordBytes(cash, 331)), "45 25 40 01 00");
    EXPECT_EQ(hexText(recordBytes(cash, 330)), "45 25");
    EXPECT_EQ(cash.serializedSize(330), 2u);

    CCashInfo back(0, 0, 77);
    CWireInput input(recordBytes(cash, 330), 330);
    back.read(input.in());
    EXPECT_EQ(back.mt, 'E');
    EXPECT_EQ(back.ma, -5);
    EXPECT_EQ(back.bma, 0);
}

TEST(CashAndLimits, CashDump)
{
    const CCashInfo cash(kNoMoneyType, 123456, -7);
    EXPECT_EQ(cash.dump(331), "cashInfo( mt=mt.unknown, ma=123456 bma=-7 )");
    EXPECT_EQ(cash.dump(330), "cashInfo( mt=mt.unknown, ma=123456 )");
    EXPECT_EQ(CCashInfo('Q', 1).dump(412), "cashInfo( mt=default, ma=1 bma=0 )");
}

TEST(CashAndLimits, LimitsWireFormAndGate)
{
    CFinancialLimitsInfo limits;
    limits.isBonusBalanceLimit = true;
    EXPECT_EQ(hexText(recordBytes(limits, 305)), "5F 00 00 00 00 00 00 00 00 01");
    EXPECT_EQ(hexText(recordBytes(limits, 304)), "5F 00 00 00 00 00 00 00 00");

    CFinancialLimitsInfo back;
    back.isBonusBalanceLimit = true;
    CWireInput input(recordBytes(limits, 304), 304);
    back.read(input.in());
    EXPECT_FALSE(back.isBonusBalanceLimit);
}

TEST(CashAndLimits, LimitsDumpShowsAmountsAsMoneyTexts)
{
    CTableCurrencySource source;
    source.addCurrency('_', 2, "%1 EUR");
    const CScopedCurrencySource installed(source);

    CFinancialLimitsInfo limits;
    limits.lcsh = 123456;
    limits.lwd = 5;
    limits.tournml = -100;
    EXPECT_EQ(limits.dump(305),
              "finLimInfo( mt=mt.unknown, lcsh=1,234.56 EUR, lsng=0 EUR, lmtt=0 EUR, lp2p=0 EUR, lwd=0.05 EUR, "
              "la=0 EUR, tranml=0 EUR, tournml=-1 EUR, isBonusBalanceLimit=0 )");
    EXPECT_EQ(limits.dump(304),
              "finLimInfo( mt=mt.unknown, lcsh=1,234.56 EUR, lsng=0 EUR, lmtt=0 EUR, lp2p=0 EUR, lwd=0.05 EUR, "
              "la=0 EUR, tranml=0 EUR, tournml=-1 EUR )");
}

} // namespace
