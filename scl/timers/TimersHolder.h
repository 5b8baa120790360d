#pragma once

// A set of timers by id, owned by a window or form: a timer is started by id
// and killed by id without handling Qt objects. A single-shot timer is
// dropped once it has fired. GUI thread only.

#include "scl/timers/TimerEvents.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace Vivor::scl {

class CTimersHolder : public ITimerEvents
{
public:
    CTimersHolder() = default;
    virtual ~CTimersHolder();

    CTimersHolder(const CTimersHolder&) = delete;
    CTimersHolder& operator=(const CTimersHolder&) = delete;

    // A timer already under the id is killed (and dropped) first.
    CTimer* setTimer(std::int32_t id, std::int32_t intervalMs, bool repeat);
    // Nothing for an id without a timer.
    void killTimer(std::int32_t id);
    CTimer* findTimer(std::int32_t id) const;
    void pauseAllTimers();
    void resumeAllTimers();
    void killAllTimers();

    // Derived classes handle their own ids and pass the rest on here.
    void onTimerFired(CTimer& timer) override;
    void timerRemoved(CTimer& timer) override;

private:
    std::unordered_map<std::int32_t, std::unique_ptr<CTimer>> m_timers;
};

} // namespace Vivor::scl
