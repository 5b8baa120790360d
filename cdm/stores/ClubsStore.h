#pragma once

// The data model's cache of player clubs: the club records (with the amounts
// they hold per money type), each club's members with their roles, agents and
// balances, the ids of the tables and tournaments each club runs alone or
// inside its union, the club each table or tournament was opened for, and the
// requests waiting for a club's decision. Unions and referral links have
// stores of their own (UnionsStore.h, ReferralsStore.h).
//
// Handlers write it on the worker thread when club messages arrive; forms
// read it on the GUI thread, always by copy, and also change it when the user
// acts. One recursive mutex guards everything, and every operation holds it
// for its whole run. A lookup of something absent gives a default record, an
// empty list, 0, 'X' or false and changes nothing, unless it says so. A club
// that leaves a server list is not erased but hidden by a removed mark: it
// stays readable by id and shows again with its next record.
//
// The store never talks to the server and never logs; it posts notifications
// only when it clears clubs or resets (the store's mutex, then the queue's).

#include "base/strings/StringUtf8.h"
#include "base/system/Mutex.h"
#include "cdm/core/NotificationTypes.h"
#include "protocol/records/ClubInfo.h"
#include "protocol/records/ClubMembershipRequestInfo.h"
#include "protocol/records/ClubTableParticipationRequestInfo.h"
#include "protocol/records/ClubTablePlayerInfoEx.h"
#include "protocol/records/ClubTournamentRegistrationRequestInfo.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Vivor::cdm {

class CNotificationQueue;
class IModelClock;

// What the clubs store needs from the rest of the data model.
class IClubsStoreServices
{
public:
    virtual ~IClubsStoreServices() = default;

    // The logged-in player's id from the player store (0 when nobody is logged
    // in). Never called while the clubs store's mutex is held.
    virtual std::uint32_t loggedInPlayerId() const = 0;
};

class CClubsStore
{
public:
    // Which of the stored clubs a received clubs list speaks for: a club the
    // list speaks for but does not hold is hidden.
    enum class EClubsListKind {
        // The clubs the logged-in player owns.
        OwnedClubs,
        // The clubs someone else owns.
        OtherClubs,
        // No club: the list only adds and refreshes.
        Additions
    };

    CClubsStore(IClubsStoreServices& services, CNotificationQueue& notifications, const IModelClock& clock);
    ~CClubsStore();
    CClubsStore(const CClubsStore&) = delete;
    CClubsStore& operator=(const CClubsStore&) = delete;

    // ---- Clubs.

    // Every club not marked removed; the clubs in which the player only takes
    // part through a union (role 'U') only when asked.
    std::vector<CClubInfo> getClubsList(bool includeUnionParticipantClubs) const;
    CClubInfo getClubInfo(std::uint32_t clubId) const;
    // Replaces the club's record whole (balance lists included) and shows the
    // club again; members, requests and game ids stay. Creates the club.
    void updateClubInfo(const CClubInfo& info);
    // A received clubs list: every club is stored with updateClubInfo, then the
    // shown clubs the kind speaks for that the list does not hold are hidden.
    void applyClubsList(const std::vector<CClubInfo>& clubs, EClubsListKind kind);
    void markClubRemoved(std::uint32_t clubId);
    // Shows the club again; false when it is not stored.
    bool restoreClub(std::uint32_t clubId);
    // Empties every club that holds games, members or requests (posting 84,
    // 86, 87, 88, 89, 90 and 91 for it), deletes every club, then posts 85.
    // The table and tournament clubs stay.
    void clearClubs();
    // The end of a session: clearClubs, then the table and tournament clubs
    // go too.
    void reset();

    // ---- Club money: the setters change a money type already in the list
    // and never add one.

    long long getClubMoneyAmount(std::uint32_t clubId, std::int32_t moneyType) const;
    void setClubMoneyAmount(std::uint32_t clubId, std::int32_t moneyType, long long amount);
    // The club's money inside its union.
    long long getClubUnionMoneyAmount(std::uint32_t clubId, std::int32_t moneyType) const;
    void setClubUnionMoneyAmount(std::uint32_t clubId, std::int32_t moneyType, long long amount);
    // The logged-in player's money in the club.
    long long getClubPlayerMoney(std::uint32_t clubId, std::int32_t moneyType) const;
    void setClubPlayerMoney(std::uint32_t clubId, std::int32_t moneyType, long long amount);
    // A member's money in the club; an absent member is not created.
    long long getClubMemberMoney(std::uint32_t clubId, std::uint32_t playerId, std::int32_t moneyType) const;
    void setClubMemberMoney(std::uint32_t clubId, std::uint32_t playerId, std::int32_t moneyType, long long amount);

    // ---- Members. The readers never add a member. The setters of a stored
    // club that does not list the player add a default member record for him
    // first (role and agent type 'X').

    std::vector<CClubTablePlayerInfoEx> getClubMembers(std::uint32_t clubId) const;
    // Replaces the members; creates the club.
    void setClubMembers(std::uint32_t clubId, const std::vector<CClubTablePlayerInfoEx>& members);
    // Adds or replaces one member of a stored club.
    void updateClubMember(std::uint32_t clubId, const CClubTablePlayerInfoEx& member);
    CClubTablePlayerInfoEx takeClubMember(std::uint32_t clubId, std::uint32_t playerId);
    char getClubMemberRole(std::uint32_t clubId, std::uint32_t playerId) const;
    char getClubMemberAgentType(std::uint32_t clubId, std::uint32_t playerId) const;
    // An agent who loses the agent role leaves his players without an agent.
    void setClubMemberRole(std::uint32_t clubId, std::uint32_t playerId, char role, char agentType);
    // What the member has on tables and in tournaments.
    long long getClubMemberChipsInPlay(std::uint32_t clubId, std::uint32_t playerId) const;
    bool getClubMemberCanApproveRequests(std::uint32_t clubId, std::uint32_t playerId) const;
    void setClubMemberCanApproveRequests(std::uint32_t clubId, std::uint32_t playerId, bool canApprove);
    bool getClubMemberAccessToAllGames(std::uint32_t clubId, std::uint32_t playerId) const;
    void setClubMemberAccessToAllGames(std::uint32_t clubId, std::uint32_t playerId, bool accessToAll);
    std::uint32_t getClubMemberAgentId(std::uint32_t clubId, std::uint32_t playerId) const;
    void setClubMemberAgent(std::uint32_t clubId, std::uint32_t playerId, std::uint32_t agentPlayerId,
                            const qal::base::CStringUtf8& agentNick);

    // ---- Club games. Ids keep their order and are not de-duplicated.

    // The club's own tables, then its union tables, then, when asked, the
    // union tables of the other shown clubs of its union. Club id 0: the
    // tables of every shown club.
    std::vector<std::uint32_t> getClubTables(std::uint32_t clubId, bool includeUnionTables) const;
    // Replaces both lists; creates the club.
    void setClubTables(std::uint32_t clubId, const std::vector<std::uint32_t>& clubTableIds,
                       const std::vector<std::uint32_t>& unionTableIds);
    // Appends to the chosen list of a stored club unless that list holds it.
    void addClubTable(std::uint32_t clubId, std::uint32_t tableId, bool isUnionTable);
    // Removes the table from the first club list that holds it (removed clubs
    // included); that club's id, 0 when none holds it.
    std::uint32_t removeClubTable(std::uint32_t tableId);
    std::vector<std::uint32_t> getClubTournaments(std::uint32_t clubId, bool includeUnionTournaments) const;
    void setClubTournaments(std::uint32_t clubId, const std::vector<std::uint32_t>& clubTournamentIds,
                            const std::vector<std::uint32_t>& unionTournamentIds);
    void addClubTournament(std::uint32_t clubId, std::uint32_t tournamentId, bool isUnionTournament);
    std::uint32_t removeClubTournament(std::uint32_t tournamentId);

    // The club on whose behalf the player created or opened a table or a
    // tournament (the club that pays); 0 when unknown.
    void setTableClub(std::uint32_t tableId, std::uint32_t clubId);
    std::uint32_t getTableClub(std::uint32_t tableId) const;
    void setTournamentClub(std::uint32_t tournamentId, std::uint32_t clubId);
    std::uint32_t getTournamentClub(std::uint32_t tournamentId) const;

    // ---- Requests waiting for the club's decision. With includeReviewed
    // false only the requests not yet reviewed are counted or copied.

    std::size_t countClubMembershipRequests(std::uint32_t clubId, bool includeReviewed) const;
    std::vector<CClubMembershipRequestInfo> getClubMembershipRequests(std::uint32_t clubId,
                                                                      bool includeReviewed) const;
    // Replaces the club's requests (one per player); creates the club.
    void setClubMembershipRequests(std::uint32_t clubId, const std::vector<CClubMembershipRequestInfo>& requests);
    CClubMembershipRequestInfo takeClubMembershipRequest(std::uint32_t clubId, std::uint32_t playerId);
    // Files the request by its clubId and playerId; nothing when that club is
    // not stored.
    void updateClubMembershipRequest(const CClubMembershipRequestInfo& request);

    std::vector<CClubTableParticipationRequestInfo> getClubTableParticipationRequests(std::uint32_t clubId,
                                                                                      std::uint32_t tableId,
                                                                                      bool includeReviewed) const;
    bool hasUnreviewedTableParticipationRequests(std::uint32_t clubId, std::uint32_t tableId) const;
    // Replaces the table's requests, each given the table id; an empty list
    // drops the table's collection. Creates the club.
    void setClubTableParticipationRequests(std::uint32_t clubId, std::uint32_t tableId,
                                           const std::vector<CClubTableParticipationRequestInfo>& requests);
    // The table's collection stays, also when it becomes empty.
    CClubTableParticipationRequestInfo takeClubTableParticipationRequest(std::uint32_t clubId, std::uint32_t tableId,
                                                                         std::uint32_t playerId);
    // Files the request by its clubId, tableId and playerId; nothing when that
    // club is not stored.
    void updateClubTableParticipationRequest(const CClubTableParticipationRequestInfo& request);

    std::vector<CClubTournamentRegistrationRequestInfo>
    getClubTournamentRegistrationRequests(std::uint32_t clubId, std::uint32_t tournamentId,
                                          bool includeReviewed) const;
    // As for tables; the requests keep the tournament id they carry.
    void setClubTournamentRegistrationRequests(std::uint32_t clubId, std::uint32_t tournamentId,
                                               const std::vector<CClubTournamentRegistrationRequestInfo>& requests);
    CClubTournamentRegistrationRequestInfo takeClubTournamentRegistrationRequest(std::uint32_t clubId,
                                                                                 std::uint32_t tournamentId,
                                                                                 std::uint32_t playerId);
    void updateClubTournamentRegistrationRequest(const CClubTournamentRegistrationRequestInfo& request);

    // A decision the server has accepted: the stored request is marked
    // reviewed and stamped with the current UTC time where it stands. False
    // when no such request is stored.
    bool recordClubMembershipDecision(std::uint32_t clubId, std::uint32_t playerId);
    bool recordTableParticipationDecision(std::uint32_t clubId, std::uint32_t tableId, std::uint32_t playerId);
    bool recordTournamentRegistrationDecision(std::uint32_t clubId, std::uint32_t tournamentId,
                                              std::uint32_t playerId);

private:
    template <typename TRequest>
    using TRequestsByPlayer = std::unordered_map<std::uint32_t, TRequest>;
    using TIds = std::vector<std::uint32_t>;

    struct CClubEntry
    {
        CClubInfo info;
        // Hidden from the clubs list; every other read still answers.
        bool removed = false;
        std::unordered_map<std::uint32_t, CClubTablePlayerInfoEx> members;
        TRequestsByPlayer<CClubMembershipRequestInfo> membershipRequests;
        TIds clubTableIds;
        TIds unionTableIds;
        TIds clubTournamentIds;
        TIds unionTournamentIds;
        // By table, then player.
        std::unordered_map<std::uint32_t, TRequestsByPlayer<CClubTableParticipationRequestInfo>>
            participationRequests;
        // By tournament, then player.
        std::unordered_map<std::uint32_t, TRequestsByPlayer<CClubTournamentRegistrationRequestInfo>>
            registrationRequests;

        bool holdsNothing() const;
        void emptyContents();
    };

    // Which pair of id lists of a club: its tables or its tournaments.
    enum class EGameKind { Tables, Tournaments };

    // The caller holds the mutex.
    CClubEntry& getOrCreateClub(std::uint32_t clubId);
    CClubEntry* findClub(std::uint32_t clubId);
    const CClubEntry* findClub(std::uint32_t clubId) const;
    CClubTablePlayerInfoEx* findMember(std::uint32_t clubId, std::uint32_t playerId);
    const CClubTablePlayerInfoEx* findMember(std::uint32_t clubId, std::uint32_t playerId) const;
    // A stored club's member, a default record for the player being added
    // first when the club does not list him; null when the club is absent.
    CClubTablePlayerInfoEx* findOrAddMember(std::uint32_t clubId, std::uint32_t playerId);
    void storeClubInfo(const CClubInfo& info);
    void postLocked(int type, std::uint32_t objectId, bool withObjectId);
    void clearClubsLocked();

    static TIds& clubIds(CClubEntry& entry, EGameKind kind);
    static TIds& unionIds(CClubEntry& entry, EGameKind kind);
    static const TIds& clubIds(const CClubEntry& entry, EGameKind kind);
    static const TIds& unionIds(const CClubEntry& entry, EGameKind kind);
    TIds getClubGames(std::uint32_t clubId, bool includeUnionGames, EGameKind kind) const;
    void setClubGames(std::uint32_t clubId, const TIds& clubGameIds, const TIds& unionGameIds, EGameKind kind);
    void addClubGame(std::uint32_t clubId, std::uint32_t gameId, bool isUnionGame, EGameKind kind);
    std::uint32_t removeClubGame(std::uint32_t gameId, EGameKind kind);

    mutable qal::base::CRecursiveMutex m_mutex;
    IClubsStoreServices& m_services;
    CNotificationQueue& m_notifications;
    const IModelClock& m_clock;
    std::unordered_map<std::uint32_t, CClubEntry> m_clubs;
    std::unordered_map<std::uint32_t, std::uint32_t> m_tableClubs;
    std::unordered_map<std::uint32_t, std::uint32_t> m_tournamentClubs;
};

} // namespace Vivor::cdm
