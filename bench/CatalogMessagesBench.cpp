// Messages per second, bytes per second and time per record of the catalog's
// list-heavy messages (see LobbyLists.h) in the client's own wire form, the
// way the message framing handles them: a write measures the message and
// writes it into a memory range of that size; a read builds a new message of
// the type found from a memory range that holds the frame.

#include "LobbyLists.h"

#include "protocol/messages/Message.h"
#include "protocol/messages/MessageFactory.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

using lobbylists::kVersion;
using Vivor::CMessage;
using Vivor::CMessageFactory;

void writeMessage(benchmark::State& state, const CMessage& message)
{
    const std::uint64_t size = message.serializedSize(kVersion);
    std::vector<std::uint8_t> buffer(size);
    for (auto _ : state) {
        const std::uint64_t measured = message.serializedSize(kVersion);
        Vivor::CBinaryOutStream out(buffer.data(), buffer.size(), kVersion);
        message.write(out);
        benchmark::DoNotOptimize(buffer.data());
        if (out.failed() || out.bytesWritten() != measured)
            state.SkipWithError("short write");
    }
    lobbylists::setListCounters(state, size);
}

void readMessage(benchmark::State& state, const CMessage& message)
{
    std::vector<std::uint8_t> buffer(message.serializedSize(kVersion));
    {
        Vivor::CBinaryOutStream out(buffer.data(), buffer.size(), kVersion);
        message.write(out);
    }
    for (auto _ : state) {
        Vivor::CBinaryInStream in(buffer.data(), buffer.size(), kVersion);
        const std::shared_ptr<CMessage> read = CMessageFactory::instance().readMessage(in);
        benchmark::DoNotOptimize(read.get());
        if (in.failed() || in.bytesRead() != buffer.size())
            state.SkipWithError("short read");
    }
    lobbylists::setListCounters(state, buffer.size());
}

void BM_TablesListWrite(benchmark::State& state)
{
    writeMessage(state, *lobbylists::tablesList());
}

void BM_TablesListRead(benchmark::State& state)
{
    readMessage(state, *lobbylists::tablesList());
}

void BM_TournamentsListWrite(benchmark::State& state)
{
    writeMessage(state, *lobbylists::tournamentsList());
}

void BM_TournamentsListRead(benchmark::State& state)
{
    readMessage(state, *lobbylists::tournamentsList());
}

} // namespace

BENCHMARK(BM_TablesListWrite);
BENCHMARK(BM_TablesListRead);
BENCHMARK(BM_TournamentsListWrite);
BENCHMARK(BM_TournamentsListRead);
