#pragma once

// Helpers for tests of the protocol's wire form: bytes written by a function,
// hexadecimal texts ("40 9C 01 00"), and input streams over given bytes.

#include "protocol/streams/BinaryStream.h"

#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

using TBytes = std::vector<std::uint8_t>;

inline std::string hexText(const TBytes& bytes)
{
    std::string text;
    char digits[4];
    for (std::uint8_t byte : bytes) {
        std::snprintf(digits, sizeof digits, "%02X", byte);
        if (!text.empty())
            text += ' ';
        text += digits;
    }
    return text;
}

inline TBytes fromHex(const std::string& text)
{
    TBytes bytes;
    std::istringstream in(text);
    std::string pair;
    while (in >> pair)
        bytes.push_back(static_cast<std::uint8_t>(std::stoul(pair, nullptr, 16)));
    return bytes;
}

inline TBytes concatBytes(TBytes first, const TBytes& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The bytes that writeFn writes to a stream of the given protocol version.
template <typename TWriteFn>
TBytes writtenBytes(std::uint32_t version, TWriteFn&& writeFn)
{
    std::ostringstream sink(std::ios::out | std::ios::binary);
    {
        Vivor::CBinaryOutStream out(sink, version);
        writeFn(out);
    }
    const std::string data = sink.str();
    return TBytes(data.begin(), data.end());
}

// An input stream over its own copy of the bytes.
class CWireInput
{
public:
    explicit CWireInput(TBytes bytes, std::uint32_t version = Vivor::kFullProtocolVersion)
        : m_bytes(std::move(bytes)), m_in(m_bytes.data(), m_bytes.size(), version)
    {
    }

    Vivor::CBinaryInStream& in() { return m_in; }
    std::uint64_t bytesRead() const { return m_in.bytesRead(); }
    bool failed() const { return m_in.failed(); }

private:
    TBytes m_bytes;
    Vivor::CBinaryInStream m_in;
};

} // namespace testsupport
