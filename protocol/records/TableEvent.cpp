#include "protocol/records/TableEvent.h"

#include "protocol/records/FieldDumper.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

using namespace fields;

constexpr auto kFields = [](auto& r, auto& t) {
    t.u32("tableId", r.tableId);
    t.u64AsU8("playerEntryIdx", r.playerEntryIdx);
    t.charCode("eventType", r.eventType);
    t.text("text", r.text);
};

constexpr wire::SDumpStyle kDump = wire::dumpStyle("CTableEvent( ");

} // namespace

void CTableEvent::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CTableEvent::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CTableEvent::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CTableEvent::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

bool CTableEvent::operator==(const CTableEvent& other) const
{
    return tableId == other.tableId && playerEntryIdx == other.playerEntryIdx && eventType == other.eventType &&
        text == other.text;
}

} // namespace Vivor
