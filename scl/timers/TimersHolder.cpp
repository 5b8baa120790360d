#include "scl/timers/TimersHolder.h"

#include "scl/timers/Timer.h"

#include <vector>

namespace Vivor::scl {

namespace {

std::vector<CTimer*> timersOf(const std::unordered_map<std::int32_t, std::unique_ptr<CTimer>>& timers)
{
    std::vector<CTimer*> list;
    list.reserve(timers.size());
    for (const auto& entry : timers)
        list.push_back(entry.second.get());
    return list;
}

} // namespace

CTimersHolder::~CTimersHolder()
{
    killAllTimers();
}

CTimer* CTimersHolder::setTimer(std::int32_t id, std::int32_t intervalMs, bool repeat)
{
    killTimer(id);
    auto timer = std::make_unique<CTimer>(this, id);
    CTimer* result = timer.get();
    m_timers[id] = std::move(timer);
    result->start(intervalMs, repeat);
    return result;
}

void CTimersHolder::killTimer(std::int32_t id)
{
    const auto found = m_timers.find(id);
    if (found == m_timers.end())
        return;
    CTimer* timer = found->second.get();
    timer->kill();
    // A timer never started has no Qt timer to report its end: drop it here.
    const auto still = m_timers.find(id);
    if (still != m_timers.end() && still->second.get() == timer)
        m_timers.erase(still);
}

CTimer* CTimersHolder::findTimer(std::int32_t id) const
{
    const auto found = m_timers.find(id);
    return found == m_timers.end() ? nullptr : found->second.get();
}

void CTimersHolder::pauseAllTimers()
{
    for (CTimer* timer : timersOf(m_timers))
        timer->pause();
}

void CTimersHolder::resumeAllTimers()
{
    for (CTimer* timer : timersOf(m_timers))
        timer->resume();
}

void CTimersHolder::killAllTimers()
{
    auto timers = std::move(m_timers);
    m_timers.clear();
    timers.clear();
}

void CTimersHolder::onTimerFired(CTimer& timer)
{
    if (timer.isRepeating())
        return;
    const auto found = m_timers.find(timer.id());
    if (found != m_timers.end() && found->second.get() == &timer)
        killTimer(timer.id());
}

void CTimersHolder::timerRemoved(CTimer& timer)
{
    const auto found = m_timers.find(timer.id());
    if (found != m_timers.end() && found->second.get() == &timer)
        m_timers.erase(found);
}

} // namespace Vivor::scl
