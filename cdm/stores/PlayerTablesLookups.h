#pragma once

// The answers to "at which tables does this player sit?": one lookup per
// "GetPlayerTablesByNick" or "GetPlayerTablesByPlayerId" request, kept under
// the request's message id until the form that asked has read the
// "PlayerTables" answer. A lookup whose player id is 0 is still waiting.

#include "base/system/Mutex.h"

#include <cstdint>
#include <vector>

namespace Vivor::cdm {

class CPlayerTablesLookups
{
public:
    struct Entry
    {
        // The player's entry index at the table.
        std::uint64_t m_entryIndex = 0;
        // The club that pays for the seat; 0 when the answer names none.
        std::int32_t m_paymentClubId = 0;

        bool operator==(const Entry& other) const
        {
            return m_entryIndex == other.m_entryIndex && m_paymentClubId == other.m_paymentClubId;
        }
    };

    struct Table
    {
        std::int32_t m_tableId = 0;
        // In order of arrival, one per entry index.
        std::vector<Entry> m_tableEntries;
    };

    struct Lookup
    {
        // 0 while the answer is pending.
        std::int32_t m_playerId = 0;
        // One group per table id, in order of first appearance.
        std::vector<Table> m_tables;
        std::int32_t m_requestId = 0;
    };

    CPlayerTablesLookups() = default;
    CPlayerTablesLookups(const CPlayerTablesLookups&) = delete;
    CPlayerTablesLookups& operator=(const CPlayerTablesLookups&) = delete;

    // Opens a pending lookup for the request's message id.
    void addPending(std::int32_t requestId);
    // Drops every lookup of the request id, answered or not: for a request
    // that could not be sent, or a form that no longer waits for its answer.
    // Returns how many were dropped.
    std::size_t remove(std::int32_t requestId);

    // Fills the first lookup of the request id with an answer: the player id
    // and, per table, its id, the player's entry index and the paying club
    // (payingClubIds may be empty: no club anywhere). Lists of different
    // lengths, or no lookup of that id, change nothing.
    void setResult(std::int32_t requestId, std::int32_t playerId, const std::vector<std::int32_t>& tableIds,
                   const std::vector<std::uint64_t>& entryIndexes, const std::vector<std::int32_t>& payingClubIds);

    // A copy of the first lookup of the request id, or an empty pending one.
    Lookup lookup(std::int32_t requestId) const;
    // The tables of every lookup of the request id merged into one (player id 0).
    Lookup collect(std::int32_t requestId);

    // Drops the answered lookups and keeps the pending ones in their order.
    void removeCompleted();
    void clear();

private:
    // Appends the entry to the group of the table id (a new group when there
    // is none) unless the group already holds that entry index.
    static void addEntry(std::vector<Table>& tables, std::int32_t tableId, const Entry& entry);

    mutable qal::base::CRecursiveMutex m_mutex;
    std::vector<Lookup> m_lookups;
};

} // namespace Vivor::cdm
