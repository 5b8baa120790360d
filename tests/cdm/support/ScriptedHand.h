#pragma once

// Builders of the table messages a lobby server sends ("TableState",
// "GameState"), and one scripted hand at a cash table: two players seated, a
// third one's seat reserved, the hand under way, the results. The hand can be
// played by the test lobby server without being asked, once the client has
// logged in, so that the data model's tests and the command-line driver's
// test see the same messages in the same order.

#include "base/strings/StringUtf8.h"
#include "cdm/support/TestLobbyMessages.h"
#include "cdm/support/TestLobbyServer.h"
#include "game/state/ClientGameState.h"
#include "protocol/fields/SelfHolder.h"
#include "protocol/fields/ValueHolder.h"
#include "protocol/fields/VecHolder.h"
#include "protocol/messages/Message.h"
#include "protocol/records/BaseSeat.h"
#include "protocol/records/ClientSeat.h"
#include "protocol/records/TablePlayerInfo.h"
#include "protocol/serialization/Serializer.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Vivor::cdm::test {

using TPlayersHolder = CVecHolder<CTablePlayerInfo, CSerializer<ISerializable>>;

template <typename H, typename T>
void setList(CMessage& message, const char* name, const std::vector<T>& values)
{
    for (const T& value : values)
        message.getHolder<H>(name)->addValue(value);
}

inline CTablePlayerInfo tablePlayer(std::uint32_t playerId, const char* nick, long long cash,
                                    std::uint64_t playerEntryIdx = 0)
{
    CTablePlayerInfo player;
    player.playerId = playerId;
    player.playerNick = nick;
    player.displayName = nick;
    player.cash = cash;
    player.playerEntryIdx = playerEntryIdx;
    player.entryCnt = 1;
    return player;
}

// A seat taken by a player: in the hand unless flags say otherwise.
inline CClientSeat seat(std::uint32_t playerId, const char* nick, long long stack,
                        std::uint32_t flags = CBaseSeat::kInHand)
{
    CClientSeat result;
    result.id = playerId;
    result.nk = nick;
    result.dn = nick;
    result.stack = stack;
    result.ec = 1;
    result.flags = flags | CBaseSeat::kModified;
    return result;
}

inline CClientGameState gameState(std::uint32_t tableId, std::uint32_t gameId, std::int32_t tableState,
                                  std::vector<CClientSeat> seats,
                                  std::uint64_t clientIdx = CClientGameStateBase::kNoSeat)
{
    CClientGameState state;
    state.tableId = tableId;
    state.gameId = gameId;
    state.tableState = tableState;
    state.seats = std::move(seats);
    state.clientIdx = clientIdx;
    return state;
}

inline std::shared_ptr<CMessage> gameStateMessage(const CClientGameState& state)
{
    auto message = makeMessage(22);
    message->getHolder<CSelfHolder<CClientGameState>>("gameState")->setValue(state);
    return message;
}

inline std::shared_ptr<CMessage> tableStateMessage(std::uint32_t tableId, const std::vector<CTablePlayerInfo>& seats,
                                                   const std::vector<CTablePlayerInfo>& waitList = {})
{
    auto message = makeMessage(23);
    setField<unsigned int>(*message, "tableId", tableId);
    setList<TPlayersHolder>(*message, "seats", seats);
    setList<TPlayersHolder>(*message, "waitList", waitList);
    return message;
}

// The scripted hand: the players at the table before it, and the client's
// own player, who takes the third seat.
constexpr std::uint32_t kScriptedHandPlayerId = 1001;

inline std::vector<CTablePlayerInfo> scriptedHandPlayersBefore()
{
    return {tablePlayer(2001, "Maximilian", 500), tablePlayer(2002, "Bob", 300)};
}

inline CTablePlayerInfo scriptedHandNewPlayer()
{
    return tablePlayer(kScriptedHandPlayerId, "Myself", 1000);
}

// Its three game states: the client's seat appears, reserved until the next
// hand (a new player: the client asks for the table's state again); the hand
// starts with that seat in play; the results settle the stacks.
inline std::vector<std::shared_ptr<CMessage>> scriptedHandGameStates(std::uint32_t tableId)
{
    return {
        gameStateMessage(gameState(tableId, 500, 0,
                                   {seat(2001, "Maximilian", 500, 0), seat(2002, "Bob", 300, 0),
                                    seat(kScriptedHandPlayerId, "Myself", 1000, CBaseSeat::kSeatReserved)},
                                   2)),
        gameStateMessage(gameState(tableId, 501, 1,
                                   {seat(2001, "Maximilian", 490), seat(2002, "Bob", 280),
                                    seat(kScriptedHandPlayerId, "Myself", 1000)},
                                   2)),
        gameStateMessage(gameState(tableId, 501, 3,
                                   {seat(2001, "Maximilian", 450, 0), seat(2002, "Bob", 350, 0),
                                    seat(kScriptedHandPlayerId, "Myself", 1200, 0)},
                                   2)),
    };
}

// Makes the server play the scripted hand at the table unprompted once the
// client logs in: the login's result (the player id), the table's state and
// the first game state; each "GetTableState" is answered with the players
// then at the table, and the first answer is followed by the rest of the hand,
// so the client has the table's state before the hand goes on.
inline void playScriptedHandAfterLogin(CTestLobbyServer& server, std::uint32_t tableId)
{
    struct CScript
    {
        std::mutex mutex;
        bool handGoesOn = false;
    };
    auto script = std::make_shared<CScript>();
    server.onMessage(4, [tableId](CTestSession& session, const CMessage& login) {
        auto result = makeResult(login.messageId(), 2);
        setField<qal::base::CStringUtf8>(*result, "text", std::to_string(kScriptedHandPlayerId).c_str());
        session.send(result);
        session.send(tableStateMessage(tableId, scriptedHandPlayersBefore()));
        session.send(scriptedHandGameStates(tableId).front());
    });
    server.onMessage(14, [tableId, script](CTestSession& session, const CMessage& request) {
        std::vector<CTablePlayerInfo> seated = scriptedHandPlayersBefore();
        seated.push_back(scriptedHandNewPlayer());
        auto reply = tableStateMessage(tableId, seated);
        setField<unsigned int>(*reply, "srcMsgId", request.messageId());
        session.send(reply);
        std::lock_guard<std::mutex> lock(script->mutex);
        if (script->handGoesOn)
            return;
        script->handGoesOn = true;
        const auto hand = scriptedHandGameStates(tableId);
        for (std::size_t i = 1; i < hand.size(); ++i)
            session.send(hand[i]);
    });
}

} // namespace Vivor::cdm::test
