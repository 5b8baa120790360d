#include "protocol/records/TournamentPrizeDistribution.h"

#include "protocol/records/FieldDumper.h"
#include "protocol/text/PercentText.h"

namespace Vivor {

using qal::base::CStringUtf8;
namespace v = prizerowversions;

namespace {

using namespace fields;

// A prize share: from its version as a double fraction, before as a percent
// text with one decimal.
struct SPercent
{
    using Value = double;
    using DefaultForm = SAsReal;

    static void write(CBinaryOutStream& out, double fraction)
    {
        if (out.version() >= v::kPercentAsDouble)
            wire::f64().write(out, fraction);
        else
            wire::text().write(out, percentToText(fraction, 1));
    }
    static void read(CBinaryInStream& in, double& fraction)
    {
        if (in.version() >= v::kPercentAsDouble) {
            wire::f64().read(in, fraction);
        } else {
            CStringUtf8 text;
            wire::text().read(in, text);
            fraction = percentFromText(text);
        }
    }
    static std::uint64_t size(double fraction, std::uint32_t version)
    {
        return version >= v::kPercentAsDouble ? 8 : wire::text().size(percentToText(fraction, 1));
    }
};

// Every member whatever the version, the second prize's flags together.
constexpr const char* kDumpOrder[] = {
    "placeFrom",
    "placeTo",
    "mainPrizeAmount",
    "mainPrizePercent",
    "secondPrizeAmount",
    "secondPrizePercent",
    "satteliteTicket",
    "specialPrize",
    "payed",
    "fiftyFiftyPrizePer100Chips",
    "shootoutRound",
    "secondPrizeHasToken",
    "secondPrizeHasGrantTicket",
};

constexpr auto kFields = [](auto& r, auto& t) {
    t.u32("placeFrom", r.placeFrom);
    t.u32("placeTo", r.placeTo);
    t.money("mainPrizeAmount", r.mainPrizeAmount);
    t.field("mainPrizePercent", r.mainPrizePercent, SPercent{});
    t.money("secondPrizeAmount", r.secondPrizeAmount);
    t.field("secondPrizePercent", r.secondPrizePercent, SPercent{});
    t.flag("satteliteTicket", r.satteliteTicket);
    t.flag("specialPrize", r.specialPrize);
    t.flag("payed", r.payed);
    t.money("fiftyFiftyPrizePer100Chips", r.fiftyFiftyPrizePer100Chips);
    t.varU32("shootoutRound", r.shootoutRound);
    t.flag("secondPrizeHasToken", r.secondPrizeHasToken, since(v::kSecondPrizeHasToken));
    t.flag("tokenPrize", r.tokenPrize, since(v::kTokenPrize));
    t.flag("secondPrizeHasGrantTicket", r.secondPrizeHasGrantTicket, since(v::kSecondPrizeHasGrantTicket));
};

constexpr wire::SDumpStyle kDump =
    wire::dumpStyle("CTournamentPrizeDistribution( ").separatedBy(" ").showingAbsentFields().ordered(kDumpOrder);

} // namespace

void CTournamentPrizeDistribution::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CTournamentPrizeDistribution::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CTournamentPrizeDistribution::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CTournamentPrizeDistribution::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

bool prizeRowLess(const CTournamentPrizeDistribution& a, const CTournamentPrizeDistribution& b) noexcept
{
    if (a.placeFrom != b.placeFrom)
        return a.placeFrom < b.placeFrom;
    return a.mainPrizeAmount > b.mainPrizeAmount;
}

} // namespace Vivor
