// Records as loggers build them: the exact layout, level names, the threshold
// test made before the message, and long messages cut on a character boundary.

#include "LoggingTestSupport.h"

#include "base/errors/Exception.h"
#include "base/format/FormatText.h"
#include "base/logging/Logger.h"
#include "base/logging/LoggingItem.h"
#include "base/logging/LoggingManager.h"
#include "base/system/Thread.h"
#include "support/ScopedTimeSource.h"

#include <pthread.h>

#include <cstdio>
#include <string>

namespace qal::test {
namespace {

using base::CStringUtf8;
using base::logging::CLogger;
using base::logging::CLoggingItem;
using base::logging::CLoggingManager;

// Four digits of the calling thread's number, as records show it.
std::string threadDigits()
{
    char digits[8];
    std::snprintf(digits, sizeof digits, "%04u",
                  static_cast<unsigned>(base::system::threadHandleNumber(pthread_self()) % 10000));
    return digits;
}

class LoggerRecordTest : public ::testing::Test
{
protected:
    // Configures the test's manager with one file appender and the root at debug.
    void configure(const char* rootLevel = "debug")
    {
        CXmlText config("<logging level=\"" + std::string(rootLevel) +
                        "\" appenders=\"main\"><appender name=\"main\" type=\"file\" file-name=\"" + logPath() +
                        "\" truncate=\"true\"/></logging>");
        m_manager.configure(config.root());
    }

    // The log file's text; the appender is closed first so that everything is on disk.
    std::string logText()
    {
        CXmlText empty("<logging level=\"info\" appenders=\"\"/>");
        m_manager.configure(empty.root());
        return readFile(logPath());
    }

    std::string logPath() const { return m_folder.file("client.log"); }

    CTempFolder m_folder;
    testsupport::CScopedTimeSource m_clock{"2024-05-01 12:00:00"};
    CLoggingManager m_manager;
    CLogger m_logger{"CDM.Tables", m_manager};
};

TEST_F(LoggerRecordTest, RecordHasTheExactLayout)
{
    configure();
    m_logger.write(base::logging::kLogInfo, "hello");
    EXPECT_EQ(logText(), "-INFO :<*" + threadDigits() + "> 2024-05-01 12:00:00 [CDM.Tables] hello\n\n");
}

TEST_F(LoggerRecordTest, EveryLevelHasItsFiveCharacterName)
{
    configure();
    const struct
    {
        std::int32_t level;
        const char* name;
    } rows[] = {{0, "DEBUG"}, {1, "INFO "}, {2, "WARN "}, {3, "ERROR"}, {4, "FATAL"}, {5, "NONE "}};
    for (const auto& row : rows)
        m_logger.write(row.level, "m");

    const std::vector<std::string> records = splitRecords(logText());
    ASSERT_EQ(records.size(), std::size(rows));
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].substr(0, 7), std::string("-") + rows[i].name + ":");
        EXPECT_TRUE(isWellFormedRecord(records[i])) << records[i];
    }
}

TEST_F(LoggerRecordTest, LevelAboveNoneThrowsAndWritesNothing)
{
    configure();
    try {
        m_logger.write(6, "never");
        FAIL() << "no exception";
    } catch (const base::logging::ELoggingException& e) {
        EXPECT_STREQ(e.what(), "Wrong level value: 6");
    }
    EXPECT_EQ(logText(), "");
}

TEST_F(LoggerRecordTest, RecordShowsTheInstalledClock)
{
    configure();
    m_clock.advance(3600 * 24 + 61);
    m_logger.write(base::logging::kLogWarn, "later");
    EXPECT_NE(logText().find("> 2024-05-02 12:01:01 [CDM.Tables] later\n\n"), std::string::npos);
}

TEST_F(LoggerRecordTest, ThresholdStartsAtInfoAndFollowsTheConfiguration)
{
    EXPECT_EQ(m_logger.threshold(), base::logging::kLogInfo);
    EXPECT_FALSE(m_logger.isEnabled(base::logging::kLogDebug));
    configure("error");
    EXPECT_FALSE(m_logger.isEnabled(base::logging::kLogWarn));
    EXPECT_TRUE(m_logger.isEnabled(base::logging::kLogError));
}

TEST_F(LoggerRecordTest, DisabledRecordDoesNotBuildItsMessage)
{
    configure("warn");
    int built = 0;
    auto message = [&built](const char* text) {
        ++built;
        return CStringUtf8(text);
    };
    QAL_LOG_INFO(m_logger, message("skipped"));
    QAL_LOG_DEBUG(m_logger, message("skipped"));
    QAL_LOG_ERROR(m_logger, message("written"));
    EXPECT_EQ(built, 1);
    const std::vector<std::string> records = splitRecords(logText());
    ASSERT_EQ(records.size(), 1u);
    EXPECT_NE(records[0].find("[CDM.Tables] written\n\n"), std::string::npos);
}

TEST_F(LoggerRecordTest, LongMessageIsCutAtOneMillionBytes)
{
    configure();
    const std::string message(1500000, 'a');
    m_logger.write(base::logging::kLogInfo, message.c_str());
    const std::string text = logText();
    const std::size_t start = text.find("] ") + 2;
    EXPECT_EQ(text.size() - start, 1000000u + 2);
    EXPECT_EQ(text.find_first_not_of('a', start), start + 1000000);
}

TEST_F(LoggerRecordTest, CutMessageInStartupBufferKeepsWholeCharacters)
{
    // Before the configuration records go to the start-up buffer, which
    // accepts only valid UTF-8: a cut through "é" must not make it throw.
    const std::string message = std::string(999999, 'a') + "\xC3\xA9" + "tail";
    ASSERT_NO_THROW(m_logger.write(base::logging::kLogInfo, message.c_str()));
    configure();
    const std::string text = logText();
    const std::size_t start = text.find("] ") + 2;
    EXPECT_EQ(text.substr(start), std::string(999999, 'a') + "\n\n");
}

TEST_F(LoggerRecordTest, MalformedMessageBeforeTheConfigurationReachesTheCaller)
{
    // The start-up buffer holds only valid UTF-8; its error passes to the caller.
    EXPECT_THROW(m_logger.write(base::logging::kLogInfo, "bad \xFF byte"), base::EUtf8EncodingException);
    m_logger.write(base::logging::kLogInfo, "good");
    configure();
    const std::vector<std::string> records = splitRecords(logText());
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(messageOf(records[0]), "good");
}

TEST(LoggingItemTest, KeptLengthNeverSplitsACharacter)
{
    const std::size_t limit = CLoggingItem::kMaxMessageLength;
    const struct
    {
        const char* name;
        std::size_t asciiBefore;
        std::string character;
        std::size_t kept;
    } rows[] = {
        {"two-byte character across the limit", limit - 1, "\xC3\xA9", limit - 1},
        {"two-byte character ending at the limit", limit - 2, "\xC3\xA9", limit},
        {"three-byte character, one byte kept", limit - 1, "\xE2\x82\xAC", limit - 1},
        {"three-byte character, two bytes kept", limit - 2, "\xE2\x82\xAC", limit - 2},
        {"four-byte character, three bytes kept", limit - 3, "\xF0\x9F\x82\xA1", limit - 3},
        {"ASCII at the limit", limit, "b", limit},
    };
    for (const auto& row : rows) {
        const std::string message = std::string(row.asciiBefore, 'a') + row.character + "zz";
        EXPECT_EQ(CLoggingItem::keptMessageLength(message.c_str(), message.size()), row.kept) << row.name;
    }
    EXPECT_EQ(CLoggingItem::keptMessageLength("short", 5), 5u);
}

TEST(LoggingItemTest, RecordLengthAndCapacityFollowNameAndMessage)
{
    testsupport::CScopedTimeSource clock("2024-05-01 12:00:00");
    CLoggingManager manager;
    CLogger logger("HHW", manager);
    const CLoggingItem item(logger, base::logging::kLogError, "disk full");
    ASSERT_NE(item.text(), nullptr);
    EXPECT_EQ(item.length(), 40u + 3 + 9);
    EXPECT_EQ(item.capacity(), 3u + 9 + 80);
    EXPECT_EQ(std::string(item.text()).size(), item.length());
}

} // namespace
} // namespace qal::test
