#include "protocol/records/TableEvent.h"

#include "protocol/records/RecordText.h"
#include "protocol/records/RecordWire.h"

namespace Vivor {

using qal::base::CStringUtf8;

void CTableEvent::write(CBinaryOutStream& out) const
{
    wire::u32().write(out, tableId);
    wire::u64AsU8().write(out, playerEntryIdx);
    wire::i32AsI8().write(out, eventType);
    wire::text().write(out, text);
}

void CTableEvent::read(CBinaryInStream& in)
{
    wire::u32().read(in, tableId);
    wire::u64AsU8().read(in, playerEntryIdx);
    wire::i32AsI8().read(in, eventType);
    wire::text().read(in, text);
}

std::uint64_t CTableEvent::serializedSize(std::uint32_t /*version*/) const
{
    return 4 + 1 + 1 + wire::text().size(text);
}

CStringUtf8 CTableEvent::dump(std::uint32_t /*version*/) const
{
    return CRecordText("CTableEvent( ")
        .number("tableId=", tableId)
        .number(", playerEntryIdx=", playerEntryIdx)
        .number(", eventType=", eventType)
        .text(", text=", text)
        .raw(" )")
        .take();
}

bool CTableEvent::operator==(const CTableEvent& other) const
{
    return tableId == other.tableId && playerEntryIdx == other.playerEntryIdx && eventType == other.eventType &&
        text == other.text;
}

} // namespace Vivor
