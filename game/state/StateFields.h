#pragma once

// Parts of the game states' field lists (see protocol/records/FieldTransfer.h)
// that several states share: the whole list of a family state, the betting
// limits, and the pieces of the base part that the family states' log texts
// show.

#include "game/state/ClientGameStateBase.h"
#include "protocol/records/FieldDumper.h"
#include "protocol/records/FieldTransfer.h"
#include "protocol/records/RecordText.h"

#include <cstdint>
#include <type_traits>

namespace Vivor {

// Amounts in state dumps: no currency.
constexpr std::int32_t kStateDumpMoneyType = -1;

// A family state's whole list: the base part, which the family's log text
// shows in pieces of its own, then the family's members (TOwnFields).
template <typename TOwnFields>
struct TFamilyStateFields
{
    template <typename TState, typename TTransfer>
    void operator()(TState& r, TTransfer& t) const
    {
        t.field("base", r, wire::baseRecord<CClientGameStateBase>, fields::notDumped);
        TOwnFields{}(r, t);
    }
};

// The value and the end of its line.
template <typename T>
void appendLine(CRecordText& text, const T& value)
{
    if constexpr (std::is_floating_point_v<T>)
        text.real("", value);
    else if constexpr (std::is_integral_v<T>)
        text.number("", value);
    else
        text.raw(value);
    text.raw("\n");
}

// The acting seat's five betting limits, each as money, from sinceVersion on
// (a read of an older version sets them to 0). The log text shows them on
// one line: "callFunds=...   minRaiseFunds=...   maxRaiseFunds=...
// stepFunds=...   maxBet=..." and a line feed.
template <typename TState, typename TTransfer>
void betLimitFields(TState& r, TTransfer& t, std::uint32_t sinceVersion)
{
    using namespace fields;
    const SGate<> gate = since(sinceVersion);
    t.money("callFunds", r.callFunds, gate, label("callFunds="), asFunds(kStateDumpMoneyType));
    t.money("minRaiseFunds", r.minRaiseFunds, gate, label("   minRaiseFunds="), asFunds(kStateDumpMoneyType));
    t.money("maxRaiseFunds", r.maxRaiseFunds, gate, label("   maxRaiseFunds="), asFunds(kStateDumpMoneyType));
    t.money("stepFunds", r.stepFunds, gate, label("   stepFunds="), asFunds(kStateDumpMoneyType));
    t.money("maxBet", r.maxBet, gate, label("   maxBet="), dumpedAs([](CRecordText& text, long long amount) {
                text.funds("", amount, kStateDumpMoneyType).raw("\n");
            }));
}

// The seat lines and the available actions, as the base part's texts give them.
template <typename TTransfer>
void showSeatsAndActions(const CClientGameStateBase& r, TTransfer& t)
{
    using namespace fields;
    t.shown("seats", r.seats, dumpedRaw([&r, version = t.version()](CRecordText& text, const auto&) {
                text.raw(r.seatLinesText(version));
            }));
    t.shown("availableActions", r.availableActions,
            dumpedRaw([&r](CRecordText& text, const auto&) { text.raw(r.availableActionsText()); }));
}

// "tablePauseType=...   pausedSec=...   secPerMove=...   secRemains=...
// secTimeBank=...", without the end of the line.
template <typename TTransfer>
void showPauseAndTimers(const CClientGameStateBase& r, TTransfer& t)
{
    using namespace fields;
    t.shown("tablePauseType", r.tablePauseType, label("tablePauseType="));
    t.shown("pausedSec", r.pausedSec, label("   pausedSec="));
    t.shown("secPerMove", r.secPerMove, label("   secPerMove="));
    t.shown("secRemains", r.secRemains, label("   secRemains="));
    t.shown("secTimeBank", r.secTimeBank, label("   secTimeBank="));
}

} // namespace Vivor
