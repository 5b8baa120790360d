// The data model's handler table: which message types the data model handles
// and in which of the dispatcher's two tables. Message handlers run for every
// received message of their type; response handlers run when a reply
// completes a pending request of their request type.

#include "cdm/core/ClientDataModel.h"
#include "cdm/dispatch/Dispatcher.h"

#include <ctime>

namespace Vivor::cdm {

namespace {

using TMessageMember = void (CClientDataModel::*)(const CServerRef&, const std::shared_ptr<CMessage>&);
using TResponseMember = void (CClientDataModel::*)(const CServerRef&, const std::shared_ptr<CMessage>&,
                                                   const std::shared_ptr<CMessage>&, void*);

// One row: a message handler or a response handler for a type.
struct CHandlerRow
{
    int type;
    TMessageMember message;
    TResponseMember response;
};

} // namespace

void CClientDataModel::registerHandlers()
{
    m_random->seed(static_cast<unsigned int>(std::time(nullptr)));
    // The dispatcher draws its request time-out from the freshly seeded generator.
    m_dispatcher = std::make_shared<CDispatcher>(*this);

    static const CHandlerRow rows[] = {
        {3, &CClientDataModel::onConnectionOpened, nullptr}, // "ConnectionOpened": starts the session
    };
    for (const CHandlerRow& row : rows) {
        if (row.message != nullptr) {
            const TMessageMember member = row.message;
            m_dispatcher->registerMessageHandler(
                row.type, [this, member](const CServerRef& server, const std::shared_ptr<CMessage>& message) {
                    (this->*member)(server, message);
                });
        } else {
            const TResponseMember member = row.response;
            m_dispatcher->registerResponseHandler(
                row.type, [this, member](const CServerRef& server, const std::shared_ptr<CMessage>& request,
                                         const std::shared_ptr<CMessage>& reply, void* requester) {
                    (this->*member)(server, request, reply, requester);
                });
        }
    }

    m_pingIntervalSecs.store(randomisedInterval(m_pingIntervalSecs.load(), *m_random));
}

} // namespace Vivor::cdm
