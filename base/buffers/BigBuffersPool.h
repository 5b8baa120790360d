#pragma once

// Process-wide pool of 4 MiB blocks for the memory buffers of the message
// framing. Blocks are recycled through a free list instead of being freed, so
// a connection that alternates between small and large traffic touches the
// allocator only for the first block it needs. Shared by every thread.

#include "base/config/Initializable.h"

#include <pthread.h>

#include <cstddef>
#include <cstdint>

namespace qal::base::net {

class CBigBuffersPool : public config::IInitializable
{
public:
    static constexpr std::size_t kBlockSize = 0x400000;
    // Blocks made ready by initialize.
    static constexpr int kPreparedBlocks = 32;

    struct CStatistics
    {
        std::uint64_t allocated; // blocks made since the last freeAll
        std::uint64_t inUse;     // blocks handed out and not yet returned
    };

    CBigBuffersPool();
    // Frees the free blocks; blocks still in use are not touched.
    ~CBigBuffersPool() override;

    // The process-wide pool, made on first use and destroyed at process exit.
    static CBigBuffersPool& instance();

    // A free block, or a new one when none is free.
    char* takeBuffer();
    // The block becomes the first free block.
    void returnBuffer(char* block);
    // Deletes every free block and sets the allocated count to 0.
    void freeAll();
    CStatistics statistics();

    // Makes kPreparedBlocks blocks ready for use.
    void initialize() override;
    // freeAll.
    void shutdown() override;

private:
    // Each free block keeps the pointer to the next one in its first bytes.
    char* m_freeList = nullptr;
    pthread_mutex_t m_mutex;
    std::uint64_t m_allocated = 0;
    std::uint64_t m_inUse = 0;
};

} // namespace qal::base::net
