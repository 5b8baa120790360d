#pragma once

// Stream buffers over caller memory: the message framing writes a message
// straight into its send buffer and reads one straight out of its receive
// buffer, and compares the counted bytes with the sizes it expects.

#include <cstddef>
#include <cstdint>
#include <streambuf>

namespace Vivor {

// The put area is the caller's range; it never grows, so a write past the end
// stores what fits and reports the shorter count.
class CNonCopyOutStreamBuf : public std::streambuf
{
public:
    CNonCopyOutStreamBuf(void* start, std::size_t size);

    std::uint64_t bytesWritten() const noexcept { return m_bytesWritten; }

protected:
    std::streamsize xsputn(const char_type* bytes, std::streamsize count) override;

private:
    std::uint64_t m_bytesWritten = 0;
};

// The get area is the caller's range; a read past the end delivers what is left.
class CNonCopyInStreamBuf : public std::streambuf
{
public:
    CNonCopyInStreamBuf(const void* start, std::size_t size);

    std::uint64_t bytesRead() const noexcept { return m_bytesRead; }

protected:
    std::streamsize xsgetn(char_type* bytes, std::streamsize count) override;

private:
    std::uint64_t m_bytesRead = 0;
};

} // namespace Vivor
