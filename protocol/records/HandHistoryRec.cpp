#include "protocol/records/HandHistoryRec.h"

#include "protocol/records/RecordFieldTransfer.h"
#include "protocol/records/RecordText.h"
#include "protocol/text/ValueKeys.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

constexpr std::uint32_t kTablePotSinceVersion = 232;
constexpr std::uint32_t kTableFlagsSinceVersion = 235;
constexpr std::uint32_t kSeatsAndRitSinceVersion = 325;
constexpr std::uint32_t kRummyPoolAndRankSinceVersion = 365;

template <typename TRecord, typename TTransfer>
void transferHandHistory(TRecord& r, TTransfer& t)
{
    const std::uint32_t v = t.version();
    t.u32(r.gameId);
    t.u32(r.tableId);
    // The texts travel in an order of their own: name, end, result, start.
    t.text(r.tableName);
    t.text(r.gameEnd);
    t.text(r.result);
    t.text(r.gameStart);
    t.money(r.playerPot);
    if (v >= kTablePotSinceVersion)
        t.money(r.tablePot);
    else
        t.absent(r.tablePot, 0LL);
    t.flag(r.replayReady);
    t.cardSetAsList(r.tableCards);
    t.cardSetAsList(r.handCards);
    t.u32(r.tournamentId);
    t.charCode(r.gameType);
    t.charCode(r.potType);
    t.charCode(r.moneyType);
    t.money(r.blinds[0]);
    t.money(r.blinds[1]);
    if (v >= kTableFlagsSinceVersion)
        t.u32(r.m_tableFlags);
    else
        t.absent(r.m_tableFlags, 0u);
    t.textList(wire::varU32Count(), r.winners);
    if (v >= kSeatsAndRitSinceVersion) {
        t.varU32(r.maxPlayers);
        t.character(r.rit);
    } else {
        t.absent(r.maxPlayers, 0u);
        t.absent(r.rit, '_');
    }
    if (v >= kRummyPoolAndRankSinceVersion) {
        t.varU32(r.rummyPoolType);
        t.flag(r.isWin);
        t.varU32(r.rank);
    } else {
        t.absent(r.rummyPoolType, 0u);
        t.absent(r.isWin, false);
        t.absent(r.rank, 0u);
    }
}

} // namespace

CHandHistoryRec::CHandHistoryRec()
{
    m_tableFlags = 0;
}

void CHandHistoryRec::write(CBinaryOutStream& out) const
{
    wire::CRecordFieldWriter writer(out);
    transferHandHistory(*this, writer);
}

void CHandHistoryRec::read(CBinaryInStream& in)
{
    wire::CRecordFieldReader reader(in);
    transferHandHistory(*this, reader);
}

std::uint64_t CHandHistoryRec::serializedSize(std::uint32_t version) const
{
    wire::CRecordFieldSizer sizer(version);
    transferHandHistory(*this, sizer);
    return sizer.size();
}

CStringUtf8 CHandHistoryRec::dump(std::uint32_t version) const
{
    CRecordText text("CHandHistoryRec( ");
    text.number("gameId=", gameId)
        .number(", tableId=", tableId)
        .number(", tournamentId=", tournamentId)
        .text(", tableName=", tableName)
        .text(", gameStart=", gameStart)
        .text(", gameEnd=", gameEnd)
        .number(", playerPot=", playerPot)
        .number(", tablePot=", tablePot)
        .text(", tableCards=", cardsSetToString(tableCards))
        .text(", handCards=", cardsSetToString(handCards))
        .trueFalse(", replayReady=", replayReady)
        .text(", result=", result)
        .valueKey(", gameType=", converters::kGameType, gameType)
        .valueKey(", potType=", converters::kPotType, potType)
        .number(", moneyType=", moneyType)
        .number(", blinds=", blinds[0])
        .number("/", blinds[1])
        .number(", maxPlayers=", maxPlayers)
        .charCode(", rit=", rit)
        .number(", rummyPoolType=", rummyPoolType)
        .trueFalse(", isWin=", isWin)
        .number(", rank=", rank);
    if (version >= kTableFlagsSinceVersion)
        text.number(", m_tableFlags=", m_tableFlags);
    text.raw(", winners=[");
    for (std::size_t i = 0; i < winners.size(); ++i) {
        if (i > 0)
            text.raw(",");
        text.raw(winners[i]);
    }
    text.raw("])");
    return text.take();
}

} // namespace Vivor
