#include "protocol/records/ParticipationInfoDataBase.h"

#include "protocol/records/RecordFieldTransfer.h"
#include "protocol/records/RecordText.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

template <typename TRecord, typename TTransfer>
void transferStoredParticipation(TRecord& r, TTransfer& t)
{
    t.u32(r.id);
    t.u32(r.gId);
    t.u32(r.tId);
    t.u32(r.plId);
    t.text(r.cards);
    t.money(r.bet);
    t.money(r.pot);
    t.flag(r.isOut);
    t.u64AsU8(r.outRnd);
    t.flag(r.isWin);
    t.money(r.rake);
    t.text(r.highComb);
    t.text(r.lowComb);
    t.flag(r.cardsShown);
    t.money(r.stackAtHandEnd);
    t.u64AsU8(r.plEntryIdx);
    t.u32(r.loginSessionId);
    t.varI32(r.scorePoints);
    t.varI32(r.wonPoints);
    t.varI32(r.totalPoints);
    t.money(r.extras);
    t.u32(r.potId);
    t.u32(r.pitId);
}

} // namespace

void CParticipationInfoDataBase::write(CBinaryOutStream& out) const
{
    wire::CRecordFieldWriter writer(out);
    transferStoredParticipation(*this, writer);
}

void CParticipationInfoDataBase::read(CBinaryInStream& in)
{
    wire::CRecordFieldReader reader(in);
    transferStoredParticipation(*this, reader);
}

std::uint64_t CParticipationInfoDataBase::serializedSize(std::uint32_t version) const
{
    wire::CRecordFieldSizer sizer(version);
    transferStoredParticipation(*this, sizer);
    return sizer.size();
}

CStringUtf8 CParticipationInfoDataBase::dump(std::uint32_t /*version*/) const
{
    return CRecordText("CParticipationInfoDataBase")
        .number("( id=", id)
        .number(", gId=", gId)
        .number(", tId=", tId)
        .number(", plId=", plId)
        .text(", cards=", cards)
        .number(", bet=", bet)
        .number(", pot=", pot)
        .trueFalse(", isOut=", isOut)
        .number(", outRnd=", outRnd)
        .trueFalse(", isWin=", isWin)
        .real(", rake=", static_cast<double>(rake) / 1000.0)
        .text(", highComb=", highComb)
        .text(", lowComb=", lowComb)
        .trueFalse(", cardsShown=", cardsShown)
        .number(", stackAtHandEnd=", stackAtHandEnd)
        .number(", plEntryIdx=", plEntryIdx)
        .number(", loginSessionId=", loginSessionId)
        .number(", scorePoints=", scorePoints)
        .number(", wonPoints=", wonPoints)
        .number(", totalPoints=", totalPoints)
        .number(", extras=", extras)
        .number(", potId=", potId)
        .number(", pitId=", pitId)
        .raw(" )")
        .take();
}

bool CParticipationInfoDataBase::operator==(const CParticipationInfoDataBase& o) const
{
    return id == o.id && gId == o.gId && tId == o.tId && plId == o.plId && cards == o.cards && bet == o.bet &&
        pot == o.pot && isOut == o.isOut && outRnd == o.outRnd && isWin == o.isWin && rake == o.rake &&
        highComb == o.highComb && lowComb == o.lowComb && cardsShown == o.cardsShown &&
        stackAtHandEnd == o.stackAtHandEnd && plEntryIdx == o.plEntryIdx && loginSessionId == o.loginSessionId &&
        scorePoints == o.scorePoints && wonPoints == o.wonPoints && totalPoints == o.totalPoints &&
        extras == o.extras && potId == o.potId && pitId == o.pitId;
}

} // namespace Vivor
