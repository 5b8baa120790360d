#pragma once

// The data model's message dispatcher. It keeps the handler of each message
// type, the response handler of each request type, and every request sent and
// not yet answered. A received message runs its type's handler and, when it
// names a request in "srcMsgId", completes that request. Once per worker cycle
// the dispatcher fails requests that waited too long with a made-up "Result",
// denies the other requests of a server that stopped answering and has that
// server's connection re-established. A request that leaves the table gets a
// reply: the server's, or one the client makes up when its time-out ran out or
// the connection it went out on was lost (only clear drops requests silently).
//
// Every public operation takes the dispatcher's recursive mutex, which stays
// held while handlers run; handlers may register requests and query the table
// on the same thread. Lock order: the dispatcher, then a server, then the
// connection, the stores and the notification queue.

#include "base/system/Mutex.h"
#include "cdm/connection/ServerRef.h"
#include "cdm/dispatch/FieldValues.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Vivor {
class CMessage;
}

namespace Vivor::cdm {

class IModelHost;

class CDispatcher
{
public:
    using TMessageHandler = std::function<void(const CServerRef& server, const std::shared_ptr<CMessage>& message)>;
    using TResponseHandler =
        std::function<void(const CServerRef& server, const std::shared_ptr<CMessage>& request,
                           const std::shared_ptr<CMessage>& reply, void* requester)>;

    // Draws the request time-out (65 to 74 s, 75 only for the largest draw)
    // from the data model's random source.
    explicit CDispatcher(IModelHost& dataModel);
    ~CDispatcher();

    CDispatcher(const CDispatcher&) = delete;
    CDispatcher& operator=(const CDispatcher&) = delete;

    int timeoutSecs() const noexcept { return m_timeoutSecs; }

    // A second handler for a type throws qal::base::ELogicError
    // "Overwrite message handler in dispatcher type=<type>" (or "response
    // handler") and keeps the first.
    void registerMessageHandler(int type, TMessageHandler handler);
    void registerResponseHandler(int requestType, TResponseHandler handler);
    // The registered handlers, in the order they were registered.
    struct CRegisteredHandler
    {
        int type = 0;
        bool response = false;
    };
    std::vector<CRegisteredHandler> registeredHandlers();

    // Registers a request being sent through the server: posts ntBeginRequest
    // and keeps a copy of the request. An id already pending throws
    // qal::base::ELogicError "Request already registered with id=<id>".
    void registerRequest(const CServerRef& server, const std::shared_ptr<CMessage>& request, void* requester);

    // Runs the handler of a received message, then completes the request its
    // "srcMsgId" names. A handler that throws is logged and the request is
    // completed all the same.
    void dispatch(const CServerRef& server, const std::shared_ptr<CMessage>& message);

    // The time-out check of the worker cycle.
    void checkRequests();

    // Ids of the pending requests whose server's endpoint equals the endpoint.
    void getPendingRequestIds(const CServerEndpoint& endpoint, std::vector<std::uint32_t>& ids);
    // The same, leaving out requests that still wait in their server's own
    // list to be sent: those go out once a connection is up.
    void getSentRequestIds(const CServerEndpoint& endpoint, std::vector<std::uint32_t>& ids);
    // Ends each listed request that is still pending, in list order, with a
    // made-up failure "Result" carrying the text of the key: its response
    // handler runs, then ntResponse and ntEndRequest are posted.
    void failRequestsById(const std::vector<std::uint32_t>& ids, const qal::base::CStringUtf8& textKey);
    // Copies of the pending requests of the type.
    void getPendingRequests(int type, std::vector<std::shared_ptr<CMessage>>& list);
    // Drops every pending request without posting anything.
    void clear();

    // Pending-request queries. Each stops at the first match and then writes
    // the request's age in seconds to age. Fields are typed constants of the
    // queried type and compare as 32-bit integers.
    bool hasPendingRequests();
    bool isRequestPending(int type, double& age);
    // A pending request of the type for which matches holds.
    bool isRequestPendingMatching(int type, const std::function<bool(const CMessage&)>& matches, double& age);
    template <typename M, typename H>
    bool isRequestPendingFor(const msg::CField<M, H>& field, std::int32_t value, double& age)
    {
        return isRequestPendingMatching(
            M::kType, [&](const CMessage& request) { return fieldAsInt32(request, field) == value; }, age);
    }
    template <typename M, typename H1, typename H2>
    bool isRequestPendingFor(const msg::CField<M, H1>& field1, std::int32_t value1, const msg::CField<M, H2>& field2,
                             std::int32_t value2, double& age)
    {
        return isRequestPendingMatching(
            M::kType,
            [&](const CMessage& request) {
                return fieldAsInt32(request, field1) == value1 && fieldAsInt32(request, field2) == value2;
            },
            age);
    }
    template <typename M, typename H1, typename H2, typename H3>
    bool isRequestPendingFor(const msg::CField<M, H1>& field1, std::int32_t value1, const msg::CField<M, H2>& field2,
                             std::int32_t value2, const msg::CField<M, H3>& field3, std::int32_t value3, double& age)
    {
        return isRequestPendingMatching(
            M::kType,
            [&](const CMessage& request) {
                return fieldAsInt32(request, field1) == value1 && fieldAsInt32(request, field2) == value2 &&
                       fieldAsInt32(request, field3) == value3;
            },
            age);
    }
    // A "ClientPing" sent through that server object is pending; false for a null reference.
    bool isPingPending(const CServerRef& server);

private:
    struct CPendingRequest
    {
        std::int64_t m_sentAt = 0;
        std::shared_ptr<CMessage> m_request;
        CServerRef m_server;
        void* m_requester = nullptr;
    };

    using TPendingMap = std::unordered_map<std::uint32_t, CPendingRequest>;
    using TIdSet = std::unordered_set<std::uint32_t>;

    void dispatchResponse(std::uint32_t id, const CServerRef& server, const std::shared_ptr<CMessage>& reply);
    void endRequest(TPendingMap::iterator entry);
    // The first pending request of the type for which matches holds; found
    // through the type index, so a query costs the requests of its type only.
    bool anyPendingOfType(int type, const std::function<bool(const CPendingRequest&)>& matches, double& age);
    double ageOf(const CPendingRequest& request) const;

    qal::base::CRecursiveMutex m_mutex;
    int m_timeoutSecs = 0;
    IModelHost& m_dataModel;
    std::unordered_map<int, TMessageHandler> m_messageHandlers;
    std::unordered_map<int, TResponseHandler> m_responseHandlers;
    std::vector<CRegisteredHandler> m_registrationOrder;
    TPendingMap m_pendingRequests;
    // The ids of m_pendingRequests by request type.
    std::unordered_map<int, TIdSet> m_pendingByType;
};

} // namespace Vivor::cdm
