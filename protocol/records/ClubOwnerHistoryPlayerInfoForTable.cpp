#include "protocol/records/ClubOwnerHistoryPlayerInfoForTable.h"

#include "protocol/records/RecordFieldTransfer.h"
#include "protocol/records/RecordText.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

constexpr std::uint32_t kSumIsVpipSinceVersion = 219;

template <typename TRecord, typename TTransfer>
void transferOwnerTableLine(TRecord& r, TTransfer& t)
{
    t.u32(r.playerId);
    t.text(r.playerNick);
    t.money(r.toTable);
    t.money(r.commission);
    t.money(r.fromTable);
    t.text(r.startedStamp);
    t.text(r.endedStamp);
    t.u32(r.avatarId);
    t.text(r.displayName);
    t.money(r.sumRake);
    t.u64AsU32(r.sumHands);
    t.money(r.sumIns);
    t.money(r.sumOnTable);
    t.money(r.sumBuyIn);
    if (t.version() >= kSumIsVpipSinceVersion)
        t.u64AsU32(r.sumIsVpip);
    else
        t.absent(r.sumIsVpip, std::uint64_t(0));
}

} // namespace

void CClubOwnerHistoryPlayerInfoForTable::write(CBinaryOutStream& out) const
{
    wire::CRecordFieldWriter writer(out);
    transferOwnerTableLine(*this, writer);
}

void CClubOwnerHistoryPlayerInfoForTable::read(CBinaryInStream& in)
{
    wire::CRecordFieldReader reader(in);
    transferOwnerTableLine(*this, reader);
}

std::uint64_t CClubOwnerHistoryPlayerInfoForTable::serializedSize(std::uint32_t version) const
{
    wire::CRecordFieldSizer sizer(version);
    transferOwnerTableLine(*this, sizer);
    return sizer.size();
}

CStringUtf8 CClubOwnerHistoryPlayerInfoForTable::dump(std::uint32_t version) const
{
    CRecordText text("CClubPlayerHandHistoryPlayerInfoForTable(");
    text.number("playerId=", playerId)
        .text(", playerNick=", playerNick)
        .number(", toTable=", toTable)
        .number(", commission=", commission)
        .number(", fromTable=", fromTable)
        .text(", startedStamp=", startedStamp)
        .text(", endedStamp=", endedStamp)
        .number(", avatarId=", avatarId)
        .text(", displayName=", displayName)
        .number(", sumRake=", sumRake)
        .number(", sumHands=", sumHands)
        .number(", sumIns=", sumIns)
        .number(", sumOnTable=", sumOnTable)
        .number(", sumBuyIn=", sumBuyIn);
    if (version >= kSumIsVpipSinceVersion)
        text.number(", sumIsVpip=", sumIsVpip);
    text.raw(")");
    return text.take();
}

} // namespace Vivor
