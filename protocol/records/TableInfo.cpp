#include "protocol/records/TableInfo.h"

#include "base/datetime/DateTimeText.h"
#include "protocol/records/RecordText.h"
#include "protocol/records/RecordWire.h"

namespace Vivor {

using qal::base::CStringUtf8;
using namespace tableversions;

void CTableInfo::write(CBinaryOutStream& out) const
{
    CTableInfoBase::write(out);
    wire::i32AsI8().write(out, updateKind);
    if (isUnchanged())
        return;
    writePermanentBody(out);
    writeStateBody(out);
    CTableInfoGroupActivity::write(out);
    if (out.version() >= kTableAttributes)
        writeAttributes(out);
}

void CTableInfo::read(CBinaryInStream& in)
{
    CTableInfoBase::read(in);
    wire::i32AsI8().read(in, updateKind);
    if (isUnchanged())
        return;
    readPermanentBody(in);
    readStateBody(in);
    CTableInfoGroupActivity::read(in);
    if (in.version() >= kTableAttributes)
        readAttributes(in);
}

std::uint64_t CTableInfo::serializedSize(std::uint32_t version) const
{
    std::uint64_t size = CTableInfoBase::serializedSize(version) + 1;
    if (isUnchanged())
        return size;
    size += permanentBodySize(version) + stateBodySize(version) + CTableInfoGroupActivity::serializedSize(version);
    if (version >= kTableAttributes)
        size += attributesSerializedSize(version);
    return size;
}

CStringUtf8 CTableInfo::dump(std::uint32_t version) const
{
    CRecordText text;
    text.raw(CTableInfoBase::dump(version));
    if (isUnchanged())
        return text.raw(" [UNCHANGED]").take();
    return text.raw(dumpPermanentBody(version))
        .raw(dumpStateBody(version))
        .raw(CTableInfoGroupActivity::dump(version))
        .text(", attributes=", dumpAttributes(version))
        .take();
}

std::int32_t CTableInfo::remainingPlayTime() const
{
    if (!hasTableFlags(kFlagPlayTimeLimit) || playTimeLimit == 0)
        return -1;
    const auto limit = static_cast<std::int32_t>(playTimeLimit);
    if (resumeStamp == qal::base::zeroDateTimeString())
        return limit;
    return limit - qal::base::timeDiff(qal::base::currentTimeString(), resumeStamp);
}

void CTableInfo::detachFromClub()
{
    isClubTable = false;
    club = 0;
    doneAutoResumeByNumPlayers = false;
    doneManualResume = false;
    resumeStamp = qal::base::zeroDateTimeString();
}

bool CTableInfo::operator==(const CTableInfo& other) const
{
    return static_cast<const CTableInfoPermanent&>(*this) == other &&
        static_cast<const CTableInfoState&>(*this) == other &&
        static_cast<const CTableInfoGroupActivity&>(*this) == other &&
        static_cast<const CAttributesMixin&>(*this) == other;
}

} // namespace Vivor
