#include "base/logging/RollupFileAppender.h"

#include "base/datetime/DateTimeHelpers.h"
#include "base/errors/Exception.h"
#include "base/files/Directory.h"
#include "base/format/FormatText.h"
#include "base/system/Mutex.h"
#include "base/xml/XmlElem.h"
#include "base/xml/XmlWriter.h"

#include <cstring>
#include <limits>
#include <vector>

namespace qal::base::logging {

namespace {

constexpr const char* kEveryParam = "every param";
constexpr const char* kCleanupParam = "logsCleanupPeriod param";
constexpr const char* kEpoch = "1970-01-01 00:00:00";
constexpr std::int64_t kMinute = 60000;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;
// "2024-05-01_12-00-00": the stamp that stands for "%1" in file names.
constexpr std::size_t kStampLength = 19;

[[noreturn]] void throwInvalidPeriod(const CStringUtf8& text, const char* param)
{
    CStringUtf8 message("CRollupFileAppender: '");
    message += text;
    message += "' is invalid ";
    message += param;
    throw ELoggingException(message);
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isStamp(const char* p)
{
    for (std::size_t i = 0; i < kStampLength; ++i) {
        const char expected = i == 4 || i == 7 || i == 13 || i == 16 ? '-' : i == 10 ? '_' : '0';
        if (expected == '0' ? !isDigit(p[i]) : p[i] != expected)
            return false;
    }
    return true;
}

} // namespace

CRollupFileAppender::CRollupFileAppender(const CStringUtf8& name, std::int32_t level,
                                         const CStringUtf8& baseFolder)
    : CFileAppender(name, level, baseFolder), m_nextRollTime(initZeroDateTime())
{
}

std::int64_t CRollupFileAppender::readPeriod(const CStringUtf8& text, const char* param)
{
    const CStringUtf8 trimmed = text.trim();
    if (trimmed.empty())
        throwInvalidPeriod(trimmed, param);
    for (const char* p = trimmed.begin(); p != trimmed.end(); ++p) {
        const unsigned char byte = static_cast<unsigned char>(*p);
        if (byte < 1 || byte > 127)
            throwInvalidPeriod(trimmed, param);
    }
    std::int64_t unit = 0;
    switch (trimmed.end()[-1]) {
    case 'd':
        unit = kDay;
        break;
    case 'h':
        unit = kHour;
        break;
    case 'm':
        unit = kMinute;
        break;
    default:
        throwInvalidPeriod(trimmed, param);
    }
    const std::uint64_t count = CStringUtf8(trimmed.begin(), trimmed.end() - 1).toUInt64();
    if (count > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max() / unit))
        throwInvalidPeriod(trimmed, param);
    const std::int64_t period = static_cast<std::int64_t>(count) * unit;
    if (period < kMinute)
        throwInvalidPeriod(trimmed, param);
    return period;
}

CStringUtf8 CRollupFileAppender::fileTimeStamp(const CStringUtf8& dateTime)
{
    return dateTime.replace(' ', '_').replace(':', '-');
}

bool CRollupFileAppender::matchesTemplate(const CStringUtf8& fileTemplate, const CStringUtf8& name,
                                          CStringUtf8& dateTime)
{
    const char* t = fileTemplate.c_str();
    const char* n = name.c_str();
    const char* const nameEnd = n + name.size();
    bool placeholderSeen = false;
    for (std::size_t i = 0; i < fileTemplate.size(); ++i) {
        if (t[i] == '%')
            continue;
        if (t[i] == '1' && i > 0 && t[i - 1] == '%') {
            if (static_cast<std::size_t>(nameEnd - n) < kStampLength || !isStamp(n))
                return false;
            // Back to the date-time form: "2024-05-01_12-00-00" -> "2024-05-01 12:00:00".
            char text[kStampLength];
            std::memcpy(text, n, kStampLength);
            text[10] = ' ';
            text[13] = ':';
            text[16] = ':';
            dateTime = CStringUtf8(text, kStampLength);
            n += kStampLength;
            placeholderSeen = true;
            continue;
        }
        if (n == nameEnd || *n != t[i])
            return false;
        ++n;
    }
    return n == nameEnd && placeholderSeen;
}

void CRollupFileAppender::setPeriod(const CStringUtf8& text)
{
    m_period = readPeriod(text, kEveryParam);
    m_every = text.trim();

    // The first multiple of the period, counted from the epoch, after now.
    const CStringUtf8 epoch(kEpoch);
    const std::int64_t elapsedSeconds = timeDiffMs(currentDateTime(), epoch) / 1000;
    const std::int64_t periodSeconds = m_period / 1000;
    const std::int64_t nextSeconds = (elapsedSeconds / periodSeconds + 1) * periodSeconds;
    m_nextRollTime = epoch;
    addMilliseconds(m_nextRollTime, nextSeconds * 1000);
}

CStringUtf8 CRollupFileAppender::pathFor(const CStringUtf8& dateTime) const
{
    CStringUtf8 path;
    if (!m_folder.empty()) {
        path = m_folder;
        path += "/";
    }
    path += formatText(m_fileName, fileTimeStamp(dateTime));
    return path;
}

void CRollupFileAppender::configure(const xml::CXmlElem& element)
{
    CMutexLock lock(m_mutex);
    readFileSettings(element);
    setPeriod(element.attribute("every").asString());

    const xml::CXmlAttr cleanup = element.findAttribute("logs-cleanup-period");
    m_cleanup = static_cast<bool>(cleanup);
    if (m_cleanup) {
        m_cleanupAge = readPeriod(cleanup.asString(), kCleanupParam);
        m_cleanupPeriod = cleanup.asString().trim();
    }

    const CStringUtf8 path = element.attribute("file-name").asString();
    m_fileName.clear();
    m_folder = splitPath(path, m_fileName);
    if (std::strstr(m_fileName.c_str(), "%1") == nullptr)
        throw ELoggingException("Rollup file name must contains template part '%1' for timestamp.");
    openFile(pathFor(currentDateTime()));
}

void CRollupFileAppender::reset()
{
    CMutexLock lock(m_mutex);
    CFileAppender::reset();
    setPeriod("1d");
    m_cleanup = false;
}

void CRollupFileAppender::save(xml::CXmlWriter& writer)
{
    CMutexLock lock(m_mutex);
    saveFileSettings(writer);
    writer.writeAttribute("every", m_every);
    if (m_cleanup)
        writer.writeAttribute("logs-cleanup-period", m_cleanupPeriod);
}

CStringUtf8 CRollupFileAppender::nextRollTime()
{
    CMutexLock lock(m_mutex);
    return m_nextRollTime;
}

void CRollupFileAppender::removeOldFiles()
{
    const CStringUtf8 folder = absolutePath(m_folder);
    std::vector<CStringUtf8> names;
    for (CDirectoryIterator entry(folder), end; entry != end; entry.next())
        names.push_back(entry.name());

    const CStringUtf8 now = currentDateTime();
    for (const CStringUtf8& name : names) {
        CStringUtf8 stamp;
        if (!matchesTemplate(m_fileName, name, stamp))
            continue;
        std::int64_t age = 0;
        try {
            age = timeDiffMs(now, stamp);
        } catch (const EException&) {
            continue; // not a valid date
        }
        if (age >= m_cleanupAge)
            removeFile(folder, name);
    }
}

void CRollupFileAppender::write(const char* text, std::uint64_t length)
{
    CMutexLock lock(m_mutex);
    try {
        // One file per boundary passed; the last one stays open.
        while (m_period > 0 && !(currentDateTime() < m_nextRollTime)) {
            if (m_cleanup)
                removeOldFiles();
            openFile(pathFor(m_nextRollTime));
            const CStringUtf8 passed = m_nextRollTime;
            addMilliseconds(m_nextRollTime, m_period);
            if (!(passed < m_nextRollTime))
                break; // the schedule cannot move on (beyond the representable range)
        }
    } catch (const EOSError&) {
        reportLogFileFailure(nullptr, text);
    }
    writeToFile(text, length);
}

} // namespace qal::base::logging
