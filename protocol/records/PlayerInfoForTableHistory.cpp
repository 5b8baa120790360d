#include "protocol/records/PlayerInfoForTableHistory.h"

#include "protocol/records/RecordFieldTransfer.h"
#include "protocol/records/RecordText.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

constexpr std::uint32_t kPlayerOnTableIdSinceVersion = 294;

template <typename TRecord, typename TTransfer>
void transferTableHistoryRow(TRecord& r, TTransfer& t)
{
    t.u32(r.playerId);
    t.u64AsU32(r.playerEntryIdx);
    t.text(r.playerNick);
    t.money(r.toTable);
    t.money(r.fromTable);
    t.text(r.startedStamp);
    t.text(r.endedStamp);
    t.u32(r.avatarId);
    t.text(r.displayName);
    t.money(r.sumRake);
    t.u64AsU32(r.sumHands);
    t.character(r.leaveMethod);
    t.money(r.leaveAmount);
    t.money(r.maxPot);
    t.money(r.sumOnTable);
    if (t.version() >= kTableHistoryInsuranceSinceVersion) {
        t.money(r.sumInsuranceFee);
        t.money(r.sumInsuranceClaimback);
    } else {
        t.absent(r.sumInsuranceFee, 0LL);
        t.absent(r.sumInsuranceClaimback, 0LL);
    }
    if (t.version() >= kPlayerOnTableIdSinceVersion)
        t.u32(r.playerOnTableId);
    else
        t.absent(r.playerOnTableId, 0u);
}

} // namespace

void CPlayerInfoForTableHistory::write(CBinaryOutStream& out) const
{
    wire::CRecordFieldWriter writer(out);
    transferTableHistoryRow(*this, writer);
}

void CPlayerInfoForTableHistory::read(CBinaryInStream& in)
{
    wire::CRecordFieldReader reader(in);
    transferTableHistoryRow(*this, reader);
}

std::uint64_t CPlayerInfoForTableHistory::serializedSize(std::uint32_t version) const
{
    wire::CRecordFieldSizer sizer(version);
    transferTableHistoryRow(*this, sizer);
    return sizer.size();
}

CStringUtf8 CPlayerInfoForTableHistory::dump(std::uint32_t version) const
{
    CRecordText text("CPlayerInfoForTableHistory(");
    text.number("playerId=", playerId)
        .number(", playerEntryIdx=", playerEntryIdx)
        .text(", playerNick=", playerNick)
        .number(", toTable=", toTable)
        .number(", fromTable=", fromTable)
        .text(", startedStamp=", startedStamp)
        .text(", endedStamp=", endedStamp)
        .number(", avatarId=", avatarId)
        .text(", displayName=", displayName)
        .number(", sumRake=", sumRake)
        .number(", sumHands=", sumHands)
        .charCode(", leaveMethod=", leaveMethod)
        .number(", leaveAmount=", leaveAmount)
        .number(", maxPot=", maxPot)
        .number(", sumOnTable=", sumOnTable);
    if (version >= kTableHistoryInsuranceSinceVersion)
        text.number(", sumInsuranceFee=", sumInsuranceFee).number(", sumInsuranceClaimback=", sumInsuranceClaimback);
    if (version >= kPlayerOnTableIdSinceVersion)
        text.number(", playerOnTableId=", playerOnTableId);
    text.raw(")");
    return text.take();
}

} // namespace Vivor
