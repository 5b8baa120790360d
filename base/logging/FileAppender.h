#pragma once

// Writes records to one log file ("file"):
//   <appender name="main" type="file" file-name="logs/log.txt" truncate="true"
//             owner="..." group="..."/>
// "truncate" exactly "true" empties the file when it is opened; otherwise
// records are appended. The file is readable and writable by its owner only,
// since records may hold personal data. "owner" and "group" are kept and saved
// but not applied.

#include "base/files/File.h"
#include "base/logging/Appender.h"

#include <pthread.h>

#include <memory>

namespace qal::base::logging {

class CFileAppender : public IAppender
{
public:
    // Permission bits of the log files.
    static constexpr int kFilePermissions = 0600;

    CFileAppender(const CStringUtf8& name, std::int32_t level, const CStringUtf8& baseFolder);
    ~CFileAppender() override;

    void configure(const xml::CXmlElem& element) override;
    // Forgets the file name and closes the file.
    void reset() override;
    void save(xml::CXmlWriter& writer) override;
    // Writes the record to the open file. A failed write is reported on the
    // standard error stream (the error, then the record) and raises the signal
    // flag; it never reaches the caller.
    void write(const char* text, std::uint64_t length) override;

    // Opens (created or appended, or emptied with truncate) the file at path,
    // taken against the base folder when relative, and closes the former one.
    // An empty path just closes the file. A failed open throws EOSError and
    // keeps the former file open.
    void openFile(const CStringUtf8& path);

    bool isFileOpen();

protected:
    // Reads "owner", "group" and "truncate".
    void readFileSettings(const xml::CXmlElem& element);
    // Writes "file-name", "owner", "group" and "truncate".
    void saveFileSettings(xml::CXmlWriter& writer);
    void writeToFile(const char* text, std::uint64_t length);

    // The last component of the configured path (a template with "%1" for the
    // rolling appender) and the folder before it.
    CStringUtf8 m_fileName;
    CStringUtf8 m_folder;
    CStringUtf8 m_owner;
    CStringUtf8 m_group;
    pthread_mutex_t m_mutex;
    std::unique_ptr<CFile> m_file;
    bool m_truncate = false;
};

// Reports a failure of a log file on the standard error stream: the error text
// (when given) and the record concerned, each on its own line; then raises the
// process's signal flag.
void reportLogFileFailure(const char* error, const char* text);

} // namespace qal::base::logging
