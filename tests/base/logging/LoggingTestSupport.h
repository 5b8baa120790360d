#pragma once

// Shared pieces of the logging tests: a temporary folder, whole-file reads,
// parsed XML configuration texts and the record pattern.

#include "base/files/Directory.h"
#include "base/strings/StringUtf8.h"
#include "base/xml/XmlElem.h"
#include "base/xml/XmlParser.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace qal::test {

// A fresh folder below the temporary directory, removed with its contents.
class CTempFolder
{
public:
    CTempFolder()
    {
        std::string pattern = std::string(base::tempDirectory().c_str()) + "/logtest-XXXXXX";
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        if (::mkdtemp(buffer.data()) == nullptr)
            throw std::runtime_error("mkdtemp failed");
        m_path = buffer.data();
    }
    ~CTempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    CTempFolder(const CTempFolder&) = delete;
    CTempFolder& operator=(const CTempFolder&) = delete;

    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

inline std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void writeFile(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

inline bool fileExists(const std::string& path)
{
    return std::filesystem::exists(path);
}

inline unsigned permissionBits(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return 0xFFFF;
    return status.st_mode & 07777;
}

// The regular files of a folder, sorted by name.
inline std::vector<std::string> folderEntries(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// An XML text parsed and checked; root() is its root element.
class CXmlText
{
public:
    explicit CXmlText(const std::string& text)
    {
        m_document.Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
        base::xml::checkXmlDocument(m_document);
    }
    base::xml::CXmlElem root() { return base::xml::CXmlElem(m_document.RootElement()); }
    // The first element found by a path below the root, e.g. "/logging".
    base::xml::CXmlElem at(const char* path) { return base::xml::CXmlParser::path(root(), path); }

private:
    TiXmlDocument m_document;
};

// The client's configuration template with the log file path for %1.
inline std::string clientConfig(const std::string& logFile)
{
    return "<config><logging level=\"info\" appenders=\"main\"><appender name=\"main\" type=\"file\" file-name=\"" +
           logFile + "\" truncate=\"true\"/></logging></config>";
}

// Splits a log text into its records (each ends with two line feeds).
inline std::vector<std::string> splitRecords(const std::string& text)
{
    std::vector<std::string> records;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\n\n", start);
        if (end == std::string::npos) {
            records.push_back(text.substr(start));
            break;
        }
        records.push_back(text.substr(start, end + 2 - start));
        start = end + 2;
    }
    return records;
}

// Whether a text is one whole record: "-", a level name, ":<*", four digits,
// "> ", a 19-character date-time, " [", the logger name, "] ", a message
// without line feeds, and two line feeds.
inline bool isWellFormedRecord(const std::string& record)
{
    static const char* const levels[] = {"DEBUG", "INFO ", "WARN ", "ERROR", "FATAL", "NONE "};
    auto digits = [&record](std::size_t from, std::size_t count) {
        for (std::size_t i = from; i < from + count; ++i) {
            if (i >= record.size() || record[i] < '0' || record[i] > '9')
                return false;
        }
        return true;
    };
    if (record.size() < 40 || record[0] != '-' ||
        std::find(std::begin(levels), std::end(levels), record.substr(1, 5)) == std::end(levels))
        return false;
    if (record.compare(6, 3, ":<*") != 0 || !digits(9, 4) || record.compare(13, 2, "> ") != 0)
        return false;
    // "2024-05-01 12:00:00"
    if (!digits(15, 4) || record[19] != '-' || !digits(20, 2) || record[22] != '-' || !digits(23, 2) ||
        record[25] != ' ' || !digits(26, 2) || record[28] != ':' || !digits(29, 2) || record[31] != ':' ||
        !digits(32, 2) || record.compare(34, 2, " [") != 0)
        return false;
    const std::size_t close = record.find("] ", 36);
    if (close == std::string::npos || record.compare(record.size() - 2, 2, "\n\n") != 0)
        return false;
    return record.find('\n', close) == record.size() - 2;
}

// The logger name and message of a well-formed record.
inline std::string loggerOf(const std::string& record)
{
    return record.substr(36, record.find("] ", 36) - 36);
}
inline std::string messageOf(const std::string& record)
{
    const std::size_t start = record.find("] ", 36) + 2;
    return record.substr(start, record.size() - 2 - start);
}

} // namespace qal::test
