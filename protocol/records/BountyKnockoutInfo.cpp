#include "protocol/records/BountyKnockoutInfo.h"

#include "protocol/records/FieldDumper.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

using namespace fields;

constexpr auto kFields = [](auto& r, auto& t) {
    t.u32("id", r.id, notDumped);
    t.u32("tournamentId", r.tournamentId);
    t.u32("tableId", r.tableId);
    t.u32("winnerPlayerId", r.winnerPlayerId);
    t.u64AsU8("winnerPlayerEntryIdx", r.winnerPlayerEntryIdx);
    t.u32("looserPlayerId", r.looserPlayerId);
    t.u64AsU8("looserPlayerEntryIdx", r.looserPlayerEntryIdx);
    t.charCode("prizeKind", r.prizeKind, asChar);
    t.money("prizeFunds", r.prizeFunds);
    t.charCode("moneyType", r.moneyType, asChar);
};

constexpr wire::SDumpStyle kDump = wire::dumpStyle("CBountyKnockoutInfo( ");

} // namespace

void CBountyKnockoutInfo::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CBountyKnockoutInfo::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CBountyKnockoutInfo::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CBountyKnockoutInfo::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

bool CBountyKnockoutInfo::operator==(const CBountyKnockoutInfo& other) const
{
    return id == other.id && tournamentId == other.tournamentId && tableId == other.tableId &&
        winnerPlayerId == other.winnerPlayerId && winnerPlayerEntryIdx == other.winnerPlayerEntryIdx &&
        looserPlayerId == other.looserPlayerId && looserPlayerEntryIdx == other.looserPlayerEntryIdx &&
        prizeKind == other.prizeKind && prizeFunds == other.prizeFunds && moneyType == other.moneyType;
}

} // namespace Vivor
