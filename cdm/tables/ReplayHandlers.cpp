// Hands prepared for replay: a whole game replay, the player's hand history
// list and the hands list of a table. Each hand's table goes into the tables
// store (kept out of the lobby lists) before the hand goes into the games
// store, which builds a new game's state from the table stored just before.

#include "cdm/tables/TablesHandlers.h"

#include "catalog/TypedFields.h"
#include "cdm/core/Notification.h"
#include "cdm/core/NotificationPoster.h"
#include "cdm/core/NotificationTypes.h"
#include "cdm/games/Games.h"
#include "cdm/stores/TablesStore.h"
#include "cdm/tables/ReplayTableNames.h"
#include "game/replay/GameReplayInfo.h"
#include "protocol/cards/CardText.h"
#include "protocol/cards/CardsSet.h"
#include "protocol/messages/Message.h"
#include "protocol/records/GameInfo.h"
#include "protocol/records/HandHistoryRec.h"
#include "protocol/records/ParticipationInfoDataBase.h"
#include "protocol/records/TableInfo.h"
#include "protocol/serialization/Serializer.h"

#include <map>
#include <vector>

namespace Vivor::cdm {

using qal::base::CStringUtf8;

namespace {

// The table of a hand known only by its id and name.
CTableInfo replayTable(std::uint32_t tableId, const CStringUtf8& name)
{
    CTableInfo table;
    table.tableId = tableId;
    table.name = name;
    table.GT = 0;
    return table;
}

// A game of the hands list with the total pot the list gives for it.
struct CIndexedGame
{
    const CGameInfo* game = nullptr;
    long long pot = 0;
};

} // namespace

void CTablesHandlers::storeReplayRecord(std::uint32_t gameId, const CTableInfo& table, const CHandHistoryRec& record)
{
    m_tables.storeReplayTable(gameId, table);
    m_games.applyHandHistoryRecord(record);
}

void CTablesHandlers::onGameReplay(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& message)
{
    const CGameReplayInfo& replay = msg::get(*message, msg::GameReplay::replay);
    if (replay.snapshots.empty())
        return;
    m_tables.storeReplayTable(replay.gameId, replay.tableInfo);
    m_games.applyGameReplay(replay.gameId, replay.snapshots);

    auto notification = std::make_unique<CNotification>(ntGameReplayReceived, replay.gameId);
    notification->setTag(CStringUtf8::fromUInt32(replay.tableInfo.tableId));
    m_poster.postNotification(std::move(notification));
}

void CTablesHandlers::onHandsHistory(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& message)
{
    // The requesting form hears the reply as ntResponse and reads the stores.
    for (const CHandHistoryRec& record : msg::get(*message, msg::HandsHistory::recs))
        storeReplayRecord(record.gameId, replayTable(record.tableId, record.tableName), record);
}

void CTablesHandlers::onHandsListForReplay(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& message)
{
    const std::vector<CGameInfo>& games = msg::get(*message, msg::HandsListForReplay::games);
    const std::vector<long long>& pots = msg::get(*message, msg::HandsListForReplay::gamePots);
    // Each pot belongs to the game at its position; lists that do not pair up
    // say nothing reliable about any hand.
    if (games.size() != pots.size())
        return;

    std::map<std::uint32_t, CIndexedGame> gamesById;
    for (std::size_t i = 0; i < games.size(); ++i)
        gamesById[games[i].id] = CIndexedGame{&games[i], pots[i]};
    const std::map<std::uint32_t, CStringUtf8> tableNames =
        indexReplayTableNames(msg::get(*message, msg::HandsListForReplay::tableNames));

    for (const CParticipationInfoDataBase& participation :
         msg::get(*message, msg::HandsListForReplay::participations)) {
        const auto found = gamesById.find(participation.gId);
        if (found == gamesById.end())
            continue;
        const CGameInfo& game = *found->second.game;

        const auto name = tableNames.find(game.tabId);
        const CTableInfo table = replayTable(game.tabId, name != tableNames.end() ? name->second : CStringUtf8());

        CHandHistoryRec record;
        record.gameId = game.id;
        record.tableId = game.tabId;
        record.gameType = game.gameType;
        record.gameStart = game.gameStart;
        record.gameEnd = game.gameEnd;
        record.tableCards = CCardsSet(game.cards);
        cardsSetFromNumbers(participation.cards, record.handCards);
        record.playerPot = participation.pot;
        record.tablePot = found->second.pot;
        record.replayReady = true;
        storeReplayRecord(game.id, table, record);
    }
}

} // namespace Vivor::cdm
