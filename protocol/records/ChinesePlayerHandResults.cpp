#include "protocol/records/ChinesePlayerHandResults.h"

#include "protocol/records/RecordFieldTransfer.h"
#include "protocol/records/RecordText.h"

namespace Vivor {

using qal::base::CStringUtf8;

CChinesePlayerHandResults::CChinesePlayerHandResults(std::uint32_t playerId)
    : playerId(playerId),
      handResults{CChinesePlayerHandResult(CChinesePlayerHandResult::kFront),
                  CChinesePlayerHandResult(CChinesePlayerHandResult::kMiddle),
                  CChinesePlayerHandResult(CChinesePlayerHandResult::kBack)}
{
}

void CChinesePlayerHandResults::write(CBinaryOutStream& out) const
{
    wire::CRecordFieldWriter writer(out);
    writer.u32(playerId);
    writer.i32AsI16(extraPoints);
    writer.listResized(wire::u8Count(), handResults);
}

void CChinesePlayerHandResults::read(CBinaryInStream& in)
{
    wire::CRecordFieldReader reader(in);
    reader.u32(playerId);
    reader.i32AsI16(extraPoints);
    reader.listResized(wire::u8Count(), handResults);
}

std::uint64_t CChinesePlayerHandResults::serializedSize(std::uint32_t /*version*/) const
{
    return 4 + 2 + 1 + 5 * handResults.size();
}

CStringUtf8 CChinesePlayerHandResults::dump(std::uint32_t version) const
{
    CRecordText text("CChinesePlayerHandResults( ");
    text.number("playerId=", playerId).number(", extraPoints=", extraPoints).raw(" )\n");
    for (std::size_t i = 0; i < handResults.size(); ++i)
        text.number("    ", i).raw(". ").raw(handResults[i].dump(version)).raw("\n");
    return text.take();
}

bool CChinesePlayerHandResults::operator==(const CChinesePlayerHandResults& o) const
{
    return playerId == o.playerId && extraPoints == o.extraPoints && handResults == o.handResults;
}

} // namespace Vivor
