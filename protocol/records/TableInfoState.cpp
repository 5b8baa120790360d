#include "protocol/records/TableInfoState.h"

#include "base/datetime/DateTimeText.h"
#include "protocol/records/TableInfoFields.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

constexpr auto kFields = [](auto& r, auto& t) {
    tablefields::kId(r, t);
    tablefields::kStateBody(r, t);
};

constexpr wire::SDumpStyle kDump = wire::SDumpStyle().unframed();

} // namespace

CTableInfoState::CTableInfoState() : resumeStamp(qal::base::zeroDateTimeString()) {}

void CTableInfoState::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CTableInfoState::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CTableInfoState::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CTableInfoState::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

bool CTableInfoState::operator==(const CTableInfoState& other) const
{
    return tableId == other.tableId && plrs == other.plrs && cash == other.cash &&
        chDisabled == other.chDisabled && paused == other.paused && adminPaused == other.adminPaused &&
        handsPerHour == other.handsPerHour && avgPot == other.avgPot && numAwaitingPlrs == other.numAwaitingPlrs &&
        gameServerId == other.gameServerId && doneAutoResumeByNumPlayers == other.doneAutoResumeByNumPlayers &&
        doneManualResume == other.doneManualResume && resumeStamp == other.resumeStamp &&
        rummyPrizePool == other.rummyPrizePool && tableState == other.tableState &&
        numRemainingBatch == other.numRemainingBatch && secPerMove == other.secPerMove &&
        secTimeBank == other.secTimeBank && isFinalTournamentTable == other.isFinalTournamentTable &&
        isTerminating == other.isTerminating;
}

} // namespace Vivor
