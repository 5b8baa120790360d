#include "protocol/records/FastMessageInfo.h"

#include "protocol/records/FieldDumper.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

using namespace fields;

constexpr auto kFields = [](auto& r, auto& t) {
    t.varU32("id", r.id);
    t.text("message_name", r.message_name);
    t.text("translated_name", r.translated_name);
};

constexpr wire::SDumpStyle kDump = wire::dumpStyle("CFastMessageInfo( ").assignedBy(" = ");

} // namespace

void CFastMessageInfo::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CFastMessageInfo::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CFastMessageInfo::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CFastMessageInfo::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

} // namespace Vivor
