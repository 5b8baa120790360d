#include "core/store/RequestTimer.h"

namespace Vivor::cc {

CQtRequestTimer::CQtRequestTimer()
{
    m_timer.setSingleShot(true);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        // The callback may destroy this timer: it runs from a copy.
        const std::function<void()> onTimeout = m_onTimeout;
        if (onTimeout)
            onTimeout();
    });
}

void CQtRequestTimer::start(std::chrono::milliseconds timeout, std::function<void()> onTimeout)
{
    m_onTimeout = std::move(onTimeout);
    m_timer.start(timeout);
}

void CQtRequestTimer::stop()
{
    m_timer.stop();
}

RequestTimerFactory qtRequestTimerFactory()
{
    return [] { return std::make_unique<CQtRequestTimer>(); };
}

} // namespace Vivor::cc
