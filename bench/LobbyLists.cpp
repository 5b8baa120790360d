#include "LobbyLists.h"

#include "protocol/fields/ValueHolder.h"
#include "protocol/messages/MessageFactory.h"

#include <string>

namespace lobbylists {

namespace {

using qal::base::CStringUtf8;
using Vivor::CMessageFactory;

constexpr int kTablesList = 24;
constexpr int kTournamentsList = 54;
constexpr std::uint32_t kSourceMessageId = 4711;

CStringUtf8 numbered(const char* prefix, std::size_t i)
{
    return CStringUtf8((prefix + std::to_string(i)).c_str());
}

} // namespace

// A lobby's table list: names, stakes, seated players and table cash of
// realistic sizes.
std::shared_ptr<Vivor::CMessage> tablesList()
{
    const auto message = CMessageFactory::instance().createInstance(kTablesList);
    message->getHolder<Vivor::CVHolder<std::uint32_t>>("srcMsgId")->setValue(kSourceMessageId);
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
std::shared_ptr<Vivor::CMessage> tournamentsList()
{
    const auto message = CMessageFactory::instance().createInstance(kTournamentsList);
    message->getHolder<Vivor::CVHolder<std::uint32_t>>("srcMsgId")->setValue(kSourceMessageId);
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

const std::vector<Vivor::CTableInfo>& tablesOf(const Vivor::CMessage& message)
{
    return message.getHolder<TRecordList<Vivor::CTableInfo>>("tables")->values();
}

const std::vector<Vivor::CTournamentInfo>& tournamentsOf(const Vivor::CMessage& message)
{
    return message.getHolder<TRecordList<Vivor::CTournamentInfo>>("tournaments")->values();
}

std::uint32_t sourceMessageIdOf(const Vivor::CMessage& message)
{
    return message.getHolder<Vivor::CVHolder<std::uint32_t>>("srcMsgId")->value();
}

void setListCounters(benchmark::State& state, std::uint64_t messageSize)
{
    const auto iterations = static_cast<std::int64_t>(state.iterations());
    state.SetItemsProcessed(iterations);
    state.SetBytesProcessed(iterations * static_cast<std::int64_t>(messageSize));
    state.counters["bytes"] = static_cast<double>(messageSize);
    // Seconds per record, shown with a unit prefix: "628.4n" is 628.4 ns.
    state.counters["per_record"] = benchmark::Counter(static_cast<double>(kListLength),
                                                      benchmark::Counter::kIsIterationInvariantRate |
                                                          benchmark::Counter::kInvert);
}

} // namespace lobbylists
