#include "base/files/Directory.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace qal::base {

namespace {

bool isExistingDirectory(const char* path)
{
    struct stat info;
    return ::stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

bool isSeparator(char c)
{
    return c == '/' || c == '\\';
}

} // namespace

bool directoryExists(const CStringUtf8& path)
{
    return path.empty() || isExistingDirectory(path.c_str());
}

bool isDirectory(const CStringUtf8& folder, const CStringUtf8& entry)
{
    return isExistingDirectory(concat(folder, entry).c_str());
}

bool createDirectories(const CStringUtf8& path)
{
    if (directoryExists(path))
        return true;

    std::string text(path.c_str(), path.size());
    if (text.back() != '/')
        text.push_back('/');
    for (std::size_t slash = text.find('/'); slash != std::string::npos; slash = text.find('/', slash + 1)) {
        if (slash == 0)
            continue;
        const std::string level = text.substr(0, slash);
        if (::mkdir(level.c_str(), 0777) != 0 && errno != EEXIST)
            return false;
    }
    return true;
}

void removeFile(const CStringUtf8& folder, const CStringUtf8& name)
{
    CStringUtf8 path;
    if (!folder.empty()) {
        path.append(folder);
        path.append("/");
    }
    path.append(name);
    ::remove(path.c_str());
}

CStringUtf8 pathSeparator()
{
    return CStringUtf8("/");
}

CStringUtf8 tempDirectory()
{
    const char* value = std::getenv("TMPDIR");
    return CStringUtf8(value != nullptr ? value : "/var/tmp");
}

CStringUtf8 tempPath(const CStringUtf8& name)
{
    CStringUtf8 path = tempDirectory();
    path.append("/");
    path.append(name);
    return path;
}

CStringUtf8 splitPath(const CStringUtf8& path, CStringUtf8& fileName)
{
    const char* begin = path.begin();
    const char* end = path.end();

    const char* separator = nullptr;
    bool lastHasDot = false;
    for (const char* p = end; p != begin; --p) {
        if (isSeparator(p[-1])) {
            separator = p - 1;
            break;
        }
        if (p[-1] == '.')
            lastHasDot = true;
    }

    if (separator == nullptr) {
        if (!path.empty() && (path.c_str()[0] == '~' || path.c_str()[0] == '.'))
            return path;
        fileName = path;
        return CStringUtf8();
    }
    if (lastHasDot) {
        fileName = CStringUtf8(separator + 1, end);
        return CStringUtf8(begin, separator);
    }
    return path;
}

CStringUtf8 absolutePath(const CStringUtf8& path)
{
    if (path.empty() || path.c_str()[0] != '.')
        return path;
    char buffer[1024];
    if (::getcwd(buffer, sizeof buffer) == nullptr)
        return path;
    CStringUtf8 result(buffer);
    result.append("/");
    result.append(path);
    return result;
}

CDirectoryIterator::CDirectoryIterator(const CStringUtf8& path)
{
    DIR* stream = ::opendir(path.empty() ? "." : path.c_str());
    if (stream == nullptr)
        return;
    m_stream = std::shared_ptr<DIR>(stream, [](DIR* dir) { ::closedir(dir); });
    next();
}

CDirectoryIterator& CDirectoryIterator::next()
{
    if (m_stream) {
        while (const dirent* entry = ::readdir(m_stream.get())) {
            // A name that is not UTF-8 cannot be held in a string; it is passed over.
            if (CStringUtf8::isValidUtf8(entry->d_name)) {
                m_name = CStringUtf8(entry->d_name);
                return *this;
            }
        }
    }
    m_name.clear();
    return *this;
}

void CDirectoryIterator::release() noexcept
{
    m_stream.reset();
    m_name.clear();
}

} // namespace qal::base
