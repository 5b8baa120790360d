#pragma once

// The application's notification pump: holds back a "TableEvent" whose table
// window has not been marked opened yet, per table window, and releases the
// held events in arrival order once it is. Events still held after 10 s
// without the window are dropped. The application manager marks a window
// opened once it has shown it; the window marks itself closed when it goes.

#include "base/strings/StringUtf8.h"
#include "base/system/Mutex.h"
#include "core/notifications/NotificationPumpBase.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <utility>

namespace Vivor::cc {

class CNotificationPump : public CNotificationPumpBase
{
public:
    // Seconds since the epoch.
    using TClock = std::function<std::int64_t()>;

    static constexpr std::int32_t kMarkerLifetimeSec = 600;
    static constexpr std::int32_t kHoldTimeoutSec = 10;

    // The clock times the hold-back and the marks; the system clock by default.
    CNotificationPump(cdm::CDataModelCore* dataModel, bool ownThread, TClock clock = {});
    ~CNotificationPump() override;

    // Marks of a table window by its name ("%1_e", or "%1_e_%2" for an entry
    // of a fast-fold table); a repeated mark refreshes its time. Marks older
    // than 600 s are forgotten when another name is marked in the same map.
    void setTableWindowOpened(const qal::base::CStringUtf8& windowName);
    void setTableWindowClosed(const qal::base::CStringUtf8& windowName);

    // The name of a table window as the pump and the window know it.
    static qal::base::CStringUtf8 tableWindowName(std::uint32_t tableId, bool fastFold, std::uint64_t playerEntryIdx);

protected:
    std::unique_ptr<cdm::CNotification> takeReleasedNotification() override;
    bool holdBackNotification(std::unique_ptr<cdm::CNotification>& notification) override;

private:
    using TMarks = std::map<qal::base::CStringUtf8, std::int64_t>;
    using THeld = std::deque<std::pair<std::int64_t, std::unique_ptr<cdm::CNotification>>>;

    std::int64_t now() const;
    void mark(TMarks& marks, qal::base::CRecursiveMutex& mutex, const qal::base::CStringUtf8& windowName);
    bool isMarked(TMarks& marks, qal::base::CRecursiveMutex& mutex, const qal::base::CStringUtf8& windowName);

    TClock m_clock;
    std::int32_t m_markerLifetimeSec = kMarkerLifetimeSec;
    std::int32_t m_holdTimeoutSec = kHoldTimeoutSec;
    TMarks m_openedTables;
    qal::base::CRecursiveMutex m_openedTablesMutex;
    TMarks m_closedTables;
    qal::base::CRecursiveMutex m_closedTablesMutex;
    // Used only by the thread that runs the cycle.
    std::map<qal::base::CStringUtf8, THeld> m_heldEvents;
};

} // namespace Vivor::cc
