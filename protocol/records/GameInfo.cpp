#include "protocol/records/GameInfo.h"

#include "protocol/cards/CardText.h"
#include "protocol/records/FieldDumper.h"
#include "protocol/records/RecordText.h"
#include "protocol/text/ValueKeys.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

// The rake of a game shows in the money text of no money type.
constexpr std::int32_t kNoMoneyTypeCode = -1;

using namespace fields;

void appendCards(CRecordText& text, const std::vector<int>& cards)
{
    text.raw(cardsToString(cards));
}

// The game type and stakes first, the cards and the game's times last.
constexpr const char* kDumpOrder[] = {
    "id",        "tabId",      "ffRealTabId",   "gameType",  "potType", "rake",    "numOnFlop",
    "numOnTurn", "numOnRiver", "numOnShowdown", "moneyType", "blinds",  "blinds1", "ante",
    "cards",     "cards2",     "cards3",        "gameStart", "gameEnd",
};

constexpr auto kFields = [](auto& r, auto& t) {
    t.u32("id", r.id);
    t.u32("tabId", r.tabId);
    t.u32("ffRealTabId", r.ffRealTabId);
    t.text("gameStart", r.gameStart, label(", ["));
    t.text("gameEnd", r.gameEnd, label(" - "));
    t.money("rake", r.rake, asFunds(kNoMoneyTypeCode));
    t.cardList("cards", r.cards, label(", "), dumpedAs(appendCards));
    t.cardList("cards2", r.cards2, label(", "), dumpedAs(appendCards));
    t.cardList("cards3", r.cards3, label(", "), dumpedAs(appendCards));
    t.charCode("gameType", r.gameType, asKey(converters::kGameType));
    t.charCode("potType", r.potType, asKey(converters::kPotType));
    t.f64("rakePart", r.rakePart, notDumped);
    t.money("rakeCap", r.rakeCap, notDumped);
    t.u64AsVarU32("numOnFlop", r.numOnFlop, since(kGameStreetCountsSinceVersion));
    t.u64AsVarU32("numOnTurn", r.numOnTurn, since(kGameStreetCountsSinceVersion));
    t.u64AsVarU32("numOnRiver", r.numOnRiver, since(kGameStreetCountsSinceVersion));
    t.u64AsVarU32("numOnShowdown", r.numOnShowdown, since(kGameStreetCountsSinceVersion));
    t.charCode("moneyType", r.moneyType, since(kGameStakesSinceVersion, std::int32_t('_')));
    t.money("blinds", r.blinds[0], since(kGameStakesSinceVersion));
    t.money("blinds1", r.blinds[1], since(kGameStakesSinceVersion), label("/"));
    t.money("ante", r.ante, since(kGameStakesSinceVersion));
};

constexpr wire::SDumpStyle kDump =
    wire::dumpStyle("CGameInfo( ").closedBy("] )").showingAbsentFields().ordered(kDumpOrder);

} // namespace

void CGameInfo::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CGameInfo::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CGameInfo::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CGameInfo::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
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
