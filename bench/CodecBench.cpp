// Throughput of the base library's Base64 and SHA-1 codecs.

#include "base/codec/Base64.h"
#include "base/codec/Sha1.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <sstream>
#include <string>

namespace {

std::string sampleBytes(std::size_t size)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 131 + 7) % 256);
    return bytes;
}

void BM_Base64Encode(benchmark::State& state)
{
    const std::string bytes = sampleBytes(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        std::string text = qal::base::base64Encode(reinterpret_cast<const unsigned char*>(bytes.data()),
                                                   static_cast<std::uint32_t>(bytes.size()));
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_Base64Encode)->Arg(16)->Arg(4096)->Arg(1 << 20);

void BM_Base64Decode(benchmark::State& state)
{
    const std::string bytes = sampleBytes(static_cast<std::size_t>(state.range(0)));
    const std::string text = qal::base::base64Encode(reinterpret_cast<const unsigned char*>(bytes.data()),
                                                     static_cast<std::uint32_t>(bytes.size()));
    for (auto _ : state) {
        std::string decoded = qal::base::base64Decode(text);
        benchmark::DoNotOptimize(decoded);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_Base64Decode)->Arg(16)->Arg(4096)->Arg(1 << 20);

void BM_Sha1String(benchmark::State& state)
{
    const std::string bytes = sampleBytes(static_cast<std::size_t>(state.range(0)));
    qal::base::CSha1 sha;
    for (auto _ : state) {
        sha.reset();
        sha.update(bytes);
        sha.finalize();
        std::string digest = sha.hexDigest();
        benchmark::DoNotOptimize(digest);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_Sha1String)->Arg(60)->Arg(4096)->Arg(1 << 20);

void BM_Sha1Stream(benchmark::State& state)
{
    const std::string bytes = sampleBytes(static_cast<std::size_t>(state.range(0)));
    qal::base::CSha1 sha;
    for (auto _ : state) {
        std::istringstream stream(bytes);
        sha.reset();
        sha.update(stream);
        sha.finalize();
        std::string digest = sha.hexDigest();
        benchmark::DoNotOptimize(digest);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_Sha1Stream)->Arg(4096)->Arg(1 << 20);

} // namespace
