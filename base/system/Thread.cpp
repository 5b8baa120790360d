#include "base/system/Thread.h"

#include "base/errors/ErrorText.h"
#include "base/errors/Exception.h"
#include "base/errors/ExceptionReport.h"
#include "base/logging/Logger.h"
#include "base/system/Runnable.h"

#include <cstdint>
#include <exception>
#include <type_traits>

namespace qal::base::system {

namespace {

logging::CLogger s_logger("System");

// Runs the body and reports what escapes it; an exception must never leave a
// thread, so reporting failures are swallowed too.
void runAndReport(IRunnable& runnable)
{
    try {
        runnable.run();
    } catch (...) {
        try {
            if (s_logger.isEnabled(logging::kLogError)) {
                CStringUtf8 context("Thread ");
                context.append(CStringUtf8::fromUInt64(threadHandleNumber(pthread_self())));
                context.append(" stopped by Exception");
                s_logger.write(logging::kLogError, currentExceptionReport(context));
            }
        } catch (...) {
        }
    }
}

} // namespace

std::uint64_t threadHandleNumber(pthread_t handle) noexcept
{
    if constexpr (std::is_pointer_v<pthread_t>)
        return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(handle));
    else
        return static_cast<std::uint64_t>(handle);
}

void* threadMain(void* runnable)
{
    if (runnable != nullptr)
        runAndReport(*static_cast<IRunnable*>(runnable));
    return nullptr;
}

CThread::CThread(IRunnable* runnable) noexcept : m_runnable(runnable) {}

CThread::~CThread()
{
    // A thread still marked started was neither joined nor detached: let it
    // finish on its own. A failure here cannot be passed on and ends the process.
    if (m_started)
        detach();
}

void CThread::start()
{
    pthread_attr_t attr;
    int rc = pthread_attr_init(&attr);
    if (rc != 0)
        throwOSError("init thread attr", rc);

    rc = pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_JOINABLE);
    if (rc != 0) {
        pthread_attr_destroy(&attr);
        throwOSError("set thread attr", rc);
    }

    pthread_t thread;
    rc = pthread_create(&thread, &attr, &threadMain, m_runnable);
    if (rc != 0) {
        pthread_attr_destroy(&attr);
        throwOSError("start thread", rc);
    }
    m_thread = thread;

    rc = pthread_attr_destroy(&attr);
    if (rc != 0) {
        // The thread runs: keep it joinable through this wrapper before reporting.
        m_started = true;
        throwOSError("destroy thread attr", rc);
    }
    m_started = true;
}

void CThread::join()
{
    if (!m_started)
        return;
    const int rc = pthread_join(m_thread, nullptr);
    if (rc != 0)
        throwOSError("join thread", rc);
    m_started = false;
}

void CThread::detach()
{
    if (!m_started)
        return;
    const int rc = pthread_detach(m_thread);
    if (rc != 0)
        throwOSError("detach thread", rc);
    m_started = false;
}

} // namespace qal::base::system
