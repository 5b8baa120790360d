#include "support/RecordHarness.h"
#include "support/WireBytes.h"

#include "protocol/money/CurrencyExchangeRateInfo.h"
#include "protocol/money/CurrencyInfo.h"

#include <gtest/gtest.h>

using namespace testsupport;
using namespace Vivor;

namespace {

void fillCurrency(CCurrencyInfo& c)
{
    c.id = 7;
    c.alias = "eur";
    c.mt = 'E';
    c.name = "Euro";
    c.isoCode = "EUR";
    c.activateDate = "2017-01-02 03:04:05";
    c.fullName = "Euro currency";
    c.format = "%1 EUR";
    c.prec = 2;
    c.precShow = 2;
    c.extPrec = 4;
    c.round = -1;
    c.decimalSep = ",";
    c.digitGroupSep = ".";
    c.digitGroupType = 'A';
    c.type = 3;
    c.flags = 0xFFE00001; // undefined high bits travel as received
}

void fillRate(CCurrencyExchangeRateInfo& r)
{
    r.id = 1;
    r.cf = 2;
    r.ct = 3;
    r.mtf = 'E';
    r.mtt = -56;
    r.er = -(1LL << 40);
    r.cdt = "now";
    r.prec = 6;
}

TEST(CurrencyRecords, RoundTripAcrossVersionGates)
{
    sweepVersionGates(makeRecordSweep<CCurrencyInfo>("CCurrencyInfo", fillCurrency,
                                                     {kCurrencyExtPrecSinceVersion, kCurrencyTypeSinceVersion}));
    sweepVersionGates(makeRecordSweep<CInterserverCurrencyCacheCurrencyInfo>(
        "CInterserverCurrencyCacheCurrencyInfo", fillCurrency,
        {kCurrencyExtPrecSinceVersion, kCurrencyTypeSinceVersion}));
    sweepVersionGates(makeRecordSweep<CCurrencyExchangeRateInfo>("CCurrencyExchangeRateInfo", fillRate, {}));
}

TEST(CurrencyRecords, CurrencyWireFormAndGatedDefaults)
{
    CCurrencyInfo record;
    record.extPrec = 9;
    record.type = 9;
    EXPECT_EQ(hexText(recordBytes(record, 412)),
              "00 00 00 00 00 00 5F 00 00 00 00 3E 01 00 00 00 00 00 00 00 00 00 00 00 00 09 00 00 00 00 00 00 00 "
              "00 00 02 00 25 31 01 00 2E 00 00 5F 09 00 00 00");
    EXPECT_EQ(record.serializedSize(412), 36u + 3 + 2 + 4 + 4); // fixed, texts, chars, gated
    EXPECT_EQ(record.serializedSize(379 - 2), record.serializedSize(412) - 4);
    EXPECT_EQ(record.serializedSize(279), record.serializedSize(412) - 8);

    // A peer below the gates neither sends extPrec nor type; they read as 0.
    CCurrencyInfo back;
    back.extPrec = 5;
    back.type = 5;
    CWireInput input(recordBytes(record, 279), 279);
    back.read(input.in());
    EXPECT_FALSE(input.failed());
    EXPECT_EQ(back.extPrec, 0);
    EXPECT_EQ(back.type, 0);
}

TEST(CurrencyRecords, MoneyTypeByteIsSignExtendedAndWrittenBackUnchanged)
{
    CCurrencyInfo record;
    record.mt = 0xC8;
    const TBytes bytes = recordBytes(record, 412);
    CCurrencyInfo back;
    CWireInput input(bytes, 412);
    back.read(input.in());
    EXPECT_EQ(back.mt, -56);
    EXPECT_EQ(hexText(recordBytes(back, 412)), hexText(bytes));
}

TEST(CurrencyRecords, EqualityIgnoresUndefinedFlagBitsOnly)
{
    CCurrencyInfo a;
    CCurrencyInfo b;
    b.flags |= 0x80000000u;
    EXPECT_EQ(a, b);
    b.setFlag(CCurrencyInfo::kUnlabelled, true);
    EXPECT_NE(a, b);
    for (auto change : {+[](CCurrencyInfo& c) { c.round = 1; }, +[](CCurrencyInfo& c) { c.extPrec = 1; },
                        +[](CCurrencyInfo& c) { c.digitGroupSep = ","; }, +[](CCurrencyInfo& c) { c.type = 1; }}) {
        CCurrencyInfo changed;
        change(changed);
        EXPECT_NE(a, changed);
    }
}

TEST(CurrencyRecords, CurrencyDump)
{
    const CCurrencyInfo record;
    EXPECT_EQ(record.dump(412),
              "CurrencyInfo( id=0, alias=, mt=_, name=, fullName=, iso-code=, format=%1, active-flag=0, default=0, "
              "activate-date=, prec=0, prec-show=0, ext-prec=0, round=0, allw-tbl-crtn=1, allw-trn-crtn=1, "
              "allw-deposit=1, allw-p2p=1, use-rake=1, use-ratepoint=0, use-casino=0, act-afflt=1, real-mt=0, "
              "allowed-mt=0, play-mt=0, custom-mt=0, allw-cnv-pref=0, allw-pl-rej-lim=0, scnd-prz-mt=0, "
              "use-sys-locale=0, decimal-sep=., digit-group-sep=, digit-group-type=_, only-for-exchange=0, "
              "display-money-type=0, type=0 )");
    EXPECT_EQ(record.dump(279),
              "CurrencyInfo( id=0, alias=, mt=_, name=, fullName=, iso-code=, format=%1, active-flag=0, default=0, "
              "activate-date=, prec=0, prec-show=0, round=0, allw-tbl-crtn=1, allw-trn-crtn=1, "
              "allw-deposit=1, allw-p2p=1, use-rake=1, use-ratepoint=0, use-casino=0, act-afflt=1, real-mt=0, "
              "allowed-mt=0, play-mt=0, custom-mt=0, allw-cnv-pref=0, allw-pl-rej-lim=0, scnd-prz-mt=0, "
              "use-sys-locale=0, decimal-sep=., digit-group-sep=, digit-group-type=_, only-for-exchange=0, "
              "display-money-type=0 )");
}

TEST(CurrencyRecords, CurrencyDumpOfOddCodesAndSetFlags)
{
    CCurrencyInfo record;
    record.mt = 0;
    record.digitGroupType = static_cast<char>(0xE9); // a received byte that is no character
    record.flags = (1u << CCurrencyInfo::kActive) | (1u << CCurrencyInfo::kDefault) |
        (1u << CCurrencyInfo::kDisplayMoneyType);
    record.prec = -3;
    const qal::base::CStringUtf8 text = record.dump(412);
    const std::string dump(text.c_str());
    EXPECT_NE(dump.find(", mt=\\0, "), std::string::npos) << dump;
    EXPECT_NE(dump.find(", digit-group-type=233, "), std::string::npos) << dump;
    EXPECT_NE(dump.find(", active-flag=1, default=1, "), std::string::npos) << dump;
    EXPECT_NE(dump.find(", allw-tbl-crtn=0, "), std::string::npos) << dump;
    EXPECT_NE(dump.find(", display-money-type=1, "), std::string::npos) << dump;
    EXPECT_NE(dump.find(", prec=-3, "), std::string::npos) << dump;
}

TEST(CurrencyRecords, ExchangeRateWireFormSizeAndDump)
{
    const CCurrencyExchangeRateInfo rate;
    EXPECT_EQ(hexText(recordBytes(rate, 412)),
              "00 00 00 00 00 00 00 00 00 00 00 00 5F 5F 40 35 0C 00 00 05 00 00 00");
    EXPECT_EQ(rate.serializedSize(412), 23u);
    EXPECT_EQ(rate.dump(412),
              "CurrencyExchangeRateInfo( id=0, cf=0, ct=0, mtf=mt.unknown, mtt=mt.unknown, er=100000, cdt=, prec=5 )");

    CCurrencyExchangeRateInfo odd;
    odd.mtf = 'R';
    odd.mtt = -56;
    odd.er = -5;
    EXPECT_EQ(odd.dump(412),
              "CurrencyExchangeRateInfo( id=0, cf=0, ct=0, mtf=default, mtt=default, er=-5, cdt=, prec=5 )");
}

} // namespace
