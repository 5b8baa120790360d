#include "base/logging/LoggingQueue.h"

namespace qal::base::logging {

CLoggingQueueData::CLoggingQueueData() : m_head(std::make_shared<node>()), m_tail(m_head) {}

CLoggingQueueData::~CLoggingQueueData()
{
    // Unlink the nodes one by one: a long chain of shared pointers would
    // otherwise be freed by deep recursion.
    m_pending.reset();
    m_lastFilled.reset();
    m_tail.reset();
    while (m_head)
        m_head = std::move(m_head->next);
}

void CLoggingQueueData::push(std::shared_ptr<CLoggingItem> item)
{
    auto fresh = std::make_shared<node>();
    std::lock_guard<std::mutex> lock(m_producerMutex);
    m_tail->item = std::move(item);
    m_tail->next = fresh;
    m_lastFilled = m_tail;
    m_tail = std::move(fresh);
}

std::shared_ptr<CLoggingItem> CLoggingQueueData::pop()
{
    std::lock_guard<std::mutex> lock(m_consumerMutex);
    if (!m_pending) {
        std::lock_guard<std::mutex> producerLock(m_producerMutex);
        if (m_head == m_tail)
            m_lastFilled.reset();
        m_pending = m_lastFilled;
    }
    if (!m_pending)
        return {};
    std::shared_ptr<CLoggingItem> item = std::move(m_head->item);
    if (m_head == m_pending)
        m_pending.reset();
    m_head = m_head->next;
    return item;
}

} // namespace qal::base::logging
