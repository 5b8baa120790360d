#include "protocol/records/PlayerGroupAssignment.h"

#include "protocol/records/FieldDumper.h"
#include "protocol/records/RecordText.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

using namespace fields;

constexpr auto kFields = [](auto& r, auto& t) {
    t.u32("playerId", r.playerId);
    t.u32("objectId", r.objectId);
    t.flag("canObserve", r.canObserve);
    t.flag("canPlay", r.canPlay);
};

constexpr wire::SDumpStyle kDump = wire::SDumpStyle().separatedBy(" ").unframed();

} // namespace

void CPlayerGroupAssignment::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CPlayerGroupAssignment::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CPlayerGroupAssignment::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CPlayerGroupAssignment::dump(std::uint32_t version) const
{
    return CRecordText("CPlayerGroupAssignment( ").raw(dumpCompact(version)).raw(" )").take();
}

CStringUtf8 CPlayerGroupAssignment::dumpCompact(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

} // namespace Vivor
