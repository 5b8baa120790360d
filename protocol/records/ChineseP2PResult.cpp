#include "protocol/records/ChineseP2PResult.h"

#include "protocol/records/RecordFieldTransfer.h"
#include "protocol/records/RecordText.h"

namespace Vivor {

using qal::base::CStringUtf8;

void CChineseP2PResult::write(CBinaryOutStream& out) const
{
    wire::u32().write(out, playerId);
    wire::u32().write(out, opponentId);
    wire::i32AsI16().write(out, points);
}

void CChineseP2PResult::read(CBinaryInStream& in)
{
    wire::u32().read(in, playerId);
    wire::u32().read(in, opponentId);
    wire::i32AsI16().read(in, points);
}

std::uint64_t CChineseP2PResult::serializedSize(std::uint32_t /*version*/) const
{
    return 10;
}

CStringUtf8 CChineseP2PResult::dump(std::uint32_t /*version*/) const
{
    return CRecordText("CChineseP2PResult( ")
        .number("playerId=", playerId)
        .number(", opponentId=", opponentId)
        .number(", points=", points)
        .raw(" )")
        .take();
}

bool CChineseP2PResult::operator==(const CChineseP2PResult& o) const
{
    return playerId == o.playerId && opponentId == o.opponentId && points == o.points;
}

} // namespace Vivor
