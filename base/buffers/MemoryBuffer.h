#pragma once

// Byte buffer of one connection's message framing. Ordinary traffic stays in
// a 5120-byte area inside the object; a burst borrows one 4 MiB block from the
// big-buffer pool, given back as soon as the unread part fits the inline area
// again. The owner reads and writes the storage directly and reports what it
// did with consume and commit. No lock: a buffer belongs to one thread.
//
// Storage layout: [consumed | unread bytes | free space], that is
// data[0, readPos) | data[readPos, writePos) | data[writePos, capacity).

#include "base/buffers/BigBuffersPool.h"

#include <cstdint>

namespace qal::base::net {

class CMemoryBuffer
{
public:
    static constexpr std::uint64_t kInlineSize = 0x1400;
    static constexpr std::uint64_t kBigSize = CBigBuffersPool::kBlockSize;
    // compact gives the block back when at most this many bytes are unread.
    static constexpr std::uint64_t kReleaseLimit = 1024;

    explicit CMemoryBuffer(CBigBuffersPool& pool = CBigBuffersPool::instance()) noexcept;
    // Returns a held block to the pool.
    ~CMemoryBuffer();
    CMemoryBuffer(const CMemoryBuffer&) = delete;
    CMemoryBuffer& operator=(const CMemoryBuffer&) = delete;

    char* unreadData() noexcept { return m_data + m_readPos; }
    const char* unreadData() const noexcept { return m_data + m_readPos; }
    std::uint64_t unreadSize() const noexcept { return m_writePos - m_readPos; }
    char* freeData() noexcept { return m_data + m_writePos; }
    std::uint64_t freeSize() const noexcept { return m_capacity - m_writePos; }
    std::uint64_t capacity() const noexcept { return m_capacity; }
    std::uint64_t readPos() const noexcept { return m_readPos; }
    std::uint64_t writePos() const noexcept { return m_writePos; }
    bool holdsBigBuffer() const noexcept { return m_data != m_inline; }

    // Copies n bytes to the free space, taking a block (or moving the unread
    // bytes to the start of the held block) when they do not fit. More than a
    // whole block can hold throws ELogicError "append: not enough space" and
    // changes nothing.
    void append(const void* bytes, std::uint64_t n);
    // The owner wrote n bytes into the free space. Beyond the capacity the
    // buffer is emptied and ENetException "Memory buffer overflow" thrown.
    void commit(std::uint64_t n);
    // The owner used n unread bytes. Beyond the unread bytes the buffer is
    // emptied and ENetException "Memory buffer underflow" thrown.
    void consume(std::uint64_t n);
    // Gives a held block back when at most kReleaseLimit bytes are unread,
    // otherwise moves the unread bytes to the start of the storage.
    void compact();
    // Makes the whole block available: takes one when inline, else moves the
    // unread bytes to the start of the held block.
    void growToBigBuffer();
    // Back to the inline area; nothing when already there. More than
    // kInlineSize unread bytes throw ENetException and change nothing.
    void releaseBigBuffer();

private:
    void moveUnreadToStart() noexcept;

    CBigBuffersPool& m_pool;
    char* m_data;
    std::uint64_t m_capacity = kInlineSize;
    std::uint64_t m_writePos = 0;
    std::uint64_t m_readPos = 0;
    char m_inline[kInlineSize];
};

} // namespace qal::base::net
