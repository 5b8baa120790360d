#include "protocol/records/IPGeoManualInfo.h"

#include "protocol/records/FieldDumper.h"
#include "protocol/records/RecordText.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

using namespace fields;

// The flag bits as letters: L, R and V, or "_" for a bit not set.
void appendFlagLetters(CRecordText& text, std::uint32_t flags)
{
    const char letters[] = {(flags & 1u) != 0 ? 'L' : '_', (flags & 2u) != 0 ? 'R' : '_',
                            (flags & 4u) != 0 ? 'V' : '_', '\0'};
    text.raw("[").raw(letters).raw("]");
}

constexpr const char* kDumpOrder[] = {"id", "ipFrom", "ipTo", "flags"};

constexpr auto kFields = [](auto& r, auto& t) {
    t.u32("id", r.id);
    t.varU32("flags", r.flags, dumpedAs(appendFlagLetters));
    t.text("ipFrom", r.ipFrom);
    t.text("ipTo", r.ipTo);
    t.text("comment", r.comment);
};

constexpr wire::SDumpStyle kDump = wire::dumpStyle("IPGeoManual( ").closedBy(")").ordered(kDumpOrder);

} // namespace

void CIPGeoManualInfo::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CIPGeoManualInfo::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CIPGeoManualInfo::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CIPGeoManualInfo::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

} // namespace Vivor
