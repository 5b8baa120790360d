#include "protocol/records/TableInfoBase.h"

#include "protocol/records/RecordText.h"
#include "protocol/records/RecordWire.h"

namespace Vivor {

using qal::base::CStringUtf8;

void CTableInfoBase::write(CBinaryOutStream& out) const
{
    wire::u32().write(out, tableId);
}

void CTableInfoBase::read(CBinaryInStream& in)
{
    wire::u32().read(in, tableId);
}

std::uint64_t CTableInfoBase::serializedSize(std::uint32_t /*version*/) const
{
    return 4;
}

CStringUtf8 CTableInfoBase::dump(std::uint32_t /*version*/) const
{
    return CRecordText("Table[").number("", tableId).raw("]").take();
}

CStringUtf8 CTableFlagsMixin::dumpTableFlags() const
{
    struct SFlagGroup
    {
        std::uint32_t mask;
        const char* letters;
    };
    static constexpr SFlagGroup kGroups[] = {
        {kFlagP, "P"},   {kFlagM, "M"},   {kFlagsJ, "J"},  {kFlagS, "S"},   {kFlagF, "F"},
        {kFlagRj, "Rj"}, {kFlagPlayTimeLimit, "T"}, {kFlagV, "V"}, {kFlagSa, "Sa"}, {kFlagCp, "Cp"},
    };
    CRecordText text(" [");
    for (const SFlagGroup& group : kGroups)
        text.raw(hasTableFlags(group.mask) ? group.letters : "_");
    return text.raw("]").take();
}

} // namespace Vivor
