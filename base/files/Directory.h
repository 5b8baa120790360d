#pragma once

// Folder helpers over the POSIX directory calls. Paths are UTF-8 texts with
// "/" as the separator. Missing paths are reported through the results, never
// thrown.

#include "base/strings/StringUtf8.h"

#include <dirent.h>
#include <memory>

namespace qal::base {

// True when the path names an existing directory; an empty path also gives true.
bool directoryExists(const CStringUtf8& path);
// True when folder followed directly by entry names an existing directory (the
// caller supplies the separator at the end of folder).
bool isDirectory(const CStringUtf8& folder, const CStringUtf8& entry);
// Creates the path level by level with permission 0777 (less the umask); true
// when the whole path exists afterwards.
bool createDirectories(const CStringUtf8& path);
// Removes folder + "/" + name (name alone when folder is empty); failures are ignored.
void removeFile(const CStringUtf8& folder, const CStringUtf8& name);

// "/".
CStringUtf8 pathSeparator();
// $TMPDIR, or "/var/tmp" when it is not set.
CStringUtf8 tempDirectory();
// tempDirectory() + "/" + name.
CStringUtf8 tempPath(const CStringUtf8& name);
// Returns the folder of a path and stores its file name in fileName. A last
// component without "." counts as a folder (fileName is then left unchanged);
// a path without separators is a file name unless it begins with "~" or ".".
CStringUtf8 splitPath(const CStringUtf8& path, CStringUtf8& fileName);
// A path beginning with "." is put under the current working directory.
CStringUtf8 absolutePath(const CStringUtf8& path);

// Lists the entry names of a directory ("." and ".." included, in system
// order). The name is empty past the last entry, which is how the end iterator
// (default-constructed) compares. Copies share the open directory stream; the
// last copy released closes it.
class CDirectoryIterator
{
public:
    CDirectoryIterator() = default;
    // Opens the directory ("." for an empty path) and reads the first entry;
    // an unreadable or empty directory gives the end state.
    explicit CDirectoryIterator(const CStringUtf8& path);
    ~CDirectoryIterator() { release(); }
    CDirectoryIterator(const CDirectoryIterator&) = default;
    CDirectoryIterator& operator=(const CDirectoryIterator&) = default;

    const CStringUtf8& name() const noexcept { return m_name; }
    const CStringUtf8& operator*() const noexcept { return m_name; }
    // Reads the next entry name (empty after the last).
    CDirectoryIterator& next();
    CDirectoryIterator& operator++() { return next(); }
    // Drops this copy's share of the stream.
    void release() noexcept;

    bool operator==(const CDirectoryIterator& other) const noexcept { return m_name == other.m_name; }
    bool operator!=(const CDirectoryIterator& other) const noexcept { return !(*this == other); }

private:
    CStringUtf8 m_name;
    std::shared_ptr<DIR> m_stream;
};

} // namespace qal::base
