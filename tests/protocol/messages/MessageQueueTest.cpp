#include "protocol/messages/MessageQueue.h"

#include "protocol/fields/FieldDescriptors.h"
#include "protocol/messages/Message.h"
#include "protocol/messages/MessageFactory.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <set>
#include <thread>
#include <vector>

namespace {

using namespace Vivor;

class MessageQueueTest : public testing::Test
{
protected:
    MessageQueueTest() { m_factory.registerType(std::make_unique<CMessageDefinition>(277, "ClientPing")); }

    std::shared_ptr<CMessage> ping() { return m_factory.createInstance(277); }

    CMessageFactory m_factory;
};

TEST_F(MessageQueueTest, MessagesLeaveInOrderAndFrontPushesGoFirst)
{
    CMessageQueue queue;
    const auto first = ping();
    const auto second = ping();
    const auto urgent = ping();
    queue.pushBack(first);
    queue.pushBack(second);
    queue.pushFront(urgent);
    queue.pushBack(nullptr);
    EXPECT_EQ(queue.size(), 3u);

    EXPECT_EQ(queue.front(), urgent);
    EXPECT_EQ(queue.size(), 3u) << "front leaves the message in the queue";
    EXPECT_EQ(queue.popFront(), urgent);
    EXPECT_EQ(queue.popFrontUnlocked(), first);
    EXPECT_EQ(queue.popFront(), second);
    EXPECT_EQ(queue.popFront(), nullptr);
    EXPECT_TRUE(queue.isEmpty());
}

// The queue shares the messages: clearing it releases only its own references.
TEST_F(MessageQueueTest, ClearReleasesTheQueuesShares)
{
    CMessageQueue queue;
    const auto kept = ping();
    queue.pushBack(kept);
    queue.pushBack(ping());
    EXPECT_EQ(kept.use_count(), 2);
    queue.clear();
    EXPECT_TRUE(queue.isEmpty());
    EXPECT_EQ(kept.use_count(), 1);
}

// Producers and a consumer on several threads: every message leaves exactly once.
TEST_F(MessageQueueTest, ConcurrentProducersAndConsumerLoseNothing)
{
    CMessageQueue queue;
    constexpr int kProducers = 3;
    constexpr int kPerProducer = 300;
    std::vector<std::shared_ptr<CMessage>> messages;
    for (int i = 0; i < kProducers * kPerProducer; ++i)
        messages.push_back(ping());

    std::vector<std::thread> producers;
    for (int p = 0; p < kProducers; ++p) {
        producers.emplace_back([&queue, &messages, p] {
            for (int i = 0; i < kPerProducer; ++i) {
                const auto& message = messages[p * kPerProducer + i];
                if (i % 2)
                    queue.pushBack(message);
                else
                    queue.pushFront(message);
            }
        });
    }
    std::set<std::uint32_t> received;
    std::thread consumer([&queue, &received] {
        while (received.size() < kProducers * kPerProducer) {
            if (const auto message = queue.popFront())
                received.insert(message->messageId());
            else
                std::this_thread::yield();
        }
    });
    for (std::thread& producer : producers)
        producer.join();
    consumer.join();

    EXPECT_EQ(received.size(), static_cast<std::size_t>(kProducers * kPerProducer));
    EXPECT_TRUE(queue.isEmpty());
}

} // namespace
