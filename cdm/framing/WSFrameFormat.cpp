#include "cdm/framing/WSFrameFormat.h"

#include <cstring>

namespace Vivor::ws {

bool parseFrameHeader(const std::uint8_t* bytes, std::size_t size, CFrameHeader& header)
{
    if (size < 2)
        return false;
    header.fin = (bytes[0] & 0x80) != 0;
    header.opcode = bytes[0] & 0x0F;
    header.masked = (bytes[1] & 0x80) != 0;
    const std::uint8_t code = bytes[1] & 0x7F;
    std::size_t pos = 2;
    if (code == 126) {
        if (size < pos + 2)
            return false;
        header.payloadLength = std::uint64_t(bytes[2]) << 8 | bytes[3];
        pos += 2;
    } else if (code == 127) {
        if (size < pos + 8)
            return false;
        header.payloadLength = 0;
        for (int i = 0; i < 8; ++i)
            header.payloadLength = header.payloadLength << 8 | bytes[pos + i];
        pos += 8;
    } else {
        header.payloadLength = code;
    }
    if (header.masked) {
        if (size < pos + 4)
            return false;
        std::memcpy(header.mask, bytes + pos, 4);
        pos += 4;
    } else {
        std::memset(header.mask, 0, 4);
    }
    header.headerSize = pos;
    return true;
}

std::size_t frameHeaderSize(std::uint64_t payloadLength, bool masked)
{
    std::size_t size = 2;
    if (payloadLength > 0xFFFF)
        size += 8;
    else if (payloadLength > 125)
        size += 2;
    return masked ? size + 4 : size;
}

std::size_t writeFrameHeader(std::uint8_t* out, std::uint8_t opcode, std::uint64_t payloadLength,
                             const std::uint8_t* mask)
{
    const std::uint8_t maskBit = mask ? 0x80 : 0x00;
    out[0] = static_cast<std::uint8_t>(0x80 | (opcode & 0x0F));
    std::size_t pos = 2;
    if (payloadLength <= 125) {
        out[1] = static_cast<std::uint8_t>(maskBit | payloadLength);
    } else if (payloadLength <= 0xFFFF) {
        out[1] = maskBit | 126;
        out[2] = static_cast<std::uint8_t>(payloadLength >> 8);
        out[3] = static_cast<std::uint8_t>(payloadLength);
        pos += 2;
    } else {
        out[1] = maskBit | 127;
        for (int i = 0; i < 8; ++i)
            out[2 + i] = static_cast<std::uint8_t>(payloadLength >> (8 * (7 - i)));
        pos += 8;
    }
    if (mask) {
        std::memcpy(out + pos, mask, 4);
        pos += 4;
    }
    return pos;
}

void applyMask(std::uint8_t* bytes, std::uint64_t size, const std::uint8_t mask[4])
{
    for (std::uint64_t i = 0; i < size; ++i)
        bytes[i] ^= mask[i & 3];
}

} // namespace Vivor::ws
