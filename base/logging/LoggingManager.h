#pragma once

// The process-wide logging manager: keeps the registered loggers, the
// configured appenders and the logger entries that bind name prefixes to
// appender lists and thresholds, and writes every record to its logger's
// appenders. Records are written on the producing thread under the manager's
// recursive mutex before the logging call returns, so records of different
// threads never interleave inside an appender. An asynchronous mode (queues
// drained by a logging thread) exists but is off unless startAsync is called.
//
// Configuration (any element name):
//   <logging level="info" appenders="main">
//     <appender name="main" type="file" file-name="logs/log.txt" truncate="true"/>
//     <logger prefix="CDM" appenders="main" level="debug"/>
//   </logging>

#include "base/config/Configurable.h"
#include "base/logging/Appender.h"
#include "base/logging/BufferAppender.h"
#include "base/logging/LogLevel.h"
#include "base/logging/LoggingItem.h"
#include "base/strings/StringUtf8.h"
#include "base/system/Runnable.h"
#include "base/system/Thread.h"

#include <pthread.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace qal::base::logging {

class CLogger;
class CLoggingQueue;

// One "logger" element, or the root entry (empty prefix).
struct CLoggerConfigEntry
{
    CStringUtf8 prefix;
    std::vector<CStringUtf8> appenderNames;
    std::int32_t level = kLogInfo;
};

class CLoggingManager : public config::IConfigurable, public system::IRunnable
{
public:
    // The configuration that reset applies: one console appender "main".
    static constexpr const char* kDefaultConfig =
        "<logging appenders=\"main\" level=\"info\">  <appender name=\"main\" type=\"console\"/></logging>";

    // The process-wide manager, created on first use and destroyed at exit.
    static CLoggingManager& instance();

    // A manager of its own, with the three appender types registered; the
    // process uses instance().
    CLoggingManager();
    // Stops the logging thread (writing what it still holds), hands what is
    // left in the start-up buffer to a system appender and frees everything.
    ~CLoggingManager() override;
    CLoggingManager(const CLoggingManager&) = delete;
    CLoggingManager& operator=(const CLoggingManager&) = delete;

    // Replaces the whole configuration. On failure the exception passes on and
    // what was done stays; loggers not yet assigned write to the start-up buffer.
    void configure(const xml::CXmlElem& element) override;
    // Configures from kDefaultConfig.
    void reset() override;
    // Writes the configuration as attributes and children of the element the
    // writer has open.
    void save(xml::CXmlWriter& writer) override;
    // The body of the logging thread in asynchronous mode.
    int run() override;

    // Takes the factory of an appender type; a type name already present throws
    // ELoggingException "Duplicate appender type name: <name>".
    void registerAppenderFactory(const CStringUtf8& typeName, std::unique_ptr<IAppenderFactory> factory);

    // Called by CLogger: a new logger writes to the start-up buffer until the
    // next configuration.
    void registerLogger(CLogger* logger);
    void unregisterLogger(CLogger* logger);

    // Writes the record now, or queues it in asynchronous mode.
    void enqueue(const std::shared_ptr<CLoggingItem>& item);
    // Writes the record to its logger's appenders that accept its level.
    void dispatch(const CLoggingItem& item);

    // The entry the longest-prefix rule selects for a logger name: among the
    // entries whose prefix begins the name, the longest, the first of equally
    // long ones. None only when there is no entry at all.
    std::optional<CLoggerConfigEntry> findConfigEntry(const CStringUtf8& name);

    // Switches to asynchronous mode and starts the logging thread.
    void startAsync();

private:
    using CAppenderMap =
        std::unordered_map<CStringUtf8, std::pair<CStringUtf8, std::unique_ptr<IAppender>>, CStringUtf8Hash>;

    const CLoggerConfigEntry* selectEntry(const CStringUtf8& name) const;
    void createAppender(const xml::CXmlElem& element);
    void addEntry(const xml::CXmlElem& element);
    void assignLoggers();
    void assignLogger(CLogger* logger);
    void pointLoggersAtStartupBuffer();
    void saveEntry(xml::CXmlWriter& writer, const CLoggerConfigEntry& entry);
    void drainQueues(bool final);
    void shutDown();

    bool m_shutDown = false;
    pthread_mutex_t m_mutex;
    CStringUtf8 m_baseFolder;
    std::unordered_map<CStringUtf8, std::unique_ptr<IAppenderFactory>, CStringUtf8Hash> m_factories;
    std::vector<CLoggerConfigEntry> m_entries;
    CAppenderMap m_appenders;
    std::vector<CLogger*> m_loggers;
    CBufferAppender m_startupAppender;
    std::unordered_map<const CLogger*, std::vector<IAppender*>> m_assignments;
    std::vector<std::shared_ptr<CLoggingQueue>> m_queues;
    std::atomic<std::uint64_t> m_counter{0};
    std::atomic<bool> m_asynchronous{false};
    std::atomic<bool> m_stopRequested{false};
    // Logging thread only: records taken from the queues that wait for an
    // earlier number, and the number to write next.
    std::vector<std::shared_ptr<CLoggingItem>> m_held;
    std::uint64_t m_nextSequence = 0;
    system::CThread m_thread;
};

} // namespace qal::base::logging
