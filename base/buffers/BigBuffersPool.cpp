#include "base/buffers/BigBuffersPool.h"

#include "base/system/Mutex.h"

#include <cstring>

namespace qal::base::net {

namespace {

char* nextFreeBlock(const char* block) noexcept
{
    char* next;
    std::memcpy(&next, block, sizeof next);
    return next;
}

void setNextFreeBlock(char* block, char* next) noexcept
{
    std::memcpy(block, &next, sizeof next);
}

} // namespace

CBigBuffersPool::CBigBuffersPool() : IInitializable("CBigBuffersPool")
{
    initRecursiveMutex(m_mutex);
}

CBigBuffersPool::~CBigBuffersPool()
{
    try {
        freeAll();
    } catch (...) {
        // A destructor cannot report; the blocks go with the process.
    }
    pthread_mutex_destroy(&m_mutex);
}

CBigBuffersPool& CBigBuffersPool::instance()
{
    static CBigBuffersPool pool;
    return pool;
}

char* CBigBuffersPool::takeBuffer()
{
    CMutexLock lock(m_mutex);
    char* block = m_freeList;
    if (block != nullptr) {
        m_freeList = nextFreeBlock(block);
    } else {
        block = new char[kBlockSize];
        ++m_allocated;
    }
    ++m_inUse;
    return block;
}

void CBigBuffersPool::returnBuffer(char* block)
{
    CMutexLock lock(m_mutex);
    setNextFreeBlock(block, m_freeList);
    m_freeList = block;
    --m_inUse;
}

void CBigBuffersPool::freeAll()
{
    CMutexLock lock(m_mutex);
    while (m_freeList != nullptr) {
        char* const block = m_freeList;
        m_freeList = nextFreeBlock(block);
        delete[] block;
    }
    m_allocated = 0;
}

CBigBuffersPool::CStatistics CBigBuffersPool::statistics()
{
    CMutexLock lock(m_mutex);
    return CStatistics{m_allocated, m_inUse};
}

void CBigBuffersPool::initialize()
{
    char* blocks[kPreparedBlocks] = {};
    int taken = 0;
    try {
        for (; taken < kPreparedBlocks; ++taken)
            blocks[taken] = takeBuffer();
    } catch (...) {
        // Out of memory part way: give back what was taken, then report.
        for (int i = 0; i < taken; ++i)
            returnBuffer(blocks[i]);
        throw;
    }
    for (char* block : blocks)
        returnBuffer(block);
}

void CBigBuffersPool::shutdown()
{
    freeAll();
}

} // namespace qal::base::net
