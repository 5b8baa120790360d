#include "protocol/records/SpinTournamentBankInfo.h"

#include "protocol/records/FieldDumper.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

using namespace fields;

constexpr auto kFields = [](auto& r, auto& t) {
    t.u32("id", r.id);
    t.charCode("moneyType", r.moneyType);
    t.text("prizeTable", r.prizeTable);
    t.money("pool", r.pool);
    t.money("poolUpperLimit", r.poolUpperLimit);
    t.money("autoTopUp", r.autoTopUp);
};

constexpr wire::SDumpStyle kDump = wire::dumpStyle("CSpinTournamentBankInfo( ").closedBy(")");

} // namespace

void CSpinTournamentBankInfo::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CSpinTournamentBankInfo::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CSpinTournamentBankInfo::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CSpinTournamentBankInfo::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

bool CSpinTournamentBankInfo::operator==(const CSpinTournamentBankInfo& other) const
{
    return id == other.id && moneyType == other.moneyType && prizeTable == other.prizeTable && pool == other.pool &&
        poolUpperLimit == other.poolUpperLimit && autoTopUp == other.autoTopUp;
}

} // namespace Vivor
