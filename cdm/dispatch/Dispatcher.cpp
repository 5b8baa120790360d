#include "cdm/dispatch/Dispatcher.h"

#include "base/errors/Exception.h"
#include "base/errors/ExceptionReport.h"
#include "base/format/FormatText.h"
#include "catalog/TypedFields.h"
#include "cdm/core/ModelClock.h"
#include "cdm/core/ModelHost.h"
#include "cdm/core/RandomSource.h"
#include "cdm/core/Notification.h"
#include "cdm/core/NotificationTypes.h"
#include "cdm/dispatch/ClientMadeReply.h"
#include "cdm/dispatch/DispatcherLog.h"
#include "cdm/dispatch/FieldValues.h"
#include "protocol/fields/ValueHolder.h"
#include "protocol/messages/Message.h"

namespace Vivor::cdm {

using qal::base::CMutexLock;
using qal::base::CStringUtf8;

namespace {

// The field in which an answer, whatever its type, names the request it answers.
constexpr const char* kAnswerField = "srcMsgId";

// Every field of a message, for the log.
constexpr std::uint32_t kDumpAllFields = static_cast<std::uint32_t>(-1);

void logHandlingFailure(const CMessage& message)
{
    auto& logger = dispatcherLogger();
    if (!logger.isEnabled(qal::base::logging::kLogError))
        return;
    CStringUtf8 text("Exception during handling message:\n");
    text += message.dump(kDumpAllFields);
    text += qal::base::currentExceptionReport(CStringUtf8());
    logger.write(qal::base::logging::kLogError, text);
}

} // namespace

qal::base::logging::CLogger& dispatcherLogger()
{
    static qal::base::logging::CLogger logger("ClientDM.Dispatcher");
    return logger;
}

CDispatcher::CDispatcher(IModelHost& dataModel)
    : m_timeoutSecs(static_cast<int>(randomBetween(65, 75, dataModel.random()))), m_dataModel(dataModel)
{
    m_messageHandlers.max_load_factor(1.0f);
    m_responseHandlers.max_load_factor(1.0f);
    m_pendingRequests.max_load_factor(1.0f);
}

CDispatcher::~CDispatcher() = default;

void CDispatcher::registerMessageHandler(int type, TMessageHandler handler)
{
    CMutexLock lock(m_mutex.native());
    if (m_messageHandlers.count(type) != 0)
        throw qal::base::ELogicError(qal::base::formatText("Overwrite message handler in dispatcher type=%1", type));
    m_messageHandlers.emplace(type, std::move(handler));
    m_registrationOrder.push_back({type, false});
}

void CDispatcher::registerResponseHandler(int requestType, TResponseHandler handler)
{
    CMutexLock lock(m_mutex.native());
    if (m_responseHandlers.count(requestType) != 0)
        throw qal::base::ELogicError(
            qal::base::formatText("Overwrite response handler in dispatcher type=%1", requestType));
    m_responseHandlers.emplace(requestType, std::move(handler));
    m_registrationOrder.push_back({requestType, true});
}

std::vector<CDispatcher::CRegisteredHandler> CDispatcher::registeredHandlers()
{
    CMutexLock lock(m_mutex.native());
    return m_registrationOrder;
}

void CDispatcher::registerRequest(const CServerRef& server, const std::shared_ptr<CMessage>& request, void* requester)
{
    CMutexLock lock(m_mutex.native());
    const std::uint32_t id = request->messageId();
    if (m_pendingRequests.count(id) != 0)
        throw qal::base::ELogicError(concat(CStringUtf8("Request already registered with id="),
                                            CStringUtf8::fromUInt32(id)));

    auto begin = std::make_unique<CNotification>(ntBeginRequest, server ? server->id() : 0);
    begin->setRequester(requester);
    begin->setIntParamValue(request->typeId());
    if (server)
        begin->setTag(server->name());
    m_dataModel.postNotification(std::move(begin));

    CPendingRequest entry;
    entry.m_sentAt = m_dataModel.clock().wallMicros();
    entry.m_request = request->clone();
    entry.m_server = server;
    entry.m_requester = requester;
    m_pendingRequests.emplace(id, std::move(entry));
    m_pendingByType[request->typeId()].insert(id);
}

void CDispatcher::dispatch(const CServerRef& server, const std::shared_ptr<CMessage>& message)
{
    CMutexLock lock(m_mutex.native());
    // A failing handler must not keep the request it answers from completing,
    // or the request would wait for a false time-out.
    try {
        const auto handler = m_messageHandlers.find(message->typeId());
        if (handler != m_messageHandlers.end())
            handler->second(server, message);
    } catch (...) {
        logHandlingFailure(*message);
    }
    if (!message->hasField(kAnswerField))
        return;
    try {
        const std::uint32_t id = message->getHolder<CVHolder<unsigned int>>(kAnswerField)->value();
        dispatchResponse(id, server, message);
    } catch (...) {
        logHandlingFailure(*message);
    }
}

void CDispatcher::dispatchResponse(std::uint32_t id, const CServerRef& server, const std::shared_ptr<CMessage>& reply)
{
    const auto found = m_pendingRequests.find(id);
    if (found == m_pendingRequests.end())
        return;
    // The entry may be ended by a handler (a reconnect it causes fails the
    // requests of the lost connection), so work on copies of what it holds.
    const std::shared_ptr<CMessage> request = found->second.m_request;
    void* const requester = found->second.m_requester;
    const bool isResult = reply->typeId() == msg::Result::kType;

    // A successful "Result" first updates the stores the request concerns
    // (a confirmed tournament seat, a sit-down), so that its response handler
    // and the forms find them updated.
    if (isResult) {
        try {
            if (msg::get(*reply, msg::Result::resultCode) == 0)
                m_dataModel.applyRequestSuccess(*request);
        } catch (...) {
            logHandlingFailure(*reply);
        }
    }

    // The response handler's failure is logged; the request still gets its
    // ntResponse and ends, instead of staying pending until a false time-out
    // (or, for a made-up reply, failing again at every check).
    try {
        const auto handler = m_responseHandlers.find(request->typeId());
        if (handler != m_responseHandlers.end())
            handler->second(server, request, reply, requester);
    } catch (...) {
        logHandlingFailure(*reply);
    }

    auto response = std::make_unique<CNotification>(ntResponse, server ? server->id() : 0);
    if (server) {
        response->setTag(server->name());
        response->setIds(server->intList());
    }
    response->setReply(reply->clone());
    response->setRequest(request->clone());
    response->setRequester(requester);
    m_dataModel.postNotification(std::move(response));

    // A "SitDown" ends only with its "Result"; other answers naming it leave it pending.
    if (request->typeId() == msg::SitDown::kType && !isResult)
        return;
    const auto entry = m_pendingRequests.find(id);
    if (entry != m_pendingRequests.end())
        endRequest(entry);
}

void CDispatcher::endRequest(TPendingMap::iterator entry)
{
    auto end = std::make_unique<CNotification>(ntEndRequest);
    end->setRequester(entry->second.m_requester);
    if (entry->second.m_server) {
        end->setObjectId(entry->second.m_server->id());
        end->setTag(entry->second.m_server->name());
    }
    if (entry->second.m_request) {
        const int type = entry->second.m_request->typeId();
        end->setIntParamValue(type);
        const auto ofType = m_pendingByType.find(type);
        if (ofType != m_pendingByType.end()) {
            ofType->second.erase(entry->first);
            if (ofType->second.empty())
                m_pendingByType.erase(ofType);
        }
    }
    m_pendingRequests.erase(entry);
    m_dataModel.postNotification(std::move(end));
}

void CDispatcher::getPendingRequestIds(const CServerEndpoint& endpoint, std::vector<std::uint32_t>& ids)
{
    CMutexLock lock(m_mutex.native());
    ids.clear();
    for (const auto& [id, entry] : m_pendingRequests) {
        if (entry.m_server && entry.m_server->endpoint() == endpoint)
            ids.push_back(id);
    }
}

void CDispatcher::getSentRequestIds(const CServerEndpoint& endpoint, std::vector<std::uint32_t>& ids)
{
    CMutexLock lock(m_mutex.native());
    ids.clear();
    for (const auto& [id, entry] : m_pendingRequests) {
        if (entry.m_server && entry.m_server->endpoint() == endpoint && !entry.m_server->isWaitingToSend(id))
            ids.push_back(id);
    }
}

void CDispatcher::failRequestsById(const std::vector<std::uint32_t>& ids, const CStringUtf8& textKey)
{
    CMutexLock lock(m_mutex.native());
    for (const std::uint32_t id : ids) {
        const auto found = m_pendingRequests.find(id);
        if (found == m_pendingRequests.end())
            continue;
        const CServerRef server = found->second.m_server;
        dispatchResponse(id, server, makeClientFailureResult(id, textKey));
    }
}

void CDispatcher::getPendingRequests(int type, std::vector<std::shared_ptr<CMessage>>& list)
{
    CMutexLock lock(m_mutex.native());
    list.clear();
    const auto ofType = m_pendingByType.find(type);
    if (ofType == m_pendingByType.end())
        return;
    for (const std::uint32_t id : ofType->second)
        list.push_back(m_pendingRequests.at(id).m_request->clone());
}

void CDispatcher::clear()
{
    TPendingMap dropped;
    {
        CMutexLock lock(m_mutex.native());
        dropped.swap(m_pendingRequests);
        m_pendingByType.clear();
    }
}

} // namespace Vivor::cdm
