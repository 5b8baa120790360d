#include "cdm/stores/Currencies.h"

#include "base/format/FormatText.h"
#include "base/logging/Logger.h"
#include "config/common/VivorConfiguration.h"

#include <algorithm>

namespace Vivor::cdm {

namespace {

qal::base::logging::CLogger s_logger("CDM.Currencies");

bool hasFlags(const CCurrencyInfo& info, std::uint32_t mask) noexcept
{
    return (info.flags & mask) == mask;
}

} // namespace

bool CCurrencies::isEmpty() const
{
    qal::base::CMutexLock lock(m_mutex.native());
    return m_list.empty();
}

void CCurrencies::updateCurrency(const CCurrencyInfo& info)
{
    qal::base::CMutexLock lock(m_mutex.native());
    const bool active = hasFlags(info, kActiveFlag);
    const auto found =
        std::find_if(m_list.begin(), m_list.end(), [&](const CCurrencyInfo& record) { return record.id == info.id; });

    if (found == m_list.end()) {
        if (active) {
            m_list.push_back(info);
            index(m_list.back());
        } else {
            m_activeMoneyTypes.erase(info.mt);
        }
        return;
    }

    const std::int32_t previousMoneyType = found->mt;
    unindex(*found);
    if (active) {
        *found = info;
        index(*found);
    } else {
        m_list.erase(found);
        m_activeMoneyTypes.erase(info.mt);
    }
    // A currency that moved to another money type (or went away under another
    // one) must not leave its former type looking active.
    if (moneyTypeKey(previousMoneyType) != moneyTypeKey(info.mt))
        releaseMoneyType(previousMoneyType);
}

bool CCurrencies::applyCurrencyList(std::uint64_t version, const std::vector<CCurrencyInfo>& currencies)
{
    qal::base::CMutexLock lock(m_mutex.native());
    if (m_version != 0 && m_version >= version) {
        QAL_LOG_DEBUG(s_logger, qal::base::formatText("currency list version %1 ignored, holding %2",
                                                      static_cast<std::uint64_t>(version),
                                                      static_cast<std::uint64_t>(m_version)));
        return false;
    }
    const bool initial = m_list.empty();
    for (const CCurrencyInfo& info : currencies)
        updateCurrency(info);
    m_version = version;
    QAL_LOG_INFO(s_logger, qal::base::formatText(initial ? "currency list received, version %1"
                                                         : "currency list updated, version %1",
                                                 static_cast<std::uint64_t>(version)));
    return true;
}

CCurrencyInfo CCurrencies::getCurrencyInfo(std::uint32_t currencyId) const
{
    qal::base::CMutexLock lock(m_mutex.native());
    const CCurrencyInfo* record = findById(currencyId);
    return record ? *record : CCurrencyInfo();
}

CCurrencyInfo CCurrencies::getCurrencyInfoByMoneyType(std::int32_t moneyType) const
{
    qal::base::CMutexLock lock(m_mutex.native());
    const CCurrencyInfo* record = findByMoneyType(moneyType);
    return record ? *record : CCurrencyInfo();
}

std::int32_t CCurrencies::getMoneyTypeByCurrencyId(std::uint32_t currencyId) const
{
    qal::base::CMutexLock lock(m_mutex.native());
    const CCurrencyInfo* record = findById(currencyId);
    return record ? record->mt : '_';
}

std::uint32_t CCurrencies::getCurrencyIdByMoneyType(std::int32_t moneyType) const
{
    qal::base::CMutexLock lock(m_mutex.native());
    const CCurrencyInfo* record = findByMoneyType(moneyType);
    return record ? record->id : 0;
}

qal::base::CStringUtf8 CCurrencies::getIsoCode(std::uint32_t currencyId) const
{
    qal::base::CMutexLock lock(m_mutex.native());
    const CCurrencyInfo* record = findById(currencyId);
    return record ? record->isoCode : qal::base::CStringUtf8();
}

qal::base::CStringUtf8 CCurrencies::getIsoCodeByMoneyType(std::int32_t moneyType) const
{
    qal::base::CMutexLock lock(m_mutex.native());
    const CCurrencyInfo* record = findByMoneyType(moneyType);
    return record ? record->isoCode : qal::base::CStringUtf8();
}

std::int32_t CCurrencies::getMoneyTypeByIsoCode(const qal::base::CStringUtf8& isoCode) const
{
    qal::base::CMutexLock lock(m_mutex.native());
    const auto it = m_byIsoCode.find(isoCode.toLower());
    return it != m_byIsoCode.end() ? it->second->mt : '_';
}

bool CCurrencies::isRealMoneyType(std::int32_t moneyType) const
{
    qal::base::CMutexLock lock(m_mutex.native());
    const CCurrencyInfo* record = findByMoneyType(moneyType);
    return record && hasFlags(*record, kRealMoneyFlag);
}

bool CCurrencies::isPlayMoneyType(std::int32_t moneyType) const
{
    qal::base::CMutexLock lock(m_mutex.native());
    const CCurrencyInfo* record = findByMoneyType(moneyType);
    return record && hasFlags(*record, kPlayMoneyFlag);
}

std::int32_t CCurrencies::getDefaultMoneyType() const
{
    return firstDefaultMoneyType(kActiveFlag | kDefaultFlag);
}

std::int32_t CCurrencies::getDefaultMoneyType(bool forTableCreation) const
{
    return firstDefaultMoneyType(kActiveFlag | kDefaultFlag |
                                 (forTableCreation ? kAllowTableCreationFlag : kAllowTournamentCreationFlag));
}

std::vector<std::int32_t> CCurrencies::getMoneyTypes() const
{
    qal::base::CMutexLock lock(m_mutex.native());
    std::vector<std::int32_t> moneyTypes;
    moneyTypes.reserve(m_list.size());
    for (const CCurrencyInfo& record : m_list)
        moneyTypes.push_back(record.mt);
    return moneyTypes;
}

std::vector<std::int32_t> CCurrencies::getDisplayMoneyTypes() const
{
    qal::base::CMutexLock lock(m_mutex.native());
    std::vector<std::int32_t> moneyTypes;
    for (const CCurrencyInfo& record : m_list) {
        if (hasFlags(record, kActiveFlag | kDisplayMoneyTypeFlag))
            moneyTypes.push_back(record.mt);
    }
    return moneyTypes;
}

std::set<std::int32_t> CCurrencies::getActiveMoneyTypes() const
{
    qal::base::CMutexLock lock(m_mutex.native());
    return m_activeMoneyTypes;
}

void CCurrencies::forEachCurrency(const std::function<void(const CCurrencyInfo&)>& function) const
{
    qal::base::CMutexLock lock(m_mutex.native());
    for (const auto& entry : m_byId)
        function(*entry.second);
}

std::int64_t CCurrencies::getNoFundsThresholdFactor(std::int32_t moneyType) const
{
    if (!common::CVivorConfiguration::instance().m_useCurrencyPrecisionsForNoFundsThreshold)
        return 1;
    const CCurrencyInfo currency = getCurrencyInfoByMoneyType(moneyType);
    if (currency.id != 0 && currency.prec > currency.precShow)
        return powerOfTen(currency.prec - currency.precShow);
    return 1;
}

std::uint64_t CCurrencies::getVersion() const
{
    qal::base::CMutexLock lock(m_mutex.native());
    return m_version;
}

void CCurrencies::setVersion(std::uint64_t version)
{
    qal::base::CMutexLock lock(m_mutex.native());
    m_version = version;
}

const CCurrencyInfo* CCurrencies::findById(std::uint32_t currencyId) const
{
    const auto it = m_byId.find(currencyId);
    return it != m_byId.end() ? it->second : nullptr;
}

const CCurrencyInfo* CCurrencies::findByMoneyType(std::int32_t moneyType) const
{
    const auto it = m_byMoneyType.find(moneyTypeKey(moneyType));
    return it != m_byMoneyType.end() ? it->second : nullptr;
}

std::int32_t CCurrencies::firstDefaultMoneyType(std::uint32_t requiredFlags) const
{
    qal::base::CMutexLock lock(m_mutex.native());
    for (const CCurrencyInfo& record : m_list) {
        if (hasFlags(record, requiredFlags))
            return record.mt;
    }
    return '_';
}

void CCurrencies::unindex(const CCurrencyInfo& record)
{
    const auto byId = m_byId.find(record.id);
    if (byId != m_byId.end() && byId->second == &record)
        m_byId.erase(byId);
    const auto byMoneyType = m_byMoneyType.find(moneyTypeKey(record.mt));
    if (byMoneyType != m_byMoneyType.end() && byMoneyType->second == &record)
        m_byMoneyType.erase(byMoneyType);
    const auto byIsoCode = m_byIsoCode.find(record.isoCode.toLower());
    if (byIsoCode != m_byIsoCode.end() && byIsoCode->second == &record)
        m_byIsoCode.erase(byIsoCode);
}

void CCurrencies::index(CCurrencyInfo& record)
{
    // Old servers announce the dollar with the bare code "R".
    if (record.mt == 'R' && record.isoCode == "R")
        record.isoCode = "USD";
    // The first record under a key keeps it.
    m_byId.emplace(record.id, &record);
    m_byMoneyType.emplace(moneyTypeKey(record.mt), &record);
    m_byIsoCode.emplace(record.isoCode.toLower(), &record);
    m_activeMoneyTypes.insert(record.mt);
}

void CCurrencies::releaseMoneyType(std::int32_t moneyType)
{
    const bool stillUsed = std::any_of(m_list.begin(), m_list.end(), [&](const CCurrencyInfo& record) {
        return moneyTypeKey(record.mt) == moneyTypeKey(moneyType);
    });
    if (!stillUsed)
        m_activeMoneyTypes.erase(moneyType);
}

} // namespace Vivor::cdm
