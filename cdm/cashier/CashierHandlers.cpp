// The currencies and exchange rates the lobby server announces, and the
// balances with the money on tables. An applied currencies list also refills
// the "MoneyType" value-to-text converter, so that money amounts show with the
// server's currency names and formats.

#include "cdm/cashier/CashierHandlers.h"

#include "catalog/TypedFields.h"
#include "cdm/cashier/CashierRequests.h"
#include "cdm/core/Notification.h"
#include "cdm/core/NotificationPoster.h"
#include "cdm/stores/Currencies.h"
#include "cdm/stores/CurrencyExchangeRates.h"
#include "cdm/stores/LobbyStore.h"
#include "cdm/stores/MyPlayerStore.h"
#include "config/common/VivorConfiguration.h"
#include "game/text/StringBundle.h"
#include "game/text/ValueTextConverters.h"
#include "protocol/messages/Message.h"
#include "protocol/money/CurrencyExchangeRateInfo.h"
#include "protocol/money/CashInfo.h"
#include "protocol/money/CurrencyInfo.h"

#include <vector>

namespace Vivor::cdm {

namespace {

// Tournament chips: not a server currency, but shown through the same converter.
constexpr std::int32_t kTournamentChipsMoneyType = 'T';
constexpr std::int32_t kNoMoneyType = '_';

// The converter's items: one for each received currency, in order, then the
// tournament chips.
std::vector<CValueTextItem> moneyTypeItems(const std::vector<CCurrencyInfo>& currencies)
{
    std::vector<CValueTextItem> items;
    items.reserve(currencies.size() + 1);
    for (const CCurrencyInfo& currency : currencies)
        items.emplace_back(currency.mt, currency.alias, currency.name, currency.format);
    items.emplace_back(kTournamentChipsMoneyType, "mt.tour", defaultStringBundle().getText("enum.mt.tour"), "%1");
    return items;
}

} // namespace

CCashierHandlers::CCashierHandlers(INotificationPoster& poster, CCurrencies& currencies,
                                   CCurrencyExchangeRates& exchangeRates, CMyPlayerStore& myPlayer, CLobbyStore& lobby,
                                   CCashierRequests& cashier)
    : m_poster(poster),
      m_currencies(currencies),
      m_exchangeRates(exchangeRates),
      m_myPlayer(myPlayer),
      m_lobby(lobby),
      m_cashier(cashier)
{
}

void CCashierHandlers::onCurrencyList(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& message)
{
    const auto version = static_cast<std::uint64_t>(msg::get(*message, msg::CurrencyList::version));
    const std::vector<CCurrencyInfo>& received = msg::get(*message, msg::CurrencyList::currencies);

    CCurrencies& store = m_currencies;
    const bool wasEmpty = store.isEmpty();
    // A list that is not newer than the one held changes nothing, but the
    // forms still hear that the currencies were answered.
    if (store.applyCurrencyList(version, received)) {
        valueTextConverter(converter_names::kMoneyType).setItems(moneyTypeItems(received));

        // The first currencies of the session may choose the display money type.
        if (common::CVivorConfiguration::instance().m_useDefaultMoneyTypeAsDisplay && wasEmpty &&
            m_cashier.getDisplayMoneyType() == kNoMoneyType) {
            const std::int32_t defaultMoneyType = store.getDefaultMoneyType();
            if (defaultMoneyType != kNoMoneyType)
                m_cashier.setDisplayMoneyType(defaultMoneyType);
        }
    }
    m_poster.postNotification(std::make_unique<CNotification>(ntCurrenciesUpdate));
}

void CCashierHandlers::onCurrencyExchangeRateList(const CServerRef& /*server*/,
                                                  const std::shared_ptr<CMessage>& message)
{
    // Rates carry no version: each replaces the stored rate of its pair.
    for (const CCurrencyExchangeRateInfo& rate :
         msg::get(*message, msg::CurrencyExchangeRateList::currencyExchangeRates))
        m_exchangeRates.setExchangeRate(rate);
    m_poster.postNotification(std::make_unique<CNotification>(ntCurrencyExchangeRatesUpdate));
}

void CCashierHandlers::onPlayerBalanceWithTableStacks(const CServerRef& /*server*/,
                                                      const std::shared_ptr<CMessage>& request,
                                                      const std::shared_ptr<CMessage>& reply, void* /*requester*/)
{
    if (reply->typeId() != msg::PlayerBalanceWithTableStacks::kType)
        return;
    const std::int32_t moneyType = msg::get(*request, msg::GetPlayerBalanceWithTableStacks::moneyType);
    const std::int64_t balance = msg::get(*reply, msg::PlayerBalanceWithTableStacks::balance);
    const std::int64_t tableStacks = msg::get(*reply, msg::PlayerBalanceWithTableStacks::tableStacks);
    m_myPlayer.setBalance(moneyType, balance);
    m_myPlayer.setTableStacks(moneyType, tableStacks);
    if (!m_lobby.hasTableStacksTotal(moneyType))
        m_lobby.setTableStacksTotal(moneyType, balance + tableStacks);
    for (const CCashInfo& entry : msg::get(*reply, msg::PlayerBalanceWithTableStacks::cashInfoList))
        m_myPlayer.setTableStacks(entry.mt, entry.ma);

    auto notification = std::make_unique<CNotification>(ntAccountUpdated);
    notification->setTag("tableStacks");
    m_poster.postNotification(std::move(notification));
}

} // namespace Vivor::cdm
