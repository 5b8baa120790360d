#pragma once

// Routes the records of the process-wide logging manager into memory so that a
// test can look at what was logged. Configure with CLogCapture::configure, read
// with CLogCapture::records.

#include "base/logging/Appender.h"
#include "base/logging/LoggingManager.h"
#include "base/strings/StringUtf8.h"
#include "base/xml/XmlElem.h"

#include <tinyxml.h>

#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace qal::test {

// One record as a test sees it.
struct CCapturedRecord
{
    std::string level;   // the five-character level field, e.g. "ERROR"
    std::string logger;  // the logger name
    std::string message; // the message, without the trailing line feeds
};

class CLogCapture
{
public:
    // Makes "capture" appenders available (once per process) and configures the
    // process-wide manager from the given logging element, which uses them, e.g.
    // <logging level="debug" appenders="cap"><appender name="cap" type="capture"/></logging>.
    // Clears what was captured before.
    static void configure(const std::string& loggingXml)
    {
        installFactory();
        TiXmlDocument document;
        document.Parse(loggingXml.c_str());
        if (document.Error() || document.RootElement() == nullptr)
            throw std::runtime_error("bad logging configuration in test");
        base::logging::CLoggingManager::instance().configure(base::xml::CXmlElem(document.RootElement()));
        clear();
    }

    // Everything at debug level and above goes to memory.
    static void configureAll() { configure(kCaptureAll); }

    static std::vector<CCapturedRecord> records()
    {
        std::lock_guard<std::mutex> lock(store().mutex);
        return store().records;
    }

    // The records of one logger, in order.
    static std::vector<CCapturedRecord> records(const std::string& logger)
    {
        std::vector<CCapturedRecord> result;
        for (const CCapturedRecord& record : records()) {
            if (record.logger == logger)
                result.push_back(record);
        }
        return result;
    }

    // The messages of one logger, in order.
    static std::vector<std::string> messages(const std::string& logger)
    {
        std::vector<std::string> result;
        for (const CCapturedRecord& record : records(logger))
            result.push_back(record.message);
        return result;
    }

    static void clear()
    {
        std::lock_guard<std::mutex> lock(store().mutex);
        store().records.clear();
    }

    static constexpr const char* kCaptureAll =
        "<logging level=\"debug\" appenders=\"cap\"><appender name=\"cap\" type=\"capture\"/></logging>";

private:
    struct CStore
    {
        std::mutex mutex;
        std::vector<CCapturedRecord> records;
    };

    static CStore& store()
    {
        static CStore s;
        return s;
    }

    // Record text: "-" level(5) ":<*" thread(4) "> " time(19) " [" name "] " message "\n\n".
    static CCapturedRecord parse(const std::string& text)
    {
        CCapturedRecord record;
        record.level = text.substr(1, 5);
        const std::size_t open = text.find(" [", 34);
        const std::size_t close = text.find("] ", open);
        record.logger = text.substr(open + 2, close - open - 2);
        std::string message = text.substr(close + 2);
        if (message.size() >= 2 && message.compare(message.size() - 2, 2, "\n\n") == 0)
            message.resize(message.size() - 2);
        record.message = message;
        return record;
    }

    class CCaptureAppender : public base::logging::IAppender
    {
    public:
        using IAppender::IAppender;
        void configure(const base::xml::CXmlElem&) override {}
        void reset() override {}
        void save(base::xml::CXmlWriter&) override {}
        void write(const char* text, std::uint64_t length) override
        {
            const std::string record(text, static_cast<std::size_t>(length));
            // Start-up records arrive as one block; only single records are kept.
            if (record.find("\n\n") + 2 != record.size())
                return;
            std::lock_guard<std::mutex> lock(store().mutex);
            store().records.push_back(parse(record));
        }
    };

    class CCaptureFactory : public base::logging::IAppenderFactory
    {
    public:
        std::unique_ptr<base::logging::IAppender> create(const base::CStringUtf8& name, std::int32_t level,
                                                         const base::CStringUtf8& baseFolder) const override
        {
            return std::make_unique<CCaptureAppender>(name, level, baseFolder);
        }
    };

    static void installFactory()
    {
        static std::once_flag once;
        std::call_once(once, [] {
            base::logging::CLoggingManager::instance().registerAppenderFactory(
                "capture", std::make_unique<CCaptureFactory>());
        });
    }
};

} // namespace qal::test
