#pragma once

// The game servers the client knows: each with its server record, the name
// the client gives it ("lobby" for the lobby server), the endpoint it
// connects to, when it was registered and the last state its connection
// reported. Read by forms on the GUI thread and written on the worker thread:
// every operation holds the store's recursive mutex and hands out copies,
// except findServer, whose caller holds the mutex.

#include "base/datetime/DateTimeText.h"
#include "base/strings/StringUtf8.h"
#include "base/system/Mutex.h"
#include "cdm/connection/ServerEndpoint.h"
#include "cdm/core/ModelClock.h"
#include "protocol/records/ServerInfo.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Vivor::cdm {

// One known server. A default entry (what a lookup of an unknown server
// gives) has a default record (id 0), the zero date-time, an empty name and
// endpoint and state 0.
struct CServerEntry
{
    CServerInfo info;
    // Date-time text of the last setServer for this entry.
    qal::base::CStringUtf8 registeredAt = qal::base::zeroDateTimeString();
    qal::base::CStringUtf8 name;
    CServerEndpoint endpoint;
    // The socket state last reported for the endpoint (4 connected, 6 closed ...).
    int connectionState = 0;
};

class CServersStore
{
public:
    static constexpr const char* kLobbyName = "lobby";

    // Reads the date-time texts of the given clock; none: the system's.
    explicit CServersStore(std::shared_ptr<IModelClock> clock = nullptr);

    CServersStore(const CServersStore&) = delete;
    CServersStore& operator=(const CServersStore&) = delete;

    // Copies of the first entry with that name (byte for byte), server id or
    // endpoint; a default entry when there is none.
    CServerEntry getServerInfo(const qal::base::CStringUtf8& name) const;
    CServerEntry getServerInfo(std::uint32_t id) const;
    CServerEntry getServerInfo(const CServerEndpoint& endpoint) const;
    CServerEntry getLobbyServerInfo() const;

    // The entry with the record's id (a new one appended when there is none)
    // takes the record, the name and the endpoint, and now as its
    // registration time. Entries are matched by id only.
    void setServer(const CServerInfo& info, const qal::base::CStringUtf8& name, const CServerEndpoint& endpoint);
    // The state of the first entry with that endpoint; nothing when none.
    void setConnectionState(const CServerEndpoint& endpoint, int state);

    // The entry itself, or null; only while the caller holds mutex().
    CServerEntry* findServer(std::uint32_t id);
    CServerEntry* findServer(const qal::base::CStringUtf8& name);
    qal::base::CRecursiveMutex& mutex() const noexcept { return m_mutex; }

    // Forgets every server but the lobby server.
    void keepOnlyLobby();
    // No server counts as an application server any more.
    void clearAppServerFlags();
    std::size_t serverCount() const;

private:
    template <typename Matches>
    CServerEntry copyOfFirst(Matches matches) const;

    mutable qal::base::CRecursiveMutex m_mutex;
    std::shared_ptr<IModelClock> m_clock;
    std::vector<std::unique_ptr<CServerEntry>> m_entries;
};

} // namespace Vivor::cdm
