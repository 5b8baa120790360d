#pragma once

// The data model's first-in first-out queue of notifications. Producers on any
// thread append; the notification pump takes them out. The queue owns what it
// holds; a notification taken out belongs to the taker.

#include "base/system/Mutex.h"
#include "cdm/core/Notification.h"

#include <cstddef>
#include <deque>
#include <memory>

namespace Vivor::cdm {

class CNotificationQueue
{
public:
    CNotificationQueue() = default;
    CNotificationQueue(const CNotificationQueue&) = delete;
    CNotificationQueue& operator=(const CNotificationQueue&) = delete;

    // A null notification is ignored.
    void post(std::unique_ptr<CNotification> notification);
    // The oldest notification, or null when the queue is empty.
    std::unique_ptr<CNotification> take();
    // Everything queued, oldest first; the queue is left empty.
    std::deque<std::unique_ptr<CNotification>> takeAll();
    std::size_t size();

    // The queue's lock, for a pump that takes several notifications at once.
    pthread_mutex_t& mutex() { return m_mutex.native(); }

private:
    qal::base::CRecursiveMutex m_mutex;
    std::deque<std::unique_ptr<CNotification>> m_items;
};

} // namespace Vivor::cdm
