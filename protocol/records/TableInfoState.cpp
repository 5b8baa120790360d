#include "protocol/records/TableInfoState.h"

#include "base/datetime/DateTimeText.h"
#include "protocol/records/RecordText.h"
#include "protocol/records/RecordWire.h"

namespace Vivor {

using qal::base::CStringUtf8;
using namespace tableversions;

namespace {

// The cash amounts and the average pot are shown without a money type.
constexpr std::int32_t kNoMoneyTypeForDump = -1;

} // namespace

CTableInfoState::CTableInfoState() : resumeStamp(qal::base::zeroDateTimeString()) {}

void CTableInfoState::write(CBinaryOutStream& out) const
{
    CTableInfoBase::write(out);
    writeStateBody(out);
}

void CTableInfoState::read(CBinaryInStream& in)
{
    CTableInfoBase::read(in);
    readStateBody(in);
}

std::uint64_t CTableInfoState::serializedSize(std::uint32_t version) const
{
    return CTableInfoBase::serializedSize(version) + stateBodySize(version);
}

CStringUtf8 CTableInfoState::dump(std::uint32_t version) const
{
    CStringUtf8 text = CTableInfoBase::dump(version);
    text.append(dumpStateBody(version));
    return text;
}

void CTableInfoState::writeStateBody(CBinaryOutStream& out) const
{
    if (out.version() >= kPlayersAsVarInt)
        wire::varU32().write(out, static_cast<unsigned int>(plrs));
    else
        wire::u64AsU8().write(out, plrs);
    for (long long amount : cash)
        wire::money().write(out, amount);
    wire::flag().write(out, chDisabled);
    wire::flag().write(out, paused);
    wire::flag().write(out, adminPaused);
    wire::u32AsU8().write(out, handsPerHour);
    wire::money().write(out, avgPot);
    wire::u32().write(out, numAwaitingPlrs);
    wire::u32().write(out, gameServerId);
    wire::flag().write(out, doneAutoResumeByNumPlayers);
    wire::flag().write(out, doneManualResume);
    wire::text().write(out, resumeStamp);
    wire::money().write(out, rummyPrizePool);
    if (out.version() >= kTableState) {
        wire::u32AsU8().write(out, static_cast<unsigned int>(tableState));
        wire::u32AsU8().write(out, numRemainingBatch);
    }
    wire::varU32().writeSince(out, secPerMove, kMoveTimes);
    wire::varU32().writeSince(out, secTimeBank, kMoveTimes);
    wire::flag().writeSince(out, isFinalTournamentTable, kFinalTournamentTable);
    wire::flag().writeSince(out, isTerminating, kTerminating);
}

void CTableInfoState::readStateBody(CBinaryInStream& in)
{
    if (in.version() >= kPlayersAsVarInt) {
        unsigned int players = static_cast<unsigned int>(plrs);
        wire::varU32().read(in, players);
        plrs = players;
    } else {
        wire::u64AsU8().read(in, plrs);
    }
    for (long long& amount : cash)
        wire::money().read(in, amount);
    wire::flag().read(in, chDisabled);
    wire::flag().read(in, paused);
    wire::flag().read(in, adminPaused);
    wire::u32AsU8().read(in, handsPerHour);
    wire::money().read(in, avgPot);
    wire::u32().read(in, numAwaitingPlrs);
    wire::u32().read(in, gameServerId);
    wire::flag().read(in, doneAutoResumeByNumPlayers);
    wire::flag().read(in, doneManualResume);
    wire::text().read(in, resumeStamp);
    wire::money().read(in, rummyPrizePool);
    if (in.version() >= kTableState) {
        unsigned int state = static_cast<unsigned int>(tableState);
        wire::u32AsU8().read(in, state);
        tableState = static_cast<std::int32_t>(state);
        wire::u32AsU8().read(in, numRemainingBatch);
    } else {
        tableState = 0;
        numRemainingBatch = 0;
    }
    wire::varU32().readSince(in, secPerMove, 0, kMoveTimes);
    wire::varU32().readSince(in, secTimeBank, 0, kMoveTimes);
    wire::flag().readSince(in, isFinalTournamentTable, false, kFinalTournamentTable);
    wire::flag().readSince(in, isTerminating, false, kTerminating);
}

std::uint64_t CTableInfoState::stateBodySize(std::uint32_t version) const
{
    std::uint64_t size =
        version >= kPlayersAsVarInt ? wire::varU32().size(static_cast<unsigned int>(plrs)) : std::uint64_t(1);
    for (long long amount : cash)
        size += wire::money().size(amount);
    size += 1 + 1 + 1 + 1 + wire::money().size(avgPot) + 4 + 4 + 1 + 1;
    size += wire::text().size(resumeStamp) + wire::money().size(rummyPrizePool);
    if (version >= kTableState)
        size += 2;
    if (version >= kMoveTimes)
        size += wire::varU32().size(secPerMove) + wire::varU32().size(secTimeBank);
    if (version >= kFinalTournamentTable)
        size += 1;
    if (version >= kTerminating)
        size += 1;
    return size;
}

CStringUtf8 CTableInfoState::dumpStateBody(std::uint32_t version) const
{
    CRecordText text;
    text.number(", plrs=", plrs)
        .funds(", cash=", cash[0], kNoMoneyTypeForDump)
        .funds("-", cash[1], kNoMoneyTypeForDump)
        .funds("-", cash[2], kNoMoneyTypeForDump)
        .trueFalse(", chDisabled=", chDisabled)
        .trueFalse(", paused=", paused)
        .trueFalse(", adminPaused=", adminPaused)
        .number(", H/hr=", handsPerHour)
        .funds(", avgPot=", avgPot, kNoMoneyTypeForDump)
        .number(", numAwaitingPlrs=", numAwaitingPlrs)
        .number(", gameServerId=", gameServerId)
        .digit(", doneAutoResumeByNumPlayers=", doneAutoResumeByNumPlayers)
        .digit(", doneManualResume=", doneManualResume)
        .text(", resumeStamp=", resumeStamp)
        .number(", rummyPrizePool=", rummyPrizePool);
    if (version >= kTableState)
        text.number(", tableState=", tableState).number(", numRemainingBatch=", numRemainingBatch);
    if (version >= kMoveTimes)
        text.number(", secPerMove=", secPerMove).number(", secTimeBank=", secTimeBank);
    if (version >= kFinalTournamentTable)
        text.digit(", isFinalTournamentTable=", isFinalTournamentTable);
    if (version >= kTerminating)
        text.digit(", isTerminating=", isTerminating);
    return text.take();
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
