#include "base/buffers/MemoryBuffer.h"

#include "base/errors/Exception.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <thread>
#include <vector>

namespace {

using qal::base::net::CBigBuffersPool;
using qal::base::net::CMemoryBuffer;

constexpr std::uint64_t kInline = CMemoryBuffer::kInlineSize;
constexpr std::uint64_t kBig = CMemoryBuffer::kBigSize;

// Bytes that differ from position to position, so a shifted copy shows.
std::string pattern(std::uint64_t size, unsigned seed = 0)
{
    std::string bytes(size, '\0');
    for (std::uint64_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7 + seed) % 251);
    return bytes;
}

// Every buffer works on a pool of its own, so the counts are exact.
class MemoryBufferTest : public ::testing::Test
{
protected:
    std::string unread() const { return std::string(m_buffer.unreadData(), m_buffer.unreadSize()); }

    void append(const std::string& bytes) { m_buffer.append(bytes.data(), bytes.size()); }

    void expectInline()
    {
        EXPECT_FALSE(m_buffer.holdsBigBuffer());
        EXPECT_EQ(m_buffer.capacity(), kInline);
        EXPECT_EQ(m_pool.statistics().inUse, 0u);
    }

    void expectBig()
    {
        EXPECT_TRUE(m_buffer.holdsBigBuffer());
        EXPECT_EQ(m_buffer.capacity(), kBig);
        EXPECT_EQ(m_pool.statistics().inUse, 1u);
    }

    template <typename Exception>
    static std::string messageOf(void (*action)(CMemoryBuffer&), CMemoryBuffer& buffer)
    {
        try {
            action(buffer);
        } catch (const Exception& e) {
            return e.what();
        }
        return "no exception";
    }

    CBigBuffersPool m_pool;
    CMemoryBuffer m_buffer{m_pool};
};

TEST_F(MemoryBufferTest, StartsEmptyInTheInlineArea)
{
    expectInline();
    EXPECT_EQ(m_buffer.unreadSize(), 0u);
    EXPECT_EQ(m_buffer.freeSize(), kInline);
}

TEST_F(MemoryBufferTest, OwnerWritesAndReadsThroughCommitAndConsume)
{
    const std::string message = pattern(300);
    std::memcpy(m_buffer.freeData(), message.data(), message.size());
    m_buffer.commit(message.size());
    EXPECT_EQ(m_buffer.freeSize(), kInline - 300);
    m_buffer.consume(100);
    EXPECT_EQ(m_buffer.readPos(), 100u);
    EXPECT_EQ(unread(), message.substr(100));
    // Compacting inline moves the unread bytes to the start.
    m_buffer.compact();
    EXPECT_EQ(m_buffer.readPos(), 0u);
    EXPECT_EQ(m_buffer.writePos(), 200u);
    EXPECT_EQ(unread(), message.substr(100));
    expectInline();
}

TEST_F(MemoryBufferTest, AppendPastTheInlineAreaTakesABlockAndCompactGivesItBack)
{
    const std::string bytes = pattern(kInline + 1);
    append(bytes);
    expectBig();
    EXPECT_EQ(unread(), bytes);

    m_buffer.consume(bytes.size() - 1000);
    m_buffer.compact();
    expectInline();
    EXPECT_EQ(unread(), bytes.substr(bytes.size() - 1000));
    EXPECT_EQ(m_buffer.readPos(), 0u);

    // The block went back to the pool and is reused by the next burst.
    append(pattern(kInline));
    expectBig();
    EXPECT_EQ(m_pool.statistics().allocated, 1u);
}

TEST_F(MemoryBufferTest, CompactKeepsTheBlockWhileMoreThanTheLimitIsUnread)
{
    const std::string bytes = pattern(kInline + 2000);
    append(bytes);
    m_buffer.consume(bytes.size() - (CMemoryBuffer::kReleaseLimit + 1));
    m_buffer.compact();
    expectBig();
    EXPECT_EQ(m_buffer.readPos(), 0u);
    EXPECT_EQ(unread(), bytes.substr(bytes.size() - (CMemoryBuffer::kReleaseLimit + 1)));

    m_buffer.consume(1);
    m_buffer.compact();
    expectInline();
    EXPECT_EQ(unread(), bytes.substr(bytes.size() - CMemoryBuffer::kReleaseLimit));
}

TEST_F(MemoryBufferTest, AppendFillsTheWholeBlockButNotOneByteMore)
{
    append("head");
    append(pattern(kBig - 4));
    expectBig();
    EXPECT_EQ(m_buffer.freeSize(), 0u);
    try {
        append("x");
        FAIL() << "append beyond the block succeeded";
    } catch (const qal::base::ELogicError& e) {
        EXPECT_STREQ(e.what(), "append: not enough space");
    }
    EXPECT_EQ(m_buffer.unreadSize(), kBig);
    EXPECT_EQ(unread().substr(0, 4), "head");
}

TEST_F(MemoryBufferTest, AppendOfMoreThanABlockThrowsAndLeavesTheContentUntouched)
{
    append("keep me");
    const std::string huge(kBig + 1, 'h');
    try {
        append(huge);
        FAIL() << "append of more than a block succeeded";
    } catch (const qal::base::ELogicError& e) {
        EXPECT_STREQ(e.what(), "append: not enough space");
    }
    EXPECT_EQ(unread(), "keep me");
    expectInline();
}

TEST_F(MemoryBufferTest, AppendToAHeldBlockReusesTheConsumedFront)
{
    // The block is full, most of it already consumed: the new bytes fit once
    // the unread tail moves to the start.
    const std::string bytes = pattern(kBig, 3);
    append(bytes);
    m_buffer.consume(kBig - 2000);
    const std::string more = pattern(10000, 5);
    append(more);
    expectBig();
    EXPECT_EQ(m_buffer.readPos(), 0u);
    EXPECT_EQ(unread(), bytes.substr(kBig - 2000) + more);
}

TEST_F(MemoryBufferTest, GrowMakesTheWholeBlockAvailable)
{
    append("abc");
    m_buffer.consume(1);
    m_buffer.growToBigBuffer();
    expectBig();
    EXPECT_EQ(unread(), "bc");
    EXPECT_EQ(m_buffer.freeSize(), kBig - 2);

    // With a block held, growing only moves the unread bytes to the start.
    m_buffer.consume(1);
    m_buffer.growToBigBuffer();
    expectBig();
    EXPECT_EQ(m_buffer.readPos(), 0u);
    EXPECT_EQ(unread(), "c");
    EXPECT_EQ(m_pool.statistics().allocated, 1u);
}

struct CReleaseCase
{
    std::uint64_t unread;
    bool released;
};

TEST_F(MemoryBufferTest, ReleaseGoesBackInlineOnlyWhenTheUnreadBytesFit)
{
    const CReleaseCase cases[] = {{0, true}, {kInline, true}, {kInline + 1, false}, {6000, false}};
    for (const CReleaseCase& c : cases) {
        SCOPED_TRACE(c.unread);
        CMemoryBuffer buffer(m_pool);
        buffer.growToBigBuffer();
        const std::string bytes = pattern(c.unread + 10);
        buffer.append(bytes.data(), bytes.size());
        buffer.consume(10);
        if (c.released) {
            buffer.releaseBigBuffer();
            EXPECT_FALSE(buffer.holdsBigBuffer());
            EXPECT_EQ(buffer.capacity(), kInline);
            EXPECT_EQ(buffer.readPos(), 0u);
        } else {
            try {
                buffer.releaseBigBuffer();
                ADD_FAILURE() << "released a block that holds too much";
            } catch (const qal::base::net::ENetException& e) {
                EXPECT_EQ(std::string(e.what()),
                          "Cannot free Big Buffer. Data Too Long " + std::to_string(c.unread));
            }
            EXPECT_TRUE(buffer.holdsBigBuffer());
            EXPECT_EQ(buffer.readPos(), 10u);
        }
        EXPECT_EQ(std::string(buffer.unreadData(), buffer.unreadSize()), bytes.substr(10));
    }
    EXPECT_EQ(m_pool.statistics().inUse, 0u);
}

struct CMisreportCase
{
    const char* name;
    bool big;
    void (*action)(CMemoryBuffer&);
    const char* message;
};

// Reporting more than the storage or the unread bytes hold empties the buffer
// and puts it back in the inline area before the exception leaves.
const CMisreportCase kMisreportCases[] = {
    {"consume past the unread bytes, inline", false, [](CMemoryBuffer& b) { b.consume(b.unreadSize() + 1); },
     "Memory buffer underflow"},
    {"consume past the unread bytes, block", true, [](CMemoryBuffer& b) { b.consume(b.unreadSize() + 1); },
     "Memory buffer underflow"},
    {"commit past the capacity, inline", false, [](CMemoryBuffer& b) { b.commit(b.freeSize() + 1); },
     "Memory buffer overflow"},
    {"commit past the capacity, block", true, [](CMemoryBuffer& b) { b.commit(b.freeSize() + 1); },
     "Memory buffer overflow"},
    {"commit that would wrap the position", true,
     [](CMemoryBuffer& b) { b.commit(std::numeric_limits<std::uint64_t>::max()); }, "Memory buffer overflow"},
    {"consume that would wrap the position", false,
     [](CMemoryBuffer& b) { b.consume(std::numeric_limits<std::uint64_t>::max()); }, "Memory buffer underflow"},
};

TEST_F(MemoryBufferTest, MisreportedCountsEmptyTheBufferAndReleaseTheBlock)
{
    for (const CMisreportCase& c : kMisreportCases) {
        SCOPED_TRACE(c.name);
        CMemoryBuffer buffer(m_pool);
        const std::string bytes = pattern(c.big ? kInline * 3 : 100);
        buffer.append(bytes.data(), bytes.size());
        buffer.consume(50);
        ASSERT_EQ(buffer.holdsBigBuffer(), c.big);

        EXPECT_EQ(messageOf<qal::base::net::ENetException>(c.action, buffer), c.message);
        EXPECT_FALSE(buffer.holdsBigBuffer());
        EXPECT_EQ(buffer.capacity(), kInline);
        EXPECT_EQ(buffer.readPos(), 0u);
        EXPECT_EQ(buffer.writePos(), 0u);
        EXPECT_EQ(m_pool.statistics().inUse, 0u);
    }
}

TEST_F(MemoryBufferTest, DestructorReturnsAHeldBlock)
{
    {
        CMemoryBuffer buffer(m_pool);
        buffer.growToBigBuffer();
        EXPECT_EQ(m_pool.statistics().inUse, 1u);
    }
    EXPECT_EQ(m_pool.statistics().inUse, 0u);
    EXPECT_EQ(m_pool.statistics().allocated, 1u);
}

TEST(MemoryBufferDefaultPoolTest, BorrowsFromTheProcessWidePool)
{
    const std::uint64_t before = CBigBuffersPool::instance().statistics().inUse;
    CMemoryBuffer buffer;
    buffer.growToBigBuffer();
    EXPECT_EQ(CBigBuffersPool::instance().statistics().inUse, before + 1);
    buffer.releaseBigBuffer();
    EXPECT_EQ(CBigBuffersPool::instance().statistics().inUse, before);
}

// One buffer per thread, as one per connection, all borrowing from one pool:
// bursts and quiet spells alternate and every buffer keeps its own bytes.
TEST(MemoryBufferThreadsTest, BuffersOnSeveralThreadsShareOnePool)
{
    constexpr int kThreads = 4;
    constexpr int kRounds = 40;
    CBigBuffersPool pool;
    std::vector<int> failures(kThreads, 0);

    auto connection = [&](int id) {
        CMemoryBuffer buffer(pool);
        for (int round = 0; round < kRounds; ++round) {
            const std::string burst = pattern(kInline + 512 * static_cast<unsigned>(round + 1), id * 31 + round);
            buffer.append(burst.data(), burst.size());
            buffer.consume(burst.size() - 700);
            buffer.compact();
            if (buffer.holdsBigBuffer() ||
                std::string(buffer.unreadData(), buffer.unreadSize()) != burst.substr(burst.size() - 700))
                ++failures[id];
            buffer.consume(700);
        }
    };

    std::vector<std::thread> threads;
    for (int id = 0; id < kThreads; ++id)
        threads.emplace_back(connection, id);
    for (std::thread& thread : threads)
        thread.join();

    for (int id = 0; id < kThreads; ++id)
        EXPECT_EQ(failures[id], 0) << "thread " << id;
    EXPECT_EQ(pool.statistics().inUse, 0u);
    EXPECT_LE(pool.statistics().allocated, static_cast<std::uint64_t>(kThreads));
}

} // namespace
