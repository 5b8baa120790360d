#include "protocol/records/TournamentFuturePrizeDistribution.h"

#include "protocol/records/RecordText.h"
#include "protocol/records/RecordWire.h"

namespace Vivor {

using qal::base::CStringUtf8;

void CTournamentFuturePrizeDistribution::write(CBinaryOutStream& out) const
{
    for (std::uint32_t value : {playersFrom, playersTo, numPrizePlaces, numTicketPlacesFrom, numTicketPlacesTo})
        wire::u32().write(out, value);
}

void CTournamentFuturePrizeDistribution::read(CBinaryInStream& in)
{
    for (std::uint32_t* value : {&playersFrom, &playersTo, &numPrizePlaces, &numTicketPlacesFrom, &numTicketPlacesTo})
        wire::u32().read(in, *value);
}

std::uint64_t CTournamentFuturePrizeDistribution::serializedSize(std::uint32_t /*version*/) const
{
    return 20;
}

CStringUtf8 CTournamentFuturePrizeDistribution::dump(std::uint32_t /*version*/) const
{
    return CRecordText("CTournamentFuturePrizeDistribution(")
        .number("playersFrom=", playersFrom)
        .number(",playersTo=", playersTo)
        .number(",numPrizePlaces=", numPrizePlaces)
        .number(",numTicketPlacesFrom=", numTicketPlacesFrom)
        .number(",numTicketPlacesTo=", numTicketPlacesTo)
        .raw(",)")
        .take();
}

} // namespace Vivor
