#pragma once

// A named logger, one per source file that reports anything:
//
//     static qal::base::logging::CLogger s_logger("CDM.Tables");
//     ...
//     QAL_LOG_INFO(s_logger, formatText("Table %1 opened", tableId));
//
// The QAL_LOG macros test the threshold before the message expression is
// evaluated, so a disabled record costs one integer comparison. CLogger::write
// itself does not test; a caller that writes directly tests isEnabled first.

#include "base/logging/LogLevel.h"
#include "base/strings/StringUtf8.h"

#include <atomic>
#include <cstdint>

namespace qal::base::logging {

class CLoggingManager;

class CLogger
{
public:
    // Registers with the process-wide manager; the threshold starts at info.
    explicit CLogger(const CStringUtf8& name);
    // Registers with the given manager instead (a manager of one's own, as
    // tests use). A manager destroyed first detaches its loggers.
    CLogger(const CStringUtf8& name, CLoggingManager& manager);
    ~CLogger();
    CLogger(const CLogger&) = delete;
    CLogger& operator=(const CLogger&) = delete;

    const CStringUtf8& name() const noexcept { return m_name; }

    // The lowest level this logger produces; set by the manager's configuration.
    std::int32_t threshold() const noexcept { return m_threshold.load(std::memory_order_relaxed); }
    void setThreshold(std::int32_t level) noexcept { m_threshold.store(level, std::memory_order_relaxed); }

    bool isEnabled(std::int32_t level) const noexcept { return threshold() <= level; }

    // Builds the record of a message (read up to its NUL, cut at 1,000,000
    // bytes on a character boundary) and hands it to the manager, which has
    // written it when the call returns. A level above 5 throws ELoggingException
    // "Wrong level value: <level>"; when the record cannot be allocated it is
    // dropped silently.
    void write(std::int32_t level, const char* message);
    void write(std::int32_t level, const CStringUtf8& message) { write(level, message.c_str()); }

private:
    friend class CLoggingManager;

    CStringUtf8 m_name;
    std::atomic<std::int32_t> m_threshold;
    // Cleared by the manager's shut-down: records written later are dropped.
    std::atomic<CLoggingManager*> m_manager;
};

} // namespace qal::base::logging

#define QAL_LOG(logger, level, message)          \
    do {                                         \
        if ((logger).isEnabled(level))           \
            (logger).write((level), (message));  \
    } while (false)

#define QAL_LOG_DEBUG(logger, message) QAL_LOG(logger, ::qal::base::logging::kLogDebug, message)
#define QAL_LOG_INFO(logger, message) QAL_LOG(logger, ::qal::base::logging::kLogInfo, message)
#define QAL_LOG_WARN(logger, message) QAL_LOG(logger, ::qal::base::logging::kLogWarn, message)
#define QAL_LOG_ERROR(logger, message) QAL_LOG(logger, ::qal::base::logging::kLogError, message)
#define QAL_LOG_FATAL(logger, message) QAL_LOG(logger, ::qal::base::logging::kLogFatal, message)
