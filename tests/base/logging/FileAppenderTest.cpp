// The file appender over real files in a temporary folder: truncation,
// owner-only permissions, relative paths, failed opens and writes, save.

#include "LoggingTestSupport.h"

#include "base/errors/Exception.h"
#include "base/logging/FileAppender.h"
#include "base/system/SignalFlag.h"
#include "base/xml/XmlWriter.h"

#include <sys/stat.h>

#include <string>

namespace qal::test {
namespace {

using base::logging::CFileAppender;

class FileAppenderTest : public ::testing::Test
{
protected:
    static std::string element(const std::string& attributes) { return "<appender name=\"main\" type=\"file\" " + attributes + "/>"; }

    void configure(CFileAppender& appender, const std::string& attributes)
    {
        CXmlText xml(element(attributes));
        appender.configure(xml.root());
    }

    static void write(CFileAppender& appender, const std::string& text)
    {
        appender.write(text.c_str(), text.size());
    }

    std::string saved(CFileAppender& appender)
    {
        base::xml::CXmlWriter writer;
        writer.writeStartElement("appender");
        appender.save(writer);
        writer.writeEndElement();
        return writer.text().c_str();
    }

    CTempFolder m_folder;
};

TEST_F(FileAppenderTest, TruncateEmptiesOnlyForTheExactTextTrue)
{
    const struct
    {
        const char* truncate;
        const char* expected;
    } rows[] = {
        {" truncate=\"true\"", "new\n"},
        {"", "old\nnew\n"},
        {" truncate=\"TRUE\"", "old\nnew\n"},
        {" truncate=\"false\"", "old\nnew\n"},
    };
    for (const auto& row : rows) {
        const std::string path = m_folder.file("log.txt");
        writeFile(path, "old\n");
        {
            CFileAppender appender("main", 0, "");
            configure(appender, "file-name=\"" + path + "\"" + row.truncate);
            write(appender, "new\n");
        }
        EXPECT_EQ(readFile(path), row.expected) << row.truncate;
    }
}

TEST_F(FileAppenderTest, LogFilesAreReadableByTheOwnerOnly)
{
    const std::string created = m_folder.file("created.log");
    const std::string existing = m_folder.file("existing.log");
    writeFile(existing, "old\n");
    ASSERT_EQ(::chmod(existing.c_str(), 0644), 0);

    CFileAppender first("first", 0, "");
    configure(first, "file-name=\"" + created + "\" truncate=\"true\"");
    CFileAppender second("second", 0, "");
    configure(second, "file-name=\"" + existing + "\"");

    EXPECT_EQ(permissionBits(created), 0600u);
    EXPECT_EQ(permissionBits(existing), 0600u);
}

TEST_F(FileAppenderTest, RelativeNameIsTakenAgainstTheBaseFolder)
{
    {
        CFileAppender appender("main", 0, m_folder.path().c_str());
        configure(appender, "file-name=\"relative.log\"");
        write(appender, "relative\n");
        CFileAppender absolute("other", 0, "/nonexistent-base");
        configure(absolute, "file-name=\"" + m_folder.file("absolute.log") + "\"");
        write(absolute, "absolute\n");
    }
    EXPECT_EQ(readFile(m_folder.file("relative.log")), "relative\n");
    EXPECT_EQ(readFile(m_folder.file("absolute.log")), "absolute\n");
}

TEST_F(FileAppenderTest, FailedOpenKeepsTheFormerFile)
{
    const std::string path = m_folder.file("kept.log");
    const std::string missing = m_folder.file("missing/other.log");
    {
        CFileAppender appender("main", 0, "");
        configure(appender, "file-name=\"" + path + "\"");
        try {
            appender.openFile(missing.c_str());
            FAIL() << "no exception";
        } catch (const base::EOSError& e) {
            EXPECT_EQ(std::string(e.what()).rfind("Open file '" + missing + "': [errorCode=2] ", 0), 0u) << e.what();
        }
        write(appender, "still here\n");
    }
    EXPECT_EQ(readFile(path), "still here\n");
}

TEST_F(FileAppenderTest, ResetClosesTheFile)
{
    const std::string path = m_folder.file("closed.log");
    CFileAppender appender("main", 0, "");
    configure(appender, "file-name=\"" + path + "\"");
    write(appender, "one\n");
    appender.reset();
    EXPECT_FALSE(appender.isFileOpen());
    write(appender, "two\n");
    EXPECT_EQ(readFile(path), "one\n");
}

TEST_F(FileAppenderTest, FailedWriteIsReportedOnStandardErrorAndReturns)
{
    if (!fileExists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    CFileAppender appender("main", 0, "");
    configure(appender, "file-name=\"/dev/full\"");
    // Larger than the stream's buffer, so the write reaches the device at once.
    const std::string record = "-ERROR:<*0001> 2024-05-01 12:00:00 [HHW] " + std::string(64 * 1024, 'x') + "\n\n";
    base::system::CSignalFlag::instance().clear();

    testing::internal::CaptureStderr();
    EXPECT_NO_THROW(write(appender, record));
    const std::string errors = testing::internal::GetCapturedStderr();

    EXPECT_EQ(errors.rfind("Write to file: [errorCode=28] ", 0), 0u) << errors.substr(0, 100);
    EXPECT_NE(errors.find("\n" + record + "\n"), std::string::npos);
    EXPECT_TRUE(base::system::CSignalFlag::instance().isRaised());
    base::system::CSignalFlag::instance().clear();
    // The special file keeps its permissions.
    struct stat status {};
    ASSERT_EQ(::stat("/dev/full", &status), 0);
    EXPECT_NE(status.st_mode & 0666, 0600u);
}

TEST_F(FileAppenderTest, SaveWritesTheConfiguredSettings)
{
    CFileAppender full("main", 0, "");
    configure(full, "file-name=\"" + m_folder.file("a.log") + "\" owner=\"ann\" group=\"staff\" truncate=\"true\"");
    EXPECT_EQ(saved(full), "<appender file-name=\"" + m_folder.file("a.log") +
                               "\" owner=\"ann\" group=\"staff\" truncate=\"true\"/>");

    CFileAppender plain("plain", 0, m_folder.path().c_str());
    configure(plain, "file-name=\"plain.log\" truncate=\"yes\"");
    EXPECT_EQ(saved(plain), "<appender file-name=\"plain.log\"/>");
}

TEST_F(FileAppenderTest, MissingFileNameRaisesTheXmlError)
{
    CFileAppender appender("main", 0, "");
    EXPECT_THROW(configure(appender, "truncate=\"true\""), base::xml::EAttributeNotFound);
}

} // namespace
} // namespace qal::test
