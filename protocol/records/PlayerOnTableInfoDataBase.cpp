#include "protocol/records/PlayerOnTableInfoDataBase.h"

#include "protocol/records/FieldDumper.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

using namespace fields;

constexpr auto kFields = [](auto& r, auto& t) {
    t.u32("id", r.id);
    t.u32("playerId", r.playerId);
    t.u64AsU32("plEntryIdx", r.plEntryIdx);
    t.u32("tableId", r.tableId);
    t.text("standupStamp", r.standupStamp);
    t.text("sitdownStamp", r.sitdownStamp);
    t.money("sumToTable", r.sumToTable);
    t.money("sumFromTable", r.sumFromTable);
    t.money("sumRake", r.sumRake);
    t.u64AsU32("sumHands", r.sumHands);
    t.character("leaveMethod", r.leaveMethod);
    t.text("leaveStamp", r.leaveStamp);
    t.money("leaveAmount", r.leaveAmount);
    t.money("maxPot", r.maxPot);
    t.money("sumInsuranceFee", r.sumInsuranceFee);
    t.money("sumInsuranceClaimBack", r.sumInsuranceClaimBack);
    t.money("sumOnTable", r.sumOnTable);
    t.money("sumBet", r.sumBet);
    t.money("sumUseStackForPurchase", r.sumUseStackForPurchase);
    t.money("sumJackpotPotAmountX100", r.sumJackpotPotAmountX100);
    t.money("sumJackpotRakeAmountX100", r.sumJackpotRakeAmountX100);
};

constexpr wire::SDumpStyle kDump = wire::dumpStyle("CPlayerOnTableInfoDataBase( ");

} // namespace

void CPlayerOnTableInfoDataBase::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CPlayerOnTableInfoDataBase::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CPlayerOnTableInfoDataBase::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CPlayerOnTableInfoDataBase::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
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
