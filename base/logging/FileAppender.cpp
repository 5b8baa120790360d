#include "base/logging/FileAppender.h"

#include "base/errors/Exception.h"
#include "base/files/Directory.h"
#include "base/system/Mutex.h"
#include "base/system/SignalFlag.h"
#include "base/xml/XmlElem.h"
#include "base/xml/XmlWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace qal::base::logging {

namespace {

constexpr std::int32_t kTruncateFlags = CFile::kCreate | CFile::kWrite;                  // "wb"
constexpr std::int32_t kAppendFlags = CFile::kCreate | CFile::kAppend | CFile::kWrite;   // "a+b"

// Makes sure a log file exists with owner-only permissions before the stream
// opens it, so no other user can open it in between. Only regular files are
// touched (a FIFO without a reader does not block here either); anything that
// fails is left to the open that follows, which reports it.
void restrictToOwner(const CStringUtf8& path)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, CFileAppender::kFilePermissions);
    if (fd < 0)
        return;
    struct stat status;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode))
        ::fchmod(fd, CFileAppender::kFilePermissions);
    ::close(fd);
}

CStringUtf8 optionalAttribute(const xml::CXmlElem& element, const char* name)
{
    const xml::CXmlAttr attribute = element.findAttribute(name);
    return attribute ? attribute.asString() : CStringUtf8();
}

} // namespace

void reportLogFileFailure(const char* error, const char* text)
{
    if (error != nullptr) {
        std::fputs(error, stderr);
        std::fputc('\n', stderr);
    }
    std::fputs(text, stderr);
    std::fputc('\n', stderr);
    system::CSignalFlag::instance().raise();
}

CFileAppender::CFileAppender(const CStringUtf8& name, std::int32_t level, const CStringUtf8& baseFolder)
    : IAppender(name, level, baseFolder)
{
    initRecursiveMutex(m_mutex);
}

CFileAppender::~CFileAppender()
{
    m_file.reset();
    destroyMutex(m_mutex);
}

void CFileAppender::readFileSettings(const xml::CXmlElem& element)
{
    m_owner = optionalAttribute(element, "owner");
    m_group = optionalAttribute(element, "group");
    const xml::CXmlAttr truncate = element.findAttribute("truncate");
    m_truncate = truncate && truncate.asBool();
}

void CFileAppender::configure(const xml::CXmlElem& element)
{
    CMutexLock lock(m_mutex);
    readFileSettings(element);
    const CStringUtf8 path = element.attribute("file-name").asString();
    m_fileName.clear();
    m_folder = splitPath(path, m_fileName);
    openFile(path);
}

void CFileAppender::reset()
{
    CMutexLock lock(m_mutex);
    m_fileName.clear();
    openFile(CStringUtf8());
}

void CFileAppender::openFile(const CStringUtf8& path)
{
    CMutexLock lock(m_mutex);
    if (path.empty()) {
        m_file.reset();
        return;
    }
    CStringUtf8 fullPath = path;
    if (!(path.c_str()[0] == '/' || std::strchr(path.c_str(), ':') != nullptr || baseFolder().empty())) {
        fullPath = baseFolder();
        fullPath += "/";
        fullPath += path;
    }
    restrictToOwner(fullPath);
    auto file = std::make_unique<CFile>();
    file->open(fullPath, m_truncate ? kTruncateFlags : kAppendFlags, kFilePermissions, m_owner, m_group);
    // The former file, if any, is closed by its destructor.
    m_file = std::move(file);
}

bool CFileAppender::isFileOpen()
{
    CMutexLock lock(m_mutex);
    return m_file != nullptr;
}

void CFileAppender::writeToFile(const char* text, std::uint64_t length)
{
    CMutexLock lock(m_mutex);
    if (!m_file)
        return;
    try {
        m_file->write(text, static_cast<std::size_t>(length));
    } catch (const EOSError& e) {
        reportLogFileFailure(e.what(), text);
    }
}

void CFileAppender::write(const char* text, std::uint64_t length)
{
    writeToFile(text, length);
}

void CFileAppender::saveFileSettings(xml::CXmlWriter& writer)
{
    CStringUtf8 path;
    if (!m_folder.empty()) {
        path = m_folder;
        path += "/";
    }
    path += m_fileName;
    writer.writeAttribute("file-name", path);
    if (!m_owner.empty())
        writer.writeAttribute("owner", m_owner);
    if (!m_group.empty())
        writer.writeAttribute("group", m_group);
    if (m_truncate)
        writer.writeAttribute("truncate", "true");
}

void CFileAppender::save(xml::CXmlWriter& writer)
{
    CMutexLock lock(m_mutex);
    saveFileSettings(writer);
}

} // namespace qal::base::logging
