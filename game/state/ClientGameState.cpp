#include "game/state/ClientGameState.h"

#include "base/datetime/DateTimeText.h"
#include "game/state/StateFieldKinds.h"
#include "game/state/StateFields.h"
#include "protocol/records/RecordText.h"
#include "protocol/text/ValueKeys.h"

#include <algorithm>
#include <exception>

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

using namespace fields;

// The pots behind a one-byte count, each as money; a read replaces the list.
using TPots = wire::kinds::TCountedList<CClientGameState::TAmounts, &wire::u64AsU8,
                                        wire::kinds::TAppendedElements<wire::kinds::Money>>;

// The Chinese-poker records behind a one-byte count: the list takes the count
// read, new entries copied from TFresh's record, and every record is read in
// place.
template <typename TRecord, typename TFresh>
using TChineseRecords = wire::kinds::TCountedList<std::vector<TRecord>, &wire::u64AsU8,
                                                  wire::kinds::TResizedElements<wire::kinds::Record<TRecord>, TFresh>>;

struct SFreshPlayerHandResults
{
    CChinesePlayerHandResults operator()() const { return CChinesePlayerHandResults(0); }
};

struct SFreshHandResults
{
    CChineseHandResults operator()() const { return CChineseHandResults(-1); }
};

void appendPots(CRecordText& text, const CClientGameState::TAmounts& pots)
{
    text.raw("Side pots [ ");
    for (long long pot : pots)
        text.funds("", pot, kStateDumpMoneyType).raw(" ");
    text.raw("]\n");
}

// "L", "T", "A", "F" and "J" or "_" for the flags the log text shows.
void appendPokerFlags(CRecordText& text, std::uint32_t flags)
{
    text.raw("Flags=[")
        .raw((flags & CClientGameState::kFlagL) != 0 ? "L" : "_")
        .raw((flags & CClientGameState::kSecondBoard) != 0 ? "T" : "_")
        .raw((flags & CClientGameState::kFlagA) != 0 ? "A" : "_")
        .raw((flags & CClientGameState::kShowAllCombinations) != 0 ? "F" : "_")
        .raw((flags & CClientGameState::kFlagJ) != 0 ? "J" : "_")
        .raw("]\n");
}

// Nothing for an empty list; else a line feed and one numbered line per record.
template <typename TRecord>
void appendRecordLines(CRecordText& text, const std::vector<TRecord>& records, std::uint32_t version)
{
    if (records.empty())
        return;
    text.raw("\n");
    for (std::size_t i = 0; i < records.size(); ++i)
        text.number("  ", i).raw(". ").raw(records[i].dump(version)).raw("\n");
}

void appendAnte(CRecordText& text, long long ante)
{
    text.number("", ante).raw(")");
}

// The stakes on the first line; the seats, the desk, the pots and the actions
// next; then lines of indexes, ids, levels, betting limits and timers, the
// flags, the combination texts, the batches, the Chinese-poker results, the
// seats' rakes, the short deck and the bomb pot.
constexpr const char* kDumpOrder[] = {
    "tableState",
    "gameType",
    "potType",
    "SB",
    "BB",
    "ante",
    "secFromStart",
    "seats",
    "desk",
    "sidePots",
    "availableActions",
    "dealerIdx",
    "SBIdx",
    "BBIdx",
    "activeIdx",
    "clientIdx",
    "playerEntryIdx",
    "gameId",
    "tableId",
    "tournId",
    "fastFoldRealTableId",
    "tournLevel",
    "roundN",
    "callFunds",
    "minRaiseFunds",
    "maxRaiseFunds",
    "stepFunds",
    "maxBet",
    "tablePauseType",
    "pausedSec",
    "secPerMove",
    "secRemains",
    "secTimeBank",
    "secSitOut",
    "secSeatTimeBank",
    "flags",
    "highCName",
    "lowCName",
    "highCMnemo",
    "lowCMnemo",
    "chineseBatchHandNumber",
    "chineseBatchHandCount",
    "mixedBatchHandNumber",
    "mixedBatchHandCount",
    "chineseP2PResults",
    "chinesePlayerHandResults",
    "chineseHandResults",
    "seatRakes",
    "lowerCard",
    "bombPotState",
    "bombPotAnte",
};

constexpr wire::SDumpStyle kDump =
    wire::dumpStyle("CClientGameState(").closedBy("").showingAbsentFields().ordered(kDumpOrder);

} // namespace

// The poker members after the base part, with the pieces of the base part
// that the poker log text shows.
struct CClientGameState::SOwnFields
{
    template <typename TState, typename TTransfer>
    void operator()(TState& r, TTransfer& t) const
    {
        const std::uint32_t version = t.version();
        t.field("sidePots", r.sidePots, TPots{}, dumpedRaw(appendPots));
        t.u64AsU8("SBIdx", r.SBIdx, label(" SBIdx="));
        t.u64AsU8("BBIdx", r.BBIdx, label(" BBIdx="));
        betLimitFields(r, t, 0);
        t.text("highCName", r.highCName, label("highCName="), dumpedAs(appendLine<CStringUtf8>));
        t.text("lowCName", r.lowCName, label("lowCName="), dumpedAs(appendLine<CStringUtf8>));
        t.text("highCMnemo", r.highCMnemo, label("highCMnemo="), dumpedAs(appendLine<CStringUtf8>));
        t.text("lowCMnemo", r.lowCMnemo, label("lowCMnemo="));
        t.field("chineseP2PResults", r.chineseP2PResults,
                TChineseRecords<CChineseP2PResult, wire::kinds::SDefaultElement>{},
                dumpedRaw([version](CRecordText& text, const auto& records) {
                    appendRecordLines(text, records, version);
                }));
        t.field("chinesePlayerHandResults", r.chinesePlayerHandResults,
                TChineseRecords<CChinesePlayerHandResults, SFreshPlayerHandResults>{},
                dumpedRaw([version](CRecordText& text, const auto& records) {
                    appendRecordLines(text, records, version);
                }));
        t.field("chineseHandResults", r.chineseHandResults,
                TChineseRecords<CChineseHandResults, SFreshHandResults>{},
                dumpedRaw([version](CRecordText& text, const auto& records) {
                    appendRecordLines(text, records, version);
                }));
        // The batches show as "number/count" when there is one.
        t.u64AsU8("chineseBatchHandCount", r.chineseBatchHandCount, label("/"),
                  dumpedIf(r.chineseBatchHandCount != 0));
        t.u64AsU8("chineseBatchHandNumber", r.chineseBatchHandNumber, label("\nchineseBatch="),
                  dumpedIf(r.chineseBatchHandCount != 0));
        t.u64AsU8("mixedBatchHandCount", r.mixedBatchHandCount, label("/"), dumpedIf(r.mixedBatchHandCount != 0));
        t.u64AsU8("mixedBatchHandNumber", r.mixedBatchHandNumber, label("\nmixedBatch="),
                  dumpedIf(r.mixedBatchHandCount != 0));
        t.charCode("lowerCard", r.lowerCard, label("\nLowerCard="), dumpedIf(r.lowerCard > 0));
        t.varU32("bombPotState", r.bombPotState, since(kStateBombPotSinceVersion), label("\nBombPot=(s="),
                 dumpedIf(r.bombPotState != 0));
        t.money("bombPotAnte", r.bombPotAnte, since(kStateBombPotSinceVersion), label(", a="),
                dumpedAs(appendAnte), dumpedIf(r.bombPotState != 0));

        // The base part as the poker log text shows it.
        t.shown("tableState", r.tableState, label(" tableState="));
        t.shown("gameType", r.gameType, label(" gameType="), asKey(converters::kGameType));
        t.shown("potType", r.potType, label(" potType="), asKey(converters::kPotType));
        t.shown("SB", r.SB, label(" SB="));
        t.shown("BB", r.BB, label(" BB="));
        t.shown("ante", r.ante, label(" ante="));
        t.shown("secFromStart", r.secFromStart, label(" secFromStart="), dumpedAs(appendLine<double>));
        showSeatsAndActions(r, t);
        t.shown("desk", r.desk, dumpedRaw([version](CRecordText& text, const CDesk& desk) {
                    text.raw(desk.dump(version)).raw("\n");
                }));
        t.shown("dealerIdx", r.dealerIdx, label("dealerIdx="));
        t.shown("activeIdx", r.activeIdx, label("   activeIdx="));
        t.shown("clientIdx", r.clientIdx, label("   clientIdx="));
        t.shown("playerEntryIdx", r.playerEntryIdx, label("   playerEntryIdx="), dumpedAs(appendLine<std::uint64_t>));
        t.shown("gameId", r.gameId, label("gameId="));
        t.shown("tableId", r.tableId, label("   tableId="));
        t.shown("tournId", r.tournId, label("   tournId="));
        t.shown("fastFoldRealTableId", r.fastFoldRealTableId, label("   fastFoldRealTableId="),
                dumpedAs(appendLine<std::uint32_t>));
        t.shown("tournLevel", r.tournLevel, label("tournLevel="));
        t.shown("roundN", r.roundN, label("   roundN="), dumpedAs(appendLine<std::uint32_t>));
        showPauseAndTimers(r, t);
        t.shown("secSitOut", r.secSitOut, label("   secSitout="));
        t.shown("secSeatTimeBank", r.secSeatTimeBank, label("   secSeatTimeBank="),
                dumpedAs(appendLine<std::uint32_t>));
        t.shown("flags", r.flags, dumpedRaw(appendPokerFlags));
        t.shown("seatRakes", r.seatRakes, dumpedRaw([&r](CRecordText& text, const TAmounts& rakes) {
                    if (!rakes.empty())
                        text.raw("\n").raw(r.seatRakesText());
                }));
    }
};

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
    wire::writeFields(*this, out, TFamilyStateFields<SOwnFields>{});
}

void CClientGameState::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, TFamilyStateFields<SOwnFields>{});
    receiptTime = qal::base::currentTimeString();
}

void CClientGameState::readWithOptions(CBinaryInStream& in, const CStringUtf8& options)
{
    // The game replay reads a snapshot's base part itself.
    if (options == kSkipBaseOption) {
        wire::readFields(*this, in, SOwnFields{});
        receiptTime = qal::base::currentTimeString();
    } else {
        read(in);
    }
}

std::uint64_t CClientGameState::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, TFamilyStateFields<SOwnFields>{});
}

CStringUtf8 CClientGameState::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, TFamilyStateFields<SOwnFields>{});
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
