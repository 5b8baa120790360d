#include "base/logging/LoggingManager.h"

#include "base/errors/Exception.h"
#include "base/errors/ExceptionReport.h"
#include "base/logging/AppenderFactories.h"
#include "base/logging/ConsoleAppender.h"
#include "base/logging/Logger.h"
#include "base/logging/LoggingQueue.h"
#include "base/system/Mutex.h"
#include "base/xml/XmlElem.h"
#include "base/xml/XmlParser.h"
#include "base/xml/XmlWriter.h"

#include <tinyxml.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace qal::base::logging {

namespace {

constexpr std::size_t kQueueCount = 4;
constexpr useconds_t kDrainPauseMicroseconds = 10000;

bool isNameSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\r';
}

// "a, ,b ,, c " gives a, b, c: pieces between commas, trimmed, empty ones dropped.
std::vector<CStringUtf8> splitAppenderNames(const CStringUtf8& text)
{
    std::vector<CStringUtf8> names;
    const char* p = text.c_str();
    const char* end = p + text.size();
    while (p <= end) {
        const char* comma = static_cast<const char*>(std::memchr(p, ',', static_cast<std::size_t>(end - p)));
        const char* pieceEnd = comma ? comma : end;
        const char* first = p;
        const char* last = pieceEnd;
        while (first < last && isNameSpace(*first))
            ++first;
        while (last > first && isNameSpace(last[-1]))
            --last;
        if (first < last)
            names.emplace_back(first, last);
        p = pieceEnd + 1;
    }
    return names;
}

CStringUtf8 joinAppenderNames(const std::vector<CStringUtf8>& names)
{
    CStringUtf8 text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            text += ", ";
        text += names[i];
    }
    return text;
}

bool beginsWith(const CStringUtf8& name, const CStringUtf8& prefix)
{
    return name.size() >= prefix.size() && std::memcmp(name.c_str(), prefix.c_str(), prefix.size()) == 0;
}

CStringUtf8 quoted(const char* before, const CStringUtf8& value, const char* after)
{
    CStringUtf8 text(before);
    text += value;
    text += after;
    return text;
}

} // namespace

CLoggingManager& CLoggingManager::instance()
{
    static CLoggingManager manager;
    return manager;
}

CLoggingManager::CLoggingManager() : m_startupAppender("InitLogger", kLogDebug, m_baseFolder), m_thread(this)
{
    initRecursiveMutex(m_mutex);
    registerAppenderFactory("console", std::make_unique<CConsoleAppenderFactory>());
    registerAppenderFactory("file", std::make_unique<CFileAppenderFactory>());
    registerAppenderFactory("rollup-file", std::make_unique<CRollupFileAppenderFactory>());
    for (std::size_t i = 0; i < kQueueCount; ++i)
        m_queues.push_back(std::make_shared<CLoggingQueue>());
}

CLoggingManager::~CLoggingManager()
{
    if (m_asynchronous.load()) {
        m_stopRequested.store(true);
        m_thread.join();
    }
    shutDown();
    if (m_thread.isStarted())
        m_thread.detach();
    destroyMutex(m_mutex);
}

void CLoggingManager::shutDown()
{
    CMutexLock lock(m_mutex);
    if (m_shutDown)
        return;
    pointLoggersAtStartupBuffer();
    if (!m_startupAppender.isEmpty()) {
        CSystemAppender failAppender("FailAppender", kLogDebug, m_baseFolder);
        const CStringUtf8 early = m_startupAppender.text();
        failAppender.write(early.c_str(), early.size());
        m_startupAppender.clear();
    }
    // Loggers that outlive the manager write nothing from now on.
    for (CLogger* logger : m_loggers)
        logger->m_manager.store(nullptr);
    m_loggers.clear();
    m_entries.clear();
    m_appenders.clear();
    m_factories.clear();
    m_shutDown = true;
}

void CLoggingManager::registerAppenderFactory(const CStringUtf8& typeName,
                                              std::unique_ptr<IAppenderFactory> factory)
{
    CMutexLock lock(m_mutex);
    if (m_factories.count(typeName) != 0)
        throw ELoggingException(concatenate("Duplicate appender type name: ", typeName));
    m_factories.emplace(typeName, std::move(factory));
}

void CLoggingManager::registerLogger(CLogger* logger)
{
    CMutexLock lock(m_mutex);
    m_loggers.push_back(logger);
    m_assignments[logger].push_back(&m_startupAppender);
    // A logger made after the configuration (a function-local one, say) gets its
    // appenders at once; otherwise its records would stay in the start-up buffer.
    if (!m_entries.empty() && !m_shutDown) {
        try {
            assignLogger(logger);
        } catch (const ELoggingException&) {
            // No entry or appender fits: it keeps the start-up buffer, as before.
        }
    }
}

void CLoggingManager::unregisterLogger(CLogger* logger)
{
    CMutexLock lock(m_mutex);
    m_loggers.erase(std::remove(m_loggers.begin(), m_loggers.end(), logger), m_loggers.end());
    m_assignments.erase(logger);
}

void CLoggingManager::enqueue(const std::shared_ptr<CLoggingItem>& item)
{
    if (m_asynchronous.load()) {
        const std::uint64_t number = m_counter.fetch_add(1);
        item->setSequence(number);
        m_queues[number % kQueueCount]->push(item);
        return;
    }
    dispatch(*item);
}

void CLoggingManager::dispatch(const CLoggingItem& item)
{
    CMutexLock lock(m_mutex);
    const auto found = m_assignments.find(item.logger());
    if (found == m_assignments.end())
        return;
    for (IAppender* appender : found->second) {
        if (item.level() >= appender->level())
            appender->write(item.text(), item.length());
    }
}

void CLoggingManager::pointLoggersAtStartupBuffer()
{
    for (CLogger* logger : m_loggers)
        m_assignments[logger].assign(1, &m_startupAppender);
}

void CLoggingManager::configure(const xml::CXmlElem& element)
{
    CMutexLock lock(m_mutex);
    pointLoggersAtStartupBuffer();

    m_appenders.clear();
    std::vector<xml::CXmlElem> children;
    element.children("appender", children);
    for (const xml::CXmlElem& child : children)
        createAppender(child);

    m_entries.clear();
    CLoggerConfigEntry root;
    root.appenderNames = splitAppenderNames(element.attribute("appenders").asString());
    root.level = levelFromConfigName(element.attribute("level").asString());
    m_entries.push_back(std::move(root));
    element.children("logger", children);
    for (const xml::CXmlElem& child : children)
        addEntry(child);

    assignLoggers();
}

void CLoggingManager::createAppender(const xml::CXmlElem& element)
{
    const CStringUtf8 name = element.attribute("name").asString();
    if (m_appenders.count(name) != 0)
        throw ELoggingException(quoted("Appender with name:", name, " already exists."));

    const CStringUtf8 type = element.attribute("type").asString();
    const auto factory = m_factories.find(type);
    if (factory == m_factories.end())
        throw ELoggingException(quoted("Unknown appender type: '", type, "'"));

    std::int32_t level = kLogDebug;
    if (const xml::CXmlAttr levelAttribute = element.findAttribute("level"))
        level = levelFromConfigName(levelAttribute.asString());

    std::unique_ptr<IAppender> appender = factory->second->create(name, level, m_baseFolder);
    appender->configure(element);
    IAppender* created = appender.get();
    m_appenders.emplace(name, std::make_pair(type, std::move(appender)));

    // The records written before the configuration go to the first appender
    // created after them, in one piece.
    if (!m_startupAppender.isEmpty()) {
        const CStringUtf8 early = m_startupAppender.text();
        created->write(early.c_str(), early.size());
        m_startupAppender.clear();
    }
}

void CLoggingManager::addEntry(const xml::CXmlElem& element)
{
    CLoggerConfigEntry entry;
    entry.prefix = element.attribute("prefix").asString();
    for (const CLoggerConfigEntry& existing : m_entries) {
        if (existing.prefix == entry.prefix)
            throw ELoggingException(quoted("Logger entry with name: '", entry.prefix, "' already exists."));
    }
    entry.appenderNames = splitAppenderNames(element.attribute("appenders").asString());
    entry.level = levelFromConfigName(element.attribute("level").asString());
    m_entries.push_back(std::move(entry));
}

const CLoggerConfigEntry* CLoggingManager::selectEntry(const CStringUtf8& name) const
{
    const CLoggerConfigEntry* best = nullptr;
    for (const CLoggerConfigEntry& entry : m_entries) {
        if (beginsWith(name, entry.prefix) && (best == nullptr || entry.prefix.size() > best->prefix.size()))
            best = &entry;
    }
    return best;
}

void CLoggingManager::assignLoggers()
{
    for (CLogger* logger : m_loggers)
        assignLogger(logger);
}

void CLoggingManager::assignLogger(CLogger* logger)
{
    {
        const CLoggerConfigEntry* entry = selectEntry(logger->name());
        if (entry == nullptr)
            throw ELoggingException(quoted("Cannot select config entry for logger '", logger->name(), "'"));

        std::vector<IAppender*> appenders;
        for (const CStringUtf8& appenderName : entry->appenderNames) {
            const auto found = m_appenders.find(appenderName);
            if (found == m_appenders.end()) {
                CStringUtf8 message = quoted("Cannot find appender '", appenderName, "' for logger '");
                message += logger->name();
                message += "'";
                throw ELoggingException(message);
            }
            appenders.push_back(found->second.second.get());
        }
        logger->setThreshold(entry->level);
        m_assignments[logger] = std::move(appenders);
    }
}

std::optional<CLoggerConfigEntry> CLoggingManager::findConfigEntry(const CStringUtf8& name)
{
    CMutexLock lock(m_mutex);
    const CLoggerConfigEntry* entry = selectEntry(name);
    if (entry == nullptr)
        return std::nullopt;
    return *entry;
}

void CLoggingManager::reset()
{
    TiXmlDocument document;
    document.Parse(kDefaultConfig, nullptr, TIXML_ENCODING_UTF8);
    xml::checkXmlDocument(document);
    configure(xml::CXmlElem(document.RootElement()));
}

void CLoggingManager::saveEntry(xml::CXmlWriter& writer, const CLoggerConfigEntry& entry)
{
    writer.writeAttribute("prefix", entry.prefix);
    writer.writeAttribute("appenders", joinAppenderNames(entry.appenderNames));
    writer.writeAttribute("level", levelConfigName(entry.level));
}

void CLoggingManager::save(xml::CXmlWriter& writer)
{
    CMutexLock lock(m_mutex);
    saveEntry(writer, m_entries.at(0));
    for (const auto& [name, typeAndAppender] : m_appenders) {
        const IAppender& appender = *typeAndAppender.second;
        writer.writeStartElement("appender");
        writer.writeAttribute("name", name);
        writer.writeAttribute("type", typeAndAppender.first);
        if (appender.level() != kLogDebug)
            writer.writeAttribute("level", levelConfigName(appender.level()));
        typeAndAppender.second->save(writer);
        writer.writeEndElement();
    }
    for (std::size_t i = 1; i < m_entries.size(); ++i) {
        writer.writeStartElement("logger");
        saveEntry(writer, m_entries[i]);
        writer.writeEndElement();
    }
}

void CLoggingManager::startAsync()
{
    m_asynchronous.store(true);
    m_thread.start();
}

// Takes everything the queues hold and writes records in the order in which
// producers drew their numbers. A record whose earlier numbers have not all
// arrived (a producer drew one and has not pushed yet) waits for the next
// pass with everything after it; the final pass writes whatever is left.
void CLoggingManager::drainQueues(bool final)
{
    for (const std::shared_ptr<CLoggingQueue>& queue : m_queues) {
        while (std::shared_ptr<CLoggingItem> item = queue->pop())
            m_held.push_back(std::move(item));
    }
    std::sort(m_held.begin(), m_held.end(),
              [](const std::shared_ptr<CLoggingItem>& a, const std::shared_ptr<CLoggingItem>& b) {
                  return a->sequence() < b->sequence();
              });
    std::size_t ready = 0;
    while (ready < m_held.size() && (final || m_held[ready]->sequence() == m_nextSequence)) {
        m_nextSequence = m_held[ready]->sequence() + 1;
        ++ready;
    }
    std::vector<std::shared_ptr<CLoggingItem>> batch(m_held.begin(), m_held.begin() + static_cast<std::ptrdiff_t>(ready));
    m_held.erase(m_held.begin(), m_held.begin() + static_cast<std::ptrdiff_t>(ready));
    for (const std::shared_ptr<CLoggingItem>& item : batch) {
        // Nobody waits for this record any more: a failure is shown on the
        // standard error stream and the thread goes on with the next one.
        try {
            dispatch(*item);
        } catch (...) {
            const CStringUtf8 report = currentExceptionReport("Logging thread:");
            std::fprintf(stderr, "%s\n", report.c_str());
        }
    }
}

int CLoggingManager::run()
{
    while (!m_stopRequested.load()) {
        drainQueues(false);
        ::usleep(kDrainPauseMicroseconds);
    }
    drainQueues(true);
    return 0;
}

} // namespace qal::base::logging
