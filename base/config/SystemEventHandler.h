#pragma once

// One handler for SIGTERM, SIGINT, SIGQUIT and SIGHUP. The signal function only
// hands the signal number to a dispatcher thread through a pipe; that thread
// tells the listener, logs "SIGxxx received" through the logger
// "Qal.Config.Init" and prints the same line on standard output. The signals no
// longer end the process once the handler is installed.

#include "base/config/Initializable.h"

#include <atomic>
#include <cstdint>

namespace qal::base::config {

// Receives the signals taken over by CSystemEventHandler, on its dispatcher
// thread, with the signal's text ("SIGHUP received" and so on).
class ISystemEventListener
{
public:
    virtual ~ISystemEventListener() = default;

    // SIGHUP.
    virtual void onHangUp(const CStringUtf8& text) = 0;
    // SIGTERM, SIGINT or SIGQUIT.
    virtual void onTerminate(const CStringUtf8& text) = 0;
};

class CSystemEventHandler : public IInitializable
{
public:
    // The process-wide handler, created on first use and kept until the process
    // ends, since a signal may arrive at any time.
    static CSystemEventHandler& instance();

    // Installs the handler function for the four signals (and starts the
    // dispatcher thread the first time). Failures throw EOSError.
    void initialize() override;
    // The handlers stay installed.
    void shutdown() override {}

    // The listener is not owned; null detaches it. A notification already under
    // way on the dispatcher thread may still reach the previous listener.
    void setListener(ISystemEventListener* listener) noexcept { m_listener.store(listener); }
    ISystemEventListener* listener() const noexcept { return m_listener.load(); }

    // How many signals the dispatcher thread has finished handling.
    std::uint64_t handledCount() const noexcept { return m_handled.load(); }

    // The line logged and printed for a signal number, or empty for any other.
    static CStringUtf8 signalText(int signalNumber);

private:
    CSystemEventHandler();

    class CDispatcher;
    friend class CDispatcher;

    void dispatch(int signalNumber);

    std::atomic<ISystemEventListener*> m_listener{nullptr};
    std::atomic<std::uint64_t> m_handled{0};
    CDispatcher* m_dispatcher = nullptr; // lives as long as the process
};

} // namespace qal::base::config
