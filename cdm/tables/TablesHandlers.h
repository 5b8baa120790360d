#pragma once

// The worker side of the tables: the table messages of the lobby server (a
// table's players and wait list, the table the player is sent to, held seats,
// closed tables, a mixed game's stakes, replay seats, jackpot and custom
// texts), the replies to the table requests, the steps of a hand, the hands
// prepared for replay, and the seated notification of a successful sit-down.

#include "cdm/connection/ServerRef.h"
#include "cdm/games/GameEntry.h"

#include <cstdint>
#include <memory>

namespace Vivor {
class CClientGameStateBase;
class CHandHistoryRec;
class CMessage;
class CTableInfo;
}

namespace Vivor::cdm {

class CClubsStore;
class CGames;
class CMyPlayerStore;
class CRequestChannel;
class CTablesRequests;
class CTablesStore;
class CTournamentsStore;
class IHandHistoryOutput;
class INotificationPoster;

class CTablesHandlers
{
public:
    // The clubs and tournaments stores lose the tables that close. The
    // seated notification of a seat that came into play by itself names
    // ownRequester (the model) as its requester.
    CTablesHandlers(CRequestChannel& channel, INotificationPoster& poster, CTablesRequests& requests,
                    IHandHistoryOutput& handHistory, void* ownRequester, CTablesStore& tables,
                    CTournamentsStore& tournaments, CClubsStore& clubs, CGames& games, CMyPlayerStore& myPlayer);

    CTablesHandlers(const CTablesHandlers&) = delete;
    CTablesHandlers& operator=(const CTablesHandlers&) = delete;

    // Table messages.
    void onTableState(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onTableEvent(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onGoToTable(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onSeatReserved(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onJackpotAwarded(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onClientSeatsForReplay(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onCustomTextMessage(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onMixedGameTypeChanged(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onTablesServerDown(const CServerRef& server, const std::shared_ptr<CMessage>& message);

    // Replies to the table requests.
    void onGetTablesList(const CServerRef& server, const std::shared_ptr<CMessage>& request,
                         const std::shared_ptr<CMessage>& reply, void* requester);
    void onGetTableState(const CServerRef& server, const std::shared_ptr<CMessage>& request,
                         const std::shared_ptr<CMessage>& reply, void* requester);
    // "SelectTable" and "SubscribeTable".
    void onSelectTable(const CServerRef& server, const std::shared_ptr<CMessage>& request,
                       const std::shared_ptr<CMessage>& reply, void* requester);
    void onJoinWaitList(const CServerRef& server, const std::shared_ptr<CMessage>& request,
                        const std::shared_ptr<CMessage>& reply, void* requester);
    void onReserveSeat(const CServerRef& server, const std::shared_ptr<CMessage>& request,
                       const std::shared_ptr<CMessage>& reply, void* requester);
    void onClientPlayNowRequest(const CServerRef& server, const std::shared_ptr<CMessage>& request,
                                const std::shared_ptr<CMessage>& reply, void* requester);

    // The steps of a hand ("GameState", "RummyGameState").
    void onGameState(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onRummyGameState(const CServerRef& server, const std::shared_ptr<CMessage>& message);

    // Hands prepared for replay: a whole game replay, the player's hand
    // history list and the hands list of a table.
    void onGameReplay(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onHandsHistory(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onHandsListForReplay(const CServerRef& server, const std::shared_ptr<CMessage>& message);

    // Posts the seated notification (49) for a successful "SitDown" when the
    // table's latest game shows the player's seat in play.
    void postSeatedNotification(const CMessage& request);

private:
    // A table that closed leaves the lists, its club's and its tournament's tables.
    void closeTable(std::uint32_t tableId);
    // What one received game state changes besides the games store: the
    // table's games list and fixed part, its seated players, player count and
    // stack figures, the request for the table's whole state when its players
    // changed, the hand-history writer, and the seated notification when the
    // player's own seat came into play without a sit-down of this client.
    // The games store takes the state with its events (it may change the
    // state: masked names, seats carried over), then the tables store follows
    // it. Notifications in order: ntGameUpdated (23), then ntTableUpdated (17)
    // when the players or figures changed, then 49 when the player was seated.
    // A client seat index past the seats throws std::out_of_range; what was
    // done before stays done.
    void applyGameState(CClientGameStateBase& state, const TAnimationEvents& events);
    // One hand for replay: its table first, then its record.
    void storeReplayRecord(std::uint32_t gameId, const CTableInfo& table, const CHandHistoryRec& record);

    CRequestChannel& m_channel;
    INotificationPoster& m_poster;
    CTablesRequests& m_requests;
    IHandHistoryOutput& m_handHistory;
    void* m_ownRequester;
    CTablesStore& m_tables;
    CTournamentsStore& m_tournaments;
    CClubsStore& m_clubs;
    CGames& m_games;
    CMyPlayerStore& m_myPlayer;
};

} // namespace Vivor::cdm
