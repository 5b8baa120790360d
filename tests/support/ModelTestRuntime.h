#pragma once

// Time and chance under a test's control for the client data model: one fake
// clock that drives the date-time texts, the wall clock and the monotonic
// clock together, a random source that answers scripted draws, and helpers
// that build a model driven by the test (no worker thread) and collect its
// notifications.

#include "base/datetime/DateTimeText.h"
#include "cdm/core/ClientDataModel.h"
#include "cdm/core/ModelClock.h"
#include "cdm/core/Notification.h"
#include "cdm/core/RandomSource.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

namespace testsupport {

class CFakeModelClock : public Vivor::cdm::IModelClock
{
public:
    // 2024-03-01 12:00:00 UTC.
    static constexpr std::int64_t kStartMicros = 1709294400LL * 1000000LL;

    qal::base::CStringUtf8 utcNow() const override
    {
        return qal::base::timeToDateTimeString(static_cast<std::time_t>(m_micros.load() / 1000000));
    }
    std::int64_t wallMicros() const override { return m_micros.load(); }
    std::int64_t monotonicMicros() const override { return m_micros.load(); }

    void advance(double seconds) { m_micros.fetch_add(static_cast<std::int64_t>(seconds * 1000000.0)); }
    void advanceMicros(std::int64_t micros) { m_micros.fetch_add(micros); }
    // Seconds since the start.
    double elapsed() const { return static_cast<double>(m_micros.load() - kStartMicros) / 1000000.0; }

private:
    std::atomic<std::int64_t> m_micros{kStartMicros};
};

// Answers the scripted draws in order, then the fallback value.
class CScriptedRandom : public Vivor::cdm::IRandomSource
{
public:
    explicit CScriptedRandom(std::int32_t fallback = Vivor::cdm::kRandomMax / 2) : m_fallback(fallback) {}

    void seed(unsigned int) override {}
    std::int32_t next() override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_script.empty())
            return m_fallback;
        const std::int32_t value = m_script.front();
        m_script.pop_front();
        return value;
    }

    void push(std::int32_t value)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_script.push_back(value);
    }
    void setFallback(std::int32_t value)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_fallback = value;
    }

private:
    std::mutex m_mutex;
    std::deque<std::int32_t> m_script;
    std::int32_t m_fallback;
};

// The draw that makes randomBetween(low, high) give exactly value.
inline std::int32_t drawFor(double low, double high, double value)
{
    return static_cast<std::int32_t>((value - low) / (high - low) * Vivor::cdm::kRandomMax + 0.5);
}

struct CModelRig
{
    std::shared_ptr<CFakeModelClock> clock = std::make_shared<CFakeModelClock>();
    std::shared_ptr<CScriptedRandom> random = std::make_shared<CScriptedRandom>();

    Vivor::cdm::CDataModelRuntime runtime(bool thread = false) const
    {
        Vivor::cdm::CDataModelRuntime result;
        result.clock = clock;
        result.random = random;
        result.runWorkerThread = thread;
        return result;
    }
};

// Everything the model queued so far, oldest first (the queue is emptied).
inline std::vector<std::unique_ptr<Vivor::cdm::CNotification>> takeNotifications(Vivor::cdm::CClientDataModel& model)
{
    std::vector<std::unique_ptr<Vivor::cdm::CNotification>> result;
    for (auto& item : model.notifications().takeAll())
        result.push_back(std::move(item));
    return result;
}

inline std::vector<int> typesOf(const std::vector<std::unique_ptr<Vivor::cdm::CNotification>>& notifications)
{
    std::vector<int> types;
    for (const auto& item : notifications)
        types.push_back(item->type());
    return types;
}

inline int countOfType(const std::vector<std::unique_ptr<Vivor::cdm::CNotification>>& notifications, int type)
{
    int count = 0;
    for (const auto& item : notifications)
        count += item->type() == type ? 1 : 0;
    return count;
}

} // namespace testsupport
