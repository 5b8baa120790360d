#include "protocol/records/ParticipationInfo.h"

#include "protocol/cards/CardsSet.h"
#include "protocol/records/FieldDumper.h"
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

using namespace fields;

// The statistics word: whole from its version; before, bits 0 to 13 as one
// flag byte each, bits 14 and 15 from 323 and bits 16 and 17 from 374. A read
// of an older version clears the bits the version does not carry; bits 18 to
// 31 stay as they were.
struct SStatFlags
{
    using Value = std::uint32_t;
    using DefaultForm = SNoDefaultForm;

    static void write(CBinaryOutStream& out, std::uint32_t flags)
    {
        if (out.version() >= kParticipationStatWordSinceVersion) {
            wire::u32().write(out, flags);
            return;
        }
        for (unsigned bit = 0; bit < statBitCount(out.version()); ++bit)
            wire::flag().write(out, (flags >> bit) & 1u);
    }
    static void read(CBinaryInStream& in, std::uint32_t& flags)
    {
        if (in.version() >= kParticipationStatWordSinceVersion) {
            wire::u32().read(in, flags);
            return;
        }
        const unsigned received = statBitCount(in.version());
        for (unsigned bit = 0; bit < 18; ++bit) {
            bool set = false;
            if (bit < received)
                wire::flag().read(in, set);
            if (set)
                flags |= 1u << bit;
            else
                flags &= ~(1u << bit);
        }
    }
    static std::uint64_t size(std::uint32_t, std::uint32_t version)
    {
        return version >= kParticipationStatWordSinceVersion ? 4 : statBitCount(version);
    }
};

// Amounts in thousandths.
void appendThousandths(CRecordText& text, long long amount)
{
    text.real("", static_cast<double>(amount) / 1000.0);
}

void appendCards(CRecordText& text, const CCardsSet& cards)
{
    text.raw(cardsSetToString(cards));
}

// Nothing without results.
void appendCallBreak(CRecordText& text, const std::vector<CallBreakSeatResult>& results, std::uint32_t version)
{
    if (results.empty())
        return;
    text.raw(", callbreak=[");
    for (const CallBreakSeatResult& result : results)
        text.raw(result.dump(version)).raw(" ");
    text.raw("]");
}

// Every member whatever the version but the pot id; the statistics and the
// cards after the rank.
constexpr const char* kDumpOrder[] = {
    "plId",
    "plEntryIdx",
    "bet",
    "pot",
    "isOut",
    "outRnd",
    "rake",
    "ratePoints",
    "jackpotPotAmountX100",
    "jackpotRakeAmountX100",
    "lastCashAmount",
    "lastCashValid",
    "firstCashAmount",
    "isWin",
    "cardsShown",
    "isAway",
    "isSB",
    "isBB",
    "isStraddle",
    "scorePoints",
    "wonPoints",
    "totalPoints",
    "loginSessionId",
    "extras",
    "jackpotFeeFromWinningAmount",
    "governmentFee",
    "betOnPreflop",
    "betOnFlop",
    "betOnTurn",
    "betOnRiver",
    "insuranceFee",
    "insuranceClaim",
    "rank",
    "potId",
    "statFlags",
    "cards",
};

constexpr auto kFields = [](auto& r, auto& t) {
    t.u32("plId", r.plId);
    t.u64AsU8("plEntryIdx", r.plEntryIdx);
    t.money("bet", r.bet);
    t.money("pot", r.pot);
    t.flag("isOut", r.isOut, asTrueFalse);
    t.flag("isWin", r.isWin, asTrueFalse);
    t.u64AsU8("outRnd", r.outRnd);
    t.money("rake", r.rake, dumpedAs(appendThousandths));
    t.money("ratePoints", r.ratePoints, dumpedAs(appendThousandths));
    t.varU64Bits("jackpotPotAmountX100", r.jackpotPotAmountX100, since(kJackpotAmountsSinceVersion));
    t.varU64Bits("jackpotRakeAmountX100", r.jackpotRakeAmountX100, since(kJackpotAmountsSinceVersion));
    t.record("cards", r.cards, label(", "), dumpedAs(appendCards));
    t.money("lastCashAmount", r.lastCashAmount);
    t.flag("lastCashValid", r.lastCashValid);
    t.money("firstCashAmount", r.firstCashAmount);
    t.flag("cardsShown", r.cardsShown, asTrueFalse);
    t.flag("isAway", r.isAway, asTrueFalse);
    t.flag("isSB", r.isSB, asTrueFalse);
    t.flag("isBB", r.isBB, asTrueFalse);
    t.flag("isStraddle", r.isStraddle, since(kStraddleAndInsuranceSinceVersion), asTrueFalse);
    t.varI32("scorePoints", r.scorePoints);
    t.varI32("wonPoints", r.wonPoints);
    t.varI32("totalPoints", r.totalPoints);
    t.u32("loginSessionId", r.loginSessionId);
    t.money("extras", r.extras);
    // The gated block: the bounds rise along the order, so the fields present
    // at a version always form one unbroken run.
    t.money("jackpotFeeFromWinningAmount", r.jackpotFeeFromWinningAmount, since(kJackpotFeeSinceVersion));
    t.money("governmentFee", r.governmentFee, since(kGovernmentFeeSinceVersion));
    t.money("betOnPreflop", r.betOnPreflop, since(kStreetBetsSinceVersion));
    t.money("betOnFlop", r.betOnFlop, since(kStreetBetsSinceVersion));
    t.money("betOnTurn", r.betOnTurn, since(kStreetBetsSinceVersion));
    t.money("betOnRiver", r.betOnRiver, since(kStreetBetsSinceVersion));
    t.money("insuranceFee", r.insuranceFee, since(kStraddleAndInsuranceSinceVersion));
    t.money("insuranceClaim", r.insuranceClaim, since(kStraddleAndInsuranceSinceVersion));
    t.varI32("rank", r.rank, since(kRankSinceVersion));
    t.u32("potId", r.potId, since(kPotIdSinceVersion).dumpedWhenSent());
    t.field("statFlags", r.statFlags, SStatFlags{}, dumpedRaw(appendStatPieces));
    t.listResized("callbreak", r.callbreak, wire::varU32Count(), dumpedRaw(appendCallBreak));
};

constexpr wire::SDumpStyle kDump = wire::dumpStyle("CParticipationInfo( ").showingAbsentFields().ordered(kDumpOrder);

} // namespace

void CParticipationInfo::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CParticipationInfo::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CParticipationInfo::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CParticipationInfo::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

} // namespace Vivor
