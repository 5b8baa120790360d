#include "DemoWorld.h"

#include "base/datetime/DateTimeHelpers.h"
#include "base/datetime/DateTimeText.h"
#include "protocol/records/ClubRole.h"

#include <algorithm>

namespace Vivor::demo {

using qal::base::CStringUtf8;

namespace {

constexpr std::int32_t kPlayMoney = 'P';

struct CClubRow
{
    std::uint32_t id;
    const char* name;
    // 0: the demo player owns it.
    std::uint32_t ownerPlayerId;
    const char* ownerNick;
    char role;
    char agentType;
    std::uint32_t unionId;
};

// The player's clubs, and club 105, which owns the second union and which
// he is not in (role none).
const CClubRow kClubs[] = {
    {101, "Harbour Aces", 0, "", clubrole::kOwner, clubrole::kNone, 501},
    {102, "Midnight Owls", 20002, "NightOwl", clubrole::kParticipant, clubrole::kNone, 501},
    {103, "Riverside Rummy", 20003, "RiverQueen", clubrole::kAgent, 'S', 0},
    {104, "Golden Tigers", 20004, "TigerLily", clubrole::kManager, clubrole::kNone, 502},
    {105, "Coastal Card Room", 20005, "SeaBreeze", clubrole::kNone, clubrole::kNone, 502},
};

struct CMemberRow
{
    std::uint32_t playerId;
    const char* nick;
    char role;
};

// Players who are members of every club (beside its owner and the demo player).
const CMemberRow kMembers[] = {
    {20011, "AceOfSpades", clubrole::kParticipant}, {20012, "RiverRat", clubrole::kParticipant},
    {20013, "ChipLeader", clubrole::kCashier},      {20014, "BluffMaster", clubrole::kParticipant},
    {20015, "LuckyDraw", clubrole::kAgent},         {20016, "FoldEquity", clubrole::kParticipant},
};

struct CUnionRow
{
    std::uint32_t id;
    const char* name;
    std::uint32_t ownerClubId;
    std::uint64_t maxClubs;
};

const CUnionRow kUnions[] = {
    {501, "Northern Lights Union", 101, 20},
    {502, "Coastal League", 105, 12},
};

struct CTableRow
{
    std::uint32_t id;
    std::uint32_t club;
    bool unionShared;
    char game;
    char limit;
    const char* name;
    std::uint64_t seats;
    long long smallBlind;
    long long bigBlind;
    std::uint64_t players;
};

// Hold'em, omaha, rummy points and deals, teen patti, call break and Big2.
const CTableRow kTables[] = {
    {2001, 0, false, 'H', 'N', "Amsterdam", 6, 1, 2, 5},
    {2002, 0, false, 'H', 'N', "Bergen", 9, 5, 10, 7},
    {2003, 0, false, 'O', 'P', "Cordoba", 6, 2, 5, 4},
    {2004, 0, false, 'A', 'F', "Dakar", 6, 5, 10, 3},
    {2005, 0, false, 'V', 'F', "Essen", 6, 5, 10, 2},
    {2006, 0, false, '7', 'F', "Fjord", 5, 1, 2, 4},
    {2007, 0, false, 'b', 'F', "Galway", 4, 10, 20, 2},
    {2008, 0, false, 'c', 'F', "Hanoi", 4, 10, 20, 0},
    {3001, 101, false, 'H', 'N', "Aces High", 6, 1, 2, 3},
    {3002, 101, true, 'H', 'N', "Union Deepstack", 9, 2, 4, 6},
    {3003, 102, false, 'O', 'P', "Owl Omaha", 6, 5, 10, 5},
    {3004, 103, false, 'A', 'F', "Riverside Points", 6, 2, 4, 4},
    {3005, 104, false, '7', 'F', "Tiger Teen Patti", 5, 1, 2, 2},
    {3006, 104, false, 'H', 'N', "Tiger Short Stack", 6, 10, 20, 0},
};

struct CTournamentRow
{
    std::uint32_t id;
    std::uint32_t club;
    bool unionShared;
    char type;  // 'S' scheduled, 'G' sit-and-go
    char state; // 'A' registering, 'R' running
    char game;
    const char* name;
    std::int32_t startInSeconds;
    long long buyIn;
    long long entryFee;
    std::uint32_t entries;
    std::uint32_t playersLeft;
    std::uint32_t maxPlayers;
    std::uint32_t tableSize;
};

const CTournamentRow kTournaments[] = {
    {4001, 0, false, 'S', 'A', 'H', "Daily Kickoff", 3600, 1000, 100, 37, 37, 500, 9},
    {4002, 0, false, 'S', 'R', 'O', "Evening Omaha", -1800, 2000, 200, 64, 41, 200, 6},
    {4003, 0, false, 'G', 'A', 'H', "Turbo Six", 0, 500, 50, 4, 4, 6, 6},
    {4004, 0, false, 'S', 'A', 'A', "Rummy Sprint", 7200, 300, 30, 12, 12, 60, 6},
    {4101, 101, false, 'S', 'A', 'H', "Aces Weekly", 86400, 1000, 0, 15, 15, 100, 9},
    {4102, 101, true, 'S', 'A', 'O', "Northern Lights Cup", 172800, 5000, 250, 48, 48, 300, 6},
    {4103, 104, false, 'G', 'A', 'H', "Tiger Sit and Go", 0, 200, 20, 3, 3, 6, 6},
};

CTableInfo makeTable(const CTableRow& row)
{
    CTableInfo table;
    table.tableId = row.id;
    table.name = row.name;
    table.GT = row.game;
    table.PType = row.limit;
    table.MT = kPlayMoney;
    table.seats = row.seats;
    table.smallBlind = row.smallBlind;
    table.bigBlind = row.bigBlind;
    table.minBuyinAmount = 40 * row.bigBlind;
    table.maxBuyinAmount = 200 * row.bigBlind;
    table.plrs = row.players;
    table.handsPerHour = row.players >= 2 ? 60 : 0;
    table.secPerMove = 20;
    table.secTimeBank = 30;
    if (row.club != 0) {
        table.isClubTable = true;
        table.club = row.club;
        table.creatorId = row.club;
    }
    if (row.unionShared)
        table.m_tableFlags |= CDemoWorld::kUnionTableFlag;
    return table;
}

CTournamentInfo makeTournament(const CTournamentRow& row, const CStringUtf8& now)
{
    CTournamentInfo tournament;
    tournament.id = row.id;
    tournament.name = row.name;
    tournament.TT = row.type;
    tournament.state = row.state;
    tournament.GT = row.game;
    tournament.MT = kPlayMoney;
    tournament.PT = row.game == 'O' ? 'P' : 'N';
    if (row.type != 'G') {
        tournament.start = qal::base::addSecondsToTimeString(now, row.startInSeconds);
        tournament.regDate = qal::base::addSecondsToTimeString(now, -86400);
    }
    tournament.buyIn = row.buyIn;
    tournament.entryFee = row.entryFee;
    tournament.numEntries = row.entries;
    tournament.numPlayersLeft = row.playersLeft;
    tournament.maxPl = row.maxPlayers;
    tournament.minPlrs = 2;
    tournament.tblSize = row.tableSize;
    tournament.club = row.club;
    if (row.unionShared)
        tournament.flags |= CDemoWorld::kUnionTournamentFlag;
    return tournament;
}

} // namespace

CDemoWorld::CDemoWorld(std::uint32_t playerId, const std::string& playerNick) : m_playerId(playerId)
{
    for (const CClubRow& row : kClubs) {
        CClubInfo club;
        club.id = row.id;
        club.searchId = 900000 + row.id;
        club.name = row.name;
        club.createdStamp = "2025-03-14 18:00:00";
        club.ownerPlayerId = row.ownerPlayerId != 0 ? row.ownerPlayerId : playerId;
        club.ownerNick = row.ownerNick;
        club.playerRole = row.role;
        club.playerAgentType = row.agentType;
        club.unionId = row.unionId;
        club.maxTablesPerClub = 50;
        club.maxTournamentsPerClub = 20;
        club.tableBuyinCommission = 0.05;
        club.tournamentBuyinCommission = 0.1;
        m_clubs.push_back(club);

        // The owner first, then the demo player in the clubs he is in, then the others.
        const auto addMember = [&](std::uint32_t id, const char* nick, char role) {
            CClubTablePlayerInfoEx member;
            member.playerId = id;
            member.playerNick = nick;
            member.displayName = nick;
            member.clubPlayerRole = static_cast<std::uint8_t>(role);
            member.clubLastLogin = "2026-01-10 20:15:00";
            m_members.emplace_back(row.id, member);
        };
        if (row.ownerPlayerId != 0)
            addMember(row.ownerPlayerId, row.ownerNick, clubrole::kOwner);
        if (row.role != clubrole::kNone)
            addMember(playerId, playerNick.c_str(), row.role);
        for (const CMemberRow& member : kMembers)
            addMember(member.playerId, member.nick, member.role);
    }
    for (const CUnionRow& row : kUnions) {
        CClubUnionInfo clubUnion;
        clubUnion.id = row.id;
        clubUnion.searchId = 800000 + row.id;
        clubUnion.name = row.name;
        clubUnion.createdStamp = "2025-06-01 12:00:00";
        clubUnion.unionOwnerClubId = row.ownerClubId;
        clubUnion.maxClubsPerUnion = row.maxClubs;
        m_unions.push_back(clubUnion);
    }
    for (const CTableRow& row : kTables)
        m_tables.push_back(makeTable(row));
    const CStringUtf8 now = qal::base::currentDateTime();
    for (const CTournamentRow& row : kTournaments)
        m_tournaments.push_back(makeTournament(row, now));
}

bool CDemoWorld::sharesUnion(std::uint32_t clubId, std::uint32_t ownerClubId) const
{
    std::uint32_t clubUnion = 0;
    std::uint32_t ownerUnion = 0;
    for (const CClubInfo& club : m_clubs) {
        if (club.id == clubId)
            clubUnion = club.unionId;
        if (club.id == ownerClubId)
            ownerUnion = club.unionId;
    }
    return clubUnion != 0 && clubUnion == ownerUnion;
}

CClubInfo CDemoWorld::withCounts(CClubInfo club) const
{
    club.numberOfClubMembers = clubMembers(club.id).size();
    club.numberOfClubTables = static_cast<std::uint64_t>(
        std::count_if(m_tables.begin(), m_tables.end(), [&](const CTableInfo& table) { return table.club == club.id; }));
    club.numberOfClubAndUnionTables = clubTables(club.id).size();
    club.numberOfClubTournaments = static_cast<std::uint64_t>(std::count_if(
        m_tournaments.begin(), m_tournaments.end(), [&](const CTournamentInfo& item) { return item.club == club.id; }));
    club.numberOfClubAndUnionTournaments = clubTournaments(club.id).size();
    return club;
}

std::vector<CClubInfo> CDemoWorld::ownedClubs() const
{
    std::vector<CClubInfo> clubs;
    for (const CClubInfo& club : m_clubs) {
        if (club.ownerPlayerId == m_playerId)
            clubs.push_back(withCounts(club));
    }
    return clubs;
}

std::vector<CClubInfo> CDemoWorld::otherClubs() const
{
    std::vector<CClubInfo> clubs;
    for (const CClubInfo& club : m_clubs) {
        if (club.ownerPlayerId != m_playerId && club.playerRole != clubrole::kNone)
            clubs.push_back(withCounts(club));
    }
    return clubs;
}

std::optional<CClubInfo> CDemoWorld::club(std::uint32_t clubId) const
{
    for (const CClubInfo& club : m_clubs) {
        if (club.id == clubId)
            return withCounts(club);
    }
    return std::nullopt;
}

std::vector<CClubUnionInfo> CDemoWorld::unions(std::uint32_t unionId) const
{
    std::vector<CClubUnionInfo> unions;
    for (const CClubUnionInfo& clubUnion : m_unions) {
        if (unionId == 0 || clubUnion.id == unionId)
            unions.push_back(clubUnion);
    }
    return unions;
}

std::vector<CClubTablePlayerInfoEx> CDemoWorld::clubMembers(std::uint32_t clubId) const
{
    std::vector<CClubTablePlayerInfoEx> members;
    for (const auto& [club, member] : m_members) {
        if (club == clubId)
            members.push_back(member);
    }
    return members;
}

std::vector<CClubInfo> CDemoWorld::unionMemberClubs(std::uint32_t unionId) const
{
    std::vector<CClubInfo> clubs;
    for (const CClubUnionInfo& clubUnion : m_unions) {
        if (clubUnion.id != unionId)
            continue;
        for (const CClubInfo& club : m_clubs) {
            if (club.id == clubUnion.unionOwnerClubId)
                clubs.insert(clubs.begin(), withCounts(club));
            else if (club.unionId == unionId)
                clubs.push_back(withCounts(club));
        }
    }
    return clubs;
}

std::vector<CTableInfo> CDemoWorld::lobbyTables(std::int32_t gameType) const
{
    std::vector<CTableInfo> tables;
    for (const CTableInfo& table : m_tables) {
        if (table.club == 0 && (gameType == 0 || table.GT == gameType))
            tables.push_back(table);
    }
    return tables;
}

std::vector<CTableInfo> CDemoWorld::clubTables(std::uint32_t clubId) const
{
    std::vector<CTableInfo> tables;
    for (const CTableInfo& table : m_tables) {
        if (table.club == 0)
            continue;
        if (table.club == clubId ||
            (table.hasTableFlags(kUnionTableFlag) && sharesUnion(clubId, table.club)))
            tables.push_back(table);
    }
    return tables;
}

std::vector<CTournamentInfo> CDemoWorld::lobbyTournaments(std::int32_t tournamentType) const
{
    std::vector<CTournamentInfo> tournaments;
    for (const CTournamentInfo& tournament : m_tournaments) {
        if (tournament.club == 0 && (tournamentType == 0 || tournament.TT == tournamentType))
            tournaments.push_back(tournament);
    }
    return tournaments;
}

std::vector<CTournamentInfo> CDemoWorld::clubTournaments(std::uint32_t clubId) const
{
    std::vector<CTournamentInfo> tournaments;
    for (const CTournamentInfo& tournament : m_tournaments) {
        if (tournament.club == 0)
            continue;
        if (tournament.club == clubId ||
            ((tournament.flags & kUnionTournamentFlag) != 0 && sharesUnion(clubId, tournament.club)))
            tournaments.push_back(tournament);
    }
    return tournaments;
}

CLobbyStateInfo CDemoWorld::lobbyState(int sessions, int loggedInSessions) const
{
    CLobbyStateInfo state;
    int seated = 0;
    int nonEmpty = 0;
    for (const CTableInfo& table : m_tables) {
        seated += static_cast<int>(table.plrs);
        if (table.plrs > 0)
            ++nonEmpty;
    }
    int inTournaments = 0;
    for (const CTournamentInfo& tournament : m_tournaments) {
        if (tournament.state == 'R')
            inTournaments += static_cast<int>(tournament.numPlayersLeft);
    }
    // Everyone playing stands for a session of his own beside the ones open here.
    const int playing = seated + inTournaments;
    state.numSessions = playing + sessions;
    state.loggedInSessions = playing + loggedInSessions;
    state.activePlayers = playing;
    state.activeTables = static_cast<int>(m_tables.size());
    state.activeTournaments = static_cast<int>(m_tournaments.size());
    state.tablesEffective = state.activeTables;
    state.tablesNonEmpty = nonEmpty;
    state.sessionsEffective = state.numSessions;
    state.playingPlayersEffective = playing;
    state.addJackpot(kPlayMoney, 'B', 1250000);
    state.addJackpot(kPlayMoney, 'S', 86000);
    return state;
}

} // namespace Vivor::demo
