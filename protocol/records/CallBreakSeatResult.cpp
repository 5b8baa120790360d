#include "protocol/records/CallBreakSeatResult.h"

#include "protocol/records/RecordFieldTransfer.h"
#include "protocol/records/RecordText.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

template <typename TRecord, typename TTransfer>
void transferSeatResult(TRecord& r, TTransfer& t)
{
    t.i32(r.pointsX10);
    t.i32(r.numDeclaredTricks);
    t.i32(r.numTakenTricks);
    t.money(r.winAmount);
    if (t.version() >= kCallBreakRankSinceVersion)
        t.varI32(r.rank);
    else
        t.absent(r.rank, 0);
}

} // namespace

void CallBreakSeatResult::write(CBinaryOutStream& out) const
{
    wire::CRecordFieldWriter writer(out);
    transferSeatResult(*this, writer);
}

void CallBreakSeatResult::read(CBinaryInStream& in)
{
    wire::CRecordFieldReader reader(in);
    transferSeatResult(*this, reader);
}

std::uint64_t CallBreakSeatResult::serializedSize(std::uint32_t version) const
{
    wire::CRecordFieldSizer sizer(version);
    transferSeatResult(*this, sizer);
    return sizer.size();
}

CStringUtf8 CallBreakSeatResult::dump(std::uint32_t /*version*/) const
{
    return CRecordText("CallBreakSeatResult(")
        .number(" pointsX10=", pointsX10)
        .number(" numDeclaredTricks=", numDeclaredTricks)
        .number(" numTakenTricks=", numTakenTricks)
        .number(" winAmount=", winAmount)
        .number(" rank=", rank)
        .raw(")")
        .take();
}

bool CallBreakSeatResult::operator==(const CallBreakSeatResult& o) const
{
    return pointsX10 == o.pointsX10 && numDeclaredTricks == o.numDeclaredTricks &&
        numTakenTricks == o.numTakenTricks && winAmount == o.winAmount && rank == o.rank;
}

} // namespace Vivor
