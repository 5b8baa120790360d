#include "protocol/records/PlayerStatisticInfo.h"

#include "protocol/records/PlayerStatisticRawInfo.h"
#include "protocol/records/RecordFieldTransfer.h"
#include "protocol/records/RecordText.h"
#include "protocol/text/ValueKeys.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

constexpr std::uint32_t kBigBlindSinceVersion = 186;
constexpr std::uint32_t kWwsfAndAtsSinceVersion = 374;
constexpr std::uint32_t kExtraStatsSinceVersion = 398;

template <typename TRecord, typename TTransfer>
void transferStatistic(TRecord& r, TTransfer& t)
{
    const std::uint32_t v = t.version();
    t.u32(r.plr1);
    t.u32(r.plr2);
    t.charCode(r.GT);
    t.character(r.statisticType);
    if (v >= kBigBlindSinceVersion)
        t.money(r.BB);
    else
        t.absent(r.BB, 0LL);
    t.u32(r.numHands);
    t.u32(r.vpip);
    t.u32(r.pfr);
    t.u32(r.bet3);
    t.u32(r.foldToBet3);
    t.u32(r.afq);
    t.u32(r.cbet);
    t.u32(r.wtsd);
    t.u32(r.wsd);
    if (v >= kWwsfAndAtsSinceVersion) {
        t.u32(r.wwsf);
        t.u32(r.ats);
    } else {
        t.absent(r.wwsf, 0u);
        t.absent(r.ats, 0u);
    }
    if (v >= kExtraStatsSinceVersion) {
        t.u32(r.extraStat1);
        t.u32(r.extraStat2);
        t.u32(r.extraStat3);
        t.u32(r.extraStat4);
        t.u32(r.extraStat5);
    } else {
        t.absent(r.extraStat1, 0u);
        t.absent(r.extraStat2, 0u);
        t.absent(r.extraStat3, 0u);
        t.absent(r.extraStat4, 0u);
        t.absent(r.extraStat5, 0u);
    }
}

} // namespace

CPlayerStatisticInfo::CPlayerStatisticInfo(const CPlayerStatisticRawInfo& raw)
    : GT(raw.GT),
      BB(raw.BB),
      vpip(perMille(raw.vpipCount, raw.numHands)),
      pfr(perMille(raw.pfrCount, raw.numHands)),
      bet3(perMille(raw.bet3Count, raw.bet3Base)),
      foldToBet3(perMille(raw.foldToBet3Count, raw.foldToBet3Base)),
      afq(perMille(raw.afqCount, raw.afqBase)),
      cbet(perMille(raw.cbetCount, raw.cbetBase)),
      wtsd(perMille(raw.wtsdCount, raw.wtsdBase)),
      wsd(perMille(raw.wsdCount, raw.wsdBase)),
      wwsf(perMille(raw.wwsfCount, raw.wwsfBase)),
      ats(perMille(raw.atsCount, raw.atsBase))
{
    numHands = raw.numHands;
}

std::uint32_t CPlayerStatisticInfo::perMille(std::uint32_t count, std::uint32_t base) noexcept
{
    if (base == 0)
        return 0;
    return static_cast<std::uint32_t>(static_cast<double>(count) * 1000.0 / static_cast<double>(base));
}

void CPlayerStatisticInfo::write(CBinaryOutStream& out) const
{
    wire::CRecordFieldWriter writer(out);
    transferStatistic(*this, writer);
}

void CPlayerStatisticInfo::read(CBinaryInStream& in)
{
    wire::CRecordFieldReader reader(in);
    transferStatistic(*this, reader);
}

std::uint64_t CPlayerStatisticInfo::serializedSize(std::uint32_t version) const
{
    wire::CRecordFieldSizer sizer(version);
    transferStatistic(*this, sizer);
    return sizer.size();
}

CStringUtf8 CPlayerStatisticInfo::dump(std::uint32_t /*version*/) const
{
    return CRecordText("CPlayerStatisticInfo( ").raw(dumpCompact()).raw(" )").take();
}

CStringUtf8 CPlayerStatisticInfo::dumpCompact() const
{
    return CRecordText()
        .number("plr1=", plr1)
        .number(", plr2=", plr2)
        .valueKey(", GT=", converters::kGameType, GT)
        .charCode(", statisticType=", statisticType)
        .number(", BB=", BB)
        .number(", numHands=", numHands)
        .number(", vpip=", vpip)
        .number(", pfr=", pfr)
        .number(", bet3=", bet3)
        .number(", foldToBet3=", foldToBet3)
        .number(", afq=", afq)
        .number(", cbet=", cbet)
        .number(", wtsd=", wtsd)
        .number(", wsd=", wsd)
        .number(", wwsf=", wwsf)
        .number(", ats=", ats)
        .take();
}

} // namespace Vivor
