#pragma once

// POSIX mutex helpers whose failures are thrown as EOSError.

#include <pthread.h>

namespace qal::base {

// Initialises a mutex of the recursive type.
void initRecursiveMutex(pthread_mutex_t& mutex);

// Destroys a mutex; failure: "destroy mutex".
void destroyMutex(pthread_mutex_t& mutex);

// Scope guard of a POSIX mutex: locks on construction ("lock mutex"),
// unlocks on destruction ("unlock mutex").
class CMutexLock
{
public:
    explicit CMutexLock(pthread_mutex_t& mutex);
    ~CMutexLock() noexcept(false);
    CMutexLock(const CMutexLock&) = delete;
    CMutexLock& operator=(const CMutexLock&) = delete;

private:
    pthread_mutex_t& m_mutex;
};

// A copy of a value taken while the mutex is held.
template <typename T>
T lockedCopy(pthread_mutex_t& mutex, const T& value)
{
    CMutexLock lock(mutex);
    return value;
}

// A recursive POSIX mutex owned by an object.
class CRecursiveMutex
{
public:
    CRecursiveMutex() { initRecursiveMutex(m_mutex); }
    ~CRecursiveMutex() { pthread_mutex_destroy(&m_mutex); }
    CRecursiveMutex(const CRecursiveMutex&) = delete;
    CRecursiveMutex& operator=(const CRecursiveMutex&) = delete;

    pthread_mutex_t& native() { return m_mutex; }

private:
    pthread_mutex_t m_mutex;
};

} // namespace qal::base
