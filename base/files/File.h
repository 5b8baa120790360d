#pragma once

// A file over a buffered C library stream. Every failure throws EOSError with
// the operation text, ": " and the error-code text of errno.

#include "base/strings/StringUtf8.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace qal::base {

class CFile
{
public:
    // Open flags (bits of the flags value given to open).
    static constexpr std::int32_t kWrite = 0x1;
    static constexpr std::int32_t kAppend = 0x8;
    static constexpr std::int32_t kCreate = 0x200;   // implied by the write and append modes
    static constexpr std::int32_t kTruncate = 0x400; // implied by the write mode
    static constexpr std::int32_t kText = 0x4000;

    enum ESeekOrigin
    {
        seekBegin,
        seekCurrent,
        seekEnd
    };

    CFile() noexcept = default;
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;
    // Closes an open stream; a failure to close is not reported here.
    ~CFile();

    // The C mode text of a flags value: "a+" with the append bit, else "w" with
    // the write bit, else "r"; then "t" with the text bit, else "b".
    static const char* openMode(std::int32_t flags) noexcept;

    // Opens the path ("Open file '<path>'" on failure; the file stays closed).
    void open(const CStringUtf8& path, std::int32_t flags);
    // The same; the permission value, owner and group are accepted and not applied.
    void open(const CStringUtf8& path, std::int32_t flags, int permissions, const CStringUtf8& owner,
              const CStringUtf8& group);
    // "Close file" on failure; the stream is released either way.
    void close();

    bool isOpen() const noexcept { return m_handle != nullptr; }
    std::int32_t flags() const noexcept { return m_flags; }

    // Reads up to size bytes; fewer at the end of the file. "Read from file".
    std::size_t read(void* buffer, std::size_t size);
    // Writes size bytes and returns the number written. "Write to file".
    std::size_t write(const void* buffer, std::size_t size);
    // Writes the whole text, then one line feed.
    void writeLine(const CStringUtf8& text);
    // "File seek".
    void seek(std::int64_t offset, ESeekOrigin origin);
    // "File tell".
    std::int64_t tell();
    bool atEndOrError() const noexcept;

    // One line: a line feed or NUL ends it (not stored), carriage returns are
    // dropped, bytes that cannot start a character are skipped.
    CStringUtf8 readLine();
    // Replaces lines by all remaining lines of the file and returns their number.
    std::size_t readLines(std::vector<CStringUtf8>& lines);

private:
    std::FILE* checkedHandle(const char* operation) const;

    std::FILE* m_handle = nullptr;
    std::int32_t m_flags = 0;
};

// Reads a whole file into a string: cut at the first NUL byte, which must be
// valid UTF-8 (else EUtf8EncodingException). File failures throw EOSError.
CStringUtf8 loadFileToString(const CStringUtf8& path);

} // namespace qal::base
