// The currencies and exchange rates the lobby server announces. An applied
// currencies list also refills the "MoneyType" value-to-text converter, so that
// money amounts show with the server's currency names and formats.

#include "catalog/TypedFields.h"
#include "cdm/core/ClientDataModel.h"
#include "cdm/core/Notification.h"
#include "cdm/stores/Currencies.h"
#include "cdm/stores/CurrencyExchangeRates.h"
#include "config/common/VivorConfiguration.h"
#include "game/text/StringBundle.h"
#include "game/text/ValueTextConverters.h"
#include "protocol/messages/Message.h"
#include "protocol/money/CurrencyExchangeRateInfo.h"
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

void CClientDataModel::onCurrencyList(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& message)
{
    const auto version = static_cast<std::uint64_t>(msg::get(*message, msg::CurrencyList::version));
    const std::vector<CCurrencyInfo>& received = msg::get(*message, msg::CurrencyList::currencies);

    CCurrencies& store = stores().currencies();
    const bool wasEmpty = store.isEmpty();
    // A list that is not newer than the one held changes nothing, but the
    // forms still hear that the currencies were answered.
    if (store.applyCurrencyList(version, received)) {
        valueTextConverter(converter_names::kMoneyType).setItems(moneyTypeItems(received));

        // The first currencies of the session may choose the display money type.
        if (common::CVivorConfiguration::instance().m_useDefaultMoneyTypeAsDisplay && wasEmpty &&
            getDisplayMoneyType() == kNoMoneyType) {
            const std::int32_t defaultMoneyType = store.getDefaultMoneyType();
            if (defaultMoneyType != kNoMoneyType)
                setDisplayMoneyType(defaultMoneyType);
        }
    }
    postNotification(std::make_unique<CNotification>(ntCurrenciesUpdate));
}

void CClientDataModel::onCurrencyExchangeRateList(const CServerRef& /*server*/,
                                                  const std::shared_ptr<CMessage>& message)
{
    // Rates carry no version: each replaces the stored rate of its pair.
    for (const CCurrencyExchangeRateInfo& rate :
         msg::get(*message, msg::CurrencyExchangeRateList::currencyExchangeRates))
        stores().exchangeRates().setExchangeRate(rate);
    postNotification(std::make_unique<CNotification>(ntCurrencyExchangeRatesUpdate));
}

} // namespace Vivor::cdm
