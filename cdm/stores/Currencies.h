#pragma once

// The currencies the lobby server announces, kept in order of first arrival
// and indexed by currency id, money type code and iso-code. The "CurrencyList"
// handler fills the store on the worker thread; forms and the money queries
// read copies on the GUI thread. Money type codes are passed as int and
// compared as one byte.

#include "base/strings/StringUtf8.h"
#include "base/system/Mutex.h"
#include "protocol/money/CurrencyInfo.h"

#include <cstdint>
#include <functional>
#include <list>
#include <set>
#include <unordered_map>
#include <vector>

namespace Vivor::cdm {

class CCurrencies
{
public:
    // Flag masks of CCurrencyInfo::flags read by the store.
    static constexpr std::uint32_t kActiveFlag = 0x1;
    static constexpr std::uint32_t kAllowTableCreationFlag = 0x2;
    static constexpr std::uint32_t kAllowTournamentCreationFlag = 0x4;
    static constexpr std::uint32_t kRealMoneyFlag = 0x200;
    static constexpr std::uint32_t kPlayMoneyFlag = 0x800;
    static constexpr std::uint32_t kDefaultFlag = 0x20000;
    static constexpr std::uint32_t kDisplayMoneyTypeFlag = 0x100000;

    CCurrencies() = default;
    CCurrencies(const CCurrencies&) = delete;
    CCurrencies& operator=(const CCurrencies&) = delete;

    bool isEmpty() const;

    // Applies one announced currency: an active one is added or replaces the
    // stored record of its id in place; an inactive one removes it.
    void updateCurrency(const CCurrencyInfo& info);

    // Applies a received "CurrencyList" when nothing is held yet (version 0)
    // or the list is newer than the one held: every currency in order, then
    // the list's version. False when the list was ignored as not newer.
    bool applyCurrencyList(std::uint64_t version, const std::vector<CCurrencyInfo>& currencies);

    // Copies; a default record when the key is unknown.
    CCurrencyInfo getCurrencyInfo(std::uint32_t currencyId) const;
    CCurrencyInfo getCurrencyInfoByMoneyType(std::int32_t moneyType) const;

    // '_' (95) or 0 or an empty text when the key is unknown.
    std::int32_t getMoneyTypeByCurrencyId(std::uint32_t currencyId) const;
    std::uint32_t getCurrencyIdByMoneyType(std::int32_t moneyType) const;
    qal::base::CStringUtf8 getIsoCode(std::uint32_t currencyId) const;
    qal::base::CStringUtf8 getIsoCodeByMoneyType(std::int32_t moneyType) const;
    // The iso-code is matched ignoring the case of ASCII letters.
    std::int32_t getMoneyTypeByIsoCode(const qal::base::CStringUtf8& isoCode) const;

    bool isRealMoneyType(std::int32_t moneyType) const;
    bool isPlayMoneyType(std::int32_t moneyType) const;

    // The money type of the first stored currency, in arrival order, that is
    // active and marked default; '_' when there is none.
    std::int32_t getDefaultMoneyType() const;
    // The same, also requiring that the currency allows table creation (true)
    // or tournament creation (false).
    std::int32_t getDefaultMoneyType(bool forTableCreation) const;

    // Money types in arrival order: of every stored currency, and of the
    // active currencies marked for display.
    std::vector<std::int32_t> getMoneyTypes() const;
    std::vector<std::int32_t> getDisplayMoneyTypes() const;
    // The money types of the active currencies, ascending.
    std::set<std::int32_t> getActiveMoneyTypes() const;

    // Calls the function with every stored record while the store is locked:
    // the function must not wait for another thread that uses the store.
    void forEachCurrency(const std::function<void(const CCurrencyInfo&)>& function) const;

    // How many minor units below which funds of the money type count as none:
    // 10^(prec - prec-show) when the configuration asks for currency
    // precisions and the currency stores more digits than it shows, else 1.
    std::int64_t getNoFundsThresholdFactor(std::int32_t moneyType) const;

    std::uint64_t getVersion() const;
    void setVersion(std::uint64_t version);

private:
    using TMoneyTypeKey = std::uint8_t;

    static TMoneyTypeKey moneyTypeKey(std::int32_t moneyType) noexcept
    {
        return static_cast<TMoneyTypeKey>(moneyType);
    }

    const CCurrencyInfo* findById(std::uint32_t currencyId) const;
    const CCurrencyInfo* findByMoneyType(std::int32_t moneyType) const;
    std::int32_t firstDefaultMoneyType(std::uint32_t requiredFlags) const;
    // Takes the record out of the three indexes (only where it is the one indexed).
    void unindex(const CCurrencyInfo& record);
    void index(CCurrencyInfo& record);
    // Drops the money type from the active set unless a stored currency still has it.
    void releaseMoneyType(std::int32_t moneyType);

    mutable qal::base::CRecursiveMutex m_mutex;
    // A list, so that the indexes' pointers stay valid while records come and go.
    std::list<CCurrencyInfo> m_list;
    std::unordered_map<std::uint32_t, CCurrencyInfo*> m_byId;
    std::unordered_map<TMoneyTypeKey, CCurrencyInfo*> m_byMoneyType;
    std::unordered_map<qal::base::CStringUtf8, CCurrencyInfo*, qal::base::CStringUtf8Hash> m_byIsoCode;
    std::set<std::int32_t> m_activeMoneyTypes;
    std::uint64_t m_version = 0;
};

} // namespace Vivor::cdm
