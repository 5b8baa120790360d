#include "protocol/records/TournamentFuturePrizeDistribution.h"

#include "protocol/records/FieldDumper.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

using namespace fields;

constexpr auto kFields = [](auto& r, auto& t) {
    t.u32("playersFrom", r.playersFrom);
    t.u32("playersTo", r.playersTo);
    t.u32("numPrizePlaces", r.numPrizePlaces);
    t.u32("numTicketPlacesFrom", r.numTicketPlacesFrom);
    t.u32("numTicketPlacesTo", r.numTicketPlacesTo);
};

constexpr wire::SDumpStyle kDump =
    wire::dumpStyle("CTournamentFuturePrizeDistribution(").separatedBy(",").closedBy(",)");

} // namespace

void CTournamentFuturePrizeDistribution::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CTournamentFuturePrizeDistribution::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CTournamentFuturePrizeDistribution::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CTournamentFuturePrizeDistribution::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

} // namespace Vivor
