#pragma once

// The binary streams every record writes itself to and reads itself from. Each
// carries the peer's protocol version, against which every field's version
// bound is tested.
//
// A message is written into and read from memory that holds it whole (the
// framing's send and receive buffers), so the memory forms move bytes through
// an inlined cursor over that range: a field costs a bounds check and a copy
// of its bytes. The forms over a caller's std::ostream or std::istream, for
// copies inside the process and for tests, hand every call to that stream.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <memory>

// Fixed-width values are copied to and from the wire as their in-memory bytes.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the wire format is little-endian");

namespace Vivor {

// The protocol version that admits every versioned field; used for copies made
// inside the process.
constexpr std::uint32_t kFullProtocolVersion = 0xFFFFFFFFu;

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

    // Stores the bytes as one piece. In the memory range a write that does not
    // fit stores what fits and fails the stream, which then stores nothing
    // more; a failing caller's stream keeps its failed state. Nothing is thrown.
    void write(const void* bytes, std::size_t count)
    {
        // The range is only ever written through this pointer here, which the
        // compiler is told, so that a record's fields keep the cursor in a
        // register instead of reloading it after every byte stored.
        std::uint8_t* __restrict next = m_next;
        if (count <= static_cast<std::size_t>(m_end - next)) {
            if (count != 0)
                std::memcpy(next, bytes, count);
            m_next = next + count;
        } else {
            writePastRange(bytes, count);
        }
    }

    void write(std::uint8_t byte)
    {
        std::uint8_t* __restrict next = m_next;
        if (next != m_end) {
            *next = byte;
            m_next = next + 1;
        } else {
            writePastRange(&byte, 1);
        }
    }

    // Bytes stored in the caller's memory (0 for the other forms).
    std::uint64_t bytesWritten() const noexcept { return static_cast<std::uint64_t>(m_next - m_begin); }
    bool failed() const { return m_stream == nullptr ? m_failed : streamFailed(); }

private:
    // The memory range is full, or the bytes go to a stream.
    void writePastRange(const void* bytes, std::size_t count);
    bool streamFailed() const;

    std::uint8_t* m_begin = nullptr;
    std::uint8_t* m_next = nullptr;
    std::uint8_t* m_end = nullptr;
    bool m_failed = false;
    std::uint32_t m_version;
    std::ostream* m_stream = nullptr;
    std::unique_ptr<std::ostream> m_ownedStream;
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

    // Takes the bytes as one piece. A short read delivers what is left, leaves
    // the missing bytes of the destination unchanged and the stream failed; a
    // failed stream delivers nothing more. Nothing is thrown.
    void read(void* bytes, std::size_t count)
    {
        // The destination is never the stream itself, which the compiler is
        // told, so that a record's fields keep the cursor in a register
        // instead of reloading it after every field stored.
        void* __restrict target = bytes;
        const std::uint8_t* next = m_next;
        if (count <= static_cast<std::size_t>(m_end - next)) {
            if (count != 0)
                std::memcpy(target, next, count);
            m_next = next + count;
        } else {
            readPastRange(target, count);
        }
    }

    void read(std::uint8_t& byte)
    {
        std::uint8_t* __restrict target = &byte;
        const std::uint8_t* next = m_next;
        if (next != m_end) {
            *target = *next;
            m_next = next + 1;
        } else {
            readPastRange(target, 1);
        }
    }

    // Takes up to count bytes where they lie, with the short-read rule of
    // read(): returns their start and sets delivered to how many there are.
    // They stay valid until the next call on the stream.
    const char* readInPlace(std::size_t count, std::size_t& delivered)
    {
        if (count <= static_cast<std::size_t>(m_end - m_next)) {
            const std::uint8_t* start = m_next;
            m_next += count;
            delivered = count;
            return reinterpret_cast<const char*>(start);
        }
        return readInPlacePastRange(count, delivered);
    }

    // Bytes taken from the caller's memory (0 for the other form).
    std::uint64_t bytesRead() const noexcept { return static_cast<std::uint64_t>(m_next - m_begin); }
    // Bytes the input still holds. A caller's stream that can seek tells it
    // exactly; any other answers with what it can deliver without waiting, 0
    // when it cannot tell.
    std::uint64_t bytesLeft() const;
    bool failed() const { return m_stream == nullptr ? m_failed : streamFailed(); }
    // Fails the stream as a short read would, for a reader that finds the
    // bytes unusable.
    void markFailed();

private:
    // The memory range is exhausted, or the bytes come from a stream.
    void readPastRange(void* bytes, std::size_t count);
    const char* readInPlacePastRange(std::size_t count, std::size_t& delivered);
    bool streamFailed() const;

    const std::uint8_t* m_begin = nullptr;
    const std::uint8_t* m_next = nullptr;
    const std::uint8_t* m_end = nullptr;
    bool m_failed = false;
    std::uint32_t m_version;
    std::istream* m_stream = nullptr;
    // What readInPlace took from a caller's stream.
    std::unique_ptr<char[]> m_streamBytes;
};

} // namespace Vivor
