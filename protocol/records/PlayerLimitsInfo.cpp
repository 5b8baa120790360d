#include "protocol/records/PlayerLimitsInfo.h"

#include "protocol/records/FieldDumper.h"
#include "protocol/records/RecordText.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

constexpr std::uint32_t kLimitListSinceVersion = 304;
constexpr std::uint32_t kFutureAmountSinceVersion = 314;

// The legacy block: these types in this order; type 1 is a period (start and
// end), the others an amount with its start.
constexpr std::uint32_t kLegacyLimitTypes[] = {6, 1, 2, 3, 4, 5};
constexpr std::uint32_t kPeriodLimitType = 1;

using namespace fields;

using TLimits = std::map<std::uint32_t, CPlayerLimitsInfo::LimitEntry>;

// Before the list: the legacy types in their order, each with a presence
// flag; type 1 is a period (start and end), the others an amount with its
// start. A read replaces the limits with the ones present.
struct SLegacyLimits
{
    // The whole record, for its lookups.
    using Value = void;
    using DefaultForm = SNoDefaultForm;

    static void write(CBinaryOutStream& out, const CPlayerLimitsInfo& r)
    {
        for (std::uint32_t type : kLegacyLimitTypes) {
            const CPlayerLimitsInfo::LimitEntry entry = r.getLimit(type);
            wire::flag().write(out, r.hasLimit(type));
            if (type == kPeriodLimitType) {
                wire::text().write(out, entry.start);
                wire::text().write(out, entry.end);
            } else {
                wire::money().write(out, entry.amount);
                wire::text().write(out, entry.start);
            }
        }
    }
    static void read(CBinaryInStream& in, CPlayerLimitsInfo& r)
    {
        r.limits.clear();
        for (std::uint32_t type : kLegacyLimitTypes) {
            bool present = false;
            CPlayerLimitsInfo::LimitEntry entry;
            wire::flag().read(in, present);
            if (type == kPeriodLimitType) {
                wire::text().read(in, entry.start);
                wire::text().read(in, entry.end);
            } else {
                wire::money().read(in, entry.amount);
                wire::text().read(in, entry.start);
            }
            if (present)
                r.limits[type] = entry;
        }
    }
    static std::uint64_t size(const CPlayerLimitsInfo& r, std::uint32_t)
    {
        std::uint64_t size = 0;
        for (std::uint32_t type : kLegacyLimitTypes) {
            const CPlayerLimitsInfo::LimitEntry entry = r.getLimit(type);
            size += 1;
            if (type == kPeriodLimitType)
                size += wire::text().size(entry.start) + wire::text().size(entry.end);
            else
                size += wire::money().size(entry.amount) + wire::text().size(entry.start);
        }
        return size;
    }
};

// The list: a varuint32 count, then per entry its type as a varuint32, start,
// end, amount and param, and from 314 the future amount. A read replaces the
// limits; a type read twice keeps the later entry.
struct SLimitList
{
    using Value = TLimits;
    using DefaultForm = SNoDefaultForm;

    static void write(CBinaryOutStream& out, const TLimits& limits)
    {
        wire::varU32().writeCount(out, wire::listCount(limits.size()), 0);
        for (const auto& [type, entry] : limits) {
            wire::varU32().write(out, type);
            wire::text().write(out, entry.start);
            wire::text().write(out, entry.end);
            wire::money().write(out, entry.amount);
            wire::money().write(out, entry.param);
            if (out.version() >= kFutureAmountSinceVersion)
                wire::money().write(out, entry.futureAmount);
        }
    }
    static void read(CBinaryInStream& in, TLimits& limits)
    {
        limits.clear();
        unsigned int count = 0;
        wire::varU32().readCount(in, count, 0, 0);
        for (unsigned int i = 0; i < count && !in.failed(); ++i) {
            std::uint32_t type = 0;
            CPlayerLimitsInfo::LimitEntry entry;
            wire::varU32().read(in, type);
            wire::text().read(in, entry.start);
            wire::text().read(in, entry.end);
            wire::money().read(in, entry.amount);
            wire::money().read(in, entry.param);
            if (in.version() >= kFutureAmountSinceVersion)
                wire::money().read(in, entry.futureAmount);
            limits[type] = entry;
        }
    }
    static std::uint64_t size(const TLimits& limits, std::uint32_t version)
    {
        std::uint64_t size = wire::varU32().size(wire::listCount(limits.size()));
        for (const auto& [type, entry] : limits) {
            size += wire::varU32().size(type) + wire::text().size(entry.start) + wire::text().size(entry.end) +
                wire::money().size(entry.amount) + wire::money().size(entry.param);
            if (version >= kFutureAmountSinceVersion)
                size += wire::money().size(entry.futureAmount);
        }
        return size;
    }
};

// "[", per entry "(type=.." and its parts that are set, ")", then "]".
void appendLimits(CRecordText& text, const TLimits& limits)
{
    text.raw("[");
    for (const auto& [type, entry] : limits) {
        text.number("(type=", static_cast<std::int32_t>(type));
        if (entry.amount != 0)
            text.number(", amount=", entry.amount);
        if (entry.param != 0)
            text.number(", param=", entry.param);
        if (entry.futureAmount != 0)
            text.number(", futureAmount=", entry.futureAmount);
        if (!entry.start.empty())
            text.text(", start=", entry.start);
        if (!entry.end.empty())
            text.text(", end=", entry.end);
        text.raw(")");
    }
    text.raw("]");
}

constexpr auto kFields = [](auto& r, auto& t) {
    t.u32("playerId", r.playerId);
    t.field("legacyLimits", r, SLegacyLimits{}, before(kLimitListSinceVersion).keep(), notDumped);
    t.charCode("moneyType", r.moneyType);
    t.field("limits", r.limits, SLimitList{}, since(kLimitListSinceVersion).keep().dumpedAlways(),
            dumpedAs(appendLimits));
};

constexpr wire::SDumpStyle kDump = wire::dumpStyle("CPlayerLimits( ").closedBy(")");

} // namespace

CPlayerLimitsInfo::LimitEntry CPlayerLimitsInfo::getLimit(std::uint32_t type) const
{
    const auto found = limits.find(type);
    return found == limits.end() ? LimitEntry() : found->second;
}

void CPlayerLimitsInfo::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CPlayerLimitsInfo::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CPlayerLimitsInfo::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CPlayerLimitsInfo::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

} // namespace Vivor
