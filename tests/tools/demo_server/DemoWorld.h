#pragma once

// The small world the demo lobby server shows: the demo player's clubs (one
// he owns, others he plays in with other roles) and their members, two club
// unions (one of them owned by a club he is not in), cash tables
// of several games in the lobby and in the clubs (some shared through a
// union), scheduled and sit-and-go tournaments, and the lobby's counters.
// Built once from the demo account; every list is a copy.

#include "protocol/records/ClubInfo.h"
#include "protocol/records/ClubTablePlayerInfoEx.h"
#include "protocol/records/ClubUnionInfo.h"
#include "protocol/records/LobbyStateInfo.h"
#include "protocol/records/TableInfo.h"
#include "protocol/records/TournamentInfo.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Vivor::demo {

class CDemoWorld
{
public:
    // The flag of a club table that every club of the owner club's union sees.
    static constexpr std::uint32_t kUnionTableFlag = 0x10000;
    // The flag of a tournament that every club of the owner club's union sees.
    static constexpr std::uint32_t kUnionTournamentFlag = 0x04000000;

    CDemoWorld(std::uint32_t playerId, const std::string& playerNick);

    std::uint32_t playerId() const { return m_playerId; }

    // The clubs the player owns, and those someone else owns that he plays in.
    std::vector<CClubInfo> ownedClubs() const;
    std::vector<CClubInfo> otherClubs() const;
    std::optional<CClubInfo> club(std::uint32_t clubId) const;
    // Every union for id 0.
    std::vector<CClubUnionInfo> unions(std::uint32_t unionId) const;
    // A club's members with their roles (the player among them in his
    // clubs); a union's member clubs, its owner club first.
    std::vector<CClubTablePlayerInfoEx> clubMembers(std::uint32_t clubId) const;
    std::vector<CClubInfo> unionMemberClubs(std::uint32_t unionId) const;

    // The lobby's own tables of a game type (every game for 0).
    std::vector<CTableInfo> lobbyTables(std::int32_t gameType) const;
    // A club's tables and the union tables of its union.
    std::vector<CTableInfo> clubTables(std::uint32_t clubId) const;
    // The lobby's own tournaments of a tournament type (every type for 0).
    std::vector<CTournamentInfo> lobbyTournaments(std::int32_t tournamentType) const;
    // A club's tournaments and the union tournaments of its union.
    std::vector<CTournamentInfo> clubTournaments(std::uint32_t clubId) const;

    // The counters over the whole world, with the sessions the server has open.
    CLobbyStateInfo lobbyState(int sessions, int loggedInSessions) const;

private:
    bool sharesUnion(std::uint32_t clubId, std::uint32_t ownerClubId) const;
    CClubInfo withCounts(CClubInfo club) const;

    std::uint32_t m_playerId;
    std::vector<CClubInfo> m_clubs;
    std::vector<std::pair<std::uint32_t, CClubTablePlayerInfoEx>> m_members;
    std::vector<CClubUnionInfo> m_unions;
    std::vector<CTableInfo> m_tables;
    std::vector<CTournamentInfo> m_tournaments;
};

} // namespace Vivor::demo
