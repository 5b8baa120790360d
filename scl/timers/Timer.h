#pragma once

// One timer with a number of its caller's choosing and an owner that hears
// when it fires and when it goes away. The Qt timer behind it lives from a
// start until the timer is killed or started again; it is then stopped for
// good and deleted later by the event loop, so a timer may be killed from
// inside its own callback. GUI thread only.

#include "base/strings/StringUtf8.h"

#include <QPointer>

#include <cstdint>

namespace Vivor::scl {

class ITimerEvents;
class QtCustomTimer;

class CTimer
{
public:
    CTimer(ITimerEvents* owner, std::int32_t id);
    // A timer still running is killed first: the owner hears timerRemoved.
    ~CTimer();

    CTimer(const CTimer&) = delete;
    CTimer& operator=(const CTimer&) = delete;

    std::int32_t id() const noexcept { return m_id; }
    // Free for the owner's own use.
    const qal::base::CStringUtf8& name() const noexcept { return m_name; }
    void setName(qal::base::CStringUtf8 name) { m_name = std::move(name); }
    bool isRepeating() const noexcept { return m_repeat; }

    // Replaces the running Qt timer (killing it first) with a new one that
    // fires once, or every interval when repeat is set.
    void start(std::int32_t intervalMs, bool repeat);
    // Stops the Qt timer for good; nothing when there is none.
    void kill();
    // The interval of the live Qt timer; -1 when there is none.
    int intervalMs() const;
    // A live Qt timer, running or paused.
    bool isAlive() const;
    void pause();
    // Starts a paused timer again with a full interval.
    void resume();

    // Called by the Qt timer.
    void fire();
    void notifyRemoved();

private:
    std::int32_t m_id;
    qal::base::CStringUtf8 m_name;
    QPointer<QtCustomTimer> m_qtTimer;
    bool m_repeat = false;
    ITimerEvents* m_owner;
};

} // namespace Vivor::scl
