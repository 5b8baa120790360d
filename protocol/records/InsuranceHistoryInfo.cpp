#include "protocol/records/InsuranceHistoryInfo.h"

#include "protocol/records/FieldTransfer.h"
#include "protocol/records/RecordText.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

template <typename TRecord, typename TTransfer>
void transferFields(TRecord& r, TTransfer& t)
{
    t.u32(r.plId);
    t.u64AsU8(r.plEntryIdx);
    t.u64AsU8(r.potIdx);
    t.money(r.pot);
    t.money(r.bet);
    t.money(r.fee);
    t.money(r.minFee);
    t.money(r.subFee);
    t.money(r.claim);
    t.u64AsU8(r.outs);
    t.u64AsU8(r.selOuts);
    t.f64(r.odds);
    t.u32AsU8(r.round);
    t.flag(r.retainFavor);
}

} // namespace

void CInsuranceHistoryInfo::write(CBinaryOutStream& out) const
{
    wire::CFieldWriter writer(out);
    transferFields(*this, writer);
}

void CInsuranceHistoryInfo::read(CBinaryInStream& in)
{
    wire::CFieldReader reader(in);
    transferFields(*this, reader);
}

std::uint64_t CInsuranceHistoryInfo::serializedSize(std::uint32_t version) const
{
    wire::CFieldSizer sizer(version);
    transferFields(*this, sizer);
    return sizer.size();
}

CStringUtf8 CInsuranceHistoryInfo::dump(std::uint32_t /*version*/) const
{
    return CRecordText("CInsuranceHistoryInfo")
        .number("( plId=", plId)
        .number(", plEntryIdx=", plEntryIdx)
        .number(", potIdx=", potIdx)
        .number(", pot=", pot)
        .number(", bet=", bet)
        .number(", fee=", fee)
        .number(", minFee=", minFee)
        .number(", subFee=", subFee)
        .number(", claim=", claim)
        .number(", outs=", outs)
        .number(", selOuts=", selOuts)
        .real(", odds=", odds)
        .number(", round=", round)
        .digit(", retainFavor=", retainFavor)
        .take();
}

} // namespace Vivor
