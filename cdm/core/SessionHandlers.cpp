// Handlers that open a session on a new connection.

#include "cdm/connection/Connection.h"
#include "cdm/core/ClientDataModel.h"
#include "cdm/core/ClientVersion.h"
#include "protocol/fields/ValueHolder.h"
#include "protocol/messages/Message.h"
#include "protocol/messages/MessageFactory.h"

namespace Vivor::cdm {

namespace {

constexpr int kClientVersionType = 6;

} // namespace

// "ConnectionOpened": the session starts with "ClientVersion". Only then may
// the requests the server kept while the connection was down go out, so they
// follow it in the order they were made.
void CClientDataModel::onConnectionOpened(const CServerRef& server, const std::shared_ptr<CMessage>& /*message*/)
{
    if (!server || !server->isConnected())
        return;
    std::shared_ptr<CMessage> version = CMessageFactory::instance().createInstance(kClientVersionType);
    version->getHolder<CVHolder<qal::base::CStringUtf8>>("clientVersion")->setValue(clientVersionText());
    version->getHolder<CVHolder<unsigned int>>("protocolVersion")->setValue(kClientProtocolVersion);
    server->sendNow(version);
    server->setHandshakeSent(true);
    server->flushQueue();
}

} // namespace Vivor::cdm
