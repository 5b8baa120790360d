#include "protocol/records/ParticipationInfo.h"

#include "protocol/cards/CardsSet.h"
#include "protocol/records/RecordFieldTransfer.h"
#include "protocol/records/RecordText.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

constexpr std::uint32_t kJackpotFeeSinceVersion = 189;
constexpr std::uint32_t kGovernmentFeeSinceVersion = 200;
constexpr std::uint32_t kJackpotAmountsSinceVersion = 255;
constexpr std::uint32_t kStreetBetsSinceVersion = 285;
constexpr std::uint32_t kStraddleAndInsuranceSinceVersion = 311;
constexpr std::uint32_t kRankSinceVersion = 375;
constexpr std::uint32_t kPotIdSinceVersion = 405;

// Before the whole word travels, bits 0 to 13 go as one byte each, bits 14
// and 15 from version 323 and bits 16 and 17 from version 374.
constexpr std::uint32_t kWwsfBitsSinceVersion = 323;
constexpr std::uint32_t kAtsBitsSinceVersion = 374;

unsigned statBitCount(std::uint32_t version) noexcept
{
    if (version >= kAtsBitsSinceVersion)
        return 18;
    if (version >= kWwsfBitsSinceVersion)
        return 16;
    return 14;
}

void transferStatFlags(wire::CRecordFieldWriter& t, std::uint32_t flags)
{
    if (t.version() >= kParticipationStatWordSinceVersion) {
        t.u32(flags);
        return;
    }
    for (unsigned bit = 0; bit < statBitCount(t.version()); ++bit)
        t.flag((flags >> bit) & 1u);
}

// Bits the version does not carry are cleared; bits 18 to 31 stay as they were.
void transferStatFlags(wire::CRecordFieldReader& t, std::uint32_t& flags)
{
    if (t.version() >= kParticipationStatWordSinceVersion) {
        t.u32(flags);
        return;
    }
    const unsigned received = statBitCount(t.version());
    for (unsigned bit = 0; bit < 18; ++bit) {
        bool set = false;
        if (bit < received)
            t.flag(set);
        if (set)
            flags |= 1u << bit;
        else
            flags &= ~(1u << bit);
    }
}

void transferStatFlags(wire::CRecordFieldSizer& t, std::uint32_t /*flags*/)
{
    t.addBytes(t.version() >= kParticipationStatWordSinceVersion ? 4 : statBitCount(t.version()));
}

template <typename TRecord, typename TTransfer>
void transferParticipation(TRecord& r, TTransfer& t)
{
    const std::uint32_t v = t.version();
    t.u32(r.plId);
    t.u64AsU8(r.plEntryIdx);
    t.money(r.bet);
    t.money(r.pot);
    t.flag(r.isOut);
    t.flag(r.isWin);
    t.u64AsU8(r.outRnd);
    t.money(r.rake);
    t.money(r.ratePoints);
    if (v >= kJackpotAmountsSinceVersion) {
        t.varU64Bits(r.jackpotPotAmountX100);
        t.varU64Bits(r.jackpotRakeAmountX100);
    } else {
        t.absent(r.jackpotPotAmountX100, 0LL);
        t.absent(r.jackpotRakeAmountX100, 0LL);
    }
    t.record(r.cards);
    t.money(r.lastCashAmount);
    t.flag(r.lastCashValid);
    t.money(r.firstCashAmount);
    t.flag(r.cardsShown);
    t.flag(r.isAway);
    t.flag(r.isSB);
    t.flag(r.isBB);
    if (v >= kStraddleAndInsuranceSinceVersion)
        t.flag(r.isStraddle);
    else
        t.absent(r.isStraddle, false);
    t.varI32(r.scorePoints);
    t.varI32(r.wonPoints);
    t.varI32(r.totalPoints);
    t.u32(r.loginSessionId);
    t.money(r.extras);
    // The gated block: the bounds rise along the order, so the fields present
    // at a version always form one unbroken run.
    if (v >= kJackpotFeeSinceVersion)
        t.money(r.jackpotFeeFromWinningAmount);
    else
        t.absent(r.jackpotFeeFromWinningAmount, 0LL);
    if (v >= kGovernmentFeeSinceVersion)
        t.money(r.governmentFee);
    else
        t.absent(r.governmentFee, 0LL);
    if (v >= kStreetBetsSinceVersion) {
        t.money(r.betOnPreflop);
        t.money(r.betOnFlop);
        t.money(r.betOnTurn);
        t.money(r.betOnRiver);
    } else {
        t.absent(r.betOnPreflop, 0LL);
        t.absent(r.betOnFlop, 0LL);
        t.absent(r.betOnTurn, 0LL);
        t.absent(r.betOnRiver, 0LL);
    }
    if (v >= kStraddleAndInsuranceSinceVersion) {
        t.money(r.insuranceFee);
        t.money(r.insuranceClaim);
    } else {
        t.absent(r.insuranceFee, 0LL);
        t.absent(r.insuranceClaim, 0LL);
    }
    if (v >= kRankSinceVersion)
        t.varI32(r.rank);
    else
        t.absent(r.rank, 0);
    if (v >= kPotIdSinceVersion)
        t.u32(r.potId);
    else
        t.absent(r.potId, 0u);
    transferStatFlags(t, r.statFlags);
    t.listResized(wire::varU32Count(), r.callbreak);
}

struct SStatPair
{
    std::uint32_t mask;
    const char* label;
};

// The paired statistics in bit order.
constexpr SStatPair kStatPairs[] = {
    {CParticipationInfo::kStat3Bet, ", is3Bet="}, {CParticipationInfo::kStatFoldTo3Bet, ", isFoldTo3Bet="},
    {CParticipationInfo::kStatAfq, ", afq="},     {CParticipationInfo::kStatCbet, ", cbet="},
    {CParticipationInfo::kStatWtsd, ", wtsd="},   {CParticipationInfo::kStatWsd, ", wsd="},
    {CParticipationInfo::kStatWwsf, ", wwsf="},   {CParticipationInfo::kStatAts, ", ats="},
};

// The set single indicators as "=true", then each pair with a bit set as
// "lower/higher".
void appendStatPieces(CRecordText& text, std::uint32_t flags)
{
    if (flags & CParticipationInfo::kStatVpip)
        text.raw(", isVpip=true");
    if (flags & CParticipationInfo::kStatPfr)
        text.raw(", isPfr=true");
    for (const SStatPair& pair : kStatPairs) {
        if ((flags & pair.mask) == 0)
            continue;
        const std::uint32_t lowBit = pair.mask & ~(pair.mask << 1);
        text.trueFalse(pair.label, (flags & lowBit) != 0);
        text.trueFalse("/", (flags & (lowBit << 1)) != 0);
    }
}

} // namespace

void CParticipationInfo::write(CBinaryOutStream& out) const
{
    wire::CRecordFieldWriter writer(out);
    transferParticipation(*this, writer);
}

void CParticipationInfo::read(CBinaryInStream& in)
{
    wire::CRecordFieldReader reader(in);
    transferParticipation(*this, reader);
}

std::uint64_t CParticipationInfo::serializedSize(std::uint32_t version) const
{
    wire::CRecordFieldSizer sizer(version);
    transferParticipation(*this, sizer);
    return sizer.size();
}

CStringUtf8 CParticipationInfo::dump(std::uint32_t version) const
{
    CRecordText text("CParticipationInfo");
    text.number("( plId=", plId)
        .number(", plEntryIdx=", plEntryIdx)
        .number(", bet=", bet)
        .number(", pot=", pot)
        .trueFalse(", isOut=", isOut)
        .number(", outRnd=", outRnd)
        .real(", rake=", static_cast<double>(rake) / 1000.0)
        .real(", ratePoints=", static_cast<double>(ratePoints) / 1000.0)
        .number(", jackpotPotAmountX100=", jackpotPotAmountX100)
        .number(", jackpotRakeAmountX100=", jackpotRakeAmountX100)
        .number(", lastCashAmount=", lastCashAmount)
        .digit(", lastCashValid=", lastCashValid)
        .number(", firstCashAmount=", firstCashAmount)
        .trueFalse(", isWin=", isWin)
        .trueFalse(", cardsShown=", cardsShown)
        .trueFalse(", isAway=", isAway)
        .trueFalse(", isSB=", isSB)
        .trueFalse(", isBB=", isBB)
        .trueFalse(", isStraddle=", isStraddle)
        .number(", scorePoints=", scorePoints)
        .number(", wonPoints=", wonPoints)
        .number(", totalPoints=", totalPoints)
        .number(", loginSessionId=", loginSessionId)
        .number(", extras=", extras)
        .number(", jackpotFeeFromWinningAmount=", jackpotFeeFromWinningAmount)
        .number(", governmentFee=", governmentFee)
        .number(", betOnPreflop=", betOnPreflop)
        .number(", betOnFlop=", betOnFlop)
        .number(", betOnTurn=", betOnTurn)
        .number(", betOnRiver=", betOnRiver)
        .number(", insuranceFee=", insuranceFee)
        .number(", insuranceClaim=", insuranceClaim)
        .number(", rank=", rank);
    if (version >= kPotIdSinceVersion)
        text.number(", potId=", potId);
    appendStatPieces(text, statFlags);
    text.raw(", ").raw(cardsSetToString(cards));
    if (!callbreak.empty()) {
        text.raw(", callbreak=[");
        for (const CallBreakSeatResult& result : callbreak)
            text.raw(result.dump(version)).raw(" ");
        text.raw("]");
    }
    text.raw(" )");
    return text.take();
}

} // namespace Vivor
