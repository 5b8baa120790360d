#include "protocol/records/InsuranceHistoryInfo.h"

#include "protocol/records/FieldDumper.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

using namespace fields;

constexpr auto kFields = [](auto& r, auto& t) {
    t.u32("plId", r.plId);
    t.u64AsU8("plEntryIdx", r.plEntryIdx);
    t.u64AsU8("potIdx", r.potIdx);
    t.money("pot", r.pot);
    t.money("bet", r.bet);
    t.money("fee", r.fee);
    t.money("minFee", r.minFee);
    t.money("subFee", r.subFee);
    t.money("claim", r.claim);
    t.u64AsU8("outs", r.outs);
    t.u64AsU8("selOuts", r.selOuts);
    t.f64("odds", r.odds);
    t.u32AsU8("round", r.round);
    t.flag("retainFavor", r.retainFavor);
};

constexpr wire::SDumpStyle kDump = wire::dumpStyle("CInsuranceHistoryInfo( ").closedBy("");

} // namespace

void CInsuranceHistoryInfo::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CInsuranceHistoryInfo::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CInsuranceHistoryInfo::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CInsuranceHistoryInfo::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

} // namespace Vivor
