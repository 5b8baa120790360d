#include "core/tracking/SessionDurationManager.h"

#include "base/datetime/DateTimeText.h"
#include "base/format/FormatText.h"
#include "core/tracking/SessionDurationServices.h"
#include "scl/timers/Timer.h"

#include <tuple>

namespace Vivor::cc {

using qal::base::CStringUtf8;

namespace {

const char kMaxSessionSeconds[] = "MaxSessionSeconds";
const char kMaxSessionSecondsChangeTime[] = "MaxSessionSecondsChangeTime";
const char kScheduledMaxSessionSeconds[] = "ScheduledMaxSessionSeconds";
const char kScheduledMaxSessionSecondsChangeTime[] = "ScheduledMaxSessionSecondsChangeTime";
const char kSessionSeconds[] = "SessionSeconds";
const char kSessionStartingTime[] = "SessionStartingTime";
const char kAutoLoggedOutKey[] = "dlg.responsible-gaming.session-duration-limit.auto-logged-out";

const CStringUtf8& zeroTime()
{
    return qal::base::zeroDateTimeString();
}

bool isSet(const CStringUtf8& time)
{
    return !time.empty() && time != zeroTime();
}

CStringUtf8 now()
{
    return qal::base::currentTimeString();
}

std::tuple<int, int, int> calendarDate(const CStringUtf8& time)
{
    const std::tm parts = qal::base::parseDateTime(time);
    return {parts.tm_year, parts.tm_mon, parts.tm_mday};
}

} // namespace

CSessionDurationManager::CSessionDurationManager(ISessionDurationServices& services)
    : m_services(services), m_scheduledChangeTime(zeroTime()), m_sessionStartingTime(zeroTime()),
      m_maxSessionSecondsChangeTime(zeroTime()), m_countingStart(zeroTime()), m_lastSaveTime(zeroTime()),
      m_graceStartTime(zeroTime())
{
}

CSessionDurationManager::~CSessionDurationManager()
{
    stop();
}

void CSessionDurationManager::setMaxSessionSeconds(std::int32_t seconds)
{
    if (seconds <= 0)
        m_maxSessionSeconds = -1;
    else if (seconds < kSmallestLimitSeconds)
        m_maxSessionSeconds = kSmallestLimitSeconds;
    else
        m_maxSessionSeconds = seconds;
}

bool CSessionDurationManager::hasScheduledChange() const
{
    return isSet(m_scheduledChangeTime);
}

std::uint32_t CSessionDurationManager::secondsSinceLimitChange() const
{
    if (!isSet(m_maxSessionSecondsChangeTime))
        return UINT32_MAX;
    return static_cast<std::uint32_t>(qal::base::timeDiff(now(), m_maxSessionSecondsChangeTime));
}

bool CSessionDurationManager::isLimitReached() const
{
    return m_maxSessionSeconds > 0 && m_sessionSeconds >= m_maxSessionSeconds;
}

bool CSessionDurationManager::isSaveDue() const
{
    return isSet(m_lastSaveTime) && qal::base::timeDiff(now(), m_lastSaveTime) >= kSaveIntervalSeconds;
}

void CSessionDurationManager::scheduleMaxSessionSeconds(std::int32_t seconds)
{
    m_scheduledMaxSessionSeconds = seconds;
    m_scheduledChangeTime = qal::base::addSecondsToTimeString(now(), kScheduleDelaySeconds);
    m_services.storePlayerOptions({{kScheduledMaxSessionSeconds, CStringUtf8::fromInt32(seconds)},
                                   {kScheduledMaxSessionSecondsChangeTime, m_scheduledChangeTime}},
                                  true);
}

void CSessionDurationManager::applyLimitChange()
{
    if (hasScheduledChange()) {
        m_maxSessionSeconds = m_scheduledMaxSessionSeconds;
        m_maxSessionSecondsChangeTime = m_scheduledChangeTime;
        m_scheduledMaxSessionSeconds = -1;
        m_scheduledChangeTime = zeroTime();
        m_services.removePlayerOptions({kScheduledMaxSessionSeconds, kScheduledMaxSessionSecondsChangeTime}, false);
    } else {
        m_maxSessionSecondsChangeTime = now();
    }
    m_services.storePlayerOptions({{kMaxSessionSeconds, CStringUtf8::fromInt32(m_maxSessionSeconds)},
                                   {kMaxSessionSecondsChangeTime, m_maxSessionSecondsChangeTime}},
                                  true);
}

void CSessionDurationManager::saveSessionSeconds()
{
    if (!m_timer || !isSet(m_sessionStartingTime))
        return;
    const CStringUtf8 current = now();
    if (calendarDate(m_sessionStartingTime) < calendarDate(current)) {
        m_sessionStartingTime = current;
        m_countingStart = current;
        m_sessionSeconds = 0;
        m_timer->setName("0");
        m_services.storePlayerOptions({{kSessionStartingTime, m_sessionStartingTime}, {kSessionSeconds, "0"}}, false);
    } else {
        m_services.storePlayerOptions({{kSessionSeconds, CStringUtf8::fromInt32(m_sessionSeconds)}}, false);
    }
    m_lastSaveTime = current;
}

void CSessionDurationManager::start()
{
    if (m_timer)
        return;
    const CStringUtf8 current = now();
    m_countingStart = current;
    m_lastSaveTime = current;
    if (!isSet(m_sessionStartingTime))
        m_sessionStartingTime = current;
    m_timer = std::make_unique<scl::CTimer>(this, 0);
    m_timer->setName(CStringUtf8::fromUInt32(static_cast<std::uint32_t>(m_sessionSeconds)));
    m_timer->start(kTimerIntervalMs, true);
    m_graceStarted = false;
    onTimerFired(*m_timer);
}

void CSessionDurationManager::stop()
{
    if (m_timer) {
        m_timer->kill();
        m_timer.reset();
    }
    m_countingStart = zeroTime();
    m_lastSaveTime = zeroTime();
}

void CSessionDurationManager::reset()
{
    m_maxSessionSeconds = -1;
    m_scheduledMaxSessionSeconds = -1;
    m_scheduledChangeTime = zeroTime();
    m_sessionSeconds = 0;
    m_sessionStartingTime = zeroTime();
    m_maxSessionSecondsChangeTime = zeroTime();
    m_graceStarted = false;
    m_graceStartTime = zeroTime();
    stop();
}

void CSessionDurationManager::onTimerFired(scl::CTimer& timer)
{
    if (&timer != m_timer.get())
        return;
    const CStringUtf8 current = now();
    const std::uint32_t counted = m_timer->name().toUInt32();
    m_sessionSeconds =
        static_cast<std::int32_t>(counted + static_cast<std::uint32_t>(qal::base::timeDiff(current, m_countingStart)));

    if (isSaveDue() || isLimitReached())
        saveSessionSeconds();
    if (hasScheduledChange() && !(current < m_scheduledChangeTime))
        applyLimitChange();
    if (isLimitReached())
        enforceLimit();
}

void CSessionDurationManager::enforceLimit()
{
    const std::vector<std::uint32_t> tables = m_services.seatedTablesWithWindow();
    for (std::uint32_t tableId : tables) {
        if (!m_services.keepsTableWindow(tableId))
            m_services.closeTableWindow(tableId, kLimitCloseResult);
    }

    if (m_graceStarted && qal::base::timeDiff64(now(), m_graceStartTime) * 1000 > kGracePeriodMs - 1) {
        logOutForLimit();
        return;
    }
    if (tables.empty()) {
        logOutForLimit();
        return;
    }
    if (!m_graceStarted) {
        m_graceStarted = true;
        m_graceStartTime = now();
    }
}

void CSessionDurationManager::logOutForLimit()
{
    if (m_services.hasMainLobbyWindow()) {
        CStringUtf8 name = m_services.playerDisplayName();
        if (name.empty())
            name = m_services.loginName();
        if (name.empty())
            name = m_services.playerNick();
        m_services.showInformationBox(qal::base::formatText(m_services.mainLobbyText(kAutoLoggedOutKey), name,
                                                            m_services.formatTimePeriod(m_maxSessionSeconds)));
    }
    m_services.logout();
}

} // namespace Vivor::cc
