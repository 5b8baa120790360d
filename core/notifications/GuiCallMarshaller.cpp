#include "core/notifications/GuiCallMarshaller.h"

#include "base/errors/ExceptionReport.h"
#include "base/logging/Logger.h"
#include "base/format/FormatText.h"
#include "base/strings/StringUtf8.h"
#include "core/notifications/FatalCheck.h"

#include <cstdarg>
#include <exception>
#include <future>
#include <memory>

namespace Vivor::cc {

using qal::base::CMutexLock;

namespace {

qal::base::logging::CLogger s_logger("CC.GuiCallMarshaller");

} // namespace

CGuiCallMarshaller::CGuiCallMarshaller(IGuiCallMarshaller* target)
    : m_thread(std::this_thread::get_id()),
      m_targetObject(target)
{
    if (m_targetObject == nullptr)
        failAssertion("GuiCallMarshaller.cpp", "m_targetObject != NULL");
}

CGuiCallMarshaller::~CGuiCallMarshaller()
{
    CMutexLock lock(m_mutex.native());
    m_targetObject = nullptr;
    m_pendingCalls.clear();
}

int CGuiCallMarshaller::marshalCall(int method, bool blocking, ...)
{
    std::vector<void*> arguments;
    va_list list;
    va_start(list, blocking);
    for (void* argument = va_arg(list, void*); argument != nullptr; argument = va_arg(list, void*))
        arguments.push_back(argument);
    va_end(list);
    return marshalCall(method, blocking, std::move(arguments));
}

int CGuiCallMarshaller::marshalCall(int method, bool blocking, std::vector<void*> arguments)
{
    if (std::this_thread::get_id() == m_thread)
        return m_targetObject->performMarshalledMethod(method, arguments);

    if (!blocking) {
        CMutexLock lock(m_mutex.native());
        m_pendingCalls.emplace_back(method, std::move(arguments));
        QMetaObject::invokeMethod(this, "invokeMarshalledMethodQueued", Qt::QueuedConnection);
        return 0;
    }

    // The call is queued and its invocation posted under one lock, so the
    // invocations run in the order of the queue and each runs the call it
    // was posted with, whichever thread made it. The caller waits outside
    // the lock, which the GUI thread needs to take the call. Only the
    // invocation holds the promise: when the marshaller goes with the
    // invocation still posted, the promise goes with it and the wait ends.
    auto result = std::make_shared<std::promise<int>>();
    std::future<int> done = result->get_future();
    {
        CMutexLock lock(m_mutex.native());
        m_pendingCalls.emplace_back(method, std::move(arguments));
        QMetaObject::invokeMethod(
            this, [this, result = std::move(result)] { result->set_value(runOldestCall()); },
            Qt::QueuedConnection);
    }
    try {
        return done.get();
    } catch (const std::future_error&) {
        // The marshaller was destroyed with the call still queued.
        return 0;
    }
}

bool CGuiCallMarshaller::takeOldestCall(TCall& call)
{
    CMutexLock lock(m_mutex.native());
    if (m_pendingCalls.empty() || m_targetObject == nullptr)
        return false;
    call = std::move(m_pendingCalls.front());
    m_pendingCalls.pop_front();
    return true;
}

int CGuiCallMarshaller::invokeMarshalledMethod()
{
    TCall call;
    if (!takeOldestCall(call))
        return 0;
    return m_targetObject->performMarshalledMethod(call.first, call.second);
}

int CGuiCallMarshaller::invokeMarshalledMethodQueued()
{
    return runOldestCall();
}

int CGuiCallMarshaller::runOldestCall()
{
    TCall call;
    if (!takeOldestCall(call))
        return 0;
    const qal::base::CStringUtf8 context = qal::base::formatText("invokeMarshalledMethod(%1):", call.first);
    try {
        return m_targetObject->performMarshalledMethod(call.first, call.second);
    } catch (const std::exception& e) {
        QAL_LOG_ERROR(s_logger, qal::base::exceptionReport(context, e));
    } catch (...) {
        QAL_LOG_ERROR(s_logger, qal::base::unknownExceptionReport(context));
    }
    return 0;
}

} // namespace Vivor::cc
