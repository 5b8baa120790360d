#include "game/big2/Big2ClientGameState.h"

#include "game/state/FamilyStateParts.h"
#include "game/state/StateFieldKinds.h"
#include "game/state/StateFields.h"
#include "protocol/records/RecordText.h"
#include "protocol/text/ValueKeys.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

using namespace fields;
using namespace wire::kinds;

// A combination as its code text; a read rebuilds it from the code.
struct SCombinationCode
{
    static void write(CBinaryOutStream& out, const CCombination& combination)
    {
        wire::text().write(out, combination.combinationCode());
    }
    static void read(CBinaryInStream& in, CCombination& combination)
    {
        CStringUtf8 code;
        wire::text().read(in, code);
        combination = CCombination::fromCombinationCode(code);
    }
    static std::uint64_t size(const CCombination& combination, std::uint32_t)
    {
        return wire::text().size(combination.combinationCode());
    }
};

using TCombinationCodes = TCountedList<CBig2ClientGameState::TCombinations, &wire::varU32Count,
                                       TAppendedElements<SCombinationCode>>;
using THandResultList = TCountedList<CBig2ClientGameState::THandResults, &wire::varU32Count,
                                     TAppendedElements<Record<CBig2HandResults>>>;

// Before the hand results travel, only the funds of the last hand result do,
// one amount per seat; they read back as the one result there is.
struct SLastHandFunds
{
    using Value = CBig2ClientGameState::THandResults;
    using DefaultForm = fields::SNotDumped;

    std::size_t seatCount;

    CClientGameStateBase::TAmounts funds(const CBig2ClientGameState::THandResults& results) const
    {
        CClientGameStateBase::TAmounts amounts;
        if (results.empty())
            return amounts;
        for (std::size_t seat = 0; seat < seatCount; ++seat)
            amounts.push_back(results.back().seatResult(seat).funds);
        return amounts;
    }

    void write(CBinaryOutStream& out, const CBig2ClientGameState::THandResults& results) const
    {
        const CClientGameStateBase::TAmounts amounts = funds(results);
        wire::varU32Count().writeCount(out, wire::listCount(amounts.size()), 0);
        for (long long amount : amounts)
            wire::money().write(out, amount);
    }
    void read(CBinaryInStream& in, CBig2ClientGameState::THandResults& results) const
    {
        results.clear();
        unsigned int count = 0;
        wire::varU32Count().readCount(in, count, 0, 0);
        CBig2HandResults lastHand(0);
        for (unsigned int seat = 0; seat < count; ++seat) {
            long long amount = 0;
            wire::money().read(in, amount);
            lastHand.setSeatResult(seat, 0, amount);
        }
        results.push_back(lastHand);
    }
    std::uint64_t size(const CBig2ClientGameState::THandResults& results, std::uint32_t) const
    {
        const CClientGameStateBase::TAmounts amounts = funds(results);
        std::uint64_t size = wire::varU32Count().size(wire::listCount(amounts.size()));
        for (long long amount : amounts)
            size += wire::money().size(amount);
        return size;
    }
};

void appendCombinations(CRecordText& text, const CBig2ClientGameState::TCombinations& combinations)
{
    text.raw("Possible combinations [");
    for (const CCombination& combination : combinations)
        text.raw(combination.combinationCode()).raw(" ");
    text.raw("]\n");
}

// The head line, the seats and actions, then lines of indexes, ids, levels
// and the batch, and timers; the flags, rakes, combinations and results.
constexpr const char* kDumpOrder[] = {
    "tableState",
    "gameType",
    "seats",
    "availableActions",
    "dealerIdx",
    "activeIdx",
    "clientIdx",
    "lastPlayedIdx",
    "playerEntryIdx",
    "gameId",
    "tableId",
    "tournId",
    "tournLevel",
    "roundN",
    "batchHandNumber",
    "batchHandCount",
    "tablePauseType",
    "pausedSec",
    "secPerMove",
    "secRemains",
    "secTimeBank",
    "flags",
    "seatRakes",
    "possibleCombinations",
    "handResults",
};

constexpr wire::SDumpStyle kDump =
    wire::dumpStyle("CBig2ClientGameState(").closedBy("").showingAbsentFields().ordered(kDumpOrder);

} // namespace

// The Big2 members after the base part, with the pieces of the base part that
// the Big2 log text shows.
struct CBig2ClientGameState::SOwnFields
{
    template <typename TState, typename TTransfer>
    void operator()(TState& r, TTransfer& t) const
    {
        const std::uint32_t version = t.version();
        t.charCode("tableState", r.tableState, label(" tableState="));
        t.u64AsU8("lastPlayedIdx", r.lastPlayedIdx, label("   lastPlayedIdx="));
        t.field("possibleCombinations", r.possibleCombinations, TCombinationCodes{}, dumpedRaw(appendCombinations));
        t.field("handResults", r.handResults, SLastHandFunds{r.seats.size()}, before(kBig2HandResultsSinceVersion));
        // The hand number goes before the hand count.
        t.varU32("batchHandNumber", r.batchHandNumber, since(kBig2BatchSinceVersion), label("   batch="));
        t.varU32("batchHandCount", r.batchHandCount, since(kBig2BatchSinceVersion), label("/"),
                 dumpedAs(appendLine<std::uint32_t>));
        t.field("handResults", r.handResults, THandResultList{}, since(kBig2HandResultsSinceVersion).keep(),
                dumpedRaw([version](CRecordText& text, const THandResults& results) {
                    if (results.empty())
                        return;
                    text.raw("Hand results [");
                    for (const CBig2HandResults& result : results)
                        text.raw(result.dump(version)).raw(" ");
                    text.raw("]\n");
                }));

        // The base part as the Big2 log text shows it.
        t.shown("gameType", r.gameType, label(" gameType="),
                dumpedAs([](CRecordText& text, std::int32_t gameType) {
                    text.valueKey("", converters::kGameType, gameType).raw("\n");
                }));
        showSeatsAndActions(r, t);
        t.shown("dealerIdx", r.dealerIdx, label("dealerIdx="));
        t.shown("activeIdx", r.activeIdx, label("   activeIdx="));
        t.shown("clientIdx", r.clientIdx, label("   clientIdx="));
        t.shown("playerEntryIdx", r.playerEntryIdx, label("   playerEntryIdx="), dumpedAs(appendLine<std::uint64_t>));
        t.shown("gameId", r.gameId, label("gameId="));
        t.shown("tableId", r.tableId, label("   tableId="));
        t.shown("tournId", r.tournId, label("   tournId="), dumpedAs(appendLine<std::uint32_t>));
        t.shown("tournLevel", r.tournLevel, label("tournLevel="));
        t.shown("roundN", r.roundN, label("   roundN="));
        showPauseAndTimers(r, t);
        t.shown("flags", r.flags, dumpedRaw([](CRecordText& text, std::uint32_t flags) {
                    text.raw("\n").raw(familyFlagsText(flags));
                }));
        t.shown("seatRakes", r.seatRakes,
                dumpedRaw([&r](CRecordText& text, const auto&) { text.raw(r.seatRakesText()); }));
    }
};

CBig2ClientGameState::CBig2ClientGameState() = default;

CBig2ClientGameState::CBig2ClientGameState(std::size_t seatCount) : CClientGameStateBase(seatCount)
{
}

CBig2ClientGameState::~CBig2ClientGameState() = default;

std::unique_ptr<CClientGameStateBase> CBig2ClientGameState::clone() const
{
    return std::make_unique<CBig2ClientGameState>(*this);
}

void CBig2ClientGameState::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, TFamilyStateFields<SOwnFields>{});
}

void CBig2ClientGameState::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, TFamilyStateFields<SOwnFields>{});
}

void CBig2ClientGameState::readWithOptions(CBinaryInStream& in, const CStringUtf8& options)
{
    // The game replay reads a snapshot's base part itself.
    if (options == kSkipBaseOption)
        wire::readFields(*this, in, SOwnFields{});
    else
        read(in);
}

std::uint64_t CBig2ClientGameState::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, TFamilyStateFields<SOwnFields>{});
}

CStringUtf8 CBig2ClientGameState::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, TFamilyStateFields<SOwnFields>{});
}

} // namespace Vivor
