#include "protocol/records/CallBreakSeatResult.h"

#include "protocol/records/FieldDumper.h"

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

using namespace fields;

constexpr auto kFields = [](auto& r, auto& t) {
    t.i32("pointsX10", r.pointsX10);
    t.i32("numDeclaredTricks", r.numDeclaredTricks);
    t.i32("numTakenTricks", r.numTakenTricks);
    t.money("winAmount", r.winAmount);
    t.varI32("rank", r.rank, since(kCallBreakRankSinceVersion));
};

constexpr wire::SDumpStyle kDump =
    wire::dumpStyle("CallBreakSeatResult( ").separatedBy(" ").closedBy(")").showingAbsentFields();

} // namespace

void CallBreakSeatResult::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CallBreakSeatResult::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CallBreakSeatResult::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CallBreakSeatResult::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

bool CallBreakSeatResult::operator==(const CallBreakSeatResult& o) const
{
    return pointsX10 == o.pointsX10 && numDeclaredTricks == o.numDeclaredTricks &&
        numTakenTricks == o.numTakenTricks && winAmount == o.winAmount && rank == o.rank;
}

} // namespace Vivor
