#pragma once

// How the request methods reach the lobby server: a request is registered
// with the dispatcher for the lobby server and sent there (or kept until the
// connection can take it). The channel also answers the gates the request
// methods check first: a like request already pending, or pending and younger
// than a throttle interval. Request classes hold this, never the model.

#include "catalog/MessageField.h"
#include "cdm/connection/ServerRef.h"
#include "cdm/dispatch/Dispatcher.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace Vivor {
class CMessage;
}

namespace Vivor::cdm {

class CRequestChannel
{
public:
    // The lobby server: its connection and login state, and its send queue.
    virtual const CServerRef& lobbyServer() const noexcept = 0;
    virtual const std::shared_ptr<CDispatcher>& dispatcher() const noexcept = 0;
    // The server's protocol version from "ServerVersion"; 0 before.
    virtual int serverProtocolVersion() const noexcept = 0;

    // Registers the request for the requester (none: nullptr), who hears
    // ntBeginRequest at once and the reply later as ntResponse, and sends it
    // to the lobby server.
    void sendRequest(const std::shared_ptr<CMessage>& request, void* requester);

    // Request-pending queries: a request of the type is pending (and, with
    // fields, holds the values; fields compare as 32-bit integers). The type
    // is the fields' own, or the one given as M.
    bool hasPendingRequests();
    bool isRequestPending(int type);
    template <typename M, typename H>
    bool isRequestPendingFor(const msg::CField<M, H>& field, std::int32_t value)
    {
        double age = 0;
        return dispatcher()->isRequestPendingFor(field, value, age);
    }
    template <typename M, typename H1, typename H2>
    bool isRequestPendingFor(const msg::CField<M, H1>& field1, std::int32_t value1, const msg::CField<M, H2>& field2,
                             std::int32_t value2)
    {
        double age = 0;
        return dispatcher()->isRequestPendingFor(field1, value1, field2, value2, age);
    }
    template <typename M, typename H>
    bool isRequestPendingForField(const msg::CField<M, H>& field, std::int32_t value)
    {
        return isRequestPendingFor(field, value);
    }
    template <typename M>
    bool isTableRequestPending(std::uint32_t tableId)
    {
        return isRequestPendingFor(M::tableId, static_cast<std::int32_t>(tableId));
    }
    template <typename M>
    bool isTableRequestPendingFor(std::uint32_t tableId, std::uint32_t playerEntryIdx)
    {
        return isRequestPendingFor(M::tableId, static_cast<std::int32_t>(tableId), M::playerEntryIdx,
                                   static_cast<std::int32_t>(playerEntryIdx));
    }
    template <typename M, typename H>
    bool isTableRequestPendingWith(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                   const msg::CField<M, H>& field, std::int32_t value)
    {
        double age = 0;
        return dispatcher()->isRequestPendingFor(M::tableId, static_cast<std::int32_t>(tableId), M::playerEntryIdx,
                                                 static_cast<std::int32_t>(playerEntryIdx), field, value, age);
    }
    template <typename M>
    bool isTournamentRequestPending(std::uint32_t tournamentId)
    {
        return isRequestPendingFor(M::tournamentId, static_cast<std::int32_t>(tournamentId));
    }
    void getPendingRequests(int type, std::vector<std::shared_ptr<CMessage>>& list);

    // Whether a failed authorisation was already reported in this login: the
    // notification sinks report one once. Marking answers whether the mark
    // was set before; a login request clears it.
    bool markAuthorisationFailureReported() noexcept { return m_authorisationFailureReported.exchange(true); }
    void clearAuthorisationFailureReported() noexcept { m_authorisationFailureReported.store(false); }
    bool isAuthorisationFailureReported() const noexcept { return m_authorisationFailureReported.load(); }

    // Throttles: a like request pending and younger than the interval of the
    // mini config's option (seconds, default 30) holds a new one back; one as
    // old as the interval or older does not.
    bool isRequestThrottled(int type, const char* intervalOption);
    template <typename M, typename H>
    bool isRequestThrottledFor(const msg::CField<M, H>& field, std::int32_t value, const char* intervalOption)
    {
        double age = 0;
        return dispatcher()->isRequestPendingFor(field, value, age) && isYoungerThanInterval(age, intervalOption);
    }

protected:
    ~CRequestChannel() = default;

    // The interval of a throttle option, in seconds.
    virtual std::uint32_t throttleIntervalSecs(const char* intervalOption) const = 0;

private:
    bool isYoungerThanInterval(double age, const char* intervalOption) const;

    std::atomic<bool> m_authorisationFailureReported{false};
};

} // namespace Vivor::cdm
