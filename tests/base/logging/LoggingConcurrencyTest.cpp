// Several threads logging at once: every record arrives whole, none is lost,
// and each thread's records keep their order, in the synchronous mode the
// client uses and in the asynchronous mode.

#include "LoggingTestSupport.h"

#include "base/logging/Logger.h"
#include "base/logging/LoggingManager.h"

#include <atomic>
#include <map>
#include <string>
#include <thread>

namespace qal::test {
namespace {

using base::logging::CLogger;
using base::logging::CLoggingManager;

constexpr int kThreads = 8;
constexpr int kRecordsPerThread = 400;

std::string configText(const std::string& path)
{
    return "<logging level=\"debug\" appenders=\"main\"><appender name=\"main\" type=\"file\" file-name=\"" + path +
           "\" truncate=\"true\"/><logger prefix=\"CDM\" appenders=\"main\" level=\"info\"/></logging>";
}

// Runs kThreads threads that each write kRecordsPerThread records through the
// loggers, alternating between them, all starting at the same moment.
void logFromThreads(std::vector<CLogger*> loggers)
{
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&go, &loggers, t] {
            while (!go.load())
                std::this_thread::yield();
            // Long enough that an unguarded write would interleave visibly.
            const std::string padding(150, static_cast<char>('a' + t));
            for (int i = 0; i < kRecordsPerThread; ++i) {
                CLogger& logger = *loggers[static_cast<std::size_t>(i) % loggers.size()];
                const std::string message = "t" + std::to_string(t) + " #" + std::to_string(i) + " " + padding;
                QAL_LOG_INFO(logger, message.c_str());
            }
        });
    }
    go.store(true);
    for (std::thread& thread : threads)
        thread.join();
}

// Checks that the log holds every record of every thread, whole and in order.
void expectEveryRecordWholeAndInOrder(const std::string& text)
{
    const std::vector<std::string> records = splitRecords(text);
    ASSERT_EQ(records.size(), static_cast<std::size_t>(kThreads * kRecordsPerThread));
    std::map<int, int> nextIndex;
    for (const std::string& record : records) {
        ASSERT_TRUE(isWellFormedRecord(record)) << record.substr(0, 200);
        const std::string message = messageOf(record);
        const int thread = std::stoi(message.substr(1));
        const int index = std::stoi(message.substr(message.find('#') + 1));
        ASSERT_EQ(index, nextIndex[thread]) << "thread " << thread;
        ++nextIndex[thread];
        const std::string expectedLogger = index % 2 == 0 ? "CDM.Tables" : "CDM.Connection";
        ASSERT_EQ(loggerOf(record), expectedLogger);
        ASSERT_EQ(message.substr(message.size() - 150), std::string(150, static_cast<char>('a' + thread)));
    }
    for (int t = 0; t < kThreads; ++t)
        EXPECT_EQ(nextIndex[t], kRecordsPerThread) << "thread " << t;
}

TEST(LoggingConcurrencyTest, ThreadsLoggingAtOnceLoseAndInterleaveNothing)
{
    CTempFolder folder;
    const std::string path = folder.file("threads.log");
    CLoggingManager manager;
    CLogger tables("CDM.Tables", manager);
    CLogger connection("CDM.Connection", manager);
    CXmlText config(configText(path));
    manager.configure(config.root());

    logFromThreads({&tables, &connection});

    CXmlText closing("<logging level=\"info\" appenders=\"\"/>");
    manager.configure(closing.root());
    expectEveryRecordWholeAndInOrder(readFile(path));
}

TEST(LoggingConcurrencyTest, AsynchronousModeWritesEveryRecordBeforeTheManagerGoes)
{
    CTempFolder folder;
    const std::string path = folder.file("async.log");
    auto manager = std::make_unique<CLoggingManager>();
    CLogger tables("CDM.Tables", *manager);
    CLogger connection("CDM.Connection", *manager);
    CXmlText config(configText(path));
    manager->configure(config.root());
    manager->startAsync();

    logFromThreads({&tables, &connection});

    // The destructor stops the logging thread after its last drain, then
    // closes the file.
    manager = nullptr;
    expectEveryRecordWholeAndInOrder(readFile(path));
}

// Counts the writers inside write at the same moment.
class CProbeAppender : public base::logging::IAppender
{
public:
    struct CCounters
    {
        std::atomic<int> inside{0};
        std::atomic<int> mostInside{0};
        std::atomic<int> records{0};
    };

    CProbeAppender(const base::CStringUtf8& name, CCounters& counters)
        : IAppender(name, base::logging::kLogDebug, ""), m_counters(counters)
    {
    }
    void configure(const base::xml::CXmlElem&) override {}
    void reset() override {}
    void save(base::xml::CXmlWriter&) override {}
    void write(const char*, std::uint64_t) override
    {
        const int inside = ++m_counters.inside;
        int most = m_counters.mostInside.load();
        while (inside > most && !m_counters.mostInside.compare_exchange_weak(most, inside)) {
        }
        std::this_thread::yield();
        ++m_counters.records;
        --m_counters.inside;
    }

private:
    CCounters& m_counters;
};

class CProbeFactory : public base::logging::IAppenderFactory
{
public:
    explicit CProbeFactory(CProbeAppender::CCounters& counters) : m_counters(counters) {}
    std::unique_ptr<base::logging::IAppender> create(const base::CStringUtf8& name, std::int32_t,
                                                     const base::CStringUtf8&) const override
    {
        return std::make_unique<CProbeAppender>(name, m_counters);
    }

private:
    CProbeAppender::CCounters& m_counters;
};

TEST(LoggingConcurrencyTest, AppenderReceivesOneRecordAtATime)
{
    CProbeAppender::CCounters counters;
    CLoggingManager manager;
    manager.registerAppenderFactory("probe", std::make_unique<CProbeFactory>(counters));
    CLogger tables("CDM.Tables", manager);
    CLogger connection("CDM.Connection", manager);
    CXmlText config("<logging level=\"info\" appenders=\"p\"><appender name=\"p\" type=\"probe\"/></logging>");
    manager.configure(config.root());

    logFromThreads({&tables, &connection});

    EXPECT_EQ(counters.records.load(), kThreads * kRecordsPerThread);
    EXPECT_EQ(counters.mostInside.load(), 1);
}

} // namespace
} // namespace qal::test
