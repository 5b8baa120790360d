// The requests on the player's money: the currencies and exchange rates,
// balances, play money, transactions, responsible gaming limits, money
// transfers and the preferred currency, and the display money type pushed to
// the server.

#include "cdm/cashier/CashierRequests.h"

#include "catalog/TypedFields.h"
#include "cdm/core/RequestChannel.h"
#include "cdm/requests/RequestLog.h"
#include "cdm/stores/Currencies.h"
#include "cdm/stores/MyPlayerStore.h"

namespace Vivor::cdm {

using qal::base::CMutexLock;
using qal::base::CStringUtf8;

namespace {

constexpr std::int32_t kPlayMoneyType = 'P';

} // namespace

CCashierRequests::CCashierRequests(CRequestChannel& channel, const CCurrencies& currencies,
                                   const CMyPlayerStore& myPlayer, const CMoneyQueries& moneyQueries,
                                   const ICurrencyInfoSource& currencySource)
    : m_channel(channel),
      m_currencies(currencies),
      m_myPlayer(myPlayer),
      m_moneyQueries(moneyQueries),
      m_currencySource(currencySource)
{
}

void CCashierRequests::requestCurrencies(void* requester)
{
    if (m_channel.isRequestPending(msg::GetCurrencyList::kType))
        return;
    std::shared_ptr<CMessage> message = msg::create<msg::GetCurrencyList>();
    msg::set(*message, msg::GetCurrencyList::version, static_cast<std::int64_t>(m_currencies.getVersion()));
    m_channel.sendRequest(message, requester);
}

void CCashierRequests::requestCurrencyExchangeRates(void* requester)
{
    m_channel.sendRequest(msg::create<msg::GetCurrencyExchangeRateList>(), requester);
}

void CCashierRequests::requestBalance(void* requester)
{
    m_channel.sendRequest(msg::create<msg::GetBalance>(), requester);
}

void CCashierRequests::requestBalanceWithTableStacks(std::int32_t moneyType, void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::GetPlayerBalanceWithTableStacks>();
    msg::set(*message, msg::GetPlayerBalanceWithTableStacks::playerId, 0);
    msg::set(*message, msg::GetPlayerBalanceWithTableStacks::moneyType, moneyType);
    m_channel.sendRequest(message, requester);
}

void CCashierRequests::requestRefreshExternalPlayerBalances(void* requester)
{
    m_channel.sendRequest(msg::create<msg::RefreshExternalPlayerBalances>(), requester);
}

void CCashierRequests::requestTransactions(const std::vector<std::int32_t>& moneyTypes, const CStringUtf8& from,
                                           const CStringUtf8& to, void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::GetTransactions>();
    msg::append(*message, msg::GetTransactions::moneyTypes, moneyTypes);
    msg::set(*message, msg::GetTransactions::fromStamp, from);
    msg::set(*message, msg::GetTransactions::toStamp, to);
    m_channel.sendRequest(message, requester);
}

void CCashierRequests::requestMoneyTransferToPlayer(std::int64_t amount, const CStringUtf8& playerNick,
                                                    std::int32_t moneyType, const CStringUtf8& notes, void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::RequestMoneyTransferToPlayer>();
    msg::set(*message, msg::RequestMoneyTransferToPlayer::playerNick, playerNick);
    msg::set(*message, msg::RequestMoneyTransferToPlayer::playerCity, CStringUtf8());
    msg::set(*message, msg::RequestMoneyTransferToPlayer::amount, amount);
    msg::set(*message, msg::RequestMoneyTransferToPlayer::moneyType, moneyType);
    msg::set(*message, msg::RequestMoneyTransferToPlayer::notes, notes);
    msg::set(*message, msg::RequestMoneyTransferToPlayer::skinKey, CStringUtf8());
    m_channel.sendRequest(message, requester);
}

void CCashierRequests::requestAddPlayMoney(void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::AddPlayMoney>();
    msg::set(*message, msg::AddPlayMoney::moneyType, kPlayMoneyType);
    m_channel.sendRequest(message, requester);
}

void CCashierRequests::requestPlayerLimits(std::int32_t moneyType, void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::GetPlayerLimits>();
    msg::set(*message, msg::GetPlayerLimits::playerId, m_myPlayer.getPlayerId());
    msg::set(*message, msg::GetPlayerLimits::moneyType, moneyType);
    m_channel.sendRequest(message, requester);
}

void CCashierRequests::requestChangePlayerLimits(std::int32_t operation, bool active, std::int32_t moneyType,
                                                 std::int64_t value, void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::ClientChangePlayerLimits>();
    msg::set(*message, msg::ClientChangePlayerLimits::operation, operation);
    msg::set(*message, msg::ClientChangePlayerLimits::active, active);
    msg::set(*message, msg::ClientChangePlayerLimits::value, value);
    msg::set(*message, msg::ClientChangePlayerLimits::moneyType, moneyType);
    msg::set(*message, msg::ClientChangePlayerLimits::startDate, CStringUtf8());
    msg::set(*message, msg::ClientChangePlayerLimits::endDate, CStringUtf8());
    m_channel.sendRequest(message, requester);
}

void CCashierRequests::requestChangePreferredCurrency(std::uint32_t preferredCurrencyId, void* requester)
{
    guardRequest("CClientDataModel::requestChangePreferredCurrency", {preferredCurrencyId}, [&] {
        std::shared_ptr<CMessage> message = msg::create<msg::ChangePreferredCurrency>();
        msg::set(*message, msg::ChangePreferredCurrency::preferredCurrencyId, preferredCurrencyId);
        m_channel.sendRequest(message, requester);
    });
}

void CCashierRequests::sendSessionDisplayMoneyType(const CServerRef& server)
{
    if (!server || !server->isConnected())
        return;
    std::shared_ptr<CMessage> message = msg::create<msg::SetSessionDisplayMoneyType>();
    msg::set(*message, msg::SetSessionDisplayMoneyType::displayMoneyType, getDisplayMoneyType());
    server->sendNow(message);
}

void CCashierRequests::sendDisplayMoneyType()
{
    sendSessionDisplayMoneyType(m_channel.lobbyServer());
}

std::int32_t CCashierRequests::getDisplayMoneyType()
{
    CMutexLock lock(m_mutex.native());
    return m_displayMoneyType;
}

void CCashierRequests::setDisplayMoneyType(std::int32_t moneyType)
{
    CMutexLock lock(m_mutex.native());
    m_displayMoneyType = moneyType;
    sendDisplayMoneyType();
}

} // namespace Vivor::cdm
