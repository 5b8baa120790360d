#include "protocol/records/TableInfoGroupActivity.h"

#include "base/errors/Exception.h"
#include "protocol/records/RecordText.h"
#include "protocol/records/RecordWire.h"

namespace Vivor {

using qal::base::CStringUtf8;

void CTableInfoGroupActivity::write(CBinaryOutStream& out) const
{
    wire::u32().write(out, gaFlags);
    wire::u32().writeCount(out, static_cast<unsigned int>(gactivities.size()), 0);
    for (std::uint32_t activity : gactivities)
        wire::u32().write(out, activity);
}

void CTableInfoGroupActivity::read(CBinaryInStream& in)
{
    wire::u32().read(in, gaFlags);
    // A set read into a record that held one replaces it: activities the table
    // has left must not stay behind.
    gactivities.clear();
    unsigned int count = 0;
    wire::u32().readCount(in, count, 0, 0);
    for (unsigned int i = 0; i < count; ++i) {
        std::uint32_t activity = 0;
        wire::u32().read(in, activity);
        gactivities.insert(activity);
    }
}

std::uint64_t CTableInfoGroupActivity::serializedSize(std::uint32_t /*version*/) const
{
    return 4 + 4 + 4 * static_cast<std::uint64_t>(gactivities.size());
}

CStringUtf8 CTableInfoGroupActivity::dump(std::uint32_t /*version*/) const
{
    CRecordText text;
    text.number(", gaFlags=", gaFlags).number(", gactivities=", gactivities.size());
    if (!gactivities.empty()) {
        text.raw("\n");
        std::size_t index = 0;
        for (std::uint32_t activity : gactivities)
            text.number("[", index++).number("] (", activity).raw(")\n");
    }
    return text.take();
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
