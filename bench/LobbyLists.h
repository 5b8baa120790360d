#pragma once

// The catalog's list-heavy messages the codec benchmarks measure: a
// "TablesList" of 1,000 tables and a "TournamentsList" of 1,000 tournaments
// with fields of realistic sizes, at the client's protocol version.

#include "protocol/fields/VecHolder.h"
#include "protocol/messages/Message.h"
#include "protocol/records/TableInfo.h"
#include "protocol/records/TournamentInfo.h"
#include "protocol/serialization/Serializer.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace lobbylists {

constexpr std::uint32_t kVersion = 412;
constexpr std::size_t kListLength = 1000;

template <typename R>
using TRecordList = Vivor::CVecHolder<R, Vivor::CSerializer<Vivor::ISerializable>>;

std::shared_ptr<Vivor::CMessage> tablesList();
std::shared_ptr<Vivor::CMessage> tournamentsList();

// The records and the source message id the lists hold.
const std::vector<Vivor::CTableInfo>& tablesOf(const Vivor::CMessage& message);
const std::vector<Vivor::CTournamentInfo>& tournamentsOf(const Vivor::CMessage& message);
std::uint32_t sourceMessageIdOf(const Vivor::CMessage& message);

// Messages and bytes per second, and the time per record, of a run that
// handled one message of the given size per iteration.
void setListCounters(benchmark::State& state, std::uint64_t messageSize);

} // namespace lobbylists
