#include "protocol/records/ChineseP2PResult.h"

#include "protocol/records/FieldDumper.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

using namespace fields;

constexpr auto kFields = [](auto& r, auto& t) {
    t.u32("playerId", r.playerId);
    t.u32("opponentId", r.opponentId);
    t.i32AsI16("points", r.points);
};

constexpr wire::SDumpStyle kDump = wire::dumpStyle("CChineseP2PResult( ");

} // namespace

void CChineseP2PResult::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CChineseP2PResult::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CChineseP2PResult::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CChineseP2PResult::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

bool CChineseP2PResult::operator==(const CChineseP2PResult& o) const
{
    return playerId == o.playerId && opponentId == o.opponentId && points == o.points;
}

} // namespace Vivor
