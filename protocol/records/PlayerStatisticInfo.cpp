#include "protocol/records/PlayerStatisticInfo.h"

#include "protocol/records/FieldDumper.h"
#include "protocol/records/PlayerStatisticRawInfo.h"
#include "protocol/records/RecordText.h"
#include "protocol/text/ValueKeys.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

constexpr std::uint32_t kBigBlindSinceVersion = 186;
constexpr std::uint32_t kWwsfAndAtsSinceVersion = 374;
constexpr std::uint32_t kExtraStatsSinceVersion = 398;

using namespace fields;

constexpr auto kFields = [](auto& r, auto& t) {
    t.u32("plr1", r.plr1);
    t.u32("plr2", r.plr2);
    t.charCode("GT", r.GT, asKey(converters::kGameType));
    t.character("statisticType", r.statisticType);
    t.money("BB", r.BB, since(kBigBlindSinceVersion));
    t.u32("numHands", r.numHands);
    t.u32("vpip", r.vpip);
    t.u32("pfr", r.pfr);
    t.u32("bet3", r.bet3);
    t.u32("foldToBet3", r.foldToBet3);
    t.u32("afq", r.afq);
    t.u32("cbet", r.cbet);
    t.u32("wtsd", r.wtsd);
    t.u32("wsd", r.wsd);
    t.u32("wwsf", r.wwsf, since(kWwsfAndAtsSinceVersion));
    t.u32("ats", r.ats, since(kWwsfAndAtsSinceVersion));
    t.u32("extraStat1", r.extraStat1, since(kExtraStatsSinceVersion), notDumped);
    t.u32("extraStat2", r.extraStat2, since(kExtraStatsSinceVersion), notDumped);
    t.u32("extraStat3", r.extraStat3, since(kExtraStatsSinceVersion), notDumped);
    t.u32("extraStat4", r.extraStat4, since(kExtraStatsSinceVersion), notDumped);
    t.u32("extraStat5", r.extraStat5, since(kExtraStatsSinceVersion), notDumped);
};

constexpr wire::SDumpStyle kDump = wire::SDumpStyle().unframed().showingAbsentFields();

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
    wire::writeFields(*this, out, kFields);
}

void CPlayerStatisticInfo::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CPlayerStatisticInfo::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CPlayerStatisticInfo::dump(std::uint32_t /*version*/) const
{
    return CRecordText("CPlayerStatisticInfo( ").raw(dumpCompact()).raw(" )").take();
}

CStringUtf8 CPlayerStatisticInfo::dumpCompact() const
{
    return wire::dumpFields(*this, kFullProtocolVersion, kDump, kFields);
}

} // namespace Vivor
