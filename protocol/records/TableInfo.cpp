#include "protocol/records/TableInfo.h"

#include "base/datetime/DateTimeText.h"
#include "protocol/records/TableInfoFields.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

using namespace fields;

// The id, the kind byte and, unless the record is unchanged, every part.
constexpr auto kFields = [](auto& r, auto& t) {
    tablefields::kId(r, t);
    t.charCode("updateKind", r.updateKind, notDumped);
    if (r.isUnchanged()) {
        t.dumpText(" [UNCHANGED]");
        return;
    }
    tablefields::kPermanentBody(r, t);
    tablefields::kStateBody(r, t);
    tablefields::kGroupActivity(r, t);
    t.attributes("attributes", r, since(tableversions::kTableAttributes).keep().dumpedAlways());
};

constexpr wire::SDumpStyle kDump = wire::SDumpStyle().unframed().ordered(tablefields::kPermanentDumpOrder);

} // namespace

void CTableInfo::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CTableInfo::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CTableInfo::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CTableInfo::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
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
