#pragma once

// The data model's cache of club unions: the union records (with the amounts
// they hold per money type and their jackpot bank), each union's member clubs
// with the server's stamp of their last list, the clubs' requests waiting for
// the union's decision, and the roles the logged-in player holds through a
// union (read with the clubs store's records).
//
// Handlers write it on the worker thread when union messages arrive; forms
// read it on the GUI thread, always by copy, and also change it when the user
// acts. One recursive mutex guards everything, and every operation holds it
// for its whole run. A lookup of something absent gives a default record, an
// empty list, 0, 'X' or false and changes nothing, unless it says so. A union
// marked removed is hidden from the unions list but stays readable by id.
//
// The store never talks to the server and never logs; it posts a notification
// only when a reset empties it (the store's mutex, then the queue's).

#include "base/strings/StringUtf8.h"
#include "base/system/Mutex.h"
#include "protocol/records/ClubInfo.h"
#include "protocol/records/ClubUnionInfo.h"
#include "protocol/records/ClubUnionMembershipRequestInfo.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Vivor::cdm {

class CClubsStore;
class CNotificationQueue;
class IModelClock;

class CUnionsStore
{
public:
    // The roles read the club records of the clubs store, never while this
    // store's mutex is held by the clubs store (it never calls here).
    CUnionsStore(const CClubsStore& clubs, CNotificationQueue& notifications, const IModelClock& clock);
    ~CUnionsStore();
    CUnionsStore(const CUnionsStore&) = delete;
    CUnionsStore& operator=(const CUnionsStore&) = delete;

    // ---- Unions.

    // Every union not marked removed.
    std::vector<CClubUnionInfo> getClubUnionsList() const;
    CClubUnionInfo getClubUnionInfo(std::uint32_t unionId) const;
    // Replaces the union's record whole; the removed mark stays as it is.
    // Creates the union.
    void updateClubUnionInfo(const CClubUnionInfo& info);
    // A received unions list: each union with an id goes to
    // updateClubUnionInfo; a record without an id (0) is skipped. Unions the
    // list does not hold are left alone.
    void applyClubUnionsList(const std::vector<CClubUnionInfo>& unions);
    void markClubUnionRemoved(std::uint32_t unionId);
    // Shows the union again; false when it is not stored.
    bool restoreClubUnion(std::uint32_t unionId);
    // The end of a session: every union goes (98 when there were any).
    void reset();

    long long getUnionMoneyAmount(std::uint32_t unionId, std::int32_t moneyType) const;
    // Changes a money type already in the list only.
    void setUnionMoneyAmount(std::uint32_t unionId, std::int32_t moneyType, long long amount);
    // A union has one jackpot bank, whatever the money type asked.
    long long getUnionJackpotAmount(std::uint32_t unionId, std::int32_t moneyType) const;
    void setUnionJackpotAmount(std::uint32_t unionId, std::int32_t moneyType, long long amount);
    // The member clubs; localNow gets the server's stamp of the last list (left
    // as it was when the union is not stored).
    std::vector<CClubInfo> getUnionMemberClubs(std::uint32_t unionId, qal::base::CStringUtf8& localNow) const;
    std::vector<CClubInfo> getUnionMemberClubs(std::uint32_t unionId) const;
    // Replaces the member clubs and the stamp; creates the union.
    void setUnionMemberClubs(const qal::base::CStringUtf8& localNow, std::uint32_t unionId,
                             const std::vector<CClubInfo>& clubs);
    CClubInfo takeUnionMemberClub(std::uint32_t unionId, std::uint32_t clubId);
    // Adds or replaces one member club of a stored union.
    void updateUnionMemberClub(std::uint32_t unionId, const CClubInfo& club);
    // The logged-in player's role in the union's owner club ('X' when that
    // club is not stored) and the union's highest role for members; 'X' and
    // 'X' for an unknown union.
    void getUnionRoles(std::uint32_t unionId, char& ownerClubRole, char& maxRole) const;
    // The same for the union of a club ('X' and 'X' when it has none).
    void getClubUnionRoles(std::uint32_t clubId, char& ownerClubRole, char& maxRole) const;

    // ---- Clubs' requests waiting for the union's decision. The request
    // record does not carry its union, so the union is named beside it. With
    // includeReviewed false only the requests not yet reviewed are counted or
    // copied.

    std::size_t countUnionMembershipRequests(std::uint32_t unionId, bool includeReviewed) const;
    std::vector<CClubUnionMembershipRequestInfo> getUnionMembershipRequests(std::uint32_t unionId,
                                                                            bool includeReviewed) const;
    // Replaces the union's requests (one per club); creates the union.
    void setUnionMembershipRequests(std::uint32_t unionId,
                                    const std::vector<CClubUnionMembershipRequestInfo>& requests);
    CClubUnionMembershipRequestInfo takeUnionMembershipRequest(std::uint32_t unionId, std::uint32_t clubId);
    // Files the request under its clubId; nothing when the union is not stored.
    void updateUnionMembershipRequest(std::uint32_t unionId, const CClubUnionMembershipRequestInfo& request);
    // A decision the server has accepted: the stored request is marked
    // reviewed and stamped with the current UTC time where it stands. False
    // when no such request is stored.
    bool recordUnionMembershipDecision(std::uint32_t unionId, std::uint32_t clubId);

private:
    struct CClubUnionEntry
    {
        CClubUnionInfo info;
        bool removed = false;
        // The server's stamp of the last member-clubs list.
        qal::base::CStringUtf8 localNow;
        // By club.
        std::unordered_map<std::uint32_t, CClubUnionMembershipRequestInfo> membershipRequests;
        std::unordered_map<std::uint32_t, CClubInfo> memberClubs;
    };

    // The caller holds the mutex.
    CClubUnionEntry& getOrCreateUnion(std::uint32_t unionId);
    CClubUnionEntry* findUnion(std::uint32_t unionId);
    const CClubUnionEntry* findUnion(std::uint32_t unionId) const;

    mutable qal::base::CRecursiveMutex m_mutex;
    const CClubsStore& m_clubs;
    CNotificationQueue& m_notifications;
    const IModelClock& m_clock;
    std::unordered_map<std::uint32_t, CClubUnionEntry> m_unions;
};

} // namespace Vivor::cdm
