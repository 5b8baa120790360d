#pragma once

// An unbounded queue of log records for the asynchronous mode: any thread
// pushes, only the logging thread pops. The consumer takes the producers'
// mutex once per batch: it notes the last filled node and pops up to it
// without asking again.

#include "base/logging/LoggingItem.h"

#include <memory>
#include <mutex>

namespace qal::base::logging {

class CLoggingQueueData
{
public:
    struct node
    {
        std::shared_ptr<CLoggingItem> item;
        std::shared_ptr<node> next;
    };

    CLoggingQueueData();
    ~CLoggingQueueData();
    CLoggingQueueData(const CLoggingQueueData&) = delete;
    CLoggingQueueData& operator=(const CLoggingQueueData&) = delete;

    void push(std::shared_ptr<CLoggingItem> item);
    // The oldest record, or an empty pointer when there is none.
    std::shared_ptr<CLoggingItem> pop();

private:
    std::mutex m_consumerMutex;
    std::mutex m_producerMutex;
    std::shared_ptr<node> m_head;      // consumer side
    std::shared_ptr<node> m_tail;      // always an empty node
    std::shared_ptr<node> m_lastFilled; // newest filled node (producer mutex)
    std::shared_ptr<node> m_pending;    // end of the batch being popped
};

class CLoggingQueue
{
public:
    void push(std::shared_ptr<CLoggingItem> item) { m_data.push(std::move(item)); }
    std::shared_ptr<CLoggingItem> pop() { return m_data.pop(); }

private:
    CLoggingQueueData m_data;
};

} // namespace qal::base::logging
