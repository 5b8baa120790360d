#include "cdm/stores/ServersStore.h"

#include <algorithm>

namespace Vivor::cdm {

using qal::base::CMutexLock;
using qal::base::CStringUtf8;

CServersStore::CServersStore(std::shared_ptr<IModelClock> clock)
    : m_clock(clock ? std::move(clock) : std::make_shared<CSystemModelClock>())
{
}

template <typename Matches>
CServerEntry CServersStore::copyOfFirst(Matches matches) const
{
    CMutexLock lock(m_mutex.native());
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [&matches](const std::unique_ptr<CServerEntry>& entry) { return matches(*entry); });
    return found == m_entries.end() ? CServerEntry() : **found;
}

CServerEntry CServersStore::getServerInfo(const CStringUtf8& name) const
{
    return copyOfFirst([&name](const CServerEntry& entry) { return entry.name == name; });
}

CServerEntry CServersStore::getServerInfo(std::uint32_t id) const
{
    return copyOfFirst([id](const CServerEntry& entry) { return entry.info.id == id; });
}

CServerEntry CServersStore::getServerInfo(const CServerEndpoint& endpoint) const
{
    return copyOfFirst([&endpoint](const CServerEntry& entry) { return entry.endpoint == endpoint; });
}

CServerEntry CServersStore::getLobbyServerInfo() const
{
    return getServerInfo(CStringUtf8(kLobbyName));
}

void CServersStore::setServer(const CServerInfo& info, const CStringUtf8& name, const CServerEndpoint& endpoint)
{
    CMutexLock lock(m_mutex.native());
    CServerEntry* entry = findServer(info.id);
    if (!entry) {
        m_entries.push_back(std::make_unique<CServerEntry>());
        entry = m_entries.back().get();
    }
    entry->info = info;
    entry->registeredAt = m_clock->utcNow();
    entry->name = name;
    entry->endpoint = endpoint;
}

void CServersStore::setConnectionState(const CServerEndpoint& endpoint, int state)
{
    CMutexLock lock(m_mutex.native());
    for (const auto& entry : m_entries) {
        if (entry->endpoint == endpoint) {
            entry->connectionState = state;
            return;
        }
    }
}

CServerEntry* CServersStore::findServer(std::uint32_t id)
{
    CMutexLock lock(m_mutex.native());
    for (const auto& entry : m_entries) {
        if (entry->info.id == id)
            return entry.get();
    }
    return nullptr;
}

CServerEntry* CServersStore::findServer(const CStringUtf8& name)
{
    CMutexLock lock(m_mutex.native());
    for (const auto& entry : m_entries) {
        if (entry->name == name)
            return entry.get();
    }
    return nullptr;
}

void CServersStore::keepOnlyLobby()
{
    CMutexLock lock(m_mutex.native());
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                   [](const std::unique_ptr<CServerEntry>& entry) {
                                       return entry->name != CStringUtf8(kLobbyName);
                                   }),
                    m_entries.end());
}

void CServersStore::clearAppServerFlags()
{
    CMutexLock lock(m_mutex.native());
    for (const auto& entry : m_entries)
        entry->info.isAppServer = false;
}

std::size_t CServersStore::serverCount() const
{
    CMutexLock lock(m_mutex.native());
    return m_entries.size();
}

} // namespace Vivor::cdm
