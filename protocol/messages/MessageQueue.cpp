#include "protocol/messages/MessageQueue.h"

#include "base/system/Mutex.h"

namespace Vivor {

using qal::base::CMutexLock;

CMessageQueue::CMessageQueue()
{
    qal::base::initRecursiveMutex(m_mutex);
}

CMessageQueue::~CMessageQueue() noexcept(false)
{
    clear();
    qal::base::destroyMutex(m_mutex);
}

void CMessageQueue::pushBack(const std::shared_ptr<CMessage>& message)
{
    if (!message)
        return;
    CMutexLock lock(m_mutex);
    m_messages.push_back(message);
}

void CMessageQueue::pushFront(const std::shared_ptr<CMessage>& message)
{
    if (!message)
        return;
    CMutexLock lock(m_mutex);
    m_messages.push_front(message);
}

std::shared_ptr<CMessage> CMessageQueue::popFront()
{
    CMutexLock lock(m_mutex);
    return popFrontUnlocked();
}

std::shared_ptr<CMessage> CMessageQueue::popFrontUnlocked()
{
    if (m_messages.empty())
        return nullptr;
    std::shared_ptr<CMessage> message = std::move(m_messages.front());
    m_messages.pop_front();
    return message;
}

std::shared_ptr<CMessage> CMessageQueue::front()
{
    CMutexLock lock(m_mutex);
    return m_messages.empty() ? nullptr : m_messages.front();
}

void CMessageQueue::clear()
{
    // The messages are released outside the lock: a message's destructor may
    // take locks of its own.
    std::deque<std::shared_ptr<CMessage>> released;
    {
        CMutexLock lock(m_mutex);
        released.swap(m_messages);
    }
}

bool CMessageQueue::isEmpty()
{
    CMutexLock lock(m_mutex);
    return m_messages.empty();
}

std::size_t CMessageQueue::size()
{
    CMutexLock lock(m_mutex);
    return m_messages.size();
}

} // namespace Vivor
