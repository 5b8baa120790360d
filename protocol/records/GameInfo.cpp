#include "protocol/records/GameInfo.h"

#include "protocol/cards/CardText.h"
#include "protocol/records/RecordFieldTransfer.h"
#include "protocol/records/RecordText.h"
#include "protocol/text/ValueKeys.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

// The rake of a game shows in the money text of no money type.
constexpr std::int32_t kNoMoneyTypeCode = -1;

template <typename TRecord, typename TTransfer>
void transferGame(TRecord& r, TTransfer& t)
{
    t.u32(r.id);
    t.u32(r.tabId);
    t.u32(r.ffRealTabId);
    t.text(r.gameStart);
    t.text(r.gameEnd);
    t.money(r.rake);
    t.cardList(r.cards);
    t.cardList(r.cards2);
    t.cardList(r.cards3);
    t.charCode(r.gameType);
    t.charCode(r.potType);
    t.f64(r.rakePart);
    t.money(r.rakeCap);
    if (t.version() >= kGameStreetCountsSinceVersion) {
        t.u64AsVarU32(r.numOnFlop);
        t.u64AsVarU32(r.numOnTurn);
        t.u64AsVarU32(r.numOnRiver);
        t.u64AsVarU32(r.numOnShowdown);
    } else {
        t.absent(r.numOnFlop, std::uint64_t(0));
        t.absent(r.numOnTurn, std::uint64_t(0));
        t.absent(r.numOnRiver, std::uint64_t(0));
        t.absent(r.numOnShowdown, std::uint64_t(0));
    }
    if (t.version() >= kGameStakesSinceVersion) {
        t.charCode(r.moneyType);
        t.money(r.blinds[0]);
        t.money(r.blinds[1]);
        t.money(r.ante);
    } else {
        t.absent(r.moneyType, std::int32_t('_'));
        t.absent(r.blinds[0], 0LL);
        t.absent(r.blinds[1], 0LL);
        t.absent(r.ante, 0LL);
    }
}

} // namespace

void CGameInfo::write(CBinaryOutStream& out) const
{
    wire::CRecordFieldWriter writer(out);
    transferGame(*this, writer);
}

void CGameInfo::read(CBinaryInStream& in)
{
    wire::CRecordFieldReader reader(in);
    transferGame(*this, reader);
}

std::uint64_t CGameInfo::serializedSize(std::uint32_t version) const
{
    wire::CRecordFieldSizer sizer(version);
    transferGame(*this, sizer);
    return sizer.size();
}

CStringUtf8 CGameInfo::dump(std::uint32_t /*version*/) const
{
    return CRecordText("CGameInfo")
        .number("( id=", id)
        .number(", tabId=", tabId)
        .number(", ffRealTabId=", ffRealTabId)
        .valueKey(", gameType=", converters::kGameType, gameType)
        .valueKey(", potType=", converters::kPotType, potType)
        .funds(", rake=", rake, kNoMoneyTypeCode)
        .number(", numOnFlop=", numOnFlop)
        .number(", numOnTurn=", numOnTurn)
        .number(", numOnRiver=", numOnRiver)
        .number(", numOnShowdown=", numOnShowdown)
        .number(", moneyType=", moneyType)
        .number(", blinds=", blinds[0])
        .number("/", blinds[1])
        .number(", ante=", ante)
        .text(", ", cardsToString(cards))
        .text(", ", cardsToString(cards2))
        .text(", ", cardsToString(cards3))
        .text(", [", gameStart)
        .text(" - ", gameEnd)
        .raw("] )")
        .take();
}

bool CGameInfo::operator==(const CGameInfo& o) const
{
    return id == o.id && tabId == o.tabId && ffRealTabId == o.ffRealTabId && gameStart == o.gameStart &&
        gameEnd == o.gameEnd && rake == o.rake && localValue1 == o.localValue1 && localValue2 == o.localValue2 &&
        cards == o.cards && cards2 == o.cards2 && cards3 == o.cards3 && gameType == o.gameType &&
        potType == o.potType && moneyType == o.moneyType && rakePart == o.rakePart && rakeCap == o.rakeCap &&
        numOnFlop == o.numOnFlop && numOnTurn == o.numOnTurn && numOnRiver == o.numOnRiver &&
        numOnShowdown == o.numOnShowdown && blinds[0] == o.blinds[0] && blinds[1] == o.blinds[1] && ante == o.ante;
}

} // namespace Vivor
