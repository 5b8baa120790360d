#pragma once

namespace Vivor::scl {

class CTimer;

// What a timer's owner hears: its interval elapsed, or its Qt timer was
// killed and the record is about to be dropped.
class ITimerEvents
{
public:
    virtual void onTimerFired(CTimer& timer) = 0;
    virtual void timerRemoved(CTimer& /*timer*/) {}

protected:
    ~ITimerEvents() = default;
};

} // namespace Vivor::scl
