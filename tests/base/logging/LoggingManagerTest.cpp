// The logging manager configured from real XML texts: appenders, logger
// entries and the longest-prefix rule, the start-up buffer handoff, failures,
// reset and save.

#include "LoggingTestSupport.h"

#include "base/errors/Exception.h"
#include "base/logging/AppenderFactories.h"
#include "base/logging/Logger.h"
#include "base/logging/LoggingManager.h"
#include "base/xml/XmlWriter.h"
#include "support/ScopedTimeSource.h"

#include <stdexcept>
#include <string>

namespace qal::test {
namespace {

using base::CStringUtf8;
using base::logging::CLogger;
using base::logging::CLoggingManager;
using base::logging::kLogDebug;
using base::logging::kLogError;
using base::logging::kLogInfo;
using base::logging::kLogWarn;

class LoggingManagerTest : public ::testing::Test
{
protected:
    void configure(const std::string& loggingXml)
    {
        CXmlText config(loggingXml);
        m_manager.configure(config.root());
    }

    // A file appender element writing to name in the temp folder.
    std::string fileAppender(const std::string& name, const std::string& extra = "") const
    {
        return "<appender name=\"" + name + "\" type=\"file\" file-name=\"" + m_folder.file(name + ".log") +
               "\" truncate=\"true\"" + extra + "/>";
    }

    // Closes every appender (so files are complete) and returns one file's text.
    std::string closeAndRead(const std::string& appenderName)
    {
        configure("<logging level=\"info\" appenders=\"\"/>");
        return readFile(m_folder.file(appenderName + ".log"));
    }

    std::vector<std::string> messagesIn(const std::string& text)
    {
        std::vector<std::string> messages;
        for (const std::string& record : splitRecords(text)) {
            EXPECT_TRUE(isWellFormedRecord(record)) << record;
            messages.push_back(loggerOf(record) + ": " + messageOf(record));
        }
        return messages;
    }

    CTempFolder m_folder;
    testsupport::CScopedTimeSource m_clock{"2024-05-01 12:00:00"};
    CLoggingManager m_manager;
};

TEST_F(LoggingManagerTest, ClientTemplateWritesInfoRecordsToItsFile)
{
    CLogger tables("CDM.Tables", m_manager);
    CXmlText config(clientConfig(m_folder.file("client.log")));
    m_manager.configure(config.at("/logging"));

    QAL_LOG_DEBUG(tables, "not written");
    QAL_LOG_INFO(tables, "hello");
    configure("<logging level=\"info\" appenders=\"\"/>");
    EXPECT_EQ(messagesIn(readFile(m_folder.file("client.log"))), std::vector<std::string>{"CDM.Tables: hello"});
    EXPECT_EQ(permissionBits(m_folder.file("client.log")), 0600u);
}

TEST_F(LoggingManagerTest, LongestPrefixSelectsTheEntry)
{
    configure("<logging level=\"warn\" appenders=\"a\">" + fileAppender("a") + fileAppender("b") +
              fileAppender("c") +
              "<logger prefix=\"CDM\" appenders=\"b\" level=\"debug\"/>"
              "<logger prefix=\"CDM.Connection\" appenders=\"c\" level=\"error\"/>"
              "<logger prefix=\"CDM.Conn\" appenders=\"a\" level=\"info\"/></logging>");
    const struct
    {
        const char* logger;
        const char* prefix;
        std::int32_t level;
    } rows[] = {
        {"CDM.Tables", "CDM", kLogDebug},
        {"CDM.Connection", "CDM.Connection", kLogError},
        {"CDM.ConnectionIndicator", "CDM.Connection", kLogError},
        {"CDM.Conn", "CDM.Conn", kLogInfo},
        {"CDMX", "CDM", kLogDebug}, // no separator rule
        {"CDM", "CDM", kLogDebug},
        {"CD", "", kLogWarn},
        {"Qal.Config", "", kLogWarn},
        {"", "", kLogWarn},
    };
    for (const auto& row : rows) {
        const auto entry = m_manager.findConfigEntry(row.logger);
        ASSERT_TRUE(entry.has_value()) << row.logger;
        EXPECT_EQ(std::string(entry->prefix.c_str()), row.prefix) << row.logger;
        EXPECT_EQ(entry->level, row.level) << row.logger;
    }
}

TEST_F(LoggingManagerTest, LoggersWriteToTheirEntrysAppendersAtItsThreshold)
{
    CLogger tables("CDM.Tables", m_manager);
    CLogger connection("CDM.ConnectionIndicator", m_manager);
    CLogger config("Qal.Config", m_manager);
    configure("<logging level=\"warn\" appenders=\"root\">" + fileAppender("root") + fileAppender("cdm") +
              fileAppender("conn") +
              "<logger prefix=\"CDM\" appenders=\"cdm\" level=\"debug\"/>"
              "<logger prefix=\"CDM.Connection\" appenders=\"conn, root\" level=\"error\"/></logging>");
    EXPECT_EQ(tables.threshold(), kLogDebug);
    EXPECT_EQ(connection.threshold(), kLogError);
    EXPECT_EQ(config.threshold(), kLogWarn);

    for (CLogger* logger : {&tables, &connection, &config}) {
        QAL_LOG_DEBUG(*logger, "d");
        QAL_LOG_WARN(*logger, "w");
        QAL_LOG_ERROR(*logger, "e");
    }
    configure("<logging level=\"info\" appenders=\"\"/>");
    EXPECT_EQ(messagesIn(readFile(m_folder.file("cdm.log"))),
              (std::vector<std::string>{"CDM.Tables: d", "CDM.Tables: w", "CDM.Tables: e"}));
    EXPECT_EQ(messagesIn(readFile(m_folder.file("conn.log"))),
              (std::vector<std::string>{"CDM.ConnectionIndicator: e"}));
    EXPECT_EQ(messagesIn(readFile(m_folder.file("root.log"))),
              (std::vector<std::string>{"CDM.ConnectionIndicator: e", "Qal.Config: w", "Qal.Config: e"}));
}

TEST_F(LoggingManagerTest, AppenderLevelFiltersRecordsTheLoggerProduces)
{
    CLogger logger("CDM.Tables", m_manager);
    configure("<logging level=\"debug\" appenders=\"all, warn\">" + fileAppender("all") +
              fileAppender("warn", " level=\"warn\"") + "</logging>");
    logger.write(kLogInfo, "info");
    logger.write(kLogWarn, "warn");
    logger.write(base::logging::kLogNone, "none");
    configure("<logging level=\"info\" appenders=\"\"/>");
    EXPECT_EQ(messagesIn(readFile(m_folder.file("all.log"))),
              (std::vector<std::string>{"CDM.Tables: info", "CDM.Tables: warn", "CDM.Tables: none"}));
    EXPECT_EQ(messagesIn(readFile(m_folder.file("warn.log"))),
              (std::vector<std::string>{"CDM.Tables: warn", "CDM.Tables: none"}));
}

TEST_F(LoggingManagerTest, AppenderNamesAreTrimmedAndEmptyPiecesDropped)
{
    configure("<logging level=\"info\" appenders=\" a,, b ,\tc\r\n, a \">" + fileAppender("a") + fileAppender("b") +
              fileAppender("c") + "</logging>");
    const auto root = m_manager.findConfigEntry("Any");
    ASSERT_TRUE(root.has_value());
    std::vector<std::string> names;
    for (const CStringUtf8& name : root->appenderNames)
        names.emplace_back(name.c_str());
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c", "a"}));
}

TEST_F(LoggingManagerTest, EarlyRecordsGoToTheFirstAppenderOnce)
{
    CLogger tables("CDM.Tables", m_manager);
    CLogger requests("ClientDM.Requests", m_manager);
    tables.write(kLogInfo, "early one");
    requests.write(kLogDebug, "early two"); // the test is the caller's; write does not filter
    tables.write(kLogError, "early three");

    configure("<logging level=\"info\" appenders=\"first, second\">" + fileAppender("first") +
              fileAppender("second") + "</logging>");
    tables.write(kLogInfo, "after");
    configure("<logging level=\"info\" appenders=\"third\">" + fileAppender("third") + "</logging>");
    tables.write(kLogInfo, "third only");
    configure("<logging level=\"info\" appenders=\"\"/>");

    EXPECT_EQ(messagesIn(readFile(m_folder.file("first.log"))),
              (std::vector<std::string>{"CDM.Tables: early one", "ClientDM.Requests: early two",
                                        "CDM.Tables: early three", "CDM.Tables: after"}));
    EXPECT_EQ(messagesIn(readFile(m_folder.file("second.log"))), (std::vector<std::string>{"CDM.Tables: after"}));
    EXPECT_EQ(messagesIn(readFile(m_folder.file("third.log"))),
              (std::vector<std::string>{"CDM.Tables: third only"}));
}

TEST_F(LoggingManagerTest, FailedConfigurationLeavesLaterLoggersOnTheStartupBuffer)
{
    CLogger first("A.First", m_manager);
    CLogger second("B.Second", m_manager);
    // "A" entries resolve; the root names an appender that does not exist.
    EXPECT_THROW(configure("<logging level=\"info\" appenders=\"missing\">" + fileAppender("a") +
                           "<logger prefix=\"A\" appenders=\"a\" level=\"info\"/></logging>"),
                 base::logging::ELoggingException);
    first.write(kLogInfo, "to a");
    second.write(kLogInfo, "buffered");
    configure("<logging level=\"info\" appenders=\"later\">" + fileAppender("later") + "</logging>");
    configure("<logging level=\"info\" appenders=\"\"/>");
    EXPECT_EQ(messagesIn(readFile(m_folder.file("a.log"))), (std::vector<std::string>{"A.First: to a"}));
    EXPECT_EQ(messagesIn(readFile(m_folder.file("later.log"))),
              (std::vector<std::string>{"B.Second: buffered"}));
}

TEST_F(LoggingManagerTest, ConfigurationErrorsNameWhatIsWrong)
{
    CLogger logger("CDM.Tables", m_manager);
    const struct
    {
        const char* name;
        std::string xml;
        std::string message;
    } rows[] = {
        {"duplicate appender", "<logging level=\"info\" appenders=\"a\">" + fileAppender("a") + fileAppender("a") +
                                   "</logging>",
         "Appender with name:a already exists."},
        {"unknown type",
         "<logging level=\"info\" appenders=\"a\"><appender name=\"a\" type=\"syslog\"/></logging>",
         "Unknown appender type: 'syslog'"},
        {"level in capitals", "<logging level=\"INFO\" appenders=\"\"/>", "Unknown logging level name: 'INFO'"},
        {"unknown appender level", "<logging level=\"info\" appenders=\"a\">" + fileAppender("a", " level=\"all\"") +
                                       "</logging>",
         "Unknown logging level name: 'all'"},
        {"duplicate prefix", "<logging level=\"info\" appenders=\"\"><logger prefix=\"CDM\" appenders=\"\" "
                             "level=\"info\"/><logger prefix=\"CDM\" appenders=\"\" level=\"debug\"/></logging>",
         "Logger entry with name: 'CDM' already exists."},
        {"empty prefix repeats the root",
         "<logging level=\"info\" appenders=\"\"><logger prefix=\"\" appenders=\"\" level=\"info\"/></logging>",
         "Logger entry with name: '' already exists."},
        {"missing appender", "<logging level=\"info\" appenders=\"\"><logger prefix=\"CDM\" appenders=\"other\" "
                             "level=\"info\"/></logging>",
         "Cannot find appender 'other' for logger 'CDM.Tables'"},
        {"bad rolling period", "<logging level=\"info\" appenders=\"\"><appender name=\"r\" type=\"rollup-file\" "
                               "every=\"1w\" file-name=\"" + m_folder.file("r%1.log") + "\"/></logging>",
         "CRollupFileAppender: '1w' is invalid every param"},
    };
    for (const auto& row : rows) {
        try {
            configure(row.xml);
            ADD_FAILURE() << row.name << ": no exception";
        } catch (const base::logging::ELoggingException& e) {
            EXPECT_EQ(std::string(e.what()), row.message) << row.name;
        }
    }
}

TEST_F(LoggingManagerTest, MissingAttributesAndNullElementRaiseXmlErrors)
{
    EXPECT_THROW(configure("<logging appenders=\"\"/>"), base::xml::EAttributeNotFound);
    EXPECT_THROW(configure("<logging level=\"info\"/>"), base::xml::EAttributeNotFound);
    EXPECT_THROW(configure("<logging level=\"info\" appenders=\"\"><appender type=\"console\"/></logging>"),
                 base::xml::EAttributeNotFound);
    EXPECT_THROW(configure("<logging level=\"info\" appenders=\"\"><logger prefix=\"X\" level=\"info\"/></logging>"),
                 base::xml::EAttributeNotFound);
    EXPECT_THROW(m_manager.configure(base::xml::CXmlElem()), base::xml::EXmlNullNode);
}

TEST_F(LoggingManagerTest, OpenFailureOfAFileAppenderReachesTheCaller)
{
    try {
        configure("<logging level=\"info\" appenders=\"a\"><appender name=\"a\" type=\"file\" file-name=\"" +
                  m_folder.file("missing/dir/a.log") + "\"/></logging>");
        FAIL() << "no exception";
    } catch (const base::EOSError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Open file '" + m_folder.file("missing/dir/a.log") + "': ", 0), 0u)
            << e.what();
    }
}

TEST_F(LoggingManagerTest, SecondFactoryForATypeIsRejected)
{
    try {
        m_manager.registerAppenderFactory("file", std::make_unique<base::logging::CFileAppenderFactory>());
        FAIL() << "no exception";
    } catch (const base::logging::ELoggingException& e) {
        EXPECT_STREQ(e.what(), "Duplicate appender type name: file");
    }
}

// Saves the manager's configuration as the content of a "logging" element and
// parses it back.
class CSavedConfig
{
public:
    explicit CSavedConfig(CLoggingManager& manager)
    {
        base::xml::CXmlWriter writer;
        writer.writeStartElement("logging");
        manager.save(writer);
        writer.writeEndElement();
        m_text = writer.text().c_str();
        m_xml = std::make_unique<CXmlText>(m_text);
    }
    base::xml::CXmlElem root() { return m_xml->root(); }
    std::string attribute(const base::xml::CXmlElem& element, const char* name)
    {
        return element.attribute(name).asString().c_str();
    }
    const std::string& text() const { return m_text; }

private:
    std::string m_text;
    std::unique_ptr<CXmlText> m_xml;
};

TEST_F(LoggingManagerTest, ResetConfiguresOneConsoleAppenderAndSavesIt)
{
    CLogger logger("CDM.Tables", m_manager);
    logger.setThreshold(kLogError);
    m_manager.reset();
    EXPECT_EQ(logger.threshold(), kLogInfo);

    CSavedConfig saved(m_manager);
    base::xml::CXmlElem root = saved.root();
    EXPECT_EQ(saved.attribute(root, "prefix"), "");
    EXPECT_EQ(saved.attribute(root, "appenders"), "main");
    EXPECT_EQ(saved.attribute(root, "level"), "info");
    const std::vector<base::xml::CXmlElem> appenders = root.children("appender");
    ASSERT_EQ(appenders.size(), 1u);
    EXPECT_EQ(saved.attribute(appenders[0], "name"), "main");
    EXPECT_EQ(saved.attribute(appenders[0], "type"), "console");
    EXPECT_FALSE(appenders[0].hasAttribute("level"));
    EXPECT_TRUE(root.children("logger").empty());

    // The console appender adds a line feed of its own after the record.
    testing::internal::CaptureStdout();
    logger.write(kLogInfo, "on the console");
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(printed.substr(printed.find(" [")), " [CDM.Tables] on the console\n\n\n");
}

TEST_F(LoggingManagerTest, SavedConfigurationConfiguresTheSameAgain)
{
    configure("<logging level=\"warn\" appenders=\"a, b\">" + fileAppender("a", " owner=\"me\"") +
              "<appender name=\"b\" type=\"rollup-file\" level=\"error\" every=\" 2h \" logs-cleanup-period=\"3d\" "
              "file-name=\"" + m_folder.file("b%1.log") + "\"/>"
              "<logger prefix=\"CDM\" appenders=\"b\" level=\"debug\"/>"
              "<logger prefix=\"HHW\" appenders=\"a,b\" level=\"none\"/></logging>");
    CSavedConfig saved(m_manager);
    base::xml::CXmlElem root = saved.root();
    EXPECT_EQ(saved.attribute(root, "appenders"), "a, b");
    EXPECT_EQ(saved.attribute(root, "level"), "warn");

    const base::xml::CXmlElem a = root.child("appender[name=a]");
    EXPECT_EQ(saved.attribute(a, "type"), "file");
    EXPECT_EQ(saved.attribute(a, "file-name"), m_folder.file("a.log"));
    EXPECT_EQ(saved.attribute(a, "owner"), "me");
    EXPECT_EQ(saved.attribute(a, "truncate"), "true");
    EXPECT_FALSE(a.hasAttribute("level"));
    EXPECT_FALSE(a.hasAttribute("group"));

    const base::xml::CXmlElem b = root.child("appender[name=b]");
    EXPECT_EQ(saved.attribute(b, "type"), "rollup-file");
    EXPECT_EQ(saved.attribute(b, "level"), "error");
    EXPECT_EQ(saved.attribute(b, "every"), "2h");
    EXPECT_EQ(saved.attribute(b, "logs-cleanup-period"), "3d");
    EXPECT_EQ(saved.attribute(b, "file-name"), m_folder.file("b%1.log"));
    EXPECT_FALSE(b.hasAttribute("truncate"));

    const std::vector<base::xml::CXmlElem> loggers = root.children("logger");
    ASSERT_EQ(loggers.size(), 2u);
    EXPECT_EQ(saved.attribute(loggers[0], "prefix"), "CDM");
    EXPECT_EQ(saved.attribute(loggers[0], "level"), "debug");
    EXPECT_EQ(saved.attribute(loggers[1], "prefix"), "HHW");
    EXPECT_EQ(saved.attribute(loggers[1], "appenders"), "a, b");
    EXPECT_EQ(saved.attribute(loggers[1], "level"), "none");

    ASSERT_NO_THROW(m_manager.configure(root));
    CSavedConfig again(m_manager);
    EXPECT_EQ(again.attribute(again.root().child("logger[prefix=HHW]"), "level"), "none");
}

TEST_F(LoggingManagerTest, SaveBeforeAnyConfigurationFails)
{
    base::xml::CXmlWriter writer;
    writer.writeStartElement("logging");
    EXPECT_THROW(m_manager.save(writer), std::out_of_range);
}

TEST_F(LoggingManagerTest, LoggerOutlivingItsManagerWritesNothing)
{
    auto manager = std::make_unique<CLoggingManager>();
    CLogger logger("CDM.Tables", *manager);
    CXmlText config("<logging level=\"debug\" appenders=\"a\">" + fileAppender("a") + "</logging>");
    manager->configure(config.root());
    logger.write(kLogInfo, "before");
    manager = nullptr;
    logger.write(kLogInfo, "after");
    EXPECT_EQ(messagesIn(readFile(m_folder.file("a.log"))), (std::vector<std::string>{"CDM.Tables: before"}));
}

} // namespace
} // namespace qal::test

namespace qal::test {
namespace {

TEST_F(LoggingManagerTest, LoggerMadeAfterTheConfigurationWritesToItsAppenders)
{
    configure("<logging level=\"info\" appenders=\"main\">" + fileAppender("main") +
              "<logger prefix=\"CDM\" level=\"error\" appenders=\"main\"/></logging>");
    {
        CLogger late("Client.Late", m_manager);
        CLogger lateCdm("CDM.Late", m_manager);
        QAL_LOG_INFO(late, "written");
        QAL_LOG_WARN(lateCdm, "below its entry's level");
        QAL_LOG_ERROR(lateCdm, "also written");
    }
    EXPECT_EQ(messagesIn(closeAndRead("main")),
              (std::vector<std::string>{"Client.Late: written", "CDM.Late: also written"}));
}

} // namespace
} // namespace qal::test
