#include "game/state/ClientGameState.h"

#include "base/datetime/DateTimeText.h"
#include "protocol/money/FundsText.h"
#include "protocol/records/RecordText.h"
#include "protocol/records/RecordWire.h"
#include "protocol/text/ValueKeys.h"

#include <algorithm>
#include <exception>

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

// Amounts in state dumps: no currency.
constexpr std::int32_t kDumpMoneyType = -1;

CStringUtf8 moneyText(long long amount)
{
    return formatFunds(amount, kDumpMoneyType, true, true, false, '_');
}

template <typename TRecord>
void writeRecords(CBinaryOutStream& out, const std::vector<TRecord>& records)
{
    wire::u64AsU8().writeCount(out, records.size(), 0);
    for (const TRecord& record : records)
        record.write(out);
}

// The list takes the count read; new entries start as the given record.
template <typename TRecord>
void readRecords(CBinaryInStream& in, std::vector<TRecord>& records, const TRecord& fresh)
{
    std::size_t count = 0;
    wire::u64AsU8().readCount(in, count, 0, 0);
    records.resize(count, fresh);
    for (TRecord& record : records)
        record.read(in);
}

template <typename TRecord>
std::uint64_t recordsSize(const std::vector<TRecord>& records, std::uint32_t version)
{
    std::uint64_t size = 1;
    for (const TRecord& record : records)
        size += record.serializedSize(version);
    return size;
}

// Nothing for an empty list; else a line feed and one numbered line per record.
template <typename TRecord>
void appendRecordLines(CStringUtf8& text, const std::vector<TRecord>& records, std::uint32_t version)
{
    if (records.empty())
        return;
    text.append("\n");
    for (std::size_t i = 0; i < records.size(); ++i) {
        text.append("  ");
        text.append(CStringUtf8::fromUInt64(i));
        text.append(". ");
        text.append(records[i].dump(version));
        text.append("\n");
    }
}

} // namespace

CClientGameState::CClientGameState() = default;

CClientGameState::CClientGameState(std::size_t seatCount) : CClientGameStateBase(seatCount), sidePots(1, 0)
{
}

CClientGameState::~CClientGameState() = default;

std::unique_ptr<CClientGameStateBase> CClientGameState::clone() const
{
    return std::make_unique<CClientGameState>(*this);
}

void CClientGameState::write(CBinaryOutStream& out) const
{
    CClientGameStateBase::write(out);
    writeOwn(out);
}

void CClientGameState::writeOwn(CBinaryOutStream& out) const
{
    wire::u64AsU8().writeCount(out, sidePots.size(), 0);
    for (long long pot : sidePots)
        wire::money().write(out, pot);
    wire::u64AsU8().write(out, SBIdx);
    wire::u64AsU8().write(out, BBIdx);
    writeBetLimits(out, 0);
    wire::text().write(out, highCName);
    wire::text().write(out, lowCName);
    wire::text().write(out, highCMnemo);
    wire::text().write(out, lowCMnemo);
    writeRecords(out, chineseP2PResults);
    writeRecords(out, chinesePlayerHandResults);
    writeRecords(out, chineseHandResults);
    wire::u64AsU8().write(out, chineseBatchHandCount);
    wire::u64AsU8().write(out, chineseBatchHandNumber);
    wire::u64AsU8().write(out, mixedBatchHandCount);
    wire::u64AsU8().write(out, mixedBatchHandNumber);
    wire::i32AsI8().write(out, lowerCard);
    if (out.version() >= kStateBombPotSinceVersion) {
        wire::varU32().write(out, bombPotState);
        wire::money().write(out, bombPotAnte);
    }
}

void CClientGameState::read(CBinaryInStream& in)
{
    CClientGameStateBase::read(in);
    readOwn(in);
}

void CClientGameState::readWithOptions(CBinaryInStream& in, const CStringUtf8& options)
{
    // The game replay reads a snapshot's base part itself.
    if (options == kSkipBaseOption)
        readOwn(in);
    else
        read(in);
}

void CClientGameState::readOwn(CBinaryInStream& in)
{
    std::size_t count = 0;
    wire::u64AsU8().readCount(in, count, 0, 0);
    sidePots.clear();
    for (std::size_t i = 0; i < count; ++i) {
        long long pot = 0;
        wire::money().read(in, pot);
        sidePots.push_back(pot);
    }
    wire::u64AsU8().read(in, SBIdx);
    wire::u64AsU8().read(in, BBIdx);
    readBetLimits(in, 0);
    wire::text().read(in, highCName);
    wire::text().read(in, lowCName);
    wire::text().read(in, highCMnemo);
    wire::text().read(in, lowCMnemo);
    readRecords(in, chineseP2PResults, CChineseP2PResult());
    readRecords(in, chinesePlayerHandResults, CChinesePlayerHandResults(0));
    readRecords(in, chineseHandResults, CChineseHandResults(-1));
    wire::u64AsU8().read(in, chineseBatchHandCount);
    wire::u64AsU8().read(in, chineseBatchHandNumber);
    wire::u64AsU8().read(in, mixedBatchHandCount);
    wire::u64AsU8().read(in, mixedBatchHandNumber);
    wire::i32AsI8().read(in, lowerCard);
    if (in.version() >= kStateBombPotSinceVersion) {
        wire::varU32().read(in, bombPotState);
        wire::money().read(in, bombPotAnte);
    } else {
        bombPotState = 0;
        bombPotAnte = 0;
    }
    receiptTime = qal::base::currentTimeString();
}

std::uint64_t CClientGameState::serializedSize(std::uint32_t version) const
{
    std::uint64_t size = CClientGameStateBase::serializedSize(version);
    size += 1;
    for (long long pot : sidePots)
        size += wire::money().size(pot);
    size += 1 + 1;
    size += betLimitsSize();
    for (const CStringUtf8* text : {&highCName, &lowCName, &highCMnemo, &lowCMnemo})
        size += wire::text().size(*text);
    size += recordsSize(chineseP2PResults, version);
    size += recordsSize(chinesePlayerHandResults, version);
    size += recordsSize(chineseHandResults, version);
    size += 4 + 1;
    if (version >= kStateBombPotSinceVersion)
        size += wire::varU32().size(bombPotState) + wire::money().size(bombPotAnte);
    return size;
}

CStringUtf8 CClientGameState::dump(std::uint32_t version) const
{
    CRecordText text("CClientGameState(");
    text.number(" tableState=", tableState);
    text.valueKey(" gameType=", converters::kGameType, gameType);
    text.valueKey(" potType=", converters::kPotType, potType);
    text.number(" SB=", SB).number(" BB=", BB).number(" ante=", ante);
    text.real(" secFromStart=", secFromStart).raw("\n");
    text.raw(seatLinesText(version));
    text.raw(desk.dump(version)).raw("\n");
    text.raw("Side pots [ ");
    for (long long pot : sidePots)
        text.raw(moneyText(pot)).raw(" ");
    text.raw("]\n");
    text.raw(availableActionsText());
    text.number("dealerIdx=", dealerIdx).number(" SBIdx=", SBIdx).number(" BBIdx=", BBIdx);
    text.number("   activeIdx=", activeIdx).number("   clientIdx=", clientIdx);
    text.number("   playerEntryIdx=", playerEntryIdx).raw("\n");
    text.number("gameId=", gameId).number("   tableId=", tableId).number("   tournId=", tournId);
    text.number("   fastFoldRealTableId=", fastFoldRealTableId).raw("\n");
    text.number("tournLevel=", tournLevel).number("   roundN=", roundN).raw("\n");
    text.raw(betLimitsText());
    text.number("tablePauseType=", tablePauseType).number("   pausedSec=", pausedSec);
    text.number("   secPerMove=", secPerMove).number("   secRemains=", secRemains);
    text.number("   secTimeBank=", secTimeBank).number("   secSitout=", secSitOut);
    text.number("   secSeatTimeBank=", secSeatTimeBank).raw("\n");
    text.raw("Flags=[");
    text.raw((flags & kFlagL) != 0 ? "L" : "_");
    text.raw((flags & kSecondBoard) != 0 ? "T" : "_");
    text.raw((flags & kFlagA) != 0 ? "A" : "_");
    text.raw((flags & kShowAllCombinations) != 0 ? "F" : "_");
    text.raw((flags & kFlagJ) != 0 ? "J" : "_");
    text.raw("]\n");
    text.text("highCName=", highCName).raw("\n");
    text.text("lowCName=", lowCName).raw("\n");
    text.text("highCMnemo=", highCMnemo).raw("\n");
    text.text("lowCMnemo=", lowCMnemo);
    if (chineseBatchHandCount != 0)
        text.number("\nchineseBatch=", chineseBatchHandNumber).number("/", chineseBatchHandCount);
    if (mixedBatchHandCount != 0)
        text.number("\nmixedBatch=", mixedBatchHandNumber).number("/", mixedBatchHandCount);

    CStringUtf8 result = text.take();
    appendRecordLines(result, chineseP2PResults, version);
    appendRecordLines(result, chinesePlayerHandResults, version);
    appendRecordLines(result, chineseHandResults, version);
    if (!seatRakes.empty()) {
        result.append("\n");
        result.append(seatRakesText());
    }
    if (lowerCard > 0) {
        result.append("\nLowerCard=");
        result.append(CStringUtf8::fromInt32(lowerCard));
    }
    if (bombPotState != 0) {
        result.append("\nBombPot=(s=");
        result.append(CStringUtf8::fromUInt32(bombPotState));
        result.append(", a=");
        result.append(CStringUtf8::fromInt64(bombPotAnte));
        result.append(")");
    }
    return result;
}

bool CClientGameState::equals(const CClientGameStateBase& other) const
{
    if (!CClientGameStateBase::equals(other))
        return false;
    const auto* poker = dynamic_cast<const CClientGameState*>(&other);
    if (poker == nullptr)
        return false;
    return sidePots == poker->sidePots && SBIdx == poker->SBIdx && BBIdx == poker->BBIdx &&
        highCName == poker->highCName && lowCName == poker->lowCName && highCMnemo == poker->highCMnemo &&
        lowCMnemo == poker->lowCMnemo && chineseP2PResults == poker->chineseP2PResults &&
        chinesePlayerHandResults == poker->chinesePlayerHandResults &&
        chineseHandResults == poker->chineseHandResults && chineseBatchHandCount == poker->chineseBatchHandCount &&
        chineseBatchHandNumber == poker->chineseBatchHandNumber && mixedBatchHandCount == poker->mixedBatchHandCount &&
        mixedBatchHandNumber == poker->mixedBatchHandNumber && lowerCard == poker->lowerCard &&
        bombPotState == poker->bombPotState && bombPotAnte == poker->bombPotAnte;
}

void CClientGameState::clearPots()
{
    CClientGameStateBase::clearPots();
    std::fill(sidePots.begin(), sidePots.end(), 0LL);
}

void CClientGameState::addPot(long long amount)
{
    sidePots.push_back(amount);
}

void CClientGameState::setPot(std::size_t index, long long amount)
{
    if (index < sidePots.size())
        sidePots[index] = amount;
}

long long CClientGameState::callLevel() const
{
    if (activeIdx == kNoSeat)
        return 0;
    // An acting seat outside the list has no bet of its own.
    const long long bet = activeIdx < seats.size() ? seats[activeIdx].bet : 0;
    return callFunds + bet;
}

long long CClientGameState::maxTakenSeatBet() const
{
    long long best = 0;
    for (const CClientSeat& seat : seats) {
        if (seat.isTaken())
            best = std::max(best, seat.bet);
    }
    return best;
}

CStringUtf8 CClientGameState::highCombinationName(std::uint64_t seat, std::size_t row) const
{
    const std::vector<CStringUtf8> lines = highCName.split("\n");
    if (lines.size() != seats.size())
        return highCName;
    // A seat or row the text does not hold has no name.
    if (seat >= lines.size())
        return CStringUtf8();
    const CStringUtf8& line = lines[seat];
    const std::vector<CStringUtf8> rows = line.split("\t");
    if (rows.size() != 3)
        return line;
    return row < rows.size() ? rows[row] : CStringUtf8();
}

CStringUtf8 CClientGameState::highCombinationName(std::size_t row) const
{
    return highCombinationName(clientIdx, row);
}

CStringUtf8 CClientGameState::highCombinationName(const CClientSeat& seat, std::size_t row) const
{
    return highCombinationName(seatIndexOfPlayer(seat.id), row);
}

CCombination CClientGameState::highCombination(std::uint64_t seat, std::size_t row) const
{
    const std::vector<CStringUtf8> lines = highCMnemo.split("\n");
    if (lines.size() != seats.size() || seat >= lines.size())
        return CCombination();
    const CStringUtf8& line = lines[seat];
    const std::vector<CStringUtf8> rows = line.split("\t");
    if (rows.size() == 3)
        return row < rows.size() ? CCombination::fromCombinationCode(rows[row]) : CCombination();
    try {
        return CCombination::fromCombinationCode(line);
    } catch (const std::exception&) {
        // A seat without a combination of its own shows none.
        return CCombination();
    }
}

CCombination CClientGameState::highCombination(std::size_t row) const
{
    return highCombination(clientIdx, row);
}

CCombination CClientGameState::highCombination(const CClientSeat& seat, std::size_t row) const
{
    return highCombination(seatIndexOfPlayer(seat.id), row);
}

} // namespace Vivor
