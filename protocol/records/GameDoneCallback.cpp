#include "protocol/records/GameDoneCallback.h"

#include "protocol/cards/CardsSet.h"
#include "protocol/records/FieldDumper.h"
#include "protocol/records/GameInfo.h"
#include "protocol/records/IndexedLinesText.h"
#include "protocol/records/RecordText.h"
#include "protocol/serialization/ElementCount.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

constexpr std::uint32_t kUnclaimedPotSinceVersion = 411;

// The count is one byte. Older peers read it sign-extended, so a count of 128
// or more would come back negative: write refuses it before anything of the
// record goes out.
void checkParticipationCount(const std::vector<CGameDoneCallbackParticipation>& list)
{
    if (list.size() > kMaxGameDoneParticipations)
        throwCountTooLongOnWrite(countText(static_cast<unsigned long long>(list.size())), kMaxGameDoneParticipations);
}

using namespace fields;

// The participations: a one-byte count, then each participation. Older peers
// read the count sign-extended, so a count above 127 is refused (the record
// checks it before anything of it goes out); a read takes the count byte as 0
// to 255 and resizes the list to it.
struct SParticipations
{
    using Value = std::vector<CGameDoneCallbackParticipation>;
    using DefaultForm = SNoDefaultForm;
    using TList = wire::kinds::List<CGameDoneCallbackParticipation, CAsSerializer<unsigned int, unsigned char>,
                                    wire::kinds::EListRead::kResized>;

    static void write(CBinaryOutStream& out, const std::vector<CGameDoneCallbackParticipation>& list)
    {
        wire::u8().write(out, static_cast<unsigned char>(list.size()));
        for (const CGameDoneCallbackParticipation& participation : list)
            participation.write(out);
    }
    static void read(CBinaryInStream& in, std::vector<CGameDoneCallbackParticipation>& list)
    {
        TList{wire::u8Count()}.read(in, list);
    }
    static std::uint64_t size(const std::vector<CGameDoneCallbackParticipation>& list, std::uint32_t version)
    {
        return TList{wire::u8Count()}.size(list, version);
    }
};

void appendCards(CRecordText& text, const CCardsSet& cards)
{
    text.raw(cardsSetToString(cards));
}

void appendGameEnd(CRecordText& text, const CStringUtf8& gameEnd)
{
    text.raw(gameEnd).raw("]");
}

// The count and the participations' lines.
void appendParticipations(CRecordText& text, const std::vector<CGameDoneCallbackParticipation>& list,
                          std::uint32_t version)
{
    text.number("", list.size());
    appendIndexedLines(text, list, version);
}

// Every member whatever the version; the game's times after the street counts.
constexpr const char* kDumpOrder[] = {
    "gameId",    "tableId",   "tournamentId", "totalRake",     "cards",     "rakePart", "rakeCap",
    "numOnFlop", "numOnTurn", "numOnRiver",   "numOnShowdown", "gameStart", "gameEnd",
};

constexpr auto kFields = [](auto& r, auto& t) {
    t.u32("gameId", r.gameId);
    t.u32("tableId", r.tableId);
    t.u32("tournamentId", r.tournamentId);
    t.money("totalRake", r.totalRake);
    t.text("gameStart", r.gameStart, label(", ["));
    t.text("gameEnd", r.gameEnd, label(" - "), dumpedAs(appendGameEnd));
    t.record("cards", r.cards, dumpedAs(appendCards));
    t.record("cards2", r.cards2, notDumped);
    t.f64("rakePart", r.rakePart);
    t.money("rakeCap", r.rakeCap);
    t.u64AsVarU32("numOnFlop", r.numOnFlop, since(kGameStreetCountsSinceVersion));
    t.u64AsVarU32("numOnTurn", r.numOnTurn, since(kGameStreetCountsSinceVersion));
    t.u64AsVarU32("numOnRiver", r.numOnRiver, since(kGameStreetCountsSinceVersion));
    t.u64AsVarU32("numOnShowdown", r.numOnShowdown, since(kGameStreetCountsSinceVersion));
    t.charCode("gameType", r.gameType, since(kGameStakesSinceVersion));
    t.charCode("moneyType", r.moneyType, since(kGameStakesSinceVersion, std::int32_t('_')));
    t.money("blinds", r.blinds[0], since(kGameStakesSinceVersion));
    t.money("blinds1", r.blinds[1], since(kGameStakesSinceVersion), label("/"));
    t.money("ante", r.ante, since(kGameStakesSinceVersion));
    t.money("unclaimedPot", r.unclaimedPot, since(kUnclaimedPotSinceVersion));
    t.field("participations", r.participations, SParticipations{}, dumpedAs(appendParticipations));
};

constexpr wire::SDumpStyle kDump =
    wire::dumpStyle("CParticipationInfo ").closedBy("").showingAbsentFields().ordered(kDumpOrder);

} // namespace

void CGameDoneCallback::write(CBinaryOutStream& out) const
{
    // Refused before anything of the record goes out.
    checkParticipationCount(participations);
    wire::writeFields(*this, out, kFields);
}

void CGameDoneCallback::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CGameDoneCallback::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CGameDoneCallback::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

bool CGameDoneCallback::operator==(const CGameDoneCallback& o) const
{
    return participations == o.participations && gameId == o.gameId && tableId == o.tableId &&
        tournamentId == o.tournamentId && totalRake == o.totalRake && gameStart == o.gameStart &&
        gameEnd == o.gameEnd && cards.cards() == o.cards.cards() && cards2.cards() == o.cards2.cards() &&
        rakePart == o.rakePart && rakeCap == o.rakeCap && gameType == o.gameType && moneyType == o.moneyType &&
        blinds[0] == o.blinds[0] && blinds[1] == o.blinds[1] && ante == o.ante && unclaimedPot == o.unclaimedPot;
}

void CGameDoneCallback::assignFromGame(const CGameInfo& game, std::uint32_t tournamentIdOfGame)
{
    gameId = game.id;
    tableId = game.tabId;
    tournamentId = tournamentIdOfGame;
    totalRake = game.rake;
    gameStart = game.gameStart;
    gameEnd = game.gameEnd;
    rakePart = game.rakePart;
    rakeCap = game.rakeCap;
    numOnFlop = game.numOnFlop;
    numOnTurn = game.numOnTurn;
    numOnRiver = game.numOnRiver;
    numOnShowdown = game.numOnShowdown;
    gameType = game.gameType;
    moneyType = game.moneyType;
    blinds[0] = game.blinds[0];
    blinds[1] = game.blinds[1];
    ante = game.ante;
    cards.setCards(game.cards);
    cards2.setCards(game.cards2);
}

} // namespace Vivor
