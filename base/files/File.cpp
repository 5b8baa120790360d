#include "base/files/File.h"

#include "base/errors/ErrorText.h"
#include "base/errors/Exception.h"

#include <cstring>
#include <utility>
#include <sys/types.h>

namespace qal::base {

namespace {

constexpr std::size_t kChunkSize = 16384;
// The longest sequence a lead byte may announce.
constexpr std::size_t kMaxSequence = 6;

[[noreturn]] void throwFileError(const char* operation)
{
    throwOSError(CStringUtf8(operation), lastErrorCode());
}

// Lines keep only well-formed characters, so a malformed sequence in a file
// never makes an invalid string.
bool isContinuationByte(int c)
{
    return (c & 0xC0) == 0x80;
}

} // namespace

CFile::~CFile()
{
    if (m_handle != nullptr)
        std::fclose(m_handle);
}

const char* CFile::openMode(std::int32_t flags) noexcept
{
    const bool text = (flags & kText) != 0;
    if (flags & kAppend)
        return text ? "a+t" : "a+b";
    if (flags & kWrite)
        return text ? "wt" : "wb";
    return text ? "rt" : "rb";
}

void CFile::open(const CStringUtf8& path, std::int32_t flags)
{
    std::FILE* handle = std::fopen(path.c_str(), openMode(flags));
    if (handle == nullptr) {
        const int code = lastErrorCode();
        CStringUtf8 operation("Open file '");
        operation.append(path);
        operation.append("'");
        throwOSError(operation, code);
    }
    // Reopening an open file replaces its stream.
    if (m_handle != nullptr)
        std::fclose(m_handle);
    m_handle = handle;
    m_flags = flags;
}

void CFile::open(const CStringUtf8& path, std::int32_t flags, int /*permissions*/, const CStringUtf8& /*owner*/,
                 const CStringUtf8& /*group*/)
{
    open(path, flags);
}

std::FILE* CFile::checkedHandle(const char* operation) const
{
    if (m_handle == nullptr)
        throwOSError(CStringUtf8(operation), EBADF);
    return m_handle;
}

void CFile::close()
{
    std::FILE* handle = checkedHandle("Close file");
    // fclose releases the stream even when it fails, so the handle is gone either way.
    m_handle = nullptr;
    if (std::fclose(handle) != 0)
        throwFileError("Close file");
}

std::size_t CFile::read(void* buffer, std::size_t size)
{
    std::FILE* handle = checkedHandle("Read from file");
    const std::size_t count = std::fread(buffer, 1, size, handle);
    if (count < size && std::ferror(handle))
        throwFileError("Read from file");
    return count;
}

std::size_t CFile::write(const void* buffer, std::size_t size)
{
    std::FILE* handle = checkedHandle("Write to file");
    const std::size_t count = std::fwrite(buffer, 1, size, handle);
    if (count < size && std::ferror(handle))
        throwFileError("Write to file");
    return count;
}

void CFile::writeLine(const CStringUtf8& text)
{
    const char* next = text.begin();
    const char* end = text.end();
    while (next != end) {
        const std::size_t written = write(next, static_cast<std::size_t>(end - next));
        if (written == 0)
            throwFileError("Write to file"); // no progress: never spin
        next += written;
    }
    if (write("\n", 1) != 1)
        throwFileError("Write to file");
}

void CFile::seek(std::int64_t offset, ESeekOrigin origin)
{
    std::FILE* handle = checkedHandle("File seek");
    const int whence = origin == seekBegin ? SEEK_SET : origin == seekCurrent ? SEEK_CUR : SEEK_END;
    if (fseeko(handle, static_cast<off_t>(offset), whence) != 0)
        throwFileError("File seek");
}

std::int64_t CFile::tell()
{
    std::FILE* handle = checkedHandle("File tell");
    const off_t position = ftello(handle);
    if (position < 0)
        throwFileError("File tell");
    return static_cast<std::int64_t>(position);
}

bool CFile::atEndOrError() const noexcept
{
    return m_handle == nullptr || std::feof(m_handle) != 0 || std::ferror(m_handle) != 0;
}

CStringUtf8 CFile::readLine()
{
    std::FILE* handle = checkedHandle("Read from file");
    CStringUtf8 line;
    for (;;) {
        const int c = std::fgetc(handle);
        if (c == EOF || c == '\0' || c == '\n')
            return line;
        if (c == '\r')
            continue;
        const std::size_t length =
            static_cast<std::size_t>(CStringUtf8::sequenceLength(static_cast<unsigned char>(c)));
        if (length == 0)
            continue;
        char sequence[kMaxSequence + 1] = {static_cast<char>(c)};
        std::size_t have = 1;
        while (have < length) {
            const int next = std::fgetc(handle);
            if (next == EOF)
                return line;
            if (!isContinuationByte(next)) {
                // A malformed sequence is dropped; the byte that broke it is read again.
                std::ungetc(next, handle);
                break;
            }
            sequence[have++] = static_cast<char>(next);
        }
        if (have == length)
            line.appendChar(sequence);
    }
}

std::size_t CFile::readLines(std::vector<CStringUtf8>& lines)
{
    std::FILE* handle = checkedHandle("Read from file");
    lines.clear();

    // Room for a chunk plus the bytes of a sequence carried over from the last one.
    std::vector<char> buffer(kChunkSize + kMaxSequence + 1);
    std::size_t carried = 0;
    CStringUtf8 line;
    for (;;) {
        const std::size_t count = std::fread(buffer.data() + carried, 1, kChunkSize, handle);
        if (count == 0)
            break;
        const std::size_t size = carried + count;
        carried = 0;
        lines.reserve(lines.size() + count / 100);

        std::size_t pos = 0;
        while (pos < size) {
            const unsigned char c = static_cast<unsigned char>(buffer[pos]);
            if (c == '\0' || c == '\n') {
                lines.push_back(std::move(line));
                line = CStringUtf8();
                ++pos;
                continue;
            }
            if (c == '\r') {
                ++pos;
                continue;
            }
            const std::size_t length = static_cast<std::size_t>(CStringUtf8::sequenceLength(c));
            if (length == 0) {
                ++pos;
                continue;
            }
            if (pos + length > size) {
                // Cut by the chunk end: completed by the next read.
                carried = size - pos;
                std::memmove(buffer.data(), buffer.data() + pos, carried);
                break;
            }
            if (!CStringUtf8::isValidUtf8(buffer.data() + pos, buffer.data() + pos + length)) {
                // A malformed sequence loses its lead byte; the rest is walked again.
                ++pos;
                continue;
            }
            line.appendChar(buffer.data() + pos);
            pos += length;
        }
        if (std::feof(handle) || std::ferror(handle))
            break;
    }
    if (!line.empty())
        lines.push_back(line);
    return lines.size();
}

} // namespace qal::base
