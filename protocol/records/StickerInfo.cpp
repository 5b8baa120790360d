#include "protocol/records/StickerInfo.h"

#include "protocol/records/RecordText.h"
#include "protocol/records/RecordWire.h"

namespace Vivor {

using qal::base::CStringUtf8;

void CStickerInfo::write(CBinaryOutStream& out) const
{
    wire::u32().write(out, id);
    wire::u32().write(out, tableId);
    wire::u32().write(out, srcPlayerId);
    wire::u32().write(out, destPlayerId);
    wire::u32().write(out, stickerProductId);
    wire::text().write(out, beginTimeStamp);
    wire::i32().write(out, showTimeSeconds);
    wire::flag().write(out, active);
}

void CStickerInfo::read(CBinaryInStream& in)
{
    wire::u32().read(in, id);
    wire::u32().read(in, tableId);
    wire::u32().read(in, srcPlayerId);
    wire::u32().read(in, destPlayerId);
    wire::u32().read(in, stickerProductId);
    wire::text().read(in, beginTimeStamp);
    wire::i32().read(in, showTimeSeconds);
    wire::flag().read(in, active);
}

std::uint64_t CStickerInfo::serializedSize(std::uint32_t /*version*/) const
{
    return 5 * 4 + wire::text().size(beginTimeStamp) + 4 + 1;
}

CStringUtf8 CStickerInfo::dump(std::uint32_t /*version*/) const
{
    return CRecordText("StickerInfo( ")
        .number("id=", id)
        .number(", tableId=", tableId)
        .number(", srcPlayerId=", srcPlayerId)
        .number(", destPlayerId=", destPlayerId)
        .number(", stickerProductId=", stickerProductId)
        .text(", beginTimeStamp=", beginTimeStamp)
        .number(", showTimeSeconds=", showTimeSeconds)
        .digit(", active=", active)
        .raw(" )")
        .take();
}

} // namespace Vivor
