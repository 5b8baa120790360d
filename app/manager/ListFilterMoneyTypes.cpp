#include "app/manager/ListFilterMoneyTypes.h"

#include "cdm/core/ClientDataModel.h"
#include "cdm/core/Notification.h"
#include "cdm/core/NotificationTypes.h"
#include "cdm/stores/Currencies.h"
#include "protocol/money/CurrencyInfo.h"
#include "utils/lists/TTFilter.h"

#include <memory>

namespace Vivor::cc {

const char* const kTablesListFilters[3] = {"Tables", "ChineseTables", "ChineseOFTables"};
const char* const kTournamentsListFilters[4] = {"Tournaments", "SitAndGoTournaments", "SpinAndGoTournaments",
                                                "PlayerTournaments"};

bool CCurrencyChoiceSnapshot::hasFlags(std::int32_t moneyType, std::uint32_t mask) const
{
    const auto it = flagsByMoneyType.find(moneyType);
    return it != flagsByMoneyType.end() && (it->second & mask) == mask;
}

CCurrencyChoiceSnapshot takeCurrencyChoiceSnapshot(const cdm::CCurrencies& currencies)
{
    CCurrencyChoiceSnapshot snapshot;
    constexpr std::uint32_t kAvailable = kCurrencyEnabled | kCurrencyDefault;
    currencies.forEachCurrency([&snapshot](const CCurrencyInfo& currency) {
        const std::int32_t moneyType = currency.mt;
        snapshot.flagsByMoneyType.emplace(moneyType, currency.flags);
        if ((currency.flags & kAvailable) != kAvailable)
            return;
        if (snapshot.defaultCashMoneyType == kNoMoneyType && (currency.flags & kCurrencyCashLists) != 0)
            snapshot.defaultCashMoneyType = moneyType;
        if (snapshot.defaultTournamentMoneyType == kNoMoneyType && (currency.flags & kCurrencyTournamentLists) != 0)
            snapshot.defaultTournamentMoneyType = moneyType;
    });
    return snapshot;
}

std::int32_t chooseListMoneyType(const CCurrencyChoiceSnapshot& snapshot, std::uint32_t listBit,
                                 const MoneyTypeTest& isUsable)
{
    const std::int32_t preferred = listBit == kCurrencyCashLists ? snapshot.defaultCashMoneyType
                                                                 : snapshot.defaultTournamentMoneyType;
    if (snapshot.hasFlags(preferred, listBit) && isUsable(preferred))
        return preferred;
    for (const auto& [moneyType, flags] : snapshot.flagsByMoneyType) {
        if ((flags & listBit) != 0 && isUsable(moneyType))
            return moneyType;
    }
    return kNoMoneyType;
}

bool forceFilterMoneyType(utils::ITTFilter& filter, std::int32_t moneyType)
{
    if (filter.moneyType() == moneyType)
        return false;
    filter.setMoneyType(moneyType);
    filter.setMoneyTypeSelected(moneyType != kNoMoneyType);
    return true;
}

bool followListMoneyType(utils::ITTFilter& filter, std::int32_t choice, const CCurrencyChoiceSnapshot& snapshot,
                         std::uint32_t listBit, bool force)
{
    bool changed = force && forceFilterMoneyType(filter, choice);
    const std::int32_t current = filter.moneyType();
    if (current == kNoMoneyType || snapshot.hasFlags(current, listBit))
        return changed;

    const bool wasSelected = filter.isMoneyTypeSelected();
    filter.setMoneyType(choice);
    if (wasSelected)
        changed = true;
    if (choice == kNoMoneyType && wasSelected)
        filter.setMoneyTypeSelected(false);
    filter.saveSettings();
    return changed;
}

void postListFiltersChanged(cdm::CClientDataModel& model)
{
    for (const int type : {cdm::ntTablesFilterChanged, cdm::ntTournamentsFilterChanged, cdm::ntTablesGameTypeChanged})
        model.postNotification(std::make_unique<cdm::CNotification>(type));
}

bool takeAccountMoneyType(utils::ITTFilter& filter, std::int32_t moneyType)
{
    if (filter.moneyType() == moneyType)
        return false;
    filter.setMoneyType(moneyType);
    filter.saveSettings();
    return true;
}

} // namespace Vivor::cc
