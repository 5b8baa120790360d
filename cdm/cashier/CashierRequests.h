#pragma once

// The player's money as the forms use it: the currencies and their exchange
// rates, balances (with the money on tables), transactions, transfers to
// another player, play money, the responsible-gaming limits, the preferred
// currency, the money type amounts are shown in, and the answers the money
// stores give (conversions, names, balances as text).

#include "base/strings/StringUtf8.h"
#include "base/system/Mutex.h"
#include "cdm/connection/ServerRef.h"
#include "protocol/money/CurrencyExchangeRateInfo.h"
#include "protocol/money/CurrencyInfo.h"

#include <cstdint>
#include <vector>

namespace Vivor {
class CTableInfoPermanent;
class CTournamentInfo;
class ICurrencyInfoSource;
}

namespace Vivor::cdm {

class CCurrencies;
class CMoneyQueries;
class CMyPlayerStore;
class CRequestChannel;

class CCashierRequests
{
public:
    CCashierRequests(CRequestChannel& channel, const CCurrencies& currencies, const CMyPlayerStore& myPlayer,
                     const CMoneyQueries& moneyQueries, const ICurrencyInfoSource& currencySource);

    CCashierRequests(const CCashierRequests&) = delete;
    CCashierRequests& operator=(const CCashierRequests&) = delete;

    // Each registers its message for the requester (none: nullptr) and sends
    // it through the lobby server; a failure to build, register or send
    // reaches the caller unless the comment says "logged".
    // Nothing while a currency list request is pending.
    void requestCurrencies(void* requester);
    void requestCurrencyExchangeRates(void* requester);
    void requestBalance(void* requester);
    void requestBalanceWithTableStacks(std::int32_t moneyType, void* requester);
    void requestRefreshExternalPlayerBalances(void* requester);
    void requestTransactions(const std::vector<std::int32_t>& moneyTypes, const qal::base::CStringUtf8& from,
                             const qal::base::CStringUtf8& to, void* requester);
    void requestMoneyTransferToPlayer(std::int64_t amount, const qal::base::CStringUtf8& playerNick,
                                      std::int32_t moneyType, const qal::base::CStringUtf8& notes, void* requester);
    void requestAddPlayMoney(void* requester);
    void requestPlayerLimits(std::int32_t moneyType, void* requester);
    // operation: the limit type of the responsible-gaming limits.
    void requestChangePlayerLimits(std::int32_t operation, bool active, std::int32_t moneyType, std::int64_t value,
                                   void* requester);
    // Logged.
    void requestChangePreferredCurrency(std::uint32_t preferredCurrencyId, void* requester);

    // The display money type, pushed to a connected server without a reply.
    void sendSessionDisplayMoneyType(const CServerRef& server);
    void sendDisplayMoneyType();
    std::int32_t getDisplayMoneyType();
    // Stores the money type and sends it to the lobby server.
    void setDisplayMoneyType(std::int32_t moneyType);

    // ---- Money (the currency stores and the account).
    std::uint32_t getPreferredMoneyType() const;
    qal::base::CStringUtf8 preferredCurrencyIsoCode() const;
    CCurrencyInfo getDisplayCurrency(const CCurrencyInfo& fallback);
    qal::base::CStringUtf8 getRealMoneyBalanceAsStr() const;
    qal::base::CStringUtf8 getRealMoneyTypeGroupName(bool useFullName, bool usePreferred,
                                                     const qal::base::CStringUtf8& suffix,
                                                     const qal::base::CStringUtf8& fallback) const;
    std::int64_t balanceInCurrency(std::uint32_t currencyId) const;
    std::int64_t convertAmount(std::int64_t amount, std::uint32_t fromCurrency, std::uint32_t toCurrency,
                               const CCurrencyExchangeRateInfo& rate) const;
    bool getConversionRate(std::int32_t moneyType, std::int64_t amount1, std::int64_t amount2,
                           CCurrencyExchangeRateInfo& out) const;
    // A tournament's buy-in and entry fee in its money type.
    bool getConversionRate(const CTournamentInfo& tournament, CCurrencyExchangeRateInfo& out) const;
    // A table's buy-in amount in its money type.
    bool getConversionRate(const CTableInfoPermanent& table, std::int64_t amount,
                           CCurrencyExchangeRateInfo& out) const;
    // recordFlags and recordValue: the exemption fields of the game record.
    std::int64_t noFundsThresholdFactor(std::uint8_t recordFlags, std::uint32_t recordValue, std::int32_t moneyType,
                                        std::int32_t gameType) const;
    bool isNotMobileAppLogin() const;
    qal::base::CStringUtf8 chooseDisplayName(const qal::base::CStringUtf8& name,
                                             const qal::base::CStringUtf8& displayName) const;
    // The currencies as the value-to-text converters read them.
    const ICurrencyInfoSource& currencySource() const noexcept { return m_currencySource; }

private:
    CRequestChannel& m_channel;
    const CCurrencies& m_currencies;
    const CMyPlayerStore& m_myPlayer;
    const CMoneyQueries& m_moneyQueries;
    const ICurrencyInfoSource& m_currencySource;

    // Guards the display money type; held while it is sent.
    qal::base::CRecursiveMutex m_mutex;
    std::int32_t m_displayMoneyType = '_';
};

} // namespace Vivor::cdm
