// The player's responsible-gaming limits: changes are sent to the server and
// written into the manager's records only when the server confirms them.

#include "core/app/CoreAppManager.h"

#include "base/datetime/DateTimeText.h"
#include "base/errors/Exception.h"
#include "catalog/TypedFields.h"
#include "cdm/core/ClientDataModel.h"
#include "cdm/core/Notification.h"
#include "config/common/VivorConfiguration.h"

namespace Vivor::cc {

using qal::base::CStringUtf8;

namespace {

constexpr std::int32_t kSelfRestriction = 1;

bool isZeroOrEmpty(const CStringUtf8& dateTime)
{
    return dateTime.empty() || dateTime == qal::base::zeroDateTimeString();
}

// End minus start in seconds; 0 when either is not set or does not read.
std::int64_t durationOf(const CPlayerLimitsInfo::LimitEntry& limit)
{
    if (isZeroOrEmpty(limit.start) || isZeroOrEmpty(limit.end))
        return 0;
    try {
        return qal::base::timeDiff64(limit.end, limit.start);
    } catch (const qal::base::EException&) {
        return 0;
    }
}

} // namespace

CPlayerLimitsInfo CCoreAppManager::getPlayerLimits(std::int32_t moneyType) const
{
    const auto found = m_playerLimits.find(moneyType);
    if (found != m_playerLimits.end())
        return found->second;
    CPlayerLimitsInfo fresh;
    fresh.moneyType = moneyType;
    return fresh;
}

bool CCoreAppManager::setPlayerLimit(std::int32_t kind, bool active, std::int32_t moneyType, std::int64_t value,
                                     void* requester)
{
    if (!common::CVivorConfiguration::instance().m_useResponsibleGaming || !isLoggedIn())
        return false;
    const bool amountKind = kind >= 3 && kind <= 6;
    if (!amountKind && kind != kSelfRestriction)
        return false;

    const CPlayerLimitsInfo limits = getPlayerLimits(moneyType);
    const bool exists = limits.hasLimit(static_cast<std::uint32_t>(kind));
    const CPlayerLimitsInfo::LimitEntry current = limits.getLimit(static_cast<std::uint32_t>(kind));
    bool send = false;
    std::int64_t sentValue = value;
    if (amountKind) {
        send = exists ? (!active || current.amount != value) : active;
    } else {
        send = exists ? (!active || durationOf(current) != value) : active;
        sentValue = value / 3600;
    }
    if (!send)
        return false;
    dataModel()->requestChangePlayerLimits(kind, active, moneyType, sentValue, requester ? requester : sinkFace());
    return true;
}

void CCoreAppManager::applyPlayerLimitChange(const cdm::CNotification* notification)
{
    if (!common::CVivorConfiguration::instance().m_useResponsibleGaming || !notification || !notification->request())
        return;
    const CMessage& request = *notification->request();
    if (request.typeId() != msg::ClientChangePlayerLimits::kType)
        return;
    const std::int32_t kind = msg::get(request, msg::ClientChangePlayerLimits::operation);
    if (kind < 1 || kind > 6)
        return;
    const bool active = msg::get(request, msg::ClientChangePlayerLimits::active);
    const std::int32_t moneyType = msg::get(request, msg::ClientChangePlayerLimits::moneyType);
    const std::int64_t value = msg::get(request, msg::ClientChangePlayerLimits::value);

    auto found = m_playerLimits.find(moneyType);
    if (found == m_playerLimits.end()) {
        CPlayerLimitsInfo fresh;
        fresh.moneyType = moneyType;
        found = m_playerLimits.emplace(moneyType, fresh).first;
    }
    std::map<std::uint32_t, CPlayerLimitsInfo::LimitEntry>& entries = found->second.limits;
    const auto key = static_cast<std::uint32_t>(kind);
    if (!active) {
        entries.erase(key);
        return;
    }
    CPlayerLimitsInfo::LimitEntry entry;
    if (kind == kSelfRestriction) {
        entry.start = qal::base::currentTimeString();
        entry.end = qal::base::addHoursToTimeString(entry.start, value);
    } else {
        entry.amount = value;
    }
    entries[key] = entry;
}

} // namespace Vivor::cc
