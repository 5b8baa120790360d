#include "game/state/ClientGameStateBase.h"

#include "base/datetime/DateTimeText.h"
#include "protocol/money/FundsText.h"
#include "protocol/records/LegacyFieldTransfer.h"
#include "protocol/records/RecordText.h"
#include "protocol/records/RecordWire.h"
#include "protocol/text/ValueKeys.h"

#include <algorithm>
#include <limits>

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

// Amounts in state dumps: no currency.
constexpr std::int32_t kDumpMoneyType = -1;
// The fewest-cards search starts here; a result of this size means no seat.
constexpr std::size_t kNoCardCount = 14;

// The fields before the seats.
template <typename TState, typename TTransfer>
void transferHead(TState& state, TTransfer& t)
{
    t.u32(state.flags);
    t.charCode(state.tableState);
    t.charCode(state.gameType);
    t.charCode(state.potType);
    if (t.version() >= kStateBlindsSinceVersion) {
        t.money(state.SB);
        t.money(state.BB);
        t.money(state.ante);
    } else {
        t.absent(state.SB, 0LL);
        t.absent(state.BB, 0LL);
        t.absent(state.ante, 0LL);
    }
}

// The seat indexes, ids and timers between the available actions and the seat rakes.
template <typename TState, typename TTransfer>
void transferIndexesAndTimers(TState& state, TTransfer& t)
{
    t.u64AsU8(state.dealerIdx);
    t.u64AsU8(state.activeIdx);
    t.u64AsU8(state.clientIdx);
    t.u64AsU8(state.playerEntryIdx);
    t.u32(state.gameId);
    t.u32(state.tableId);
    t.u32(state.tournId);
    t.u32AsU8(state.tournLevel);
    t.u32AsU8(state.roundN);
    t.charCode(state.tablePauseType);
    t.i32AsI16(state.pausedSec);
    t.u32AsU16(state.secPerMove);
    t.u32AsU16(state.secRemains);
    t.u32AsU16(state.secTimeBank);
    if (t.version() >= kStateSecSitOutSinceVersion)
        t.varU32(state.secSitOut);
    else
        t.absent(state.secSitOut, 0u);
}

// The fields after the seat rakes.
template <typename TState, typename TTransfer>
void transferTail(TState& state, TTransfer& t)
{
    if (t.version() >= kStateFastFoldTableSinceVersion)
        t.u32(state.fastFoldRealTableId);
    else
        t.absent(state.fastFoldRealTableId, 0u);
    if (t.version() >= kStateSecFromStartSinceVersion)
        t.f64(state.secFromStart);
    else
        t.absent(state.secFromStart, 0.0);
    if (t.version() >= kStateSeatTimeBankSinceVersion)
        t.u32(state.secSeatTimeBank);
    else
        t.absent(state.secSeatTimeBank, 0u);
}

CStringUtf8 moneyText(long long amount)
{
    return formatFunds(amount, kDumpMoneyType, true, true, false, '_');
}

// The five betting limits in their wire and dump order.
constexpr long long CClientGameStateBase::*kBetLimits[] = {
    &CClientGameStateBase::callFunds,     &CClientGameStateBase::minRaiseFunds, &CClientGameStateBase::maxRaiseFunds,
    &CClientGameStateBase::stepFunds,     &CClientGameStateBase::maxBet,
};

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

void CClientGameStateBase::write(CBinaryOutStream& out) const
{
    wire::CLegacyFieldWriter t(out);
    transferHead(*this, t);

    wire::u64AsU8().writeCount(out, seats.size(), 0);
    for (const CClientSeat& seat : seats)
        seat.write(out);
    desk.write(out);

    wire::u64AsU8().writeCount(out, availableActions.size(), 0);
    for (std::int32_t action : availableActions)
        wire::i32AsI8().write(out, action);

    transferIndexesAndTimers(*this, t);

    wire::u64AsU8().writeCount(out, seatRakes.size(), 0);
    for (long long rake : seatRakes)
        wire::money().write(out, rake);

    transferTail(*this, t);
}

void CClientGameStateBase::read(CBinaryInStream& in)
{
    wire::CLegacyFieldReader t(in);
    transferHead(*this, t);

    std::size_t count = 0;
    wire::u64AsU8().readCount(in, count, 0, 0);
    seats.resize(count);
    for (CClientSeat& seat : seats)
        seat.read(in);
    desk.read(in);

    count = 0;
    wire::u64AsU8().readCount(in, count, 0, 0);
    availableActions.clear();
    for (std::size_t i = 0; i < count; ++i) {
        std::int32_t action = 0;
        wire::i32AsI8().read(in, action);
        availableActions.insert(action);
    }

    transferIndexesAndTimers(*this, t);

    count = 0;
    wire::u64AsU8().readCount(in, count, 0, 0);
    seatRakes.clear();
    for (std::size_t i = 0; i < count; ++i) {
        long long rake = 0;
        wire::money().read(in, rake);
        seatRakes.push_back(rake);
    }

    transferTail(*this, t);
    receiptTime = qal::base::currentTimeString();
}

std::uint64_t CClientGameStateBase::serializedSize(std::uint32_t version) const
{
    wire::CLegacyFieldSizer t(version);
    transferHead(*this, t);
    transferIndexesAndTimers(*this, t);
    transferTail(*this, t);

    std::uint64_t size = t.size();
    size += 1;
    for (const CClientSeat& seat : seats)
        size += seat.serializedSize(version);
    size += desk.serializedSize(version);
    size += 1 + availableActions.size();
    size += 1;
    for (long long rake : seatRakes)
        size += wire::money().size(rake);
    return size;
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
    CRecordText text;
    text.raw("callFunds=").raw(moneyText(callFunds));
    text.raw("   minRaiseFunds=").raw(moneyText(minRaiseFunds));
    text.raw("   maxRaiseFunds=").raw(moneyText(maxRaiseFunds));
    text.raw("   stepFunds=").raw(moneyText(stepFunds));
    text.raw("   maxBet=").raw(moneyText(maxBet));
    text.raw("\n");
    return text.take();
}

CStringUtf8 CClientGameStateBase::dump(std::uint32_t version) const
{
    CRecordText text("CClientGameStateBase(");
    text.number(" tableState=", tableState);
    text.valueKey(" gameType=", converters::kGameType, gameType);
    text.valueKey(" potType=", converters::kPotType, potType);
    text.number(" SB=", SB).number(" BB=", BB).number(" ante=", ante);
    text.real(" secFromStart=", secFromStart).raw("\n");
    text.raw(seatLinesText(version));
    text.raw(desk.dump(version)).raw("\n");
    text.raw(availableActionsText());
    text.number("dealerIdx=", dealerIdx).number("   activeIdx=", activeIdx);
    text.number("   clientIdx=", clientIdx).number("   playerEntryIdx=", playerEntryIdx).raw("\n");
    text.number("gameId=", gameId).number("   tableId=", tableId).number("   tournId=", tournId);
    text.number("   fastFoldRealTableId=", fastFoldRealTableId).raw("\n");
    text.number("tournLevel=", tournLevel).number("   roundN=", roundN).raw("\n");
    text.number("tablePauseType=", tablePauseType).number("   pausedSec=", pausedSec);
    text.number("   secPerMove=", secPerMove).number("   secRemains=", secRemains);
    text.number("   secTimeBank=", secTimeBank).number("   secSitOut=", secSitOut);
    text.number("   secSeatTimeBank=", secSeatTimeBank).raw("\n");
    text.raw("Flags=[");
    text.raw((flags & kFlagA) != 0 ? "A" : "_");
    text.raw((flags & kShowAllCombinations) != 0 ? "F" : "_");
    text.raw((flags & kFlagJ) != 0 ? "J" : "_");
    text.raw("]\n");
    if (!seatRakes.empty())
        text.raw("\n").raw(seatRakesText());
    return text.take();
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
    if (out.version() < sinceVersion)
        return;
    for (auto limit : kBetLimits)
        wire::money().write(out, this->*limit);
}

void CClientGameStateBase::readBetLimits(CBinaryInStream& in, std::uint32_t sinceVersion)
{
    const bool present = in.version() >= sinceVersion;
    for (auto limit : kBetLimits) {
        if (present)
            wire::money().read(in, this->*limit);
        else
            this->*limit = 0;
    }
}

std::uint64_t CClientGameStateBase::betLimitsSize() const
{
    std::uint64_t size = 0;
    for (auto limit : kBetLimits)
        size += wire::money().size(this->*limit);
    return size;
}

} // namespace Vivor
