#include "protocol/records/ParticipationInfoDataBase.h"

#include "protocol/records/FieldDumper.h"
#include "protocol/records/RecordText.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

using namespace fields;

// The rake in thousandths.
void appendRake(CRecordText& text, long long rake)
{
    text.real("", static_cast<double>(rake) / 1000.0);
}

constexpr auto kFields = [](auto& r, auto& t) {
    t.u32("id", r.id);
    t.u32("gId", r.gId);
    t.u32("tId", r.tId);
    t.u32("plId", r.plId);
    t.text("cards", r.cards);
    t.money("bet", r.bet);
    t.money("pot", r.pot);
    t.flag("isOut", r.isOut, asTrueFalse);
    t.u64AsU8("outRnd", r.outRnd);
    t.flag("isWin", r.isWin, asTrueFalse);
    t.money("rake", r.rake, dumpedAs(appendRake));
    t.text("highComb", r.highComb);
    t.text("lowComb", r.lowComb);
    t.flag("cardsShown", r.cardsShown, asTrueFalse);
    t.money("stackAtHandEnd", r.stackAtHandEnd);
    t.u64AsU8("plEntryIdx", r.plEntryIdx);
    t.u32("loginSessionId", r.loginSessionId);
    t.varI32("scorePoints", r.scorePoints);
    t.varI32("wonPoints", r.wonPoints);
    t.varI32("totalPoints", r.totalPoints);
    t.money("extras", r.extras);
    t.u32("potId", r.potId);
    t.u32("pitId", r.pitId);
};

constexpr wire::SDumpStyle kDump = wire::dumpStyle("CParticipationInfoDataBase( ");

} // namespace

void CParticipationInfoDataBase::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CParticipationInfoDataBase::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CParticipationInfoDataBase::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CParticipationInfoDataBase::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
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
