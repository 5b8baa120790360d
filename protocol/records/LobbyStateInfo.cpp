#include "protocol/records/LobbyStateInfo.h"

#include "protocol/records/FieldDumper.h"
#include "protocol/records/RecordText.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

using namespace fields;

constexpr auto kJackpotFields = [](auto& r, auto& t) {
    t.charCode("jt", r.jt);
    t.charCode("mt", r.mt);
    t.money("a", r.a);
};

constexpr wire::SDumpStyle kJackpotDump = wire::dumpStyle("( ").closedBy(")");

// Each jackpot's text followed by ",", in brackets.
void appendJackpots(CRecordText& text, const std::vector<CLobbyStateInfo::JackpotInfo>& jackpots, std::uint32_t version)
{
    text.raw("[");
    for (const CLobbyStateInfo::JackpotInfo& jackpot : jackpots)
        text.raw(jackpot.dump(version)).raw(",");
    text.raw("]");
}

constexpr auto kFields = [](auto& r, auto& t) {
    t.flag("chatDisabled", r.chatDisabled);
    t.flag("softPaused", r.softPaused);
    t.i32("upTime", r.upTime);
    t.i32("numSessions", r.numSessions);
    t.i32("loggedInSessions", r.loggedInSessions);
    t.i32("activePlayers", r.activePlayers);
    t.i32("activeTables", r.activeTables);
    t.i32("activeTournaments", r.activeTournaments);
    t.i32("tablesEffective", r.tablesEffective);
    t.i32("tablesNonEmpty", r.tablesNonEmpty);
    t.i32("sessionsEffective", r.sessionsEffective);
    t.i32("playingPlayersEffective", r.playingPlayersEffective);
    t.listReplaced("jackpots", r.jackpots, wire::varU32Count(), dumpedAs(appendJackpots));
};

constexpr wire::SDumpStyle kDump = wire::dumpStyle("CLobbyStateInfo( ").closedBy(")");

} // namespace

void CLobbyStateInfo::JackpotInfo::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kJackpotFields);
}

void CLobbyStateInfo::JackpotInfo::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kJackpotFields);
}

std::uint64_t CLobbyStateInfo::JackpotInfo::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kJackpotFields);
}

CStringUtf8 CLobbyStateInfo::JackpotInfo::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kJackpotDump, kJackpotFields);
}

void CLobbyStateInfo::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CLobbyStateInfo::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CLobbyStateInfo::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CLobbyStateInfo::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

bool CLobbyStateInfo::operator==(const CLobbyStateInfo& o) const
{
    return chatDisabled == o.chatDisabled && softPaused == o.softPaused && numSessions == o.numSessions &&
        loggedInSessions == o.loggedInSessions && activePlayers == o.activePlayers &&
        activeTables == o.activeTables && activeTournaments == o.activeTournaments &&
        tablesEffective == o.tablesEffective && tablesNonEmpty == o.tablesNonEmpty &&
        sessionsEffective == o.sessionsEffective && playingPlayersEffective == o.playingPlayersEffective &&
        jackpots == o.jackpots;
}

long long CLobbyStateInfo::jackpotAmount(std::int32_t moneyType, std::int32_t jackpotType) const noexcept
{
    for (const JackpotInfo& jackpot : jackpots) {
        if (jackpot.mt == moneyType && jackpot.jt == jackpotType)
            return jackpot.a;
    }
    return 0;
}

void CLobbyStateInfo::addJackpot(std::int32_t moneyType, std::int32_t jackpotType, long long amount)
{
    jackpots.emplace_back(jackpotType, moneyType, amount);
}

} // namespace Vivor
