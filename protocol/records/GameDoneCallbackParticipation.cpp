#include "protocol/records/GameDoneCallbackParticipation.h"

#include "protocol/cards/CardsSet.h"
#include "protocol/records/ParticipationInfo.h"
#include "protocol/records/RecordFieldTransfer.h"
#include "protocol/records/RecordText.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

constexpr std::uint32_t kStreetBetsSinceVersion = 285;
constexpr std::uint32_t kEntryIdsSinceVersion = 288;
constexpr std::uint32_t kStraddleAndInsuranceSinceVersion = 311;
constexpr std::uint32_t kPointsSinceVersion = 375;

template <typename TRecord, typename TTransfer>
void transferCallbackParticipation(TRecord& r, TTransfer& t)
{
    const std::uint32_t v = t.version();
    t.u32(r.playerId);
    t.text(r.externalId);
    t.text(r.externalSystemCode);
    t.money(r.bet);
    t.money(r.pot);
    t.money(r.rake);
    t.flag(r.isOut);
    t.u64AsU8(r.outRound);
    t.flag(r.isWin);
    t.record(r.highComb);
    t.text(r.highCombinationCode);
    t.text(r.lowCombinationCode);
    t.flag(r.isAway);
    t.flag(r.isSB);
    t.flag(r.isBB);
    if (v >= kStraddleAndInsuranceSinceVersion)
        t.flag(r.isStraddle);
    else
        t.absent(r.isStraddle, false);
    t.record(r.cards);
    t.money(r.stackAtBegin);
    t.money(r.stackAtEnd);
    t.u32(r.skinId);
    if (v >= kStreetBetsSinceVersion) {
        t.money(r.betOnPreflop);
        t.money(r.betOnFlop);
        t.money(r.betOnTurn);
        t.money(r.betOnRiver);
    } else {
        t.absent(r.betOnPreflop, 0LL);
        t.absent(r.betOnFlop, 0LL);
        t.absent(r.betOnTurn, 0LL);
        t.absent(r.betOnRiver, 0LL);
    }
    if (v >= kStraddleAndInsuranceSinceVersion) {
        t.money(r.insuranceFee);
        t.money(r.insuranceClaim);
    } else {
        t.absent(r.insuranceFee, 0LL);
        t.absent(r.insuranceClaim, 0LL);
    }
    if (v >= kEntryIdsSinceVersion) {
        t.u32(r.playerOnTableId);
        t.u32(r.playerInTournamentId);
    } else {
        t.absent(r.playerOnTableId, 0u);
        t.absent(r.playerInTournamentId, 0u);
    }
    if (v >= kPointsSinceVersion) {
        t.varI32(r.scorePoints);
        t.varI32(r.wonPoints);
        t.varI32(r.totalPoints);
        t.varI32(r.rank);
    } else {
        t.absent(r.scorePoints, 0);
        t.absent(r.wonPoints, 0);
        t.absent(r.totalPoints, 0);
        t.absent(r.rank, 0);
    }
}

} // namespace

void CGameDoneCallbackParticipation::write(CBinaryOutStream& out) const
{
    wire::CRecordFieldWriter writer(out);
    transferCallbackParticipation(*this, writer);
}

void CGameDoneCallbackParticipation::read(CBinaryInStream& in)
{
    wire::CRecordFieldReader reader(in);
    transferCallbackParticipation(*this, reader);
}

std::uint64_t CGameDoneCallbackParticipation::serializedSize(std::uint32_t version) const
{
    wire::CRecordFieldSizer sizer(version);
    transferCallbackParticipation(*this, sizer);
    return sizer.size();
}

CStringUtf8 CGameDoneCallbackParticipation::dump(std::uint32_t /*version*/) const
{
    return CRecordText()
        .number("playerId=", playerId)
        .text(", externalId=", externalId)
        .text(", externalSystemCode=", externalSystemCode)
        .number(", skinId=", skinId)
        .number(", bet=", bet)
        .number(", pot=", pot)
        .number(", rake=", rake)
        .trueFalse(", isOut=", isOut)
        .number(", outRound=", outRound)
        .trueFalse(", isWin=", isWin)
        .trueFalse(", isAway=", isAway)
        .trueFalse(", isSB=", isSB)
        .trueFalse(", isBB=", isBB)
        .trueFalse(", isStraddle=", isStraddle)
        .number(", stackAtBegin=", stackAtBegin)
        .number(", stackAtEnd=", stackAtEnd)
        .number(", betOnPreflop=", betOnPreflop)
        .number(", betOnFlop=", betOnFlop)
        .number(", betOnTurn=", betOnTurn)
        .number(", betOnRiver=", betOnRiver)
        .number(", insuranceFee=", insuranceFee)
        .number(", insuranceClaim=", insuranceClaim)
        .number(", playerOnTableId=", playerOnTableId)
        .number(", playerInTournamentId=", playerInTournamentId)
        .number(", scorePoints=", scorePoints)
        .number(", wonPoints=", wonPoints)
        .number(", totalPoints=", totalPoints)
        .number(", rank=", rank)
        .text(", highComb=", cardsSetToString(highComb))
        .text(", highCombinationCode=", highCombinationCode)
        .text(", lowCombinationCode=", lowCombinationCode)
        .text(", cards=", cardsSetToString(cards))
        .take();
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
