#include "protocol/records/SpinTournamentBankInfo.h"

#include "protocol/records/RecordText.h"
#include "protocol/records/RecordWire.h"

namespace Vivor {

using qal::base::CStringUtf8;

void CSpinTournamentBankInfo::write(CBinaryOutStream& out) const
{
    wire::u32().write(out, id);
    wire::i32AsI8().write(out, moneyType);
    wire::text().write(out, prizeTable);
    wire::money().write(out, pool);
    wire::money().write(out, poolUpperLimit);
    wire::money().write(out, autoTopUp);
}

void CSpinTournamentBankInfo::read(CBinaryInStream& in)
{
    wire::u32().read(in, id);
    wire::i32AsI8().read(in, moneyType);
    wire::text().read(in, prizeTable);
    wire::money().read(in, pool);
    wire::money().read(in, poolUpperLimit);
    wire::money().read(in, autoTopUp);
}

std::uint64_t CSpinTournamentBankInfo::serializedSize(std::uint32_t /*version*/) const
{
    return 4 + 1 + wire::text().size(prizeTable) + wire::money().size(pool) + wire::money().size(poolUpperLimit) +
        wire::money().size(autoTopUp);
}

CStringUtf8 CSpinTournamentBankInfo::dump(std::uint32_t /*version*/) const
{
    return CRecordText("CSpinTournamentBankInfo")
        .number("( id=", id)
        .number(", moneyType=", moneyType)
        .text(", prizeTable=", prizeTable)
        .number(", pool=", pool)
        .number(", poolUpperLimit=", poolUpperLimit)
        .number(", autoTopUp=", autoTopUp)
        .raw(")")
        .take();
}

bool CSpinTournamentBankInfo::operator==(const CSpinTournamentBankInfo& other) const
{
    return id == other.id && moneyType == other.moneyType && prizeTable == other.prizeTable && pool == other.pool &&
        poolUpperLimit == other.poolUpperLimit && autoTopUp == other.autoTopUp;
}

} // namespace Vivor
