#include "protocol/records/TableInfoGroupActivity.h"

#include "base/errors/Exception.h"
#include "protocol/records/TableInfoFields.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

constexpr wire::SDumpStyle kDump = wire::SDumpStyle().unframed();

} // namespace

void CTableInfoGroupActivity::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, tablefields::kGroupActivity);
}

void CTableInfoGroupActivity::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, tablefields::kGroupActivity);
}

std::uint64_t CTableInfoGroupActivity::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, tablefields::kGroupActivity);
}

CStringUtf8 CTableInfoGroupActivity::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, tablefields::kGroupActivity);
}

void CTableInfoGroupActivity::setGroupActivityFlag(std::uint32_t value)
{
    if (value > maxGroupActivityValue())
        throw qal::base::ELogicError("Wrong group activity value");
    gaFlags |= 1u << (value % 32);
}

bool CTableInfoGroupActivity::hasGroupActivityFlag(std::uint32_t value) const noexcept
{
    return (gaFlags >> (value % 32)) & 1u;
}

bool CTableInfoGroupActivity::operator==(const CTableInfoGroupActivity& other) const
{
    return gaFlags == other.gaFlags && gactivities == other.gactivities;
}

} // namespace Vivor
