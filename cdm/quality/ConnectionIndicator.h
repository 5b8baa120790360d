#pragma once

// Rates the lobby connection from 0 (best) to 4 (lost or unusable) by the
// server's recent response times. The connection reports every request it
// writes and every message it reads; the "ConnectionClosed" handler marks the
// connection lost. The worker thread feeds it while the GUI thread reads the
// level, so every member is guarded by the indicator's own mutex.

#include "base/system/Mutex.h"
#include "cdm/core/ModelClock.h"

#include <cstdint>
#include <deque>
#include <memory>

namespace Vivor {
class CMessage;
}

namespace Vivor::cdm {

class CConnectionIndicator
{
public:
    // Samples this many seconds old or older no longer count.
    static constexpr double kSampleLifetimeSecs = 300.0;
    // The average reported when no sample counts.
    static constexpr std::uint32_t kNoSamplesMs = 1000000;
    static constexpr int kLostLevel = 4;

    // Reads the wall clock of the given clock; none: the system's.
    explicit CConnectionIndicator(std::shared_ptr<IModelClock> clock = nullptr);

    CConnectionIndicator(const CConnectionIndicator&) = delete;
    CConnectionIndicator& operator=(const CConnectionIndicator&) = delete;

    // Starts timing a request of a tracked type; other types are ignored.
    void onRequestSent(const CMessage& message);
    // An answer (a message with "srcMsgId") completes the timing of the request
    // it names and ends the lost state, whether or not that request was timed.
    void onMessageReceived(const CMessage& message);
    void markLost();

    // The mean response time of the samples that still count; a request still
    // unanswered counts with the time it has waited so far.
    std::uint32_t averageResponseMs();
    // 4 while lost; otherwise 0 up to 150 ms, 1 up to 350, 2 up to 1500,
    // 3 up to 2000, 4 above.
    int getQualityLevel();

    // Whether requests of the message type are timed.
    static bool isTrackedType(int type);

private:
    struct CSample
    {
        std::uint64_t sentAt;   // wall-clock microseconds
        double responseSecs;    // -1.0 while unanswered
        std::uint32_t messageId;
    };

    double ageSecs(const CSample& sample, std::uint64_t now) const;
    std::uint64_t nowMicros() const;

    std::shared_ptr<IModelClock> m_clock;
    qal::base::CRecursiveMutex m_mutex;
    std::deque<CSample> m_samples;
    bool m_lost = true;
};

} // namespace Vivor::cdm
