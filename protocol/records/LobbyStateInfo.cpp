#include "protocol/records/LobbyStateInfo.h"

#include "protocol/records/RecordFieldTransfer.h"
#include "protocol/records/RecordText.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

template <typename TRecord, typename TTransfer>
void transferLobbyState(TRecord& r, TTransfer& t)
{
    t.flag(r.chatDisabled);
    t.flag(r.softPaused);
    t.i32(r.upTime);
    t.i32(r.numSessions);
    t.i32(r.loggedInSessions);
    t.i32(r.activePlayers);
    t.i32(r.activeTables);
    t.i32(r.activeTournaments);
    t.i32(r.tablesEffective);
    t.i32(r.tablesNonEmpty);
    t.i32(r.sessionsEffective);
    t.i32(r.playingPlayersEffective);
    t.listReplaced(wire::varU32Count(), r.jackpots);
}

} // namespace

void CLobbyStateInfo::JackpotInfo::write(CBinaryOutStream& out) const
{
    wire::i32AsI8().write(out, jt);
    wire::i32AsI8().write(out, mt);
    wire::money().write(out, a);
}

void CLobbyStateInfo::JackpotInfo::read(CBinaryInStream& in)
{
    wire::i32AsI8().read(in, jt);
    wire::i32AsI8().read(in, mt);
    wire::money().read(in, a);
}

std::uint64_t CLobbyStateInfo::JackpotInfo::serializedSize(std::uint32_t /*version*/) const
{
    return 2 + wire::money().size(a);
}

CStringUtf8 CLobbyStateInfo::JackpotInfo::dump(std::uint32_t /*version*/) const
{
    return CRecordText("( ").number("jt=", jt).number(", mt=", mt).number(", a=", a).raw(")").take();
}

void CLobbyStateInfo::write(CBinaryOutStream& out) const
{
    wire::CRecordFieldWriter writer(out);
    transferLobbyState(*this, writer);
}

void CLobbyStateInfo::read(CBinaryInStream& in)
{
    wire::CRecordFieldReader reader(in);
    transferLobbyState(*this, reader);
}

std::uint64_t CLobbyStateInfo::serializedSize(std::uint32_t version) const
{
    wire::CRecordFieldSizer sizer(version);
    transferLobbyState(*this, sizer);
    return sizer.size();
}

CStringUtf8 CLobbyStateInfo::dump(std::uint32_t version) const
{
    CRecordText text("CLobbyStateInfo");
    text.digit("( chatDisabled=", chatDisabled)
        .digit(", softPaused=", softPaused)
        .number(", upTime=", upTime)
        .number(", numSessions=", numSessions)
        .number(", loggedInSessions=", loggedInSessions)
        .number(", activePlayers=", activePlayers)
        .number(", activeTables=", activeTables)
        .number(", activeTournaments=", activeTournaments)
        .number(", tablesEffective=", tablesEffective)
        .number(", tablesNonEmpty=", tablesNonEmpty)
        .number(", sessionsEffective=", sessionsEffective)
        .number(", playingPlayersEffective=", playingPlayersEffective)
        .raw(", jackpots=[");
    for (const JackpotInfo& jackpot : jackpots)
        text.raw(jackpot.dump(version)).raw(",");
    text.raw("])");
    return text.take();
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
