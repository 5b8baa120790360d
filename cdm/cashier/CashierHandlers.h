#pragma once

// The player's money as the lobby server announces it: the versioned
// currencies list (which also refills the "MoneyType" value-to-text
// converter and may choose the display money type), the exchange rates, and
// the balance with the money on tables.

#include "cdm/connection/ServerRef.h"

#include <memory>

namespace Vivor {
class CMessage;
}

namespace Vivor::cdm {

class CCashierRequests;
class CCurrencies;
class CCurrencyExchangeRates;
class CLobbyStore;
class CMyPlayerStore;
class INotificationPoster;

class CCashierHandlers
{
public:
    CCashierHandlers(INotificationPoster& poster, CCurrencies& currencies, CCurrencyExchangeRates& exchangeRates,
                     CMyPlayerStore& myPlayer, CLobbyStore& lobby, CCashierRequests& cashier);

    CCashierHandlers(const CCashierHandlers&) = delete;
    CCashierHandlers& operator=(const CCashierHandlers&) = delete;

    void onCurrencyList(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onCurrencyExchangeRateList(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onPlayerBalanceWithTableStacks(const CServerRef& server, const std::shared_ptr<CMessage>& request,
                                        const std::shared_ptr<CMessage>& reply, void* requester);

private:
    INotificationPoster& m_poster;
    CCurrencies& m_currencies;
    CCurrencyExchangeRates& m_exchangeRates;
    CMyPlayerStore& m_myPlayer;
    CLobbyStore& m_lobby;
    CCashierRequests& m_cashier;
};

} // namespace Vivor::cdm
