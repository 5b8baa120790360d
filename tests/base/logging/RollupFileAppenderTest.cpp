// The rolling file appender with an injected clock: period texts, the UTC
// schedule, roll-over on the first record after a boundary, clean-up of old
// files and failed roll-overs.

#include "LoggingTestSupport.h"

#include "base/errors/Exception.h"
#include "base/logging/RollupFileAppender.h"
#include "base/system/SignalFlag.h"
#include "base/xml/XmlWriter.h"
#include "support/ScopedTimeSource.h"

#include <unistd.h>

#include <climits>
#include <cstdio>
#include <string>

namespace qal::test {
namespace {

using base::CStringUtf8;
using base::logging::CRollupFileAppender;

class RollupFileAppenderTest : public ::testing::Test
{
protected:
    void configure(const std::string& attributes)
    {
        CXmlText xml("<appender name=\"roll\" type=\"rollup-file\" " + attributes + "/>");
        m_appender.configure(xml.root());
    }

    void write(const std::string& text) { m_appender.write(text.c_str(), text.size()); }

    // Closes the open file and lists the folder.
    std::vector<std::string> closeAndList(const std::string& folder)
    {
        m_appender.openFile(CStringUtf8());
        return folderEntries(folder);
    }

    std::string nextRollTime() { return m_appender.nextRollTime().c_str(); }

    CTempFolder m_folder;
    testsupport::CScopedTimeSource m_clock{"2024-05-01 10:15:23"};
    CRollupFileAppender m_appender{"roll", 0, ""};
};

TEST(RollupPeriodTest, PeriodTexts)
{
    const struct
    {
        const char* text;
        std::int64_t milliseconds;
    } valid[] = {
        {"1m", 60000}, {"30m", 1800000}, {"2h", 7200000}, {" 2h\t", 7200000}, {"1d", 86400000}, {"90m", 5400000},
    };
    for (const auto& row : valid)
        EXPECT_EQ(CRollupFileAppender::readPeriod(row.text, "every param"), row.milliseconds) << row.text;

    const struct
    {
        const char* text;
        const char* message;
    } invalid[] = {
        {"0m", "CRollupFileAppender: '0m' is invalid every param"},
        {"59s", "CRollupFileAppender: '59s' is invalid every param"},
        {"1w", "CRollupFileAppender: '1w' is invalid every param"},
        {"", "CRollupFileAppender: '' is invalid every param"},
        {"   ", "CRollupFileAppender: '' is invalid every param"},
        {"1H", "CRollupFileAppender: '1H' is invalid every param"},
        {"\xC3\xA9" "1m", "CRollupFileAppender: '\xC3\xA9" "1m' is invalid every param"},
        {"99999999999999999d", "CRollupFileAppender: '99999999999999999d' is invalid every param"},
    };
    for (const auto& row : invalid) {
        try {
            CRollupFileAppender::readPeriod(row.text, "every param");
            ADD_FAILURE() << row.text << ": no exception";
        } catch (const base::logging::ELoggingException& e) {
            EXPECT_STREQ(e.what(), row.message);
        }
    }
    // The number itself goes through the string's unsigned conversion.
    EXPECT_THROW(CRollupFileAppender::readPeriod("m", "every param"), base::EConversionException);
    EXPECT_THROW(CRollupFileAppender::readPeriod("1.5h", "every param"), base::EConversionException);
}

TEST_F(RollupFileAppenderTest, NextRollTimeIsTheNextMultipleOfThePeriodInUtc)
{
    const struct
    {
        const char* now;
        const char* every;
        const char* next;
    } rows[] = {
        {"2024-05-01 10:15:23", "1h", "2024-05-01 11:00:00"},
        {"2024-05-01 10:15:23", "30m", "2024-05-01 10:30:00"},
        {"2024-05-01 10:45:00", "30m", "2024-05-01 11:00:00"},
        {"2024-05-01 23:59:59", "1d", "2024-05-02 00:00:00"},
        {"2024-05-01 12:00:00", "6h", "2024-05-01 18:00:00"}, // on a boundary: the next one
        {"2024-05-01 05:59:59", "6h", "2024-05-01 06:00:00"},
        {"2024-05-01 00:00:01", "90m", "2024-05-01 01:30:00"},
    };
    for (const auto& row : rows) {
        testsupport::CScopedTimeSource clock(row.now);
        configure(std::string("every=\"") + row.every + "\" file-name=\"" + m_folder.file("log%1.txt") + "\"");
        EXPECT_EQ(nextRollTime(), row.next) << row.now << " every " << row.every;
    }
}

TEST_F(RollupFileAppenderTest, FirstRecordAfterTheBoundaryStartsAFileStampedWithIt)
{
    ASSERT_TRUE(std::filesystem::create_directory(m_folder.file("logs")));
    configure("every=\"1h\" file-name=\"" + m_folder.file("logs/log%1.txt") + "\"");
    write("a\n");
    m_clock.advance(44 * 60 + 36); // 10:59:59
    write("b\n");
    m_clock.advance(1); // 11:00:00
    write("c\n");
    m_clock.advance(30 * 60);
    write("d\n");

    const std::string folder = m_folder.file("logs");
    EXPECT_EQ(closeAndList(folder),
              (std::vector<std::string>{"log2024-05-01_10-15-23.txt", "log2024-05-01_11-00-00.txt"}));
    EXPECT_EQ(readFile(folder + "/log2024-05-01_10-15-23.txt"), "a\nb\n");
    EXPECT_EQ(readFile(folder + "/log2024-05-01_11-00-00.txt"), "c\nd\n");
    EXPECT_EQ(nextRollTime(), "2024-05-01 12:00:00");
    EXPECT_EQ(permissionBits(folder + "/log2024-05-01_11-00-00.txt"), 0600u);
}

TEST_F(RollupFileAppenderTest, PauseOverSeveralPeriodsOpensOneFilePerBoundary)
{
    configure("every=\"1h\" file-name=\"" + m_folder.file("log%1.txt") + "\"");
    write("a\n");
    m_clock.advance(3 * 3600); // 13:15:23
    write("b\n");
    EXPECT_EQ(closeAndList(m_folder.path()),
              (std::vector<std::string>{"log2024-05-01_10-15-23.txt", "log2024-05-01_11-00-00.txt",
                                        "log2024-05-01_12-00-00.txt", "log2024-05-01_13-00-00.txt"}));
    EXPECT_EQ(readFile(m_folder.file("log2024-05-01_12-00-00.txt")), "");
    EXPECT_EQ(readFile(m_folder.file("log2024-05-01_13-00-00.txt")), "b\n");
    EXPECT_EQ(nextRollTime(), "2024-05-01 14:00:00");
}

TEST_F(RollupFileAppenderTest, RollOverRemovesFilesOlderThanTheCleanupPeriod)
{
    for (const char* name : {"log2000-01-01_00-00-00.txt", "log2024-04-28_10-00-00.txt", "log2024-04-29_12-00-00.txt",
                             "log2024-13-45_00-00-00.txt", "notes.txt", "log-current.txt",
                             "log2000-01-01_00-00-00.txt.bak", "xlog2000-01-01_00-00-00.txt"})
        writeFile(m_folder.file(name), "x");
    configure("every=\"1h\" logs-cleanup-period=\"2d\" file-name=\"" + m_folder.file("log%1.txt") + "\"");
    write("a\n");
    // Nothing is removed before the roll-over.
    EXPECT_TRUE(fileExists(m_folder.file("log2000-01-01_00-00-00.txt")));

    m_clock.advance(3600); // 11:15:23: two days after 2024-04-29 11:15:23
    write("b\n");
    EXPECT_EQ(closeAndList(m_folder.path()),
              (std::vector<std::string>{"log-current.txt", "log2000-01-01_00-00-00.txt.bak",
                                        "log2024-04-29_12-00-00.txt", "log2024-05-01_10-15-23.txt",
                                        "log2024-05-01_11-00-00.txt", "log2024-13-45_00-00-00.txt", "notes.txt",
                                        "xlog2000-01-01_00-00-00.txt"}));
}

TEST_F(RollupFileAppenderTest, TemplateMatching)
{
    const struct
    {
        const char* fileTemplate;
        const char* name;
        const char* dateTime; // nullptr: no match
    } rows[] = {
        {"log%1.txt", "log2000-01-01_00-00-00.txt", "2000-01-01 00:00:00"},
        {"%1.log", "2024-05-01_23-59-58.log", "2024-05-01 23:59:58"},
        {"log%1.txt", "log-current.txt", nullptr},
        {"log%1.txt", "log2000-01-01 00:00:00.txt", nullptr},
        {"log%1.txt", "log2000-01-01_00-00-00.txt.bak", nullptr},
        {"log%1.txt", "log2000-01-01_00-00.txt", nullptr},
        {"log.txt", "log.txt", nullptr}, // no placeholder, never a rolled file
    };
    for (const auto& row : rows) {
        CStringUtf8 dateTime;
        const bool matched = CRollupFileAppender::matchesTemplate(row.fileTemplate, row.name, dateTime);
        EXPECT_EQ(matched, row.dateTime != nullptr) << row.name;
        if (matched && row.dateTime != nullptr) {
            EXPECT_EQ(std::string(dateTime.c_str()), row.dateTime);
        }
    }
}

TEST_F(RollupFileAppenderTest, TemplateMustHoldThePlaceholderInAFileName)
{
    for (const char* name : {"log.txt", "log%1", "logs%1/log.txt"}) {
        try {
            configure("every=\"1d\" file-name=\"" + m_folder.file(name) + "\"");
            ADD_FAILURE() << name << ": no exception";
        } catch (const base::logging::ELoggingException& e) {
            EXPECT_STREQ(e.what(), "Rollup file name must contains template part '%1' for timestamp.") << name;
        }
    }
    EXPECT_THROW(configure("file-name=\"" + m_folder.file("log%1.txt") + "\""), base::xml::EAttributeNotFound);
    try {
        configure("every=\"1d\" logs-cleanup-period=\"1s\" file-name=\"" + m_folder.file("log%1.txt") + "\"");
        FAIL() << "no exception";
    } catch (const base::logging::ELoggingException& e) {
        EXPECT_STREQ(e.what(), "CRollupFileAppender: '1s' is invalid logsCleanupPeriod param");
    }
}

TEST_F(RollupFileAppenderTest, FailedRollOverKeepsTheOldFileAndRetries)
{
    const std::string logs = m_folder.file("logs");
    const std::string moved = m_folder.file("moved");
    std::filesystem::create_directory(logs);
    configure("every=\"1h\" file-name=\"" + logs + "/log%1.txt\"");
    write("a\n");
    // The open file follows its folder; the roll-over cannot create its file.
    std::filesystem::rename(logs, moved);
    m_clock.advance(3600);
    base::system::CSignalFlag::instance().clear();

    testing::internal::CaptureStderr();
    write("b\n");
    write("c\n");
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(errors, "b\n\nc\n\n");
    EXPECT_TRUE(base::system::CSignalFlag::instance().isRaised());
    base::system::CSignalFlag::instance().clear();
    EXPECT_EQ(nextRollTime(), "2024-05-01 11:00:00");

    std::filesystem::create_directory(logs);
    write("d\n");
    EXPECT_EQ(closeAndList(logs), std::vector<std::string>{"log2024-05-01_11-00-00.txt"});
    EXPECT_EQ(readFile(moved + "/log2024-05-01_10-15-23.txt"), "a\nb\nc\n");
    EXPECT_EQ(readFile(logs + "/log2024-05-01_11-00-00.txt"), "d\n");
}

TEST_F(RollupFileAppenderTest, TemplateWithoutFolderRollsInTheWorkingFolder)
{
    char previous[PATH_MAX];
    ASSERT_NE(::getcwd(previous, sizeof previous), nullptr);
    ASSERT_EQ(::chdir(m_folder.path().c_str()), 0);
    configure("every=\"1h\" file-name=\"log%1.txt\"");
    write("a\n");
    m_clock.advance(3600);
    write("b\n");
    const std::vector<std::string> entries = closeAndList(".");
    ASSERT_EQ(::chdir(previous), 0);
    EXPECT_EQ(entries, (std::vector<std::string>{"log2024-05-01_10-15-23.txt", "log2024-05-01_11-00-00.txt"}));
    EXPECT_EQ(readFile(m_folder.file("log2024-05-01_11-00-00.txt")), "b\n");
}

TEST_F(RollupFileAppenderTest, SaveAndReset)
{
    configure("every=\" 6h \" logs-cleanup-period=\"30d\" truncate=\"true\" file-name=\"" + m_folder.file("log%1.txt") +
              "\"");
    base::xml::CXmlWriter writer;
    writer.writeStartElement("appender");
    m_appender.save(writer);
    writer.writeEndElement();
    EXPECT_EQ(std::string(writer.text().c_str()), "<appender file-name=\"" + m_folder.file("log%1.txt") +
                                                      "\" truncate=\"true\" every=\"6h\" logs-cleanup-period=\"30d\"/>");

    m_appender.reset();
    EXPECT_FALSE(m_appender.isFileOpen());
    EXPECT_EQ(nextRollTime(), "2024-05-02 00:00:00");
    base::xml::CXmlWriter afterReset;
    afterReset.writeStartElement("appender");
    m_appender.save(afterReset);
    afterReset.writeEndElement();
    CXmlText saved(afterReset.text().c_str());
    EXPECT_EQ(std::string(saved.root().attribute("every").asString().c_str()), "1d");
    EXPECT_FALSE(saved.root().hasAttribute("logs-cleanup-period"));
}

} // namespace
} // namespace qal::test
