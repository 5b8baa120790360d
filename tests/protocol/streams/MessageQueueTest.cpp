#include "protocol/messages/MessageQueue.h"

#include <gtest/gtest.h>

namespace {

// The order of messages is tested with the message type; an empty queue
// answers without one.
TEST(MessageQueue, EmptyQueueAnswersNullAndIgnoresNull)
{
    Vivor::CMessageQueue queue;
    EXPECT_TRUE(queue.isEmpty());
    EXPECT_EQ(queue.popFront(), nullptr);
    EXPECT_EQ(queue.popFrontUnlocked(), nullptr);
    EXPECT_EQ(queue.front(), nullptr);
    queue.pushBack(nullptr);
    queue.pushFront(nullptr);
    EXPECT_EQ(queue.size(), 0u);
    EXPECT_TRUE(queue.isEmpty());
    queue.clear();
    EXPECT_EQ(queue.size(), 0u);
}

} // namespace
