#pragma once

// What the client keeps of the lobby session: the lobby statistics with the
// time they arrived, the credentials kept for logging in again by itself, the
// start of the logged-in session, the online and logged-in flags, and the
// first balance-plus-table-stacks total of each money type in the session.
// Forms read it on the GUI thread, handlers write it on the worker thread:
// every operation holds the store's recursive mutex and hands out copies.

#include "base/strings/StringUtf8.h"
#include "base/system/Mutex.h"
#include "cdm/core/ModelClock.h"
#include "protocol/records/LobbyStateInfo.h"

#include <cstdint>
#include <map>
#include <memory>

namespace Vivor::cdm {

class CLobbyStore
{
public:
    // Reads the date-time texts of the given clock; none: the system's.
    explicit CLobbyStore(std::shared_ptr<IModelClock> clock = nullptr);

    CLobbyStore(const CLobbyStore&) = delete;
    CLobbyStore& operator=(const CLobbyStore&) = delete;

    // The lobby statistics; a fresh record before any arrived.
    CLobbyStateInfo getLobbyState() const;
    // Keeps the record and notes the time it arrived.
    void setLobbyState(const CLobbyStateInfo& state);
    // After a lost connection: offline, and the statistics forgotten.
    void resetLobbyState();
    // The server's up time as of now: the last record's upTime plus the whole
    // seconds since it arrived; 0 before any record.
    std::int64_t serverUpTime() const;

    // Set when the lobby connection is up and when the server configured the client.
    bool isOnline() const;
    void setOnline(bool online);

    // Logged in; the first accepted login of a session also starts the session clock.
    bool isLoggedIn() const;
    void markLoggedIn();
    void clearLoggedIn();
    // Whole seconds since the session started; 0 outside a session.
    std::int64_t sessionSeconds() const;
    // Ends the session's clock and forgets its table-stacks totals.
    void resetSession();

    // The balance-plus-table-stacks total noted for the money type in this
    // session (0 when none was noted).
    bool hasTableStacksTotal(std::int32_t moneyType) const;
    std::int64_t tableStacksTotal(std::int32_t moneyType) const;
    void setTableStacksTotal(std::int32_t moneyType, std::int64_t amount);

    // Credentials kept for logging in again after a reconnect.
    void setLogin(const qal::base::CStringUtf8& login);
    void setPassword(const qal::base::CStringUtf8& password);
    void setToken(const qal::base::CStringUtf8& token);
    qal::base::CStringUtf8 loginName() const;
    qal::base::CStringUtf8 loginPassword() const;
    qal::base::CStringUtf8 token() const;
    // The remember choice of the last login; its low byte is the flag.
    void setRemember(std::int32_t remember);
    bool rememberFlag() const;
    // A login, a password or a token is kept.
    bool hasStoredCredentials() const;

private:
    // Whole seconds from the date-time text to now.
    std::int64_t secondsSince(const qal::base::CStringUtf8& time) const;

    mutable qal::base::CRecursiveMutex m_mutex;
    std::shared_ptr<IModelClock> m_clock;
    bool m_online = false;
    bool m_loggedIn = false;
    qal::base::CStringUtf8 m_sessionStart;
    std::map<std::int32_t, std::int64_t> m_tableStacksTotals;
    qal::base::CStringUtf8 m_login;
    qal::base::CStringUtf8 m_password;
    CLobbyStateInfo m_lobbyState;
    qal::base::CStringUtf8 m_lobbyStateTime;
    qal::base::CStringUtf8 m_token;
    std::int32_t m_remember = 0;
};

} // namespace Vivor::cdm
