// The tournament queries: registration and entries of the logged-in player,
// re-entry, the tournament summary with its ordering of the entrants, the
// entry counters of a status answer, the players of a running tournament's
// tables, what a confirmed tournament seat marks, and the connection
// notifications of the tournaments played on a server.

#include "cdm/tournaments/TournamentsRequests.h"

#include "catalog/TypedFields.h"
#include "cdm/core/Notification.h"
#include "cdm/core/NotificationParams.h"
#include "cdm/core/NotificationPoster.h"
#include "cdm/core/NotificationTypes.h"
#include "cdm/core/TournamentSummary.h"
#include "cdm/stores/LobbyStore.h"
#include "cdm/stores/MyPlayerStore.h"
#include "cdm/stores/ServersStore.h"
#include "cdm/stores/TablesStore.h"
#include "cdm/stores/TournamentRecords.h"
#include "cdm/stores/TournamentsStore.h"
#include "config/mini/MiniConfig.h"
#include "protocol/messages/Message.h"
#include "protocol/records/PlayerInTournamentInfo.h"
#include "protocol/records/TournamentInfoEx.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace Vivor::cdm {

using qal::base::CStringUtf8;

namespace {

// Bits of the tournament's flags word read here.
constexpr std::uint32_t kSummaryFlag0 = 0x1;
constexpr std::uint32_t kReEntryFlag = 0x200000;
constexpr std::uint32_t kShowInitialFundsFlag = 0x40000000;

bool isOneOf(std::int32_t code, const char* codes)
{
    return code > 0 && code < 128 && std::strchr(codes, static_cast<char>(code)) != nullptr;
}

bool isActiveState(std::int32_t state)
{
    return state == 'R' || state == 'S';
}

bool isInPlay(const CPlayerInTournamentInfo& entrant)
{
    return entrant.outLevel == -1;
}

// The strict order of the entrants in the summary: place, expected place,
// eliminated before playing, the larger stack or prize value, then the name.
class CEntrantOrder
{
public:
    CEntrantOrder(const CTournamentInfoEx& tournament, bool useDisplayName)
        : m_tournament(tournament), m_useDisplayName(useDisplayName)
    {
    }

    bool operator()(const CPlayerInTournamentInfo& a, const CPlayerInTournamentInfo& b) const
    {
        if (a.place != b.place)
            return a.place < b.place;
        if (a.expectedPlace != b.expectedPlace)
            return a.expectedPlace < b.expectedPlace;
        if (isInPlay(a) != isInPlay(b))
            return !isInPlay(a);
        const long long valueA = value(a);
        const long long valueB = value(b);
        if (valueA != valueB)
            return valueA > valueB;
        return shownName(a).toLower() < shownName(b).toLower();
    }

private:
    long long value(const CPlayerInTournamentInfo& entrant) const
    {
        if (isInPlay(entrant)) {
            const bool showInitialFunds = (m_tournament.flags & kShowInitialFundsFlag) != 0 &&
                                          (m_tournament.state == 'S' || m_tournament.state == 'G');
            return showInitialFunds ? entrant.initialFundsForShow : entrant.cash;
        }
        if (entrant.wonTicket || entrant.wonGrantTicket || entrant.wonTokenPrize)
            return m_tournament.ticketPrice;
        return entrant.mainPrizeAmount;
    }

    const CStringUtf8& shownName(const CPlayerInTournamentInfo& entrant) const
    {
        return m_useDisplayName && !entrant.displayName.empty() ? entrant.displayName : entrant.nick;
    }

    const CTournamentInfoEx& m_tournament;
    bool m_useDisplayName;
};

} // namespace

bool CTournamentsRequests::isRegisteredInTournament(std::uint32_t tournamentId)
{
    return m_tournaments.isPlayerRegistered(tournamentId, m_myPlayer.getPlayerId());
}

int CTournamentsRequests::getMyTournamentEntriesCount(std::uint32_t tournamentId)
{
    return static_cast<int>(m_tournaments.getEntriesCount(tournamentId, m_myPlayer.getPlayerId()));
}

bool CTournamentsRequests::hasTournamentResult(std::uint32_t tournamentId)
{
    // A seated entry, a place, or an entry out at some level.
    return m_tournaments.isPlayingTournament(tournamentId);
}

bool CTournamentsRequests::isReEntryAllowed(std::uint32_t tournamentId)
{
    const CTournamentInfoEx tournament = m_tournaments.getTournamentInfoEx(tournamentId);
    if (tournament.id != tournamentId || !isActiveState(tournament.state))
        return false;
    if (!m_lobby.isOnline() || !m_lobby.isLoggedIn())
        return false;
    if ((tournament.flags & kReEntryFlag) == 0)
        return false;
    const int entries = getMyTournamentEntriesCount(tournamentId);
    if (entries < 1)
        return false;
    return m_tournaments.getMyTournamentEntry(tournamentId, static_cast<std::uint32_t>(entries - 1))
        .reEntryAllowedPersonal;
}

CTournamentSummary CTournamentsRequests::getTournamentSummary(std::uint32_t tournamentId, std::uint64_t playerEntryIdx)
{
    CTournamentSummary summary;
    const CTournamentInfoEx tournament = m_tournaments.getTournamentInfoEx(tournamentId);
    if (tournament.id != tournamentId)
        return summary;

    summary.m_isGameKindA = isOneOf(tournament.GT, "6BCDEGHJKOPQXYZ[]^") && tournament.gameAnteType != 'D' &&
                            tournament.GT != 'K';
    summary.m_isGameKindB = isOneOf(tournament.GT, "FILMNU");
    summary.m_isActive = isActiveState(tournament.state);
    summary.m_flag0 = (tournament.flags & kSummaryFlag0) != 0;
    summary.m_isRegistered = tournament.playerRegistered;

    const std::int64_t entrants = static_cast<std::int64_t>(tournament.numEntries) - tournament.numPlayersKicked;
    summary.m_playersCount =
        tournament.playerRegistered && tournament.state == 'R' ? tournament.numPlayersLeft : entrants;
    summary.m_playersTotal = tournament.numEntries;
    if (summary.m_isActive)
        summary.m_levelState = m_tournaments.getTournamentLevelState(tournamentId);
    if (summary.m_isActive || tournament.state == 'D')
        summary.m_tablesCount = static_cast<std::int64_t>(m_tournaments.getTournamentTables(tournamentId).size());

    std::vector<CPlayerInTournamentInfo> players = m_tournaments.getTournamentPlayersList(tournamentId);
    const bool useDisplayName = m_miniConfig.option(&CMiniConfigOptions::m_UseDisplayNameInsteadOfNickInClient);
    std::sort(players.begin(), players.end(), CEntrantOrder(tournament, useDisplayName));
    const std::uint32_t myPlayerId = m_myPlayer.getPlayerId();
    for (std::size_t i = 0; i < players.size(); ++i) {
        const CPlayerInTournamentInfo& entrant = players[i];
        if (isInPlay(entrant)) {
            ++summary.m_playersInPlay;
            summary.m_chipsInPlay += entrant.cash;
            summary.m_smallestStack = std::min<std::int64_t>(summary.m_smallestStack, entrant.cash);
            summary.m_largestStack = std::max<std::int64_t>(summary.m_largestStack, entrant.cash);
        }
        if (entrant.playerId == myPlayerId && entrant.plEntryIdx == playerEntryIdx) {
            summary.m_isRegistered = true;
            summary.m_isOut = !isInPlay(entrant);
            summary.m_position = static_cast<int>(i + 1);
        }
    }
    if (summary.m_largestStack < summary.m_smallestStack)
        summary.m_smallestStack = summary.m_largestStack;
    summary.m_averageStack = summary.m_playersInPlay != 0 ? summary.m_chipsInPlay / summary.m_playersInPlay : 0;
    return summary;
}

void CTournamentsRequests::readEntryCounters(const CMessage& message, CPlayerEntryStatus& counters)
{
    counters.tournamentId =
        static_cast<std::uint32_t>(msg::get(message, msg::PlayerInTournamentStatusNotification::tournamentId));
    counters.isRebuyPeriodActive =
        msg::get(message, msg::PlayerInTournamentStatusNotification::isRebuyPeriodActive) != 0;
    counters.isAddonPeriodActive =
        msg::get(message, msg::PlayerInTournamentStatusNotification::isAddonPeriodActive) != 0;
    counters.isReEntryPeriodActive =
        msg::get(message, msg::PlayerInTournamentStatusNotification::isReEntryPeriodActive) != 0;
    counters.rebuyAllowedPersonal =
        msg::get(message, msg::PlayerInTournamentStatusNotification::rebuyAllowedPersonal) != 0;
    counters.addonAllowedPersonal =
        msg::get(message, msg::PlayerInTournamentStatusNotification::addonAllowedPersonal) != 0;
    counters.reEntryAllowedPersonal =
        msg::get(message, msg::PlayerInTournamentStatusNotification::reEntryAllowedPersonal) != 0;
    counters.numberOfRebuyAllowed = msg::get(message, msg::PlayerInTournamentStatusNotification::numberOfRebuyAllowed);
    counters.secondsToRebuyPeriodEnd =
        msg::get(message, msg::PlayerInTournamentStatusNotification::secondsToRebuyPeriodEnd);
    counters.secondsToAddonPeriodEnd =
        msg::get(message, msg::PlayerInTournamentStatusNotification::secondsToAddonPeriodEnd);
    counters.secondsToReEntryPeriodEnd =
        msg::get(message, msg::PlayerInTournamentStatusNotification::secondsToReEntryPeriodEnd);
    counters.secondsToLateRegistrationPeriodEnd =
        msg::get(message, msg::PlayerInTournamentStatusNotification::secondsToLateRegistrationPeriodEnd);
    counters.enableCountDownSecondsToLRE =
        msg::get(message, msg::PlayerInTournamentStatusNotification::enableCountDownSecondsToLRE) != 0;
    counters.sharedPrizeAvaliable =
        msg::get(message, msg::PlayerInTournamentStatusNotification::sharedPrizeAvaliable) != 0;
    counters.sharedPrizeAmount = msg::get(message, msg::PlayerInTournamentStatusNotification::sharedPrizeAmount);
    counters.sharedPrize2Amount = msg::get(message, msg::PlayerInTournamentStatusNotification::sharedPrize2Amount);
    counters.finalTournamentTableId = static_cast<std::uint32_t>(
        msg::get(message, msg::PlayerInTournamentStatusNotification::finalTournamentTableId));
    counters.awaitingPlayerRebuyAddonDecision =
        msg::get(message, msg::PlayerInTournamentStatusNotification::awaitingPlayerRebuyAddonDecision) != 0;
    counters.receivedAt = clockSeconds(m_clock);
}

void CTournamentsRequests::updateTournamentTablePlayers(std::uint32_t tournamentId)
{
    std::map<std::uint32_t, std::vector<CTablePlayerInfo>> tables;
    for (const CPlayerInTournamentInfo& entrant : m_tournaments.getTournamentPlayersList(tournamentId)) {
        if (entrant.tableId == 0)
            continue;
        CTablePlayerInfo player;
        player.playerId = entrant.playerId;
        player.playerEntryIdx = entrant.plEntryIdx;
        player.playerNick = entrant.nick;
        player.cash = entrant.cash;
        player.playerRate = entrant.playerRate;
        player.playerLevel = entrant.level;
        player.playerAvatar = entrant.avatar;
        player.pro = entrant.pro;
        player.proColor = entrant.proColor;
        player.displayName = entrant.displayName;
        player.playerCountryId = entrant.playerCountryId;
        player.entryCnt = entrant.entryCnt;
        player.bounty = entrant.bounty;
        player.bntyKnockoutReward = entrant.bntyKnockoutReward;
        tables[entrant.tableId].push_back(player);
    }
    for (auto& [tableId, players] : tables) {
        // The table's own list may know an avatar the tournament's does not.
        const std::vector<CTablePlayerInfo> current = m_tables.getTablePlayers(tableId);
        for (CTablePlayerInfo& player : players) {
            const auto known = std::find_if(current.begin(), current.end(), [&player](const CTablePlayerInfo& seat) {
                return seat.playerId == player.playerId;
            });
            if (known != current.end())
                player.playerAvatar = known->playerAvatar;
        }
        m_tables.setTablePlayers(tableId, players);
    }
}

void CTournamentsRequests::updateTournamentPlayersCash(std::uint32_t tournamentId,
                                                       const std::vector<CTablePlayerInfo>& tablePlayers)
{
    std::vector<CPlayerInTournamentInfo> entrants = m_tournaments.getTournamentPlayersList(tournamentId);
    if (entrants.empty())
        return;
    for (CPlayerInTournamentInfo& entrant : entrants) {
        const auto player =
            std::find_if(tablePlayers.begin(), tablePlayers.end(), [&entrant](const CTablePlayerInfo& candidate) {
                return candidate.playerId == entrant.playerId && candidate.playerEntryIdx == entrant.plEntryIdx;
            });
        if (player == tablePlayers.end() || player->cash == entrant.cash)
            continue;
        entrant.cash = player->cash;
        m_tournaments.updateTournamentPlayer(tournamentId, entrant);
    }
    m_poster.postNotification(std::make_unique<CNotification>(ntTournamentPlayersUpdated, tournamentId));
}

void CTournamentsRequests::clearTournamentDetails()
{
    m_tournaments.clearTournamentDetails();
}

void CTournamentsRequests::applyTournamentConfirmSuccess(const CMessage& request)
{
    m_tournaments.setEntrySeated(
        static_cast<std::uint32_t>(msg::get(request, msg::TournamentConfirm::tournamentId)),
        static_cast<std::uint32_t>(msg::get(request, msg::TournamentConfirm::playerEntryIdx)), true);
}

void CTournamentsRequests::postTournamentConnectionNotifications(const CServerEndpoint& endpoint, int type,
                                                                 const CStringUtf8& tag, bool firstDisconnect)
{
    const std::uint32_t serverId = m_servers.getServerInfo(endpoint).info.id;
    if (serverId == 0)
        return;
    for (const std::uint32_t tournamentId : m_tournaments.getTournamentIds()) {
        if (m_tournaments.getTournamentInfoEx(tournamentId).gameServerId != serverId)
            continue;
        auto notification = std::make_unique<CNotification>(type, tournamentId);
        notification->setTag(tag);
        if (firstDisconnect)
            notification->setIntParam(ntparam::kFirstDisconnect, 1);
        m_poster.postNotification(std::move(notification));
    }
}

} // namespace Vivor::cdm
