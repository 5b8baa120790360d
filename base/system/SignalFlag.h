#pragma once

// The process-wide signal flag: the log appenders raise it when a write to the
// log file fails, so that the failure stays visible after the record is lost.

#include <atomic>

namespace qal::base::system {

class CSignalFlag
{
public:
    // The process-wide flag, created (lowered) on first use.
    static CSignalFlag& instance();

    void raise() noexcept { m_raised.store(true); }
    bool isRaised() const noexcept { return m_raised.load(); }
    void clear() noexcept { m_raised.store(false); }

    CSignalFlag(const CSignalFlag&) = delete;
    CSignalFlag& operator=(const CSignalFlag&) = delete;

private:
    CSignalFlag() = default;

    std::atomic<bool> m_raised{false};
};

} // namespace qal::base::system
