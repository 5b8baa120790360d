#include "protocol/records/PlayerOnTableInfoDataBase.h"

#include "protocol/records/LegacyFieldTransfer.h"
#include "protocol/records/RecordText.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

template <typename TRecord, typename TTransfer>
void transferFields(TRecord& r, TTransfer& t)
{
    t.u32(r.id);
    t.u32(r.playerId);
    t.u64AsU32(r.plEntryIdx);
    t.u32(r.tableId);
    t.text(r.standupStamp);
    t.text(r.sitdownStamp);
    t.money(r.sumToTable);
    t.money(r.sumFromTable);
    t.money(r.sumRake);
    t.u64AsU32(r.sumHands);
    t.character(r.leaveMethod);
    t.text(r.leaveStamp);
    t.money(r.leaveAmount);
    t.money(r.maxPot);
    t.money(r.sumInsuranceFee);
    t.money(r.sumInsuranceClaimBack);
    t.money(r.sumOnTable);
    t.money(r.sumBet);
    t.money(r.sumUseStackForPurchase);
    t.money(r.sumJackpotPotAmountX100);
    t.money(r.sumJackpotRakeAmountX100);
}

} // namespace

void CPlayerOnTableInfoDataBase::write(CBinaryOutStream& out) const
{
    wire::CLegacyFieldWriter writer(out);
    transferFields(*this, writer);
}

void CPlayerOnTableInfoDataBase::read(CBinaryInStream& in)
{
    wire::CLegacyFieldReader reader(in);
    transferFields(*this, reader);
}

std::uint64_t CPlayerOnTableInfoDataBase::serializedSize(std::uint32_t version) const
{
    wire::CLegacyFieldSizer sizer(version);
    transferFields(*this, sizer);
    return sizer.size();
}

CStringUtf8 CPlayerOnTableInfoDataBase::dump(std::uint32_t /*version*/) const
{
    return CRecordText("CPlayerOnTableInfoDataBase( ")
        .number("id=", id)
        .number(", playerId=", playerId)
        .number(", plEntryIdx=", plEntryIdx)
        .number(", tableId=", tableId)
        .text(", standupStamp=", standupStamp)
        .text(", sitdownStamp=", sitdownStamp)
        .number(", sumToTable=", sumToTable)
        .number(", sumFromTable=", sumFromTable)
        .number(", sumRake=", sumRake)
        .number(", sumHands=", sumHands)
        .charCode(", leaveMethod=", static_cast<unsigned char>(leaveMethod))
        .text(", leaveStamp=", leaveStamp)
        .number(", leaveAmount=", leaveAmount)
        .number(", maxPot=", maxPot)
        .number(", sumInsuranceFee=", sumInsuranceFee)
        .number(", sumInsuranceClaimBack=", sumInsuranceClaimBack)
        .number(", sumOnTable=", sumOnTable)
        .number(", sumBet=", sumBet)
        .number(", sumUseStackForPurchase=", sumUseStackForPurchase)
        .number(", sumJackpotPotAmountX100=", sumJackpotPotAmountX100)
        .number(", sumJackpotRakeAmountX100=", sumJackpotRakeAmountX100)
        .raw(" )")
        .take();
}

bool CPlayerOnTableInfoDataBase::operator==(const CPlayerOnTableInfoDataBase& other) const
{
    return id == other.id && playerId == other.playerId && plEntryIdx == other.plEntryIdx &&
        tableId == other.tableId && sitdownStamp == other.sitdownStamp && standupStamp == other.standupStamp &&
        sumToTable == other.sumToTable && sumFromTable == other.sumFromTable && sumRake == other.sumRake &&
        sumHands == other.sumHands && leaveMethod == other.leaveMethod && leaveStamp == other.leaveStamp &&
        leaveAmount == other.leaveAmount && maxPot == other.maxPot && sumInsuranceFee == other.sumInsuranceFee &&
        sumInsuranceClaimBack == other.sumInsuranceClaimBack && sumOnTable == other.sumOnTable &&
        sumBet == other.sumBet && sumUseStackForPurchase == other.sumUseStackForPurchase &&
        sumJackpotPotAmountX100 == other.sumJackpotPotAmountX100 &&
        sumJackpotRakeAmountX100 == other.sumJackpotRakeAmountX100;
}

} // namespace Vivor
