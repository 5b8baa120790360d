#include "protocol/records/LobbyStatDetail.h"

#include "protocol/records/FieldDumper.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

// No fields yet: the record is a place holder the peers agree on.
constexpr auto kFields = [](auto& /*r*/, auto& /*t*/) {};

constexpr wire::SDumpStyle kDump = wire::SDumpStyle().unframed();

} // namespace

void CLobbyStatDetail::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CLobbyStatDetail::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CLobbyStatDetail::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CLobbyStatDetail::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

} // namespace Vivor
