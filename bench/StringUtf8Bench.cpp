// Costs of the program-wide string: short texts (inline), long texts (heap),
// append growth, and number parsing and formatting.

#include "base/strings/StringUtf8.h"

#include <benchmark/benchmark.h>

#include <string>

using qal::base::CStringUtf8;

namespace {

void BM_StringUtf8ConstructShort(benchmark::State& state)
{
    for (auto _ : state) {
        CStringUtf8 s("player_name");
        benchmark::DoNotOptimize(s.c_str());
    }
}
BENCHMARK(BM_StringUtf8ConstructShort);

void BM_StringUtf8ConstructLong(benchmark::State& state)
{
    const std::string text(static_cast<std::size_t>(state.range(0)), 'x');
    for (auto _ : state) {
        CStringUtf8 s(text.c_str());
        benchmark::DoNotOptimize(s.c_str());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StringUtf8ConstructLong)->Arg(64)->Arg(4096);

void BM_StringUtf8CopyShort(benchmark::State& state)
{
    const CStringUtf8 source("table-42");
    for (auto _ : state) {
        CStringUtf8 copy(source);
        benchmark::DoNotOptimize(copy.c_str());
    }
}
BENCHMARK(BM_StringUtf8CopyShort);

void BM_StringUtf8AppendGrowth(benchmark::State& state)
{
    for (auto _ : state) {
        CStringUtf8 s;
        for (int i = 0; i < state.range(0); ++i) {
            s.append("field=value; ");
        }
        benchmark::DoNotOptimize(s.c_str());
    }
}
BENCHMARK(BM_StringUtf8AppendGrowth)->Arg(10)->Arg(1000);

void BM_StringUtf8FromUtf16(benchmark::State& state)
{
    const std::u16string text(256, u'\u00E9');
    for (auto _ : state) {
        CStringUtf8 s(text.c_str());
        benchmark::DoNotOptimize(s.c_str());
    }
}
BENCHMARK(BM_StringUtf8FromUtf16);

void BM_StringUtf8ToInt32(benchmark::State& state)
{
    const CStringUtf8 text("-1234567");
    for (auto _ : state) {
        benchmark::DoNotOptimize(text.toInt32());
    }
}
BENCHMARK(BM_StringUtf8ToInt32);

void BM_StringUtf8FromDouble(benchmark::State& state)
{
    double value = 0.1;
    for (auto _ : state) {
        CStringUtf8 s = CStringUtf8::fromDouble(value);
        benchmark::DoNotOptimize(s.c_str());
    }
}
BENCHMARK(BM_StringUtf8FromDouble);

void BM_StringUtf8Hash(benchmark::State& state)
{
    const CStringUtf8 text(std::string(static_cast<std::size_t>(state.range(0)), 'h'));
    for (auto _ : state) {
        benchmark::DoNotOptimize(text.hash());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StringUtf8Hash)->Arg(16)->Arg(1024);

} // namespace
