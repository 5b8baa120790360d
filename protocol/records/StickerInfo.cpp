#include "protocol/records/StickerInfo.h"

#include "protocol/records/FieldDumper.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

using namespace fields;

constexpr auto kFields = [](auto& r, auto& t) {
    t.u32("id", r.id);
    t.u32("tableId", r.tableId);
    t.u32("srcPlayerId", r.srcPlayerId);
    t.u32("destPlayerId", r.destPlayerId);
    t.u32("stickerProductId", r.stickerProductId);
    t.text("beginTimeStamp", r.beginTimeStamp);
    t.i32("showTimeSeconds", r.showTimeSeconds);
    t.flag("active", r.active);
};

constexpr wire::SDumpStyle kDump = wire::dumpStyle("StickerInfo( ");

} // namespace

void CStickerInfo::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CStickerInfo::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CStickerInfo::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CStickerInfo::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

} // namespace Vivor
