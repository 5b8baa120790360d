#include "protocol/records/HandHistoryRec.h"

#include "protocol/records/FieldDumper.h"
#include "protocol/records/RecordText.h"
#include "protocol/text/ValueKeys.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

constexpr std::uint32_t kTablePotSinceVersion = 232;
constexpr std::uint32_t kTableFlagsSinceVersion = 235;
constexpr std::uint32_t kSeatsAndRitSinceVersion = 325;
constexpr std::uint32_t kRummyPoolAndRankSinceVersion = 365;

using namespace fields;

void appendCards(CRecordText& text, const CCardsSet& cards)
{
    text.raw(cardsSetToString(cards));
}

// The winners joined by ",", in brackets.
void appendWinners(CRecordText& text, const std::vector<CStringUtf8>& winners)
{
    text.raw("[");
    for (std::size_t i = 0; i < winners.size(); ++i) {
        if (i > 0)
            text.raw(",");
        text.raw(winners[i]);
    }
    text.raw("]");
}

constexpr const char* kDumpOrder[] = {
    "gameId",     "tableId",    "tournamentId", "tableName",     "gameStart", "gameEnd", "playerPot",    "tablePot",
    "tableCards", "handCards",  "replayReady",  "result",        "gameType",  "potType", "moneyType",    "blinds",
    "blinds1",    "maxPlayers", "rit",          "rummyPoolType", "isWin",     "rank",    "m_tableFlags",
};

constexpr auto kFields = [](auto& r, auto& t) {
    t.u32("gameId", r.gameId);
    t.u32("tableId", r.tableId);
    // The texts travel in an order of their own: name, end, result, start.
    t.text("tableName", r.tableName);
    t.text("gameEnd", r.gameEnd);
    t.text("result", r.result);
    t.text("gameStart", r.gameStart);
    t.money("playerPot", r.playerPot);
    t.money("tablePot", r.tablePot, since(kTablePotSinceVersion).dumpedAlways());
    t.flag("replayReady", r.replayReady, asTrueFalse);
    t.cardSetAsList("tableCards", r.tableCards, dumpedAs(appendCards));
    t.cardSetAsList("handCards", r.handCards, dumpedAs(appendCards));
    t.u32("tournamentId", r.tournamentId);
    t.charCode("gameType", r.gameType, asKey(converters::kGameType));
    t.charCode("potType", r.potType, asKey(converters::kPotType));
    t.charCode("moneyType", r.moneyType);
    t.money("blinds", r.blinds[0]);
    t.money("blinds1", r.blinds[1], label("/"));
    t.u32("m_tableFlags", r.m_tableFlags, since(kTableFlagsSinceVersion));
    t.textList("winners", r.winners, wire::varU32Count(), dumpedAs(appendWinners));
    t.varU32("maxPlayers", r.maxPlayers, since(kSeatsAndRitSinceVersion).dumpedAlways());
    t.character("rit", r.rit, since(kSeatsAndRitSinceVersion, '_').dumpedAlways());
    t.varU32("rummyPoolType", r.rummyPoolType, since(kRummyPoolAndRankSinceVersion).dumpedAlways());
    t.flag("isWin", r.isWin, since(kRummyPoolAndRankSinceVersion).dumpedAlways(), asTrueFalse);
    t.varU32("rank", r.rank, since(kRummyPoolAndRankSinceVersion).dumpedAlways());
};

constexpr wire::SDumpStyle kDump = wire::dumpStyle("CHandHistoryRec( ").closedBy(")").ordered(kDumpOrder);

} // namespace

CHandHistoryRec::CHandHistoryRec()
{
    m_tableFlags = 0;
}

void CHandHistoryRec::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CHandHistoryRec::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CHandHistoryRec::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CHandHistoryRec::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

} // namespace Vivor
