#pragma once

// The paged players loads in progress, by tournament: a players request with
// paging on starts one (on the requesting thread); the TournamentPlayers
// handler (on the worker thread) adds each page, asks for the next while rows
// are missing and applies the rows once they are all there. Both threads use
// it, so every operation holds its own mutex; the handler gets its whole
// decision for a page from one call.

#include "base/strings/StringUtf8.h"
#include "base/system/Mutex.h"
#include "protocol/records/PlayerInTournamentInfo.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Vivor::cdm {

class CTournamentPlayersAccumulator
{
public:
    // What the handler does with a received page.
    enum class EPageAction {
        // No paged load for the tournament, or the page holds every row:
        // apply the message's own rows.
        ApplyMessageRows,
        // Rows are still missing: ask for the next page; nothing else.
        RequestNextPage,
        // The last page came in: apply the gathered rows.
        ApplyGatheredRows
    };

    struct CPageOutcome
    {
        EPageAction action = EPageAction::ApplyMessageRows;
        // For RequestNextPage: where the next page starts and how many rows it asks.
        std::int32_t nextOffset = 0;
        std::int32_t nextAmount = 0;
        // The load's sort order and requesting window.
        qal::base::CStringUtf8 sortBy;
        void* requester = nullptr;
        // For ApplyGatheredRows: every row received, in order.
        std::vector<CPlayerInTournamentInfo> gatheredRows;
    };

    CTournamentPlayersAccumulator() = default;
    CTournamentPlayersAccumulator(const CTournamentPlayersAccumulator&) = delete;
    CTournamentPlayersAccumulator& operator=(const CTournamentPlayersAccumulator&) = delete;

    // Starts a paged load with no rows yet; when one is already under way for
    // the tournament it stays untouched and the result is false.
    bool begin(std::uint32_t tournamentId, std::int32_t pageSize, const qal::base::CStringUtf8& sortBy,
               void* requester);

    // Takes one received page (its rows, the tournament's total and the
    // page's offset) and tells what to do next. The load stays until erase.
    CPageOutcome addPage(std::uint32_t tournamentId, const std::vector<CPlayerInTournamentInfo>& rows,
                         std::int32_t totalAmount, std::int32_t offset);

    // Ends the tournament's load, if any (the rows were applied).
    void erase(std::uint32_t tournamentId);

    bool contains(std::uint32_t tournamentId) const;
    // The number of rows gathered so far; 0 without a load.
    std::size_t gatheredCount(std::uint32_t tournamentId);

private:
    struct CLoad
    {
        std::vector<CPlayerInTournamentInfo> rows;
        std::int32_t pageSize = 0;
        qal::base::CStringUtf8 sortBy;
        void* requester = nullptr;
    };

    mutable qal::base::CRecursiveMutex m_mutex;
    std::map<std::uint32_t, CLoad> m_loads;
};

} // namespace Vivor::cdm
