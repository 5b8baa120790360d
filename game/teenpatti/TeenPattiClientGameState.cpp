#include "game/teenpatti/TeenPattiClientGameState.h"

#include "base/datetime/DateTimeText.h"
#include "game/state/FamilyStateParts.h"
#include "game/state/StateFields.h"
#include "protocol/records/RecordText.h"
#include "protocol/text/ValueKeys.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

using namespace fields;

// The head line, the seats and actions, then lines of indexes and the bet,
// ids, levels, betting limits and timers; the flags and rakes.
constexpr const char* kDumpOrder[] = {
    "tableState",
    "gameType",
    "seats",
    "availableActions",
    "dealerIdx",
    "activeIdx",
    "clientIdx",
    "sideShowIdx",
    "currentBet",
    "playerEntryIdx",
    "gameId",
    "tableId",
    "tournId",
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
    "flags",
    "seatRakes",
};

constexpr wire::SDumpStyle kDump =
    wire::dumpStyle("CTeenPattiClientGameState(").closedBy("").showingAbsentFields().ordered(kDumpOrder);

} // namespace

// The teen patti members after the base part, with the pieces of the base
// part that the teen patti log text shows.
struct CTeenPattiClientGameState::SOwnFields
{
    template <typename TState, typename TTransfer>
    void operator()(TState& r, TTransfer& t) const
    {
        t.charCode("tableState", r.tableState, label(" tableState="));
        t.u64AsVarU32("sideShowIdx", r.sideShowIdx, label("   sideShowIdx="));
        t.money("currentBet", r.currentBet, label("   currentBet="));
        betLimitFields(r, t, kTeenPattiBetLimitsSinceVersion);

        // The base part as the teen patti log text shows it.
        t.shown("gameType", r.gameType, label(" gameType="), dumpedAs([](CRecordText& text, std::int32_t gameType) {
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
        t.shown("roundN", r.roundN, label("   roundN="), dumpedAs(appendLine<std::uint32_t>));
        showPauseAndTimers(r, t);
        t.shown("flags", r.flags, dumpedRaw([](CRecordText& text, std::uint32_t flags) {
                    text.raw("\n").raw(familyFlagsText(flags));
                }));
        t.shown("seatRakes", r.seatRakes,
                dumpedRaw([&r](CRecordText& text, const auto&) { text.raw(r.seatRakesText()); }));
    }
};

CTeenPattiClientGameState::CTeenPattiClientGameState() = default;

CTeenPattiClientGameState::CTeenPattiClientGameState(std::size_t seatCount) : CClientGameStateBase(seatCount)
{
}

CTeenPattiClientGameState::~CTeenPattiClientGameState() = default;

std::unique_ptr<CClientGameStateBase> CTeenPattiClientGameState::clone() const
{
    return std::make_unique<CTeenPattiClientGameState>(*this);
}

void CTeenPattiClientGameState::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, TFamilyStateFields<SOwnFields>{});
}

void CTeenPattiClientGameState::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, TFamilyStateFields<SOwnFields>{});
}

void CTeenPattiClientGameState::readWithOptions(CBinaryInStream& in, const CStringUtf8& options)
{
    // The game replay reads a snapshot's base part itself.
    if (options == kSkipBaseOption) {
        wire::readFields(*this, in, SOwnFields{});
        receiptTime = qal::base::currentTimeString();
    } else {
        read(in);
    }
}

std::uint64_t CTeenPattiClientGameState::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, TFamilyStateFields<SOwnFields>{});
}

CStringUtf8 CTeenPattiClientGameState::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, TFamilyStateFields<SOwnFields>{});
}

} // namespace Vivor
