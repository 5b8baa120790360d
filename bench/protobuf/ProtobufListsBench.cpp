// The lobby lists of CatalogMessagesBench.cpp in protobuf, filled from the
// same records, so that one run shows both codecs side by side. A serialise
// measures the message and writes it into a byte range; a parse builds a new
// message from the range, as a receiver does for each frame.

#include "LobbyLists.h"
#include "ProtobufLists.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

template <typename TList>
void serializeList(benchmark::State& state, const TList& list)
{
    std::vector<std::uint8_t> buffer(list.ByteSizeLong());
    for (auto _ : state) {
        const bool written = list.SerializeToArray(buffer.data(), static_cast<int>(buffer.size()));
        benchmark::DoNotOptimize(buffer.data());
        if (!written)
            state.SkipWithError("serialise failed");
    }
    lobbylists::setListCounters(state, buffer.size());
}

template <typename TList>
void parseList(benchmark::State& state, const TList& list, int (TList::*recordCount)() const)
{
    std::vector<std::uint8_t> buffer(list.ByteSizeLong());
    list.SerializeToArray(buffer.data(), static_cast<int>(buffer.size()));
    for (auto _ : state) {
        TList parsed;
        const bool read = parsed.ParseFromArray(buffer.data(), static_cast<int>(buffer.size()));
        benchmark::DoNotOptimize(parsed);
        if (!read || (parsed.*recordCount)() != static_cast<int>(lobbylists::kListLength))
            state.SkipWithError("parse failed");
    }
    lobbylists::setListCounters(state, buffer.size());
}

void BM_TablesListProtobufSerialize(benchmark::State& state)
{
    pblists::TablesList list;
    lobbylists::fillTablesList(*lobbylists::tablesList(), list);
    serializeList(state, list);
}

void BM_TablesListProtobufParse(benchmark::State& state)
{
    pblists::TablesList list;
    lobbylists::fillTablesList(*lobbylists::tablesList(), list);
    parseList(state, list, &pblists::TablesList::tables_size);
}

void BM_TournamentsListProtobufSerialize(benchmark::State& state)
{
    pblists::TournamentsList list;
    lobbylists::fillTournamentsList(*lobbylists::tournamentsList(), list);
    serializeList(state, list);
}

void BM_TournamentsListProtobufParse(benchmark::State& state)
{
    pblists::TournamentsList list;
    lobbylists::fillTournamentsList(*lobbylists::tournamentsList(), list);
    parseList(state, list, &pblists::TournamentsList::tournaments_size);
}

} // namespace

BENCHMARK(BM_TablesListProtobufSerialize);
BENCHMARK(BM_TablesListProtobufParse);
BENCHMARK(BM_TournamentsListProtobufSerialize);
BENCHMARK(BM_TournamentsListProtobufParse);
