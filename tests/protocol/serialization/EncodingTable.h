#pragma once

// A table of value -> bytes -> value rows for one serializer: every row is
// written, compared byte for byte, sized, and read back from exactly its bytes.

#include "support/WireBytes.h"

#include <gtest/gtest.h>

#include <vector>

namespace testsupport {

template <typename T>
struct SEncodingRow
{
    SEncodingRow(T value, const char* bytes) : value(value), bytes(bytes), readBack(value) {}
    SEncodingRow(T value, const char* bytes, T readBack) : value(value), bytes(bytes), readBack(readBack) {}

    T value;
    const char* bytes;
    T readBack;
};

template <typename TSerializer, typename T>
void expectEncodings(const TSerializer& serializer, const std::vector<SEncodingRow<T>>& rows)
{
    for (const SEncodingRow<T>& row : rows) {
        SCOPED_TRACE(::testing::PrintToString(row.value) + " -> " + row.bytes);
        const TBytes bytes = writtenBytes(Vivor::kFullProtocolVersion,
                                          [&](Vivor::CBinaryOutStream& out) { serializer.write(out, row.value); });
        EXPECT_EQ(hexText(bytes), row.bytes);
        EXPECT_EQ(serializer.size(row.value), bytes.size());

        CWireInput input(bytes);
        T back = row.value == T{} ? T{1} : T{};
        serializer.read(input.in(), back);
        EXPECT_EQ(back, row.readBack);
        EXPECT_EQ(input.bytesRead(), bytes.size());
        EXPECT_FALSE(input.failed());
    }
}

// Rows that are only read: bytes -> value, consuming every byte.
template <typename T>
struct SDecodingRow
{
    const char* bytes;
    T value;
};

template <typename TSerializer, typename T>
void expectDecodings(const TSerializer& serializer, const std::vector<SDecodingRow<T>>& rows)
{
    for (const SDecodingRow<T>& row : rows) {
        SCOPED_TRACE(std::string(row.bytes) + " -> " + ::testing::PrintToString(row.value));
        CWireInput input(fromHex(row.bytes));
        T back = row.value == T{} ? T{1} : T{};
        serializer.read(input.in(), back);
        EXPECT_EQ(back, row.value);
        EXPECT_EQ(input.bytesRead(), fromHex(row.bytes).size());
        EXPECT_FALSE(input.failed());
    }
}

} // namespace testsupport
