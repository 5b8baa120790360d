// Messages per second and bytes per second of the catalog's list-heavy
// messages: a "TablesList" of 1,000 tables and a "TournamentsList" of 1,000
// tournaments, written into and read from a memory range at the client's
// protocol version, the way the message framing does.

#include "protocol/fields/VecHolder.h"
#include "protocol/messages/Message.h"
#include "protocol/messages/MessageFactory.h"
#include "protocol/records/TableInfo.h"
#include "protocol/records/TournamentInfo.h"
#include "protocol/serialization/Serializer.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using qal::base::CStringUtf8;
using Vivor::CMessage;
using Vivor::CMessageFactory;

constexpr std::uint32_t kVersion = 412;
constexpr std::size_t kListLength = 1000;
constexpr int kTablesList = 24;
constexpr int kTournamentsList = 54;

template <typename R>
using TRecordList = Vivor::CVecHolder<R, Vivor::CSerializer<Vivor::ISerializable>>;

CStringUtf8 numbered(const char* prefix, std::size_t i)
{
    return CStringUtf8((prefix + std::to_string(i)).c_str());
}

// A lobby's table list: names, stakes, seated players and table cash of
// realistic sizes.
std::shared_ptr<CMessage> tablesList()
{
    const auto message = CMessageFactory::instance().createInstance(kTablesList);
    auto* tables = message->getHolder<TRecordList<Vivor::CTableInfo>>("tables");
    for (std::size_t i = 0; i < kListLength; ++i) {
        Vivor::CTableInfo table;
        table.tableId = static_cast<std::uint32_t>(100000 + i);
        table.name = numbered("Hold'em table ", i);
        table.smallBlind = 50 * static_cast<long long>(i % 20 + 1);
        table.bigBlind = 2 * table.smallBlind;
        table.minBuyinAmount = 40 * table.bigBlind;
        table.maxBuyinAmount = 200 * table.bigBlind;
        table.plrs = (1u << (i % 9)) - 1;
        table.cash = {table.maxBuyinAmount, table.minBuyinAmount, 0};
        table.handsPerHour = static_cast<std::uint32_t>(60 + i % 40);
        table.avgPot = 13 * table.bigBlind;
        table.gameServerId = static_cast<std::uint32_t>(i % 8);
        table.setAttribute("tag2", numbered("club-", i % 50));
        tables->addValue(table);
    }
    return message;
}

// A lobby's tournament list: scheduled and sit-and-go entries with buy-ins
// and guarantees.
std::shared_ptr<CMessage> tournamentsList()
{
    const auto message = CMessageFactory::instance().createInstance(kTournamentsList);
    auto* tournaments = message->getHolder<TRecordList<Vivor::CTournamentInfo>>("tournaments");
    for (std::size_t i = 0; i < kListLength; ++i) {
        Vivor::CTournamentInfo tournament;
        tournament.id = static_cast<std::uint32_t>(500000 + i);
        tournament.name = numbered("Sunday Special #", i);
        tournament.TT = i % 3 ? 'S' : 'G';
        tournament.start = "2026-12-20 18:00:00";
        tournament.regDate = "2026-12-19 18:00:00";
        tournament.buyIn = 1000 * static_cast<long long>(i % 50 + 1);
        tournament.entryFee = tournament.buyIn / 10;
        tournament.numEntries = static_cast<std::uint32_t>(i % 500);
        tournament.numPlayersLeft = static_cast<std::uint32_t>(i % 200);
        tournament.maxPl = 1000;
        tournament.guaranteedPrize = 100 * tournament.buyIn;
        tournaments->addValue(tournament);
    }
    return message;
}

void writeMessage(benchmark::State& state, const CMessage& message)
{
    const std::uint64_t size = message.serializedSize(kVersion);
    std::vector<std::uint8_t> buffer(size);
    for (auto _ : state) {
        Vivor::CBinaryOutStream out(buffer.data(), buffer.size(), kVersion);
        message.write(out);
        benchmark::DoNotOptimize(buffer.data());
        if (out.bytesWritten() != size)
            state.SkipWithError("short write");
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
    state.counters["records"] = static_cast<double>(kListLength);
}

// Reading builds a new message of the type found, as the framing does.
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
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * buffer.size()));
    state.counters["records"] = static_cast<double>(kListLength);
}

void BM_TablesListWrite(benchmark::State& state)
{
    writeMessage(state, *tablesList());
}

void BM_TablesListRead(benchmark::State& state)
{
    readMessage(state, *tablesList());
}

void BM_TournamentsListWrite(benchmark::State& state)
{
    writeMessage(state, *tournamentsList());
}

void BM_TournamentsListRead(benchmark::State& state)
{
    readMessage(state, *tournamentsList());
}

} // namespace

BENCHMARK(BM_TablesListWrite);
BENCHMARK(BM_TablesListRead);
BENCHMARK(BM_TournamentsListWrite);
BENCHMARK(BM_TournamentsListRead);
