#pragma once

// The queue of messages waiting to be sent. Several threads may use it; every
// operation takes the queue's own mutex, and a message leaves the queue as a
// copy of its shared pointer, usable after the mutex is released.

#include <pthread.h>

#include <cstddef>
#include <deque>
#include <memory>
#include <utility>

namespace Vivor {

class CMessage;

class CMessageQueue
{
public:
    CMessageQueue();
    // Empties the queue and destroys the mutex; a failure to destroy it throws
    // qal::base::EOSError "destroy mutex".
    ~CMessageQueue() noexcept(false);

    CMessageQueue(const CMessageQueue&) = delete;
    CMessageQueue& operator=(const CMessageQueue&) = delete;

    // A null message is ignored.
    void pushBack(const std::shared_ptr<CMessage>& message);
    void pushFront(const std::shared_ptr<CMessage>& message);

    // Removes and returns the first message; null when the queue is empty.
    std::shared_ptr<CMessage> popFront();
    // As popFront, for a caller that already holds the queue's mutex.
    std::shared_ptr<CMessage> popFrontUnlocked();
    // The first message, left in the queue; null when the queue is empty.
    std::shared_ptr<CMessage> front();

    void clear();
    bool isEmpty();
    std::size_t size();

private:
    std::deque<std::shared_ptr<CMessage>> m_messages;
    pthread_mutex_t m_mutex;
};

} // namespace Vivor
