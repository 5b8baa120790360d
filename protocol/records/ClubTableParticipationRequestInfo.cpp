#include "protocol/records/ClubTableParticipationRequestInfo.h"

#include "protocol/records/FieldDumper.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

using namespace fields;

constexpr auto kFields = [](auto& r, auto& t) {
    t.u32("id", r.id);
    t.u32("clubId", r.clubId);
    t.u32("playerId", r.playerId);
    t.flag("reviewed", r.reviewed);
    t.flag("accepted", r.accepted);
    t.text("requestTimestamp", r.requestTimestamp);
    t.text("decisionTimestamp", r.decisionTimestamp);
    t.money("buyIn", r.buyIn);
    t.text("playerNick", r.playerNick);
    t.u32("playerAvatarId", r.playerAvatarId);
};

constexpr wire::SDumpStyle kDump = wire::dumpStyle("ClubTableParticipationRequestInfo( ").separatedBy(",");

} // namespace

void CClubTableParticipationRequestInfo::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CClubTableParticipationRequestInfo::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CClubTableParticipationRequestInfo::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CClubTableParticipationRequestInfo::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

} // namespace Vivor
