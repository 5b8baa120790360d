#include "cdm/core/NotificationQueue.h"

namespace Vivor::cdm {

using qal::base::CMutexLock;

void CNotificationQueue::post(std::unique_ptr<CNotification> notification)
{
    if (!notification)
        return;
    CMutexLock lock(m_mutex.native());
    m_items.push_back(std::move(notification));
}

std::unique_ptr<CNotification> CNotificationQueue::take()
{
    CMutexLock lock(m_mutex.native());
    if (m_items.empty())
        return nullptr;
    std::unique_ptr<CNotification> front = std::move(m_items.front());
    m_items.pop_front();
    return front;
}

std::deque<std::unique_ptr<CNotification>> CNotificationQueue::takeAll()
{
    CMutexLock lock(m_mutex.native());
    std::deque<std::unique_ptr<CNotification>> all;
    all.swap(m_items);
    return all;
}

std::size_t CNotificationQueue::size()
{
    CMutexLock lock(m_mutex.native());
    return m_items.size();
}

} // namespace Vivor::cdm
