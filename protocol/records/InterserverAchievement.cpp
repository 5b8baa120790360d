#include "protocol/records/InterserverAchievement.h"

#include "protocol/records/RecordFieldTransfer.h"
#include "protocol/records/RecordText.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

template <typename TRecord, typename TTransfer>
void transferInterserverAchievement(TRecord& r, TTransfer& t)
{
    t.i32(r.command);
    t.u32(r.playerId);
    t.i32(r.type);
    t.money(r.value);
    t.text(r.stamp);
    t.u32(r.tableId);
}

} // namespace

void CInterserverAchievement::write(CBinaryOutStream& out) const
{
    wire::CRecordFieldWriter writer(out);
    transferInterserverAchievement(*this, writer);
}

void CInterserverAchievement::read(CBinaryInStream& in)
{
    wire::CRecordFieldReader reader(in);
    transferInterserverAchievement(*this, reader);
}

std::uint64_t CInterserverAchievement::serializedSize(std::uint32_t version) const
{
    wire::CRecordFieldSizer sizer(version);
    transferInterserverAchievement(*this, sizer);
    return sizer.size();
}

CStringUtf8 CInterserverAchievement::dump(std::uint32_t /*version*/) const
{
    return CRecordText("CInterserverAchievement( ")
        .number("command=", command)
        .number(", playerId=", playerId)
        .number(", type=", type)
        .number(", value=", value)
        .text(", stamp=", stamp)
        .number(", tableId=", tableId)
        .raw(" )")
        .take();
}

} // namespace Vivor
