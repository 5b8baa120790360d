// CRC-32 with the reflected polynomial 0xEDB88320.

#include "base/strings/StringUtf8.h"

#include <array>

namespace qal::base {

namespace {

// Built at compile time, so concurrent first calls have nothing to race on.
constexpr std::array<std::uint32_t, 256> kCrcTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t value = i;
        for (int bit = 0; bit < 8; ++bit) {
            value = (value & 1) ? (value >> 1) ^ 0xEDB88320u : value >> 1;
        }
        table[i] = value;
    }
    return table;
}();

} // namespace

std::uint32_t crc32Update(std::uint32_t& state, const void* data, std::size_t length)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < length; ++i) {
        state = (state >> 8) ^ kCrcTable[(state ^ bytes[i]) & 0xFF];
    }
    return crc32Value(state);
}

} // namespace qal::base
