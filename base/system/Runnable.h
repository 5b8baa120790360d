#pragma once

// The body of a thread started by CThread.

namespace qal::base::system {

class IRunnable
{
public:
    virtual ~IRunnable() = default;

    // The thread body. Returns when the work is done or when its owner has asked it
    // to stop: every implementation keeps its own stop flag, which the owner sets
    // before joining the thread. The result is not used by CThread.
    virtual int run() = 0;
};

} // namespace qal::base::system
