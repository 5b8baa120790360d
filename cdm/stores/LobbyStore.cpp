#include "cdm/stores/LobbyStore.h"

#include "base/datetime/DateTimeHelpers.h"
#include "base/datetime/DateTimeText.h"

namespace Vivor::cdm {

using qal::base::CMutexLock;
using qal::base::CStringUtf8;

namespace {

bool isNever(const CStringUtf8& time)
{
    return time == qal::base::zeroDateTimeString();
}

} // namespace

CLobbyStore::CLobbyStore(std::shared_ptr<IModelClock> clock)
    : m_clock(clock ? std::move(clock) : std::make_shared<CSystemModelClock>()),
      m_sessionStart(qal::base::initZeroDateTime()),
      m_lobbyStateTime(qal::base::initZeroDateTime())
{
}

std::int64_t CLobbyStore::secondsSince(const CStringUtf8& time) const
{
    return qal::base::timeDiffMs(m_clock->utcNow(), time) / 1000;
}

CLobbyStateInfo CLobbyStore::getLobbyState() const
{
    CMutexLock lock(m_mutex.native());
    return m_lobbyState;
}

void CLobbyStore::setLobbyState(const CLobbyStateInfo& state)
{
    CMutexLock lock(m_mutex.native());
    m_lobbyState = state;
    m_lobbyStateTime = m_clock->utcNow();
}

void CLobbyStore::resetLobbyState()
{
    CMutexLock lock(m_mutex.native());
    m_online = false;
    m_lobbyState = CLobbyStateInfo();
}

std::int64_t CLobbyStore::serverUpTime() const
{
    CMutexLock lock(m_mutex.native());
    if (isNever(m_lobbyStateTime))
        return 0;
    return static_cast<std::int64_t>(static_cast<std::uint32_t>(m_lobbyState.upTime)) +
           secondsSince(m_lobbyStateTime);
}

bool CLobbyStore::isOnline() const
{
    CMutexLock lock(m_mutex.native());
    return m_online;
}

void CLobbyStore::setOnline(bool online)
{
    CMutexLock lock(m_mutex.native());
    m_online = online;
}

bool CLobbyStore::isLoggedIn() const
{
    CMutexLock lock(m_mutex.native());
    return m_loggedIn;
}

void CLobbyStore::markLoggedIn()
{
    CMutexLock lock(m_mutex.native());
    m_loggedIn = true;
    if (isNever(m_sessionStart))
        m_sessionStart = m_clock->utcNow();
}

void CLobbyStore::clearLoggedIn()
{
    CMutexLock lock(m_mutex.native());
    m_loggedIn = false;
}

std::int64_t CLobbyStore::sessionSeconds() const
{
    CMutexLock lock(m_mutex.native());
    return isNever(m_sessionStart) ? 0 : secondsSince(m_sessionStart);
}

void CLobbyStore::resetSession()
{
    CMutexLock lock(m_mutex.native());
    qal::base::setZeroDateTime(m_sessionStart);
    m_tableStacksTotals.clear();
}

bool CLobbyStore::hasTableStacksTotal(std::int32_t moneyType) const
{
    CMutexLock lock(m_mutex.native());
    return m_tableStacksTotals.count(moneyType) != 0;
}

std::int64_t CLobbyStore::tableStacksTotal(std::int32_t moneyType) const
{
    CMutexLock lock(m_mutex.native());
    const auto found = m_tableStacksTotals.find(moneyType);
    return found == m_tableStacksTotals.end() ? 0 : found->second;
}

void CLobbyStore::setTableStacksTotal(std::int32_t moneyType, std::int64_t amount)
{
    CMutexLock lock(m_mutex.native());
    m_tableStacksTotals[moneyType] = amount;
}

void CLobbyStore::setLogin(const CStringUtf8& login)
{
    CMutexLock lock(m_mutex.native());
    m_login = login;
}

void CLobbyStore::setPassword(const CStringUtf8& password)
{
    CMutexLock lock(m_mutex.native());
    m_password = password;
}

void CLobbyStore::setToken(const CStringUtf8& token)
{
    CMutexLock lock(m_mutex.native());
    m_token = token;
}

CStringUtf8 CLobbyStore::loginName() const
{
    return qal::base::lockedCopy(m_mutex.native(), m_login);
}

CStringUtf8 CLobbyStore::loginPassword() const
{
    return qal::base::lockedCopy(m_mutex.native(), m_password);
}

CStringUtf8 CLobbyStore::token() const
{
    return qal::base::lockedCopy(m_mutex.native(), m_token);
}

void CLobbyStore::setRemember(std::int32_t remember)
{
    CMutexLock lock(m_mutex.native());
    m_remember = remember;
}

bool CLobbyStore::rememberFlag() const
{
    CMutexLock lock(m_mutex.native());
    return (m_remember & 0xFF) != 0;
}

bool CLobbyStore::hasStoredCredentials() const
{
    CMutexLock lock(m_mutex.native());
    return !m_login.empty() || !m_password.empty() || !m_token.empty();
}

} // namespace Vivor::cdm
