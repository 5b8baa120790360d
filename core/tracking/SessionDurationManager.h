#pragma once

// The responsible-gaming limit of the time played per day. The limit, the
// time played today and a pending change of the limit live on the server as
// player options; this manager keeps a copy, counts the playing time on a
// timer while the player is logged in, reports the count, applies a
// scheduled change when its time comes and, when the limit is reached,
// closes the table windows where the player is not in a hand and logs the
// player out with a message.
//
// Times are UTC date-time texts; the zero text means not set. GUI thread only.

#include "base/strings/StringUtf8.h"
#include "scl/timers/TimerEvents.h"

#include <cstdint>
#include <memory>

namespace Vivor::scl {
class CTimer;
}

namespace Vivor::cc {

class ISessionDurationServices;

class CSessionDurationManager : public scl::ITimerEvents
{
public:
    // The dialog result of a table window closed by the limit.
    static constexpr std::int32_t kLimitCloseResult = 7;
    static constexpr std::int32_t kTimerIntervalMs = 15000;
    static constexpr std::int32_t kSaveIntervalSeconds = 600;
    static constexpr std::int64_t kGracePeriodMs = 600000;
    static constexpr std::int32_t kSmallestLimitSeconds = 300;
    static constexpr std::int32_t kScheduleDelaySeconds = 86400;

    explicit CSessionDurationManager(ISessionDurationServices& services);
    ~CSessionDurationManager();

    CSessionDurationManager(const CSessionDurationManager&) = delete;
    CSessionDurationManager& operator=(const CSessionDurationManager&) = delete;

    // 0 or less means no limit (-1); a limit below the smallest one is raised to it.
    void setMaxSessionSeconds(std::int32_t seconds);
    void setScheduledMaxSessionSeconds(std::int32_t seconds) { m_scheduledMaxSessionSeconds = seconds; }
    void setScheduledChangeTime(const qal::base::CStringUtf8& time) { m_scheduledChangeTime = time; }
    void setMaxSessionSecondsChangeTime(const qal::base::CStringUtf8& time) { m_maxSessionSecondsChangeTime = time; }
    void setSessionSeconds(std::int32_t seconds) { m_sessionSeconds = seconds; }
    void setSessionStartingTime(const qal::base::CStringUtf8& time) { m_sessionStartingTime = time; }

    std::int32_t maxSessionSeconds() const noexcept { return m_maxSessionSeconds; }
    std::int32_t scheduledMaxSessionSeconds() const noexcept { return m_scheduledMaxSessionSeconds; }
    const qal::base::CStringUtf8& scheduledChangeTime() const noexcept { return m_scheduledChangeTime; }
    const qal::base::CStringUtf8& maxSessionSecondsChangeTime() const noexcept
    {
        return m_maxSessionSecondsChangeTime;
    }
    std::int32_t sessionSeconds() const noexcept { return m_sessionSeconds; }
    const qal::base::CStringUtf8& sessionStartingTime() const noexcept { return m_sessionStartingTime; }
    bool isGraceStarted() const noexcept { return m_graceStarted; }
    // The counting timer; null while idle.
    scl::CTimer* timer() const noexcept { return m_timer.get(); }

    bool hasScheduledChange() const;
    // All bits set when no change of the limit was recorded.
    std::uint32_t secondsSinceLimitChange() const;
    bool isLimitReached() const;
    bool isSaveDue() const;

    // The limit changes to seconds one day from now.
    void scheduleMaxSessionSeconds(std::int32_t seconds);
    // Makes a scheduled limit current, or stamps the current one as set now.
    void applyLimitChange();
    // Sends the count; a count begun on an earlier day starts over at 0.
    void saveSessionSeconds();

    void start();
    void stop();
    // Limits, times and counts back to their initial values, then stop.
    void reset();

    void onTimerFired(scl::CTimer& timer) override;

private:
    void enforceLimit();
    void logOutForLimit();

    ISessionDurationServices& m_services;
    std::int32_t m_maxSessionSeconds = -1;
    std::int32_t m_scheduledMaxSessionSeconds = -1;
    qal::base::CStringUtf8 m_scheduledChangeTime;
    std::int32_t m_sessionSeconds = 0;
    qal::base::CStringUtf8 m_sessionStartingTime;
    qal::base::CStringUtf8 m_maxSessionSecondsChangeTime;
    std::unique_ptr<scl::CTimer> m_timer;
    qal::base::CStringUtf8 m_countingStart;
    qal::base::CStringUtf8 m_lastSaveTime;
    bool m_graceStarted = false;
    qal::base::CStringUtf8 m_graceStartTime;
};

} // namespace Vivor::cc
