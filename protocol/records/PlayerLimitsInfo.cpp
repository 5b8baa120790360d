#include "protocol/records/PlayerLimitsInfo.h"

#include "protocol/records/RecordFieldTransfer.h"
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

std::uint64_t legacyBlockSize(const CPlayerLimitsInfo& r)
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

} // namespace

CPlayerLimitsInfo::LimitEntry CPlayerLimitsInfo::getLimit(std::uint32_t type) const
{
    const auto found = limits.find(type);
    return found == limits.end() ? LimitEntry() : found->second;
}

void CPlayerLimitsInfo::write(CBinaryOutStream& out) const
{
    const std::uint32_t v = out.version();
    wire::u32().write(out, playerId);
    if (v < kLimitListSinceVersion) {
        for (std::uint32_t type : kLegacyLimitTypes) {
            const LimitEntry entry = getLimit(type);
            wire::flag().write(out, hasLimit(type));
            if (type == kPeriodLimitType) {
                wire::text().write(out, entry.start);
                wire::text().write(out, entry.end);
            } else {
                wire::money().write(out, entry.amount);
                wire::text().write(out, entry.start);
            }
        }
    }
    wire::i32AsI8().write(out, moneyType);
    if (v < kLimitListSinceVersion)
        return;
    wire::varU32().writeCount(out, wire::listCount(limits.size()), 0);
    for (const auto& [type, entry] : limits) {
        wire::varU32().write(out, type);
        wire::text().write(out, entry.start);
        wire::text().write(out, entry.end);
        wire::money().write(out, entry.amount);
        wire::money().write(out, entry.param);
        if (v >= kFutureAmountSinceVersion)
            wire::money().write(out, entry.futureAmount);
    }
}

void CPlayerLimitsInfo::read(CBinaryInStream& in)
{
    const std::uint32_t v = in.version();
    limits.clear();
    wire::u32().read(in, playerId);
    if (v < kLimitListSinceVersion) {
        for (std::uint32_t type : kLegacyLimitTypes) {
            bool present = false;
            LimitEntry entry;
            wire::flag().read(in, present);
            if (type == kPeriodLimitType) {
                wire::text().read(in, entry.start);
                wire::text().read(in, entry.end);
            } else {
                wire::money().read(in, entry.amount);
                wire::text().read(in, entry.start);
            }
            if (present)
                limits[type] = entry;
        }
    }
    wire::i32AsI8().read(in, moneyType);
    if (v < kLimitListSinceVersion)
        return;
    unsigned int count = 0;
    wire::varU32().readCount(in, count, 0, 0);
    for (unsigned int i = 0; i < count && !in.failed(); ++i) {
        std::uint32_t type = 0;
        LimitEntry entry;
        wire::varU32().read(in, type);
        wire::text().read(in, entry.start);
        wire::text().read(in, entry.end);
        wire::money().read(in, entry.amount);
        wire::money().read(in, entry.param);
        if (v >= kFutureAmountSinceVersion)
            wire::money().read(in, entry.futureAmount);
        // A type read twice keeps the later entry.
        limits[type] = entry;
    }
}

std::uint64_t CPlayerLimitsInfo::serializedSize(std::uint32_t version) const
{
    std::uint64_t size = 4 + 1;
    if (version < kLimitListSinceVersion)
        return size + legacyBlockSize(*this);
    size += wire::varU32().size(wire::listCount(limits.size()));
    for (const auto& [type, entry] : limits) {
        size += wire::varU32().size(type) + wire::text().size(entry.start) + wire::text().size(entry.end) +
            wire::money().size(entry.amount) + wire::money().size(entry.param);
        if (version >= kFutureAmountSinceVersion)
            size += wire::money().size(entry.futureAmount);
    }
    return size;
}

CStringUtf8 CPlayerLimitsInfo::dump(std::uint32_t /*version*/) const
{
    CRecordText text("CPlayerLimits(");
    text.number(" playerId=", playerId).number(", moneyType=", moneyType).raw(", limits=[");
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
    text.raw("])");
    return text.take();
}

} // namespace Vivor
