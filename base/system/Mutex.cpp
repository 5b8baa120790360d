#include "base/system/Mutex.h"

#include "base/errors/ErrorText.h"


namespace qal::base {

void initRecursiveMutex(pthread_mutex_t& mutex)
{
    pthread_mutexattr_t attributes;
    int result = pthread_mutexattr_init(&attributes);
    if (result != 0)
        throwOSError("create mutex attrinit", result);
    result = pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE);
    if (result != 0) {
        pthread_mutexattr_destroy(&attributes);
        throwOSError("create mutex setattr", result);
    }
    result = pthread_mutex_init(&mutex, &attributes);
    pthread_mutexattr_destroy(&attributes);
    if (result != 0)
        throwOSError("create mutex init", result);
}

void destroyMutex(pthread_mutex_t& mutex)
{
    const int result = pthread_mutex_destroy(&mutex);
    if (result != 0)
        throwOSError("destroy mutex", result);
}

CMutexLock::CMutexLock(pthread_mutex_t& mutex) : m_mutex(mutex)
{
    const int result = pthread_mutex_lock(&m_mutex);
    if (result != 0)
        throwOSError("lock mutex", result);
}

CMutexLock::~CMutexLock() noexcept(false)
{
    const int result = pthread_mutex_unlock(&m_mutex);
    if (result != 0)
        throwOSError("unlock mutex", result);
}

} // namespace qal::base
