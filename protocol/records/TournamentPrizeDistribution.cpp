#include "protocol/records/TournamentPrizeDistribution.h"

#include "protocol/records/LegacyFieldTransfer.h"
#include "protocol/records/RecordText.h"
#include "protocol/text/PercentText.h"

namespace Vivor {

using qal::base::CStringUtf8;
namespace v = prizerowversions;

namespace {

void writePercent(CBinaryOutStream& out, double fraction)
{
    if (out.version() >= v::kPercentAsDouble)
        wire::f64().write(out, fraction);
    else
        wire::text().write(out, percentToText(fraction, 1));
}

void readPercent(CBinaryInStream& in, double& fraction)
{
    if (in.version() >= v::kPercentAsDouble) {
        wire::f64().read(in, fraction);
    } else {
        CStringUtf8 text;
        wire::text().read(in, text);
        fraction = percentFromText(text);
    }
}

std::uint64_t percentSize(std::uint32_t version, double fraction)
{
    return version >= v::kPercentAsDouble ? 8 : wire::text().size(percentToText(fraction, 1));
}

template <typename TRecord, typename TTransfer>
void transferFlagsAndRound(TRecord& r, TTransfer& t)
{
    t.flag(r.satteliteTicket);
    t.flag(r.specialPrize);
    t.flag(r.payed);
    t.money(r.fiftyFiftyPrizePer100Chips);
    t.varU32(r.shootoutRound);
    const std::uint32_t version = t.version();
    if (version >= v::kSecondPrizeHasToken)
        t.flag(r.secondPrizeHasToken);
    else
        t.absent(r.secondPrizeHasToken, false);
    if (version >= v::kTokenPrize)
        t.flag(r.tokenPrize);
    else
        t.absent(r.tokenPrize, false);
    if (version >= v::kSecondPrizeHasGrantTicket)
        t.flag(r.secondPrizeHasGrantTicket);
    else
        t.absent(r.secondPrizeHasGrantTicket, false);
}

} // namespace

void CTournamentPrizeDistribution::write(CBinaryOutStream& out) const
{
    wire::u32().write(out, placeFrom);
    wire::u32().write(out, placeTo);
    wire::money().write(out, mainPrizeAmount);
    writePercent(out, mainPrizePercent);
    wire::money().write(out, secondPrizeAmount);
    writePercent(out, secondPrizePercent);
    wire::CLegacyFieldWriter writer(out);
    transferFlagsAndRound(*this, writer);
}

void CTournamentPrizeDistribution::read(CBinaryInStream& in)
{
    wire::u32().read(in, placeFrom);
    wire::u32().read(in, placeTo);
    wire::money().read(in, mainPrizeAmount);
    readPercent(in, mainPrizePercent);
    wire::money().read(in, secondPrizeAmount);
    readPercent(in, secondPrizePercent);
    wire::CLegacyFieldReader reader(in);
    transferFlagsAndRound(*this, reader);
}

std::uint64_t CTournamentPrizeDistribution::serializedSize(std::uint32_t version) const
{
    wire::CLegacyFieldSizer sizer(version);
    transferFlagsAndRound(*this, sizer);
    return 8 + wire::money().size(mainPrizeAmount) + percentSize(version, mainPrizePercent) +
        wire::money().size(secondPrizeAmount) + percentSize(version, secondPrizePercent) + sizer.size();
}

CStringUtf8 CTournamentPrizeDistribution::dump(std::uint32_t /*version*/) const
{
    return CRecordText("CTournamentPrizeDistribution(")
        .number(" placeFrom=", placeFrom)
        .number(" placeTo=", placeTo)
        .number(" mainPrizeAmount=", mainPrizeAmount)
        .real(" mainPrizePercent=", mainPrizePercent)
        .number(" secondPrizeAmount=", secondPrizeAmount)
        .real(" secondPrizePercent=", secondPrizePercent)
        .digit(" satteliteTicket=", satteliteTicket)
        .digit(" specialPrize=", specialPrize)
        .digit(" payed=", payed)
        .number(" fiftyFiftyPrizePer100Chips=", fiftyFiftyPrizePer100Chips)
        .number(" shootoutRound=", shootoutRound)
        .digit(" secondPrizeHasToken=", secondPrizeHasToken)
        .digit(" secondPrizeHasGrantTicket=", secondPrizeHasGrantTicket)
        .digit(" tokenPrize=", tokenPrize)
        .raw(" )")
        .take();
}

bool prizeRowLess(const CTournamentPrizeDistribution& a, const CTournamentPrizeDistribution& b) noexcept
{
    if (a.placeFrom != b.placeFrom)
        return a.placeFrom < b.placeFrom;
    return a.mainPrizeAmount > b.mainPrizeAmount;
}

} // namespace Vivor
