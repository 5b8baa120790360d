#include "protocol/records/TableInfoBase.h"

#include "protocol/records/RecordText.h"
#include "protocol/records/TableInfoFields.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

constexpr wire::SDumpStyle kDump = wire::SDumpStyle().unframed();

} // namespace

void CTableInfoBase::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, tablefields::kId);
}

void CTableInfoBase::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, tablefields::kId);
}

std::uint64_t CTableInfoBase::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, tablefields::kId);
}

CStringUtf8 CTableInfoBase::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, tablefields::kId);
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
