#include "protocol/records/EntityCollectionPermissionInfo.h"

#include "protocol/records/FieldDumper.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

using namespace fields;

constexpr auto kFields = [](auto& r, auto& t) {
    t.varU32("subjectType", r.subjectType);
    t.u32("subjectId", r.subjectId);
    t.varU32("type", r.type);
    t.u32("itemId", r.itemId);
    t.varU32("permission", r.permission);
    t.flag("allow", r.allow);
};

constexpr wire::SDumpStyle kDump = wire::dumpStyle("CEntityCollectionPermissionInfo( ").closedBy(")");

} // namespace

void CEntityCollectionPermissionInfo::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CEntityCollectionPermissionInfo::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CEntityCollectionPermissionInfo::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CEntityCollectionPermissionInfo::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

} // namespace Vivor
