#pragma once

// Binds handler objects' member functions into the dispatcher's two tables,
// one row at a time: a message handler runs for every received message of
// its type; a response handler runs when a reply completes a pending request
// of its request type. The handler objects must outlive the dispatcher's use
// of them (the model stops its worker before they go).

#include "cdm/connection/ServerRef.h"
#include "cdm/dispatch/Dispatcher.h"

#include <memory>

namespace Vivor {
class CMessage;
}

namespace Vivor::cdm {

class CHandlerTable
{
public:
    explicit CHandlerTable(CDispatcher& dispatcher) : m_dispatcher(dispatcher) {}

    template <typename M, typename H>
    void message(H& handlers, void (H::*member)(const CServerRef&, const std::shared_ptr<CMessage>&))
    {
        m_dispatcher.registerMessageHandler(
            M::kType, [&handlers, member](const CServerRef& server, const std::shared_ptr<CMessage>& message) {
                (handlers.*member)(server, message);
            });
    }

    template <typename M, typename H>
    void response(H& handlers, void (H::*member)(const CServerRef&, const std::shared_ptr<CMessage>&,
                                                 const std::shared_ptr<CMessage>&, void*))
    {
        m_dispatcher.registerResponseHandler(
            M::kType, [&handlers, member](const CServerRef& server, const std::shared_ptr<CMessage>& request,
                                          const std::shared_ptr<CMessage>& reply, void* requester) {
                (handlers.*member)(server, request, reply, requester);
            });
    }

private:
    CDispatcher& m_dispatcher;
};

} // namespace Vivor::cdm
