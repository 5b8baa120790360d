#pragma once

// The binary streams every record writes itself to and reads itself from. Each
// carries the peer's protocol version, against which every field's version
// bound is tested.

#include "protocol/streams/NonCopyStreamBuf.h"

#include <cstddef>
#include <cstdint>
#include <istream>
#include <memory>
#include <ostream>

// Fixed-width values are copied to and from the wire as their in-memory bytes.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the wire format is little-endian");

namespace Vivor {

// The protocol version that admits every versioned field; used for copies made
// inside the process.
constexpr std::uint32_t kFullProtocolVersion = 0xFFFFFFFFu;

// Deleter of a stream that the wrapper may or may not own.
template <typename TStream>
class CStreamDeleter
{
public:
    explicit CStreamDeleter(bool owned = true) noexcept : m_owned(owned) {}

    void operator()(TStream* stream) const
    {
        if (m_owned)
            delete stream;
    }

    bool owned() const noexcept { return m_owned; }

private:
    bool m_owned;
};

class CBinaryOutStream
{
public:
    // Writes into an owned in-memory stream that grows.
    explicit CBinaryOutStream(std::uint32_t version);
    // Writes into the caller's stream, which stays the caller's.
    CBinaryOutStream(std::ostream& stream, std::uint32_t version);
    // Writes into the caller's memory range; never beyond it.
    CBinaryOutStream(void* memory, std::size_t size, std::uint32_t version);
    ~CBinaryOutStream();

    CBinaryOutStream(const CBinaryOutStream&) = delete;
    CBinaryOutStream& operator=(const CBinaryOutStream&) = delete;

    std::uint32_t version() const noexcept { return m_version; }

    // Hands the bytes to the stream in one write call; a failing stream keeps
    // its failed state, nothing is thrown.
    void write(const void* bytes, std::size_t count);
    void write(std::uint8_t byte);

    // Bytes stored in the caller's memory (0 for the other forms).
    std::uint64_t bytesWritten() const noexcept;
    bool failed() const;

    std::ostream& stream() noexcept { return *m_stream; }

private:
    std::uint32_t m_version;
    std::unique_ptr<CNonCopyOutStreamBuf> m_buffer;
    std::unique_ptr<std::ostream, CStreamDeleter<std::ostream>> m_stream;
};

class CBinaryInStream
{
public:
    // Reads from the caller's stream, which stays the caller's.
    CBinaryInStream(std::istream& stream, std::uint32_t version);
    // Reads from the caller's memory range; never beyond it.
    CBinaryInStream(const void* memory, std::size_t size, std::uint32_t version);
    ~CBinaryInStream();

    CBinaryInStream(const CBinaryInStream&) = delete;
    CBinaryInStream& operator=(const CBinaryInStream&) = delete;

    std::uint32_t version() const noexcept { return m_version; }

    // One read call on the stream. A short read delivers what is left, leaves
    // the missing bytes of the destination unchanged and the stream failed;
    // nothing is thrown.
    void read(void* bytes, std::size_t count);
    void read(std::uint8_t& byte);

    // Bytes taken from the caller's memory (0 for the other form).
    std::uint64_t bytesRead() const noexcept;
    bool failed() const;

    std::istream& stream() noexcept { return *m_stream; }

private:
    std::uint32_t m_version;
    std::unique_ptr<CNonCopyInStreamBuf> m_buffer;
    std::unique_ptr<std::istream, CStreamDeleter<std::istream>> m_stream;
};

} // namespace Vivor
