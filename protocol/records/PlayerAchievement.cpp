#include "protocol/records/PlayerAchievement.h"

#include "protocol/records/RecordFieldTransfer.h"
#include "protocol/records/RecordText.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

template <typename TRecord, typename TTransfer>
void transferAchievement(TRecord& r, TTransfer& t)
{
    t.i32(r.type);
    t.money(r.value);
    t.text(r.stamp);
}

} // namespace

void CPlayerAchievement::write(CBinaryOutStream& out) const
{
    wire::CRecordFieldWriter writer(out);
    transferAchievement(*this, writer);
}

void CPlayerAchievement::read(CBinaryInStream& in)
{
    wire::CRecordFieldReader reader(in);
    transferAchievement(*this, reader);
}

std::uint64_t CPlayerAchievement::serializedSize(std::uint32_t version) const
{
    wire::CRecordFieldSizer sizer(version);
    transferAchievement(*this, sizer);
    return sizer.size();
}

CStringUtf8 CPlayerAchievement::dump(std::uint32_t /*version*/) const
{
    return CRecordText("CPlayerAchievement( ")
        .number("type=", type)
        .number(", value=", value)
        .text(", stamp=", stamp)
        .raw(" )")
        .take();
}

} // namespace Vivor
