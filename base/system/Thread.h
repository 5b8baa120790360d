#pragma once

// A joinable POSIX thread running an IRunnable. Whatever escapes the body is
// caught and logged by threadMain, so no exception ever leaves a thread.

#include <pthread.h>

#include <cstdint>

namespace qal::base::system {

class IRunnable;

class CThread
{
public:
    // The runnable is not owned; it must outlive the thread (until join returns).
    explicit CThread(IRunnable* runnable) noexcept;

    // Detaches a thread that was started and neither joined nor detached
    // ("detach thread" on failure, which ends the process).
    ~CThread();

    CThread(const CThread&) = delete;
    CThread& operator=(const CThread&) = delete;

    // Creates a joinable thread running threadMain(runnable), then marks the
    // wrapper started. Failures throw EOSError: "init thread attr",
    // "set thread attr", "start thread", "destroy thread attr".
    void start();

    // Waits for the thread to end and clears the started flag ("join thread").
    // A wrapper that is not started has nothing to wait for and returns at once.
    void join();

    // Lets the thread run on its own and clears the started flag ("detach thread").
    void detach();

    bool isStarted() const noexcept { return m_started; }
    pthread_t handle() const noexcept { return m_thread; }

private:
    IRunnable* m_runnable;
    bool m_started = false;
    pthread_t m_thread{};
};

// The entry function of every CThread: runs the body given as argument and logs
// what escapes it through the logger "System". Always returns null.
void* threadMain(void* runnable);

// A thread handle as an unsigned number, as it appears in log texts.
std::uint64_t threadHandleNumber(pthread_t handle) noexcept;

} // namespace qal::base::system
