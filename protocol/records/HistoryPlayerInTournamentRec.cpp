#include "protocol/records/HistoryPlayerInTournamentRec.h"

#include "protocol/records/FieldDumper.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

constexpr std::uint32_t kEntryIdxSinceVersion = 326;
constexpr std::uint32_t kTemplateTournamentSinceVersion = 404;

using namespace fields;

constexpr auto kFields = [](auto& r, auto& t) {
    t.u32("tournamentId", r.tournamentId);
    t.text("startDate", r.startDate);
    t.text("tournamentName", r.tournamentName);
    t.charCode("tournamentType", r.tournamentType);
    t.charCode("moneyType", r.moneyType);
    t.money("totalBuyIn", r.totalBuyIn);
    t.money("mainPrizeAmount", r.mainPrizeAmount);
    t.charCode("secondPrizeMoneyType", r.secondPrizeMoneyType);
    t.money("secondPrizeAmount", r.secondPrizeAmount);
    t.i32("placeFrom", r.placeFrom);
    t.i32("placeTo", r.placeTo);
    t.flag("isTicket", r.isTicket);
    t.u64AsU8("playerEntryIdx", r.playerEntryIdx, since(kEntryIdxSinceVersion));
    t.u32("templateTournamentId", r.templateTournamentId, since(kTemplateTournamentSinceVersion));
};

constexpr wire::SDumpStyle kDump =
    wire::dumpStyle("CHistoryPlayerInTournamentRec(").separatedBy(",").closedBy(",)").showingAbsentFields();

} // namespace

void CHistoryPlayerInTournamentRec::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CHistoryPlayerInTournamentRec::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CHistoryPlayerInTournamentRec::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CHistoryPlayerInTournamentRec::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

} // namespace Vivor
