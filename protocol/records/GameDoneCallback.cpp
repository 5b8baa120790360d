#include "protocol/records/GameDoneCallback.h"

#include "protocol/cards/CardsSet.h"
#include "protocol/records/GameInfo.h"
#include "protocol/records/IndexedLinesText.h"
#include "protocol/records/RecordFieldTransfer.h"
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

void transferParticipations(wire::CRecordFieldWriter& t, const std::vector<CGameDoneCallbackParticipation>& list)
{
    checkParticipationCount(list);
    wire::u8().write(t.stream(), static_cast<unsigned char>(list.size()));
    for (const CGameDoneCallbackParticipation& participation : list)
        participation.write(t.stream());
}

// The count byte is taken as 0 to 255, never as a negative number.
void transferParticipations(wire::CRecordFieldReader& t, std::vector<CGameDoneCallbackParticipation>& list)
{
    t.listResized(wire::u8Count(), list);
}

void transferParticipations(wire::CRecordFieldSizer& t, const std::vector<CGameDoneCallbackParticipation>& list)
{
    t.addBytes(1);
    for (const CGameDoneCallbackParticipation& participation : list)
        t.addBytes(participation.serializedSize(t.version()));
}

template <typename TRecord, typename TTransfer>
void transferGameDone(TRecord& r, TTransfer& t)
{
    const std::uint32_t v = t.version();
    t.u32(r.gameId);
    t.u32(r.tableId);
    t.u32(r.tournamentId);
    t.money(r.totalRake);
    t.text(r.gameStart);
    t.text(r.gameEnd);
    t.record(r.cards);
    t.record(r.cards2);
    t.f64(r.rakePart);
    t.money(r.rakeCap);
    if (v >= kGameStreetCountsSinceVersion) {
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
    if (v >= kGameStakesSinceVersion) {
        t.charCode(r.gameType);
        t.charCode(r.moneyType);
        t.money(r.blinds[0]);
        t.money(r.blinds[1]);
        t.money(r.ante);
    } else {
        t.absent(r.gameType, 0);
        t.absent(r.moneyType, std::int32_t('_'));
        t.absent(r.blinds[0], 0LL);
        t.absent(r.blinds[1], 0LL);
        t.absent(r.ante, 0LL);
    }
    if (v >= kUnclaimedPotSinceVersion)
        t.money(r.unclaimedPot);
    else
        t.absent(r.unclaimedPot, 0LL);
    transferParticipations(t, r.participations);
}

} // namespace

void CGameDoneCallback::write(CBinaryOutStream& out) const
{
    checkParticipationCount(participations);
    wire::CRecordFieldWriter writer(out);
    transferGameDone(*this, writer);
}

void CGameDoneCallback::read(CBinaryInStream& in)
{
    wire::CRecordFieldReader reader(in);
    transferGameDone(*this, reader);
}

std::uint64_t CGameDoneCallback::serializedSize(std::uint32_t version) const
{
    wire::CRecordFieldSizer sizer(version);
    transferGameDone(*this, sizer);
    return sizer.size();
}

CStringUtf8 CGameDoneCallback::dump(std::uint32_t version) const
{
    CRecordText text("CParticipationInfo");
    text.number(" gameId=", gameId)
        .number(", tableId=", tableId)
        .number(", tournamentId=", tournamentId)
        .number(", totalRake=", totalRake)
        .text(", cards=", cardsSetToString(cards))
        .real(", rakePart=", rakePart)
        .number(", rakeCap=", rakeCap)
        .number(", numOnFlop=", numOnFlop)
        .number(", numOnTurn=", numOnTurn)
        .number(", numOnRiver=", numOnRiver)
        .number(", numOnShowdown=", numOnShowdown)
        .text(", [", gameStart)
        .text(" - ", gameEnd)
        .raw("]")
        .number(", gameType=", gameType)
        .number(", moneyType=", moneyType)
        .number(", blinds=", blinds[0])
        .number("/", blinds[1])
        .number(", ante=", ante)
        .number(", unclaimedPot=", unclaimedPot)
        .number(", participations=", participations.size());
    appendIndexedLines(text, participations, version);
    return text.take();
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
