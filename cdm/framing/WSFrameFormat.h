#pragma once

// The WebSocket frame (RFC 6455, section 5.2) as this client writes and reads
// it; multi-byte lengths are big-endian:
//   byte 0   FIN (bit 7), 3 reserved bits, opcode (bits 3-0)
//   byte 1   MASK (bit 7), length code: 0-125 the length, 126 a 2-byte
//            length follows, 127 an 8-byte length follows
//   0/2/8    extended payload length
//   0/4      masking key, when MASK is set
//   payload  masked: byte i XORed with key byte i mod 4

#include <cstddef>
#include <cstdint>

namespace Vivor::ws {

enum EOpcode : std::uint8_t {
    opContinuation = 0,
    opText = 1,
    opBinary = 2,
    opClose = 8,
    opPing = 9,
    opPong = 10
};

// The close codes this client sends on its own.
constexpr std::uint16_t kCloseNormal = 1000;
constexpr std::uint16_t kCloseProtocolError = 1002;

struct CFrameHeader
{
    bool fin = false;
    std::uint8_t opcode = 0;
    bool masked = false;
    std::uint8_t mask[4] = {0, 0, 0, 0};
    std::uint64_t payloadLength = 0;
    // Bytes before the payload: 2, the extended length and the masking key.
    std::size_t headerSize = 0;
};

// Parses the header at the start of the bytes; false while they do not hold
// the whole header yet.
bool parseFrameHeader(const std::uint8_t* bytes, std::size_t size, CFrameHeader& header);

// The header size of a frame with this payload length, in the shortest form.
std::size_t frameHeaderSize(std::uint64_t payloadLength, bool masked);

// Writes the header of a final frame (FIN set, reserved bits 0) with the
// shortest length form; mask is used when not null. Returns its size.
std::size_t writeFrameHeader(std::uint8_t* out, std::uint8_t opcode, std::uint64_t payloadLength,
                             const std::uint8_t* mask);

// XORs the bytes in place with the masking key, key byte i mod 4 for byte i.
void applyMask(std::uint8_t* bytes, std::uint64_t size, const std::uint8_t mask[4]);

} // namespace Vivor::ws
