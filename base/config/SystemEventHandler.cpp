#include "base/config/SystemEventHandler.h"

#include "base/errors/ErrorText.h"
#include "base/logging/Logger.h"
#include "base/system/Runnable.h"
#include "base/system/Thread.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <mutex>

#include <fcntl.h>
#include <unistd.h>

namespace qal::base::config {

namespace {

logging::CLogger s_logger("Qal.Config.Init");

const int kHandledSignals[] = {SIGTERM, SIGINT, SIGQUIT, SIGHUP};

// The write end of the dispatcher's pipe, read by the signal function; -1 until
// the dispatcher exists.
std::atomic<int> s_signalPipe{-1};

bool isHandledSignal(int signalNumber) noexcept
{
    for (const int handled : kHandledSignals) {
        if (handled == signalNumber)
            return true;
    }
    return false;
}

// Async-signal-safe: only forwards the number to the dispatcher thread.
extern "C" void onSystemSignal(int signalNumber)
{
    const int savedErrno = errno;
    const int fd = s_signalPipe.load();
    if (fd >= 0 && isHandledSignal(signalNumber)) {
        const unsigned char byte = static_cast<unsigned char>(signalNumber);
        // A full pipe drops the signal rather than blocking the interrupted thread.
        [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
    }
    errno = savedErrno;
}

std::mutex s_initMutex;

} // namespace

// Reads signal numbers from the pipe and handles each in ordinary thread context.
class CSystemEventHandler::CDispatcher : public system::IRunnable
{
public:
    CDispatcher(CSystemEventHandler& handler, int readFd) : m_handler(handler), m_readFd(readFd) {}

    int run() override
    {
        for (;;) {
            unsigned char byte = 0;
            const ssize_t got = ::read(m_readFd, &byte, 1);
            if (got == 1)
                m_handler.dispatch(byte);
            else if (got < 0 && errno == EINTR)
                continue;
            else
                return 0;
        }
    }

    system::CThread& thread() { return m_thread; }

private:
    CSystemEventHandler& m_handler;
    int m_readFd;
    system::CThread m_thread{this};
};

CSystemEventHandler& CSystemEventHandler::instance()
{
    // Never destroyed: the dispatcher thread may handle a signal at any time
    // until the process ends.
    static CSystemEventHandler* handler = new CSystemEventHandler();
    return *handler;
}

CSystemEventHandler::CSystemEventHandler() : IInitializable("SystemEventHandler") {}

CStringUtf8 CSystemEventHandler::signalText(int signalNumber)
{
    switch (signalNumber) {
    case SIGHUP:
        return "SIGHUP received";
    case SIGINT:
        return "SIGINT received";
    case SIGQUIT:
        return "SIGQUIT received";
    case SIGTERM:
        return "SIGTERM received";
    default:
        return CStringUtf8();
    }
}

void CSystemEventHandler::initialize()
{
    std::lock_guard<std::mutex> lock(s_initMutex);

    if (m_dispatcher == nullptr) {
        int fds[2];
        if (::pipe(fds) != 0)
            throwOSError("create signal pipe", lastErrorCode());
        ::fcntl(fds[0], F_SETFD, FD_CLOEXEC);
        ::fcntl(fds[1], F_SETFD, FD_CLOEXEC);
        ::fcntl(fds[1], F_SETFL, ::fcntl(fds[1], F_GETFL) | O_NONBLOCK);

        auto* dispatcher = new CDispatcher(*this, fds[0]);
        try {
            dispatcher->thread().start();
            dispatcher->thread().detach();
        } catch (...) {
            delete dispatcher;
            ::close(fds[0]);
            ::close(fds[1]);
            throw;
        }
        m_dispatcher = dispatcher;
        s_signalPipe.store(fds[1]);
    }

    struct sigaction action {};
    action.sa_handler = &onSystemSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : kHandledSignals) {
        if (::sigaction(signalNumber, &action, nullptr) != 0)
            throwOSError("install signal handler", lastErrorCode());
    }
}

void CSystemEventHandler::dispatch(int signalNumber)
{
    const CStringUtf8 text = signalText(signalNumber);
    if (text.empty())
        return;
    try {
        if (ISystemEventListener* listener = m_listener.load()) {
            if (signalNumber == SIGHUP)
                listener->onHangUp(text);
            else
                listener->onTerminate(text);
        }
        QAL_LOG_INFO(s_logger, text);
    } catch (...) {
        // The dispatcher must go on serving later signals.
    }
    std::puts(text.c_str());
    std::fflush(stdout);
    m_handled.fetch_add(1);
}

} // namespace qal::base::config
