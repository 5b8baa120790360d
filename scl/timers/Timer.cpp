#include "scl/timers/Timer.h"

#include "scl/timers/QtCustomTimer.h"
#include "scl/timers/TimerEvents.h"

namespace Vivor::scl {

CTimer::CTimer(ITimerEvents* owner, std::int32_t id) : m_id(id), m_owner(owner) {}

CTimer::~CTimer()
{
    kill();
    m_owner = nullptr;
}

void CTimer::start(std::int32_t intervalMs, bool repeat)
{
    kill();
    m_repeat = repeat;
    auto* timer = new QtCustomTimer(*this);
    timer->setSingleShot(!repeat);
    m_qtTimer = timer;
    timer->start(intervalMs);
}

void CTimer::kill()
{
    QtCustomTimer* timer = m_qtTimer.data();
    if (!timer)
        return;
    m_qtTimer.clear();
    timer->stopForGood();
}

int CTimer::intervalMs() const
{
    return m_qtTimer ? m_qtTimer->interval() : -1;
}

bool CTimer::isAlive() const
{
    return !m_qtTimer.isNull();
}

void CTimer::pause()
{
    if (m_qtTimer && m_qtTimer->isActive())
        m_qtTimer->stop();
}

void CTimer::resume()
{
    if (m_qtTimer && !m_qtTimer->isActive())
        m_qtTimer->start();
}

void CTimer::fire()
{
    // A single-shot Qt timer has stopped by now; it stays the record's until
    // it is killed or replaced, as a paused one would.
    if (m_owner)
        m_owner->onTimerFired(*this);
}

void CTimer::notifyRemoved()
{
    if (m_owner)
        m_owner->timerRemoved(*this);
}

} // namespace Vivor::scl
