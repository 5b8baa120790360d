#include "protocol/records/ChinesePlayerHandResult.h"

#include "protocol/records/RecordFieldTransfer.h"
#include "protocol/records/RecordText.h"

namespace Vivor {

using qal::base::CStringUtf8;

void CChinesePlayerHandResult::write(CBinaryOutStream& out) const
{
    wire::i32AsI8().write(out, handType);
    wire::i32AsI16().write(out, points);
    wire::i32AsI16().write(out, bonusPoints);
}

void CChinesePlayerHandResult::read(CBinaryInStream& in)
{
    wire::i32AsI8().read(in, handType);
    wire::i32AsI16().read(in, points);
    wire::i32AsI16().read(in, bonusPoints);
}

std::uint64_t CChinesePlayerHandResult::serializedSize(std::uint32_t /*version*/) const
{
    return 5;
}

CStringUtf8 CChinesePlayerHandResult::dump(std::uint32_t /*version*/) const
{
    return CRecordText("CChinesePlayerHandResult( ")
        .number("handType=", handType)
        .number(", points=", points)
        .number(", bonusPoints=", bonusPoints)
        .raw(" )")
        .take();
}

bool CChinesePlayerHandResult::operator==(const CChinesePlayerHandResult& o) const
{
    return handType == o.handType && points == o.points && bonusPoints == o.bonusPoints;
}

} // namespace Vivor
