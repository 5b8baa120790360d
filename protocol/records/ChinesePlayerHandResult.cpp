#include "protocol/records/ChinesePlayerHandResult.h"

#include "protocol/records/FieldDumper.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

using namespace fields;

constexpr auto kFields = [](auto& r, auto& t) {
    t.charCode("handType", r.handType);
    t.i32AsI16("points", r.points);
    t.i32AsI16("bonusPoints", r.bonusPoints);
};

constexpr wire::SDumpStyle kDump = wire::dumpStyle("CChinesePlayerHandResult( ");

} // namespace

void CChinesePlayerHandResult::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CChinesePlayerHandResult::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CChinesePlayerHandResult::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CChinesePlayerHandResult::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

bool CChinesePlayerHandResult::operator==(const CChinesePlayerHandResult& o) const
{
    return handType == o.handType && points == o.points && bonusPoints == o.bonusPoints;
}

} // namespace Vivor
