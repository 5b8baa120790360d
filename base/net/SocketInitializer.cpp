#include "base/net/SocketInitializer.h"

#include "base/errors/ErrorText.h"
#include "base/errors/Exception.h"

#include <csignal>
#include <mutex>

namespace qal::base::config {

namespace {

void ignoreBrokenPipe()
{
    struct sigaction action {};
    action.sa_handler = SIG_IGN;
    sigemptyset(&action.sa_mask);
    if (sigaction(SIGPIPE, &action, nullptr) != 0)
        throw net::ENetStatusException("CSocketInitializer: ignoring SIGPIPE failed", lastErrorCode());
}

} // namespace

void CSocketInitializer::initialize()
{
    static std::once_flag s_brokenPipeIgnored;
    std::call_once(s_brokenPipeIgnored, ignoreBrokenPipe);
    m_ready = true;
}

} // namespace qal::base::config
