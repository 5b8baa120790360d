#include "game/state/ClientGameStateBase.h"

#include "base/datetime/DateTimeText.h"
#include "game/state/StateFieldKinds.h"
#include "game/state/StateFields.h"
#include "protocol/money/FundsText.h"
#include "protocol/records/FieldDumper.h"
#include "protocol/records/RecordText.h"
#include "protocol/text/ValueKeys.h"

#include <algorithm>
#include <limits>

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

// The fewest-cards search starts here; a result of this size means no seat.
constexpr std::size_t kNoCardCount = 14;

CStringUtf8 moneyText(long long amount)
{
    return formatFunds(amount, kStateDumpMoneyType, true, true, false, '_');
}

// The five betting limits in their wire and dump order.
constexpr long long CClientGameStateBase::*kBetLimits[] = {
    &CClientGameStateBase::callFunds,     &CClientGameStateBase::minRaiseFunds, &CClientGameStateBase::maxRaiseFunds,
    &CClientGameStateBase::stepFunds,     &CClientGameStateBase::maxBet,
};

using namespace wire::kinds;

// The lists behind one-byte counts. A read resizes the seats to the count and
// reads each in place; it replaces the actions (each code as one byte) and
// the seats' rakes (money each).
template <typename TList, typename TElements>
using TByteCountedList = TCountedList<TList, &wire::u64AsU8, TElements>;
using TSeatList = TByteCountedList<CClientGameStateBase::TSeats, TResizedElements<Record<CClientSeat>>>;
using TActionSet = TByteCountedList<CClientGameStateBase::TActions, TAppendedElements<CharCode>>;
using TRakeList = TByteCountedList<CClientGameStateBase::TAmounts, TAppendedElements<Money>>;

using namespace fields;

// The betting limits alone, from a version on.
auto betLimitsFrom(std::uint32_t sinceVersion)
{
    return [sinceVersion](auto& r, auto& t) { betLimitFields(r, t, sinceVersion); };
}

// "A", "F" and "J" or "_" for the flags the log text shows.
void appendFlags(CRecordText& text, std::uint32_t flags)
{
    text.raw("[")
        .raw((flags & CClientGameStateBase::kFlagA) != 0 ? "A" : "_")
        .raw((flags & CClientGameStateBase::kShowAllCombinations) != 0 ? "F" : "_")
        .raw((flags & CClientGameStateBase::kFlagJ) != 0 ? "J" : "_")
        .raw("]\n");
}

// The value and the end of its line.
template <typename T>
void appendLineEnd(CRecordText& text, const T& value)
{
    text.number("", value).raw("\n");
}

void appendSecondsFromStart(CRecordText& text, double seconds)
{
    text.real("", seconds).raw("\n");
}

// The stakes on the first line, the seats, the desk and the actions next,
// then lines of indexes, ids and timers, the flags and the seats' rakes.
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
    "availableActions",
    "dealerIdx",
    "activeIdx",
    "clientIdx",
    "playerEntryIdx",
    "gameId",
    "tableId",
    "tournId",
    "fastFoldRealTableId",
    "tournLevel",
    "roundN",
    "tablePauseType",
    "pausedSec",
    "secPerMove",
    "secRemains",
    "secTimeBank",
    "secSitOut",
    "secSeatTimeBank",
    "flags",
};

constexpr wire::SDumpStyle kDump =
    wire::dumpStyle("CClientGameStateBase( ").separatedBy(" ").closedBy("").showingAbsentFields().ordered(kDumpOrder);

} // namespace

CClientGameStateBase::CClientGameStateBase() = default;

CClientGameStateBase::CClientGameStateBase(std::size_t seatCount) : gameType(0), seats(seatCount)
{
}

CClientGameStateBase::~CClientGameStateBase() = default;

void CClientGameStateBase::assignBase(const CClientGameStateBase& other)
{
    // Keep this state's betting limits across the copy of everything else.
    long long limits[std::size(kBetLimits)];
    for (std::size_t i = 0; i < std::size(kBetLimits); ++i)
        limits[i] = this->*kBetLimits[i];
    CClientGameStateBase::operator=(other);
    for (std::size_t i = 0; i < std::size(kBetLimits); ++i)
        this->*kBetLimits[i] = limits[i];
}

std::unique_ptr<CClientGameStateBase> CClientGameStateBase::clone() const
{
    return std::make_unique<CClientGameStateBase>(*this);
}

struct CClientGameStateBase::SFields
{
    template <typename TState, typename TTransfer>
    void operator()(TState& r, TTransfer& t) const
    {
        t.u32("flags", r.flags, label("Flags="), dumpedAs(appendFlags));
        t.charCode("tableState", r.tableState);
        t.charCode("gameType", r.gameType, asKey(converters::kGameType));
        t.charCode("potType", r.potType, asKey(converters::kPotType));
        t.money("SB", r.SB, since(kStateBlindsSinceVersion));
        t.money("BB", r.BB, since(kStateBlindsSinceVersion));
        t.money("ante", r.ante, since(kStateBlindsSinceVersion));
        t.field("seats", r.seats, TSeatList{},
                dumpedRaw([&r, version = t.version()](CRecordText& text, const auto&) {
                    text.raw(r.seatLinesText(version));
                }));
        t.record("desk", r.desk, dumpedRaw([version = t.version()](CRecordText& text, const CDesk& desk) {
                     text.raw(desk.dump(version)).raw("\n");
                 }));
        t.field("availableActions", r.availableActions, TActionSet{},
                dumpedRaw([&r](CRecordText& text, const auto&) { text.raw(r.availableActionsText()); }));
        t.u64AsU8("dealerIdx", r.dealerIdx, label("dealerIdx="));
        t.u64AsU8("activeIdx", r.activeIdx, label("   activeIdx="));
        t.u64AsU8("clientIdx", r.clientIdx, label("   clientIdx="));
        t.u64AsU8("playerEntryIdx", r.playerEntryIdx, label("   playerEntryIdx="),
                  dumpedAs(appendLineEnd<std::uint64_t>));
        t.u32("gameId", r.gameId, label("gameId="));
        t.u32("tableId", r.tableId, label("   tableId="));
        t.u32("tournId", r.tournId, label("   tournId="));
        t.u32AsU8("tournLevel", r.tournLevel, label("tournLevel="));
        t.u32AsU8("roundN", r.roundN, label("   roundN="), dumpedAs(appendLineEnd<std::uint32_t>));
        t.charCode("tablePauseType", r.tablePauseType, label("tablePauseType="));
        t.i32AsI16("pausedSec", r.pausedSec, label("   pausedSec="));
        t.u32AsU16("secPerMove", r.secPerMove, label("   secPerMove="));
        t.u32AsU16("secRemains", r.secRemains, label("   secRemains="));
        t.u32AsU16("secTimeBank", r.secTimeBank, label("   secTimeBank="));
        t.varU32("secSitOut", r.secSitOut, since(kStateSecSitOutSinceVersion), label("   secSitOut="));
        t.field("seatRakes", r.seatRakes, TRakeList{},
                dumpedRaw([&r](CRecordText& text, const auto& rakes) {
                    if (!rakes.empty())
                        text.raw("\n").raw(r.seatRakesText());
                }));
        t.u32("fastFoldRealTableId", r.fastFoldRealTableId, since(kStateFastFoldTableSinceVersion),
              label("   fastFoldRealTableId="), dumpedAs(appendLineEnd<std::uint32_t>));
        t.f64("secFromStart", r.secFromStart, since(kStateSecFromStartSinceVersion), dumpedAs(appendSecondsFromStart));
        t.u32("secSeatTimeBank", r.secSeatTimeBank, since(kStateSeatTimeBankSinceVersion), label("   secSeatTimeBank="),
              dumpedAs(appendLineEnd<std::uint32_t>));
    }
};

void CClientGameStateBase::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, SFields{});
}

void CClientGameStateBase::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, SFields{});
    receiptTime = qal::base::currentTimeString();
}

std::uint64_t CClientGameStateBase::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, SFields{});
}

CStringUtf8 CClientGameStateBase::seatLinesText(std::uint32_t version) const
{
    CStringUtf8 text;
    for (std::size_t i = 0; i < seats.size(); ++i) {
        text.append("  ");
        text.append(CStringUtf8::fromUInt64(i));
        text.append(". ");
        text.append(seats[i].dump(version));
        text.append("\n");
    }
    return text;
}

CStringUtf8 CClientGameStateBase::availableActionsText() const
{
    CStringUtf8 text("Available[");
    for (std::int32_t action : availableActions) {
        text.append(valueKey(converters::kPlayerAction, action));
        text.append(" ");
    }
    text.append("] )\n");
    return text;
}

CStringUtf8 CClientGameStateBase::seatRakesText() const
{
    if (seatRakes.empty())
        return CStringUtf8();
    CStringUtf8 text("Seat rakes [ ");
    for (long long rake : seatRakes) {
        text.append(moneyText(rake));
        text.append(" ");
    }
    text.append("]\n");
    return text;
}

CStringUtf8 CClientGameStateBase::betLimitsText() const
{
    return wire::dumpFields(*this, 0, wire::SDumpStyle().unframed(), betLimitsFrom(0));
}

CStringUtf8 CClientGameStateBase::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, SFields{});
}

bool CClientGameStateBase::equals(const CClientGameStateBase& other) const
{
    const bool sameHead = tableState == other.tableState && gameType == other.gameType &&
        potType == other.potType && SB == other.SB && BB == other.BB && ante == other.ante &&
        availableActions == other.availableActions && dealerIdx == other.dealerIdx &&
        activeIdx == other.activeIdx && clientIdx == other.clientIdx && playerEntryIdx == other.playerEntryIdx &&
        gameId == other.gameId && tableId == other.tableId && tournId == other.tournId &&
        tournLevel == other.tournLevel && roundN == other.roundN && tablePauseType == other.tablePauseType &&
        pausedSec == other.pausedSec && secPerMove == other.secPerMove && secRemains == other.secRemains &&
        secTimeBank == other.secTimeBank;
    if (!sameHead)
        return false;
    for (auto limit : kBetLimits) {
        if (this->*limit != other.*limit)
            return false;
    }
    return flags == other.flags && seatRakes == other.seatRakes && desk == other.desk &&
        seats.size() == other.seats.size() && secSeatTimeBank == other.secSeatTimeBank && seats == other.seats;
}

void CClientGameStateBase::clearPots()
{
    desk.clearPot();
}

std::size_t CClientGameStateBase::takenSeatCount() const
{
    return static_cast<std::size_t>(
        std::count_if(seats.begin(), seats.end(), [](const CClientSeat& seat) { return seat.isTaken(); }));
}

std::uint64_t CClientGameStateBase::seatIndexOfPlayer(std::uint32_t playerId) const
{
    for (std::size_t i = 0; i < seats.size(); ++i) {
        if (seats[i].id == playerId)
            return i;
    }
    return kNoSeat;
}

std::size_t CClientGameStateBase::flaggedSeatCount() const
{
    return static_cast<std::size_t>(std::count_if(seats.begin(), seats.end(), [](const CClientSeat& seat) {
        return (seat.flags & CBaseSeat::kInHand) != 0;
    }));
}

bool CClientGameStateBase::flaggedSeatsHaveOneCard() const
{
    return std::all_of(seats.begin(), seats.end(), [](const CClientSeat& seat) {
        return (seat.flags & CBaseSeat::kInHand) == 0 || seat.cards.cardCount() == 1;
    });
}

long long CClientGameStateBase::maxTakenSeatStack() const
{
    std::optional<long long> best;
    for (const CClientSeat& seat : seats) {
        if (seat.isTaken() && (!best || seat.stack > *best))
            best = seat.stack;
    }
    return best.value_or(0);
}

long long CClientGameStateBase::minTakenSeatStack() const
{
    std::optional<long long> best;
    for (const CClientSeat& seat : seats) {
        if (seat.isTaken() && (!best || seat.stack < *best))
            best = seat.stack;
    }
    return best.value_or(0);
}

std::size_t CClientGameStateBase::allInSeatCount(long long amount) const
{
    return static_cast<std::size_t>(std::count_if(seats.begin(), seats.end(), [amount](const CClientSeat& seat) {
        return (seat.flags2 & CBaseSeat::kAllIn) != 0 ||
            ((seat.flags & CBaseSeat::kInHand) != 0 && seat.stack < amount);
    }));
}

std::size_t CClientGameStateBase::minInHandCardCount() const
{
    std::size_t fewest = kNoCardCount;
    for (const CClientSeat& seat : seats) {
        if ((seat.flags & CBaseSeat::kInHand) != 0 && (seat.flags & CBaseSeat::kFolded) == 0)
            fewest = std::min(fewest, seat.cards.cardCount());
    }
    return fewest == kNoCardCount ? 0 : fewest;
}

std::size_t CClientGameStateBase::sharePrizeReadySeatCount() const
{
    return static_cast<std::size_t>(std::count_if(seats.begin(), seats.end(), [](const CClientSeat& seat) {
        return seat.isTaken() && (seat.flags & CBaseSeat::kReadyToShare) != 0;
    }));
}

std::optional<long long> CClientGameStateBase::seatRake(std::uint64_t seatIndex) const
{
    if (seatIndex == kNoSeat || seatIndex >= seatRakes.size())
        return std::nullopt;
    return seatRakes[seatIndex];
}

std::optional<long long> CClientGameStateBase::seatRakeOf(const CClientSeat& seat) const
{
    return seatRake(seatIndexOfPlayer(seat.id));
}

void CClientGameStateBase::resetActiveSeat()
{
    activeIdx = kNoSeat;
    secPerMove = 0;
    secRemains = 0;
    secTimeBank = 0;
    availableActions.clear();
}

void CClientGameStateBase::resetClientSeat()
{
    if (clientIdx == kNoSeat)
        return;
    if (clientIdx == activeIdx)
        resetActiveSeat();
    clientIdx = kNoSeat;
}

void CClientGameStateBase::switchToTimeBank()
{
    if (secTimeBank == 0 || activeIdx == kNoSeat)
        return;
    secPerMove = secTimeBank;
    secRemains = secTimeBank;
    secTimeBank = 0;
}

void CClientGameStateBase::clearSeatCards()
{
    for (CClientSeat& seat : seats)
        seat.setCards(CCardsSet());
}

void CClientGameStateBase::clearSeatBets()
{
    for (CClientSeat& seat : seats)
        seat.clearBet();
}

void CClientGameStateBase::writeBetLimits(CBinaryOutStream& out, std::uint32_t sinceVersion) const
{
    wire::writeFields(*this, out, betLimitsFrom(sinceVersion));
}

void CClientGameStateBase::readBetLimits(CBinaryInStream& in, std::uint32_t sinceVersion)
{
    wire::readFields(*this, in, betLimitsFrom(sinceVersion));
}

std::uint64_t CClientGameStateBase::betLimitsSize() const
{
    return wire::fieldsSize(*this, 0, betLimitsFrom(0));
}

} // namespace Vivor
