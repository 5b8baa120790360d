// Values per second of the protocol's value codecs: money amounts, texts and
// variable-length integers, written into and read from a memory range the way
// the message framing does.

#include "protocol/serialization/SharedSerializers.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

using qal::base::CStringUtf8;
using Vivor::CBinaryInStream;
using Vivor::CBinaryOutStream;
using Vivor::sharedSerializer;

constexpr std::size_t kValueCount = 4096;
constexpr std::uint32_t kVersion = 412;

// Amounts of every length class of the money form, both signs.
std::vector<long long> sampleAmounts()
{
    std::mt19937_64 random(42);
    std::vector<long long> amounts;
    const long long classes[] = {31, 0x1FFFFF, (1LL << 37) - 1, 1LL << 50};
    for (std::size_t i = 0; i < kValueCount; ++i) {
        const long long magnitude = static_cast<long long>(random() % static_cast<std::uint64_t>(classes[i % 4]));
        amounts.push_back(i % 2 ? -magnitude : magnitude);
    }
    return amounts;
}

// Values spread over every byte length of the variable-length form.
template <typename T>
std::vector<T> sampleVarInts()
{
    std::mt19937_64 random(7);
    std::vector<T> values;
    for (std::size_t i = 0; i < kValueCount; ++i) {
        const unsigned bits = 1 + static_cast<unsigned>(random() % (sizeof(T) * 8 - 1));
        values.push_back(static_cast<T>(random() >> (64 - bits)) * (std::is_signed_v<T> && i % 2 ? -1 : 1));
    }
    return values;
}

template <typename TSerializer, typename T>
void writeAll(benchmark::State& state, const TSerializer& serializer, const std::vector<T>& values)
{
    std::uint64_t size = 0;
    for (const T& value : values)
        size += serializer.size(value);
    std::vector<std::uint8_t> buffer(size);
    for (auto _ : state) {
        CBinaryOutStream out(buffer.data(), buffer.size(), kVersion);
        for (const T& value : values)
            serializer.write(out, value);
        benchmark::DoNotOptimize(buffer.data());
        if (out.bytesWritten() != size)
            state.SkipWithError("short write");
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * values.size()));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}

template <typename TSerializer, typename T>
void readAll(benchmark::State& state, const TSerializer& serializer, const std::vector<T>& values)
{
    std::vector<std::uint8_t> buffer;
    {
        std::uint64_t size = 0;
        for (const T& value : values)
            size += serializer.size(value);
        buffer.resize(size);
        CBinaryOutStream out(buffer.data(), buffer.size(), kVersion);
        for (const T& value : values)
            serializer.write(out, value);
    }
    T value{};
    for (auto _ : state) {
        CBinaryInStream in(buffer.data(), buffer.size(), kVersion);
        for (std::size_t i = 0; i < values.size(); ++i) {
            serializer.read(in, value);
            benchmark::DoNotOptimize(value);
        }
        if (in.failed())
            state.SkipWithError("short read");
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * values.size()));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * buffer.size()));
}

void BM_MoneyWrite(benchmark::State& state)
{
    writeAll(state, sharedSerializer<Vivor::CSerializer<long long>>, sampleAmounts());
}

void BM_MoneyRead(benchmark::State& state)
{
    readAll(state, sharedSerializer<Vivor::CSerializer<long long>>, sampleAmounts());
}

std::vector<CStringUtf8> sampleTexts(std::size_t length)
{
    std::vector<CStringUtf8> texts;
    for (std::size_t i = 0; i < kValueCount / 16; ++i)
        texts.emplace_back(std::string(length, static_cast<char>('a' + i % 26)));
    return texts;
}

void BM_StringWrite(benchmark::State& state)
{
    writeAll(state, sharedSerializer<Vivor::CSerializer<CStringUtf8>>,
             sampleTexts(static_cast<std::size_t>(state.range(0))));
}

void BM_StringRead(benchmark::State& state)
{
    readAll(state, sharedSerializer<Vivor::CSerializer<CStringUtf8>>,
            sampleTexts(static_cast<std::size_t>(state.range(0))));
}

void BM_VarUInt32Write(benchmark::State& state)
{
    writeAll(state, sharedSerializer<Vivor::CVarUIntMSBSerializer<unsigned int>>, sampleVarInts<unsigned int>());
}

void BM_VarUInt32Read(benchmark::State& state)
{
    readAll(state, sharedSerializer<Vivor::CVarUIntMSBSerializer<unsigned int>>, sampleVarInts<unsigned int>());
}

void BM_VarInt64Write(benchmark::State& state)
{
    writeAll(state, sharedSerializer<Vivor::CVarSignIntMSBSerializer<long long, unsigned long long>>,
             sampleVarInts<long long>());
}

void BM_VarInt64Read(benchmark::State& state)
{
    readAll(state, sharedSerializer<Vivor::CVarSignIntMSBSerializer<long long, unsigned long long>>,
            sampleVarInts<long long>());
}

BENCHMARK(BM_MoneyWrite);
BENCHMARK(BM_MoneyRead);
BENCHMARK(BM_StringWrite)->Arg(8)->Arg(64)->Arg(1024)->Arg(40000);
BENCHMARK(BM_StringRead)->Arg(8)->Arg(64)->Arg(1024)->Arg(40000);
BENCHMARK(BM_VarUInt32Write);
BENCHMARK(BM_VarUInt32Read);
BENCHMARK(BM_VarInt64Write);
BENCHMARK(BM_VarInt64Read);

} // namespace
