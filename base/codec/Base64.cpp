#include "base/codec/Base64.h"

#include <array>

namespace qal::base {

namespace {

constexpr char kPadding = '=';
constexpr signed char kNotInAlphabet = -1;

// Position of every byte value in the alphabet, or kNotInAlphabet.
std::array<signed char, 256> makeDecodeTable()
{
    std::array<signed char, 256> table{};
    table.fill(kNotInAlphabet);
    for (std::size_t i = 0; i < kBase64Alphabet.size(); ++i)
        table[static_cast<unsigned char>(kBase64Alphabet[i])] = static_cast<signed char>(i);
    return table;
}

} // namespace

std::string base64Encode(const unsigned char* bytes, std::uint32_t length)
{
    std::string text;
    text.reserve((static_cast<std::size_t>(length) + 2) / 3 * 4);

    std::uint32_t i = 0;
    for (; length - i >= 3; i += 3) {
        const std::uint32_t group = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        text += kBase64Alphabet[(group >> 18) & 0x3F];
        text += kBase64Alphabet[(group >> 12) & 0x3F];
        text += kBase64Alphabet[(group >> 6) & 0x3F];
        text += kBase64Alphabet[group & 0x3F];
    }

    const std::uint32_t rest = length - i;
    if (rest > 0) {
        std::uint32_t group = std::uint32_t{bytes[i]} << 16;
        if (rest == 2)
            group |= std::uint32_t{bytes[i + 1]} << 8;
        text += kBase64Alphabet[(group >> 18) & 0x3F];
        text += kBase64Alphabet[(group >> 12) & 0x3F];
        text += rest == 2 ? kBase64Alphabet[(group >> 6) & 0x3F] : kPadding;
        text += kPadding;
    }
    return text;
}

std::string base64Decode(const std::string& text)
{
    static const std::array<signed char, 256> decodeTable = makeDecodeTable();

    std::string bytes;
    bytes.reserve(text.size() / 4 * 3 + 2);

    std::uint32_t group = 0;
    int count = 0;
    for (const char c : text) {
        const signed char value = decodeTable[static_cast<unsigned char>(c)];
        if (value == kNotInAlphabet) // "=" is not in the alphabet either
            break;
        group = (group << 6) | static_cast<std::uint32_t>(value);
        if (++count == 4) {
            bytes += static_cast<char>((group >> 16) & 0xFF);
            bytes += static_cast<char>((group >> 8) & 0xFF);
            bytes += static_cast<char>(group & 0xFF);
            group = 0;
            count = 0;
        }
    }

    // A trailing group of 2 or 3 characters carries 12 or 18 bits: 1 or 2 whole bytes.
    if (count == 2) {
        bytes += static_cast<char>((group >> 4) & 0xFF);
    } else if (count == 3) {
        bytes += static_cast<char>((group >> 10) & 0xFF);
        bytes += static_cast<char>((group >> 2) & 0xFF);
    }
    return bytes;
}

} // namespace qal::base
