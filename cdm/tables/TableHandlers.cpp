// The table messages the lobby server sends: a table's players and wait list,
// the table the player is sent to, a seat held for the player, tables that
// close or lose their server, a mixed game's stakes, the seats of a replay,
// and the small table messages (jackpot, custom text).

#include "cdm/tables/TablesHandlers.h"

#include "catalog/TypedFields.h"
#include "cdm/core/Notification.h"
#include "cdm/core/NotificationParams.h"
#include "cdm/core/NotificationPoster.h"
#include "cdm/core/NotificationTypes.h"
#include "cdm/games/Games.h"
#include "cdm/search/MaskedPlayerName.h"
#include "cdm/stores/ClubsStore.h"
#include "cdm/stores/MyPlayerStore.h"
#include "cdm/stores/TablesStore.h"
#include "cdm/stores/TournamentsStore.h"
#include "config/common/VivorConfiguration.h"
#include "protocol/messages/Message.h"
#include "protocol/records/ClientSeat.h"
#include "protocol/records/TableEvent.h"
#include "protocol/records/TableInfo.h"
#include "protocol/records/TablePlayerInfo.h"
#include "protocol/serialization/Serializer.h"

#include <algorithm>
#include <vector>

namespace Vivor::cdm {

using qal::base::CStringUtf8;

namespace {

// Names stay readable at tables with this flag.
constexpr std::uint32_t kTableFlagKeepPlayerNames = 0x40;
constexpr std::uint32_t kFastFoldTableFlag = 0x100;

// The table events after which a table window closes its table.
bool isClosingEvent(std::int32_t eventType)
{
    return eventType == 1 || eventType == 21 || eventType == 26 || eventType == 27;
}

// Seated and waiting players of a TableState as the client keeps them.
class CTableStatePlayers
{
public:
    CTableStatePlayers(CMyPlayerStore& myPlayer, const CTableInfoPermanent& permanent)
        : m_myPlayer(myPlayer),
          m_myPlayerId(myPlayer.getPlayerId()),
          m_myRate(myPlayer.getLevel()),
          m_maskNames(common::CVivorConfiguration::instance().m_anonymizePlayerNameWithNumOfStartingChars != 0 &&
                      !permanent.hasTableFlags(kTableFlagKeepPlayerNames))
    {
    }

    // The record as stored: names masked where the build asks for it; the
    // logged-in player's rate, when it differs, goes to the player store.
    CTablePlayerInfo take(const CTablePlayerInfo& record)
    {
        CTablePlayerInfo player = record;
        if (m_maskNames) {
            player.displayName = masked(player.playerId, player.displayName);
            player.playerNick = masked(player.playerId, player.playerNick);
        }
        if (record.playerId == m_myPlayerId && static_cast<std::int32_t>(record.playerRate) != m_myRate) {
            m_myRate = static_cast<std::int32_t>(record.playerRate);
            m_myPlayer.setPlayerRate(m_myRate);
            m_levelChanged = true;
        }
        return player;
    }

    bool levelChanged() const { return m_levelChanged; }

private:
    // Another player's name as the client keeps it (the own name unmasked).
    CStringUtf8 masked(std::uint32_t playerId, const CStringUtf8& name) const
    {
        return maskedPlayerName(playerId, name, m_myPlayer.getPlayerId(),
                                common::CVivorConfiguration::instance().m_anonymizePlayerNameWithNumOfStartingChars);
    }

    CMyPlayerStore& m_myPlayer;
    std::uint32_t m_myPlayerId;
    std::int32_t m_myRate;
    bool m_maskNames;
    bool m_levelChanged = false;
};

} // namespace

CTablesHandlers::CTablesHandlers(CRequestChannel& channel, INotificationPoster& poster, CTablesRequests& requests,
                                 IHandHistoryOutput& handHistory, void* ownRequester, CTablesStore& tables,
                                 CTournamentsStore& tournaments, CClubsStore& clubs, CGames& games,
                                 CMyPlayerStore& myPlayer)
    : m_channel(channel),
      m_poster(poster),
      m_requests(requests),
      m_handHistory(handHistory),
      m_ownRequester(ownRequester),
      m_tables(tables),
      m_tournaments(tournaments),
      m_clubs(clubs),
      m_games(games),
      m_myPlayer(myPlayer)
{
}

// "TableState": the table's seated players, wait list, player count and, for a
// cash table, the lowest and highest stack.
void CTablesHandlers::onTableState(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& message)
{
    const std::uint32_t tableId = msg::get(*message, msg::TableState::tableId);
    const std::vector<CTablePlayerInfo>& seats = msg::get(*message, msg::TableState::seats);
    const std::vector<CTablePlayerInfo>& waitList = msg::get(*message, msg::TableState::waitList);

    CTableInfoState state = m_tables.getTableInfoState(tableId);
    state.tableId = tableId;
    state.plrs = seats.size();
    const CTableInfoPermanent permanent = m_tables.getTableInfoPermanent(tableId);
    const bool countsStacks = permanent.tableId == tableId && !permanent.hasTableFlags(kFastFoldTableFlag);
    if (countsStacks) {
        state.cash[0] = 0;
        state.cash[1] = 0;
    }

    CTableStatePlayers taker(m_myPlayer, permanent);
    std::vector<CTablePlayerInfo> players;
    players.reserve(seats.size());
    bool first = true;
    for (const CTablePlayerInfo& record : seats) {
        if (countsStacks) {
            state.cash[0] = first ? record.cash : std::min(state.cash[0], record.cash);
            state.cash[1] = first ? record.cash : std::max(state.cash[1], record.cash);
            first = false;
        }
        players.push_back(taker.take(record));
    }
    std::vector<CTablePlayerInfo> waiting;
    waiting.reserve(waitList.size());
    for (const CTablePlayerInfo& record : waitList)
        waiting.push_back(taker.take(record));

    if (taker.levelChanged()) {
        auto account = std::make_unique<CNotification>(ntAccountUpdated);
        account->setTag("tableState");
        m_poster.postNotification(std::move(account));
    }

    const bool cashTable = m_tables.getTableInfoPermanent(tableId).tour == 0;
    m_tables.setTableState(state);
    if (cashTable)
        m_tables.setTableCash(tableId, state.cash[0], state.cash[1], state.cash[2]);
    m_tables.setTablePlayers(tableId, players);
    m_tables.setTableWaitList(tableId, waiting);
    m_poster.postNotification(std::make_unique<CNotification>(ntTableUpdated, tableId));
}

// "TableEvent": the events after which a table window closes the table close it here too.
void CTablesHandlers::onTableEvent(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& message)
{
    const CTableEvent& event = msg::get(*message, msg::TableEvent::event);
    if (isClosingEvent(event.eventType))
        closeTable(event.tableId);
}

// "TablesServerDown": every listed table closes, in order.
void CTablesHandlers::onTablesServerDown(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& message)
{
    const std::vector<unsigned int> tableIds = msg::get(*message, msg::TablesServerDown::tableIds);
    for (const unsigned int tableId : tableIds)
        closeTable(tableId);
}

// A closed table stays stored but leaves the lists, its club's tables and its
// tournament's tables.
void CTablesHandlers::closeTable(std::uint32_t tableId)
{
    m_tables.markTableRemoved(tableId);
    const std::uint32_t clubId = m_clubs.removeClubTable(tableId);
    if (clubId != 0)
        m_poster.postNotification(std::make_unique<CNotification>(ntClubTablesUpdated, clubId));
    const std::uint32_t tournamentId = m_tournaments.removeTableFromTournaments(tableId);
    if (tournamentId != 0)
        m_poster.postNotification(std::make_unique<CNotification>(ntTournamentUpdated, tournamentId));
    m_poster.postNotification(std::make_unique<CNotification>(ntTableClosed, tableId));
    m_poster.postNotification(std::make_unique<CNotification>(ntTablesListUpdated, tournamentId));
}

// "GoToTable": the server sends the player to a table (also the answer to "SelectTable").
void CTablesHandlers::onGoToTable(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& message)
{
    const CTableInfo& info = msg::get(*message, msg::GoToTable::info);
    m_tables.applyTableInfo(info);
    m_poster.postNotification(std::make_unique<CNotification>(ntTableUpdated, info.tableId));
    auto goTo = std::make_unique<CNotification>(ntTableGoto, info.tableId);
    goTo->setIntParamValue(msg::get(*message, msg::GoToTable::seatIdx));
    goTo->setUIntParamValue(msg::get(*message, msg::GoToTable::playerEntryIdx));
    m_poster.postNotification(std::move(goTo));
}

// "SeatReserved": a seat is held for the player, who leaves the wait list.
void CTablesHandlers::onSeatReserved(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& message)
{
    const std::uint32_t tableId = msg::get(*message, msg::SeatReserved::tableId);
    m_tables.removeMyPlayerFromWaitList(tableId);
    m_poster.postNotification(std::make_unique<CNotification>(ntTableUpdated, tableId));
    auto reserved = std::make_unique<CNotification>(ntTableSeatReserved, tableId);
    reserved->setIntParamValue(msg::get(*message, msg::SeatReserved::seatIdx));
    reserved->setUIntParam(ntparam::kPlayerEntryIdx, msg::get(*message, msg::SeatReserved::playerEntryIdx));
    reserved->setIntParam(ntparam::kTimeout, msg::get(*message, msg::SeatReserved::timeout));
    m_poster.postNotification(std::move(reserved));
}

void CTablesHandlers::onJackpotAwarded(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& message)
{
    auto awarded = std::make_unique<CNotification>(ntJackpotAwarded, msg::get(*message, msg::JackpotAwarded::tableId));
    awarded->setTag(msg::get(*message, msg::JackpotAwarded::message));
    m_poster.postNotification(std::move(awarded));
}

void CTablesHandlers::onCustomTextMessage(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& message)
{
    auto text =
        std::make_unique<CNotification>(ntCustomTextMessage, msg::get(*message, msg::CustomTextMessage::tableId));
    text->setIntParamValue(msg::get(*message, msg::CustomTextMessage::type));
    text->setTag(msg::get(*message, msg::CustomTextMessage::message));
    m_poster.postNotification(std::move(text));
}

// "ClientSeatsForReplay": the seats of a finished game with the mucked cards,
// kept for that game's next update.
void CTablesHandlers::onClientSeatsForReplay(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& message)
{
    m_games.saveSeatsForReplay(msg::get(*message, msg::ClientSeatsForReplay::gameId),
                               msg::get(*message, msg::ClientSeatsForReplay::seats));
}

// "MixedGameTypeChanged": the mixed table's stakes follow its current game;
// its game and pot type stay as stored.
void CTablesHandlers::onMixedGameTypeChanged(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& message)
{
    const std::uint32_t tableId = msg::get(*message, msg::MixedGameTypeChanged::tableId);
    m_tables.setTableStakes(tableId, msg::get(*message, msg::MixedGameTypeChanged::smallBlind),
                            msg::get(*message, msg::MixedGameTypeChanged::bigBlind),
                            msg::get(*message, msg::MixedGameTypeChanged::maxBetThreshold));
    m_poster.postNotification(std::make_unique<CNotification>(ntMixedGameTypeChanged, tableId));
}

} // namespace Vivor::cdm
