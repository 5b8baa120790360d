#include "protocol/records/GameDoneCallbackParticipation.h"

#include "protocol/cards/CardsSet.h"
#include "protocol/records/FieldDumper.h"
#include "protocol/records/ParticipationInfo.h"
#include "protocol/records/RecordText.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

constexpr std::uint32_t kStreetBetsSinceVersion = 285;
constexpr std::uint32_t kEntryIdsSinceVersion = 288;
constexpr std::uint32_t kStraddleAndInsuranceSinceVersion = 311;
constexpr std::uint32_t kPointsSinceVersion = 375;

using namespace fields;

void appendCards(CRecordText& text, const CCardsSet& cards)
{
    text.raw(cardsSetToString(cards));
}

// Every member whatever the version; the combination and the cards last.
constexpr const char* kDumpOrder[] = {
    "playerId",
    "externalId",
    "externalSystemCode",
    "skinId",
    "bet",
    "pot",
    "rake",
    "isOut",
    "outRound",
    "isWin",
    "isAway",
    "isSB",
    "isBB",
    "isStraddle",
    "stackAtBegin",
    "stackAtEnd",
    "betOnPreflop",
    "betOnFlop",
    "betOnTurn",
    "betOnRiver",
    "insuranceFee",
    "insuranceClaim",
    "playerOnTableId",
    "playerInTournamentId",
    "scorePoints",
    "wonPoints",
    "totalPoints",
    "rank",
};

constexpr auto kFields = [](auto& r, auto& t) {
    t.u32("playerId", r.playerId);
    t.text("externalId", r.externalId);
    t.text("externalSystemCode", r.externalSystemCode);
    t.money("bet", r.bet);
    t.money("pot", r.pot);
    t.money("rake", r.rake);
    t.flag("isOut", r.isOut, asTrueFalse);
    t.u64AsU8("outRound", r.outRound);
    t.flag("isWin", r.isWin, asTrueFalse);
    t.record("highComb", r.highComb, dumpedAs(appendCards));
    t.text("highCombinationCode", r.highCombinationCode);
    t.text("lowCombinationCode", r.lowCombinationCode);
    t.flag("isAway", r.isAway, asTrueFalse);
    t.flag("isSB", r.isSB, asTrueFalse);
    t.flag("isBB", r.isBB, asTrueFalse);
    t.flag("isStraddle", r.isStraddle, since(kStraddleAndInsuranceSinceVersion), asTrueFalse);
    t.record("cards", r.cards, dumpedAs(appendCards));
    t.money("stackAtBegin", r.stackAtBegin);
    t.money("stackAtEnd", r.stackAtEnd);
    t.u32("skinId", r.skinId);
    t.money("betOnPreflop", r.betOnPreflop, since(kStreetBetsSinceVersion));
    t.money("betOnFlop", r.betOnFlop, since(kStreetBetsSinceVersion));
    t.money("betOnTurn", r.betOnTurn, since(kStreetBetsSinceVersion));
    t.money("betOnRiver", r.betOnRiver, since(kStreetBetsSinceVersion));
    t.money("insuranceFee", r.insuranceFee, since(kStraddleAndInsuranceSinceVersion));
    t.money("insuranceClaim", r.insuranceClaim, since(kStraddleAndInsuranceSinceVersion));
    t.u32("playerOnTableId", r.playerOnTableId, since(kEntryIdsSinceVersion));
    t.u32("playerInTournamentId", r.playerInTournamentId, since(kEntryIdsSinceVersion));
    t.varI32("scorePoints", r.scorePoints, since(kPointsSinceVersion));
    t.varI32("wonPoints", r.wonPoints, since(kPointsSinceVersion));
    t.varI32("totalPoints", r.totalPoints, since(kPointsSinceVersion));
    t.varI32("rank", r.rank, since(kPointsSinceVersion));
};

constexpr wire::SDumpStyle kDump = wire::SDumpStyle().unframed().showingAbsentFields().ordered(kDumpOrder);

} // namespace

void CGameDoneCallbackParticipation::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CGameDoneCallbackParticipation::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CGameDoneCallbackParticipation::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CGameDoneCallbackParticipation::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

bool CGameDoneCallbackParticipation::operator==(const CGameDoneCallbackParticipation& o) const
{
    return playerId == o.playerId && externalId == o.externalId && externalSystemCode == o.externalSystemCode &&
        skinId == o.skinId && bet == o.bet && pot == o.pot && rake == o.rake && isOut == o.isOut &&
        outRound == o.outRound && isWin == o.isWin && highComb.cards() == o.highComb.cards() &&
        highCombinationCode == o.highCombinationCode && lowCombinationCode == o.lowCombinationCode &&
        isAway == o.isAway && isSB == o.isSB && isBB == o.isBB && isStraddle == o.isStraddle &&
        cards.cards() == o.cards.cards() && stackAtBegin == o.stackAtBegin && stackAtEnd == o.stackAtEnd &&
        betOnPreflop == o.betOnPreflop && betOnFlop == o.betOnFlop && betOnTurn == o.betOnTurn &&
        betOnRiver == o.betOnRiver && insuranceFee == o.insuranceFee && insuranceClaim == o.insuranceClaim &&
        scorePoints == o.scorePoints && wonPoints == o.wonPoints && totalPoints == o.totalPoints && rank == o.rank;
}

// The participation's first and last cash are the stacks at the start and
// end of the hand; its player-on-table id (potId) is the stay at the table.
// The participation carries no tournament entry id, so that one stays.
void CGameDoneCallbackParticipation::assignFromParticipation(const CParticipationInfo& p)
{
    playerId = p.plId;
    bet = p.bet;
    pot = p.pot;
    rake = p.rake;
    isOut = p.isOut;
    outRound = p.outRnd;
    isWin = p.isWin;
    isAway = p.isAway;
    isSB = p.isSB;
    isBB = p.isBB;
    isStraddle = p.isStraddle;
    cards = p.cards;
    stackAtBegin = p.firstCashAmount;
    stackAtEnd = p.lastCashAmount;
    betOnPreflop = p.betOnPreflop;
    betOnFlop = p.betOnFlop;
    betOnTurn = p.betOnTurn;
    betOnRiver = p.betOnRiver;
    insuranceFee = p.insuranceFee;
    insuranceClaim = p.insuranceClaim;
    playerOnTableId = p.potId;
    scorePoints = p.scorePoints;
    wonPoints = p.wonPoints;
    totalPoints = p.totalPoints;
    rank = p.rank;
}

} // namespace Vivor
