// The game-state factory: the state class chosen for each game type.

#include "base/errors/Exception.h"
#include "game/big2/Big2ClientGameState.h"
#include "game/callbreak/CallBreakClientGameState.h"
#include "game/rummy/RummyClientGameState.h"
#include "game/state/ClientGameState.h"
#include "game/state/GameStateFactory.h"
#include "game/teenpatti/TeenPattiClientGameState.h"
#include "protocol/text/ValueKeys.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace Vivor;

namespace {

template <typename TState>
bool isA(const CClientGameStateBase& state)
{
    return dynamic_cast<const TState*>(&state) != nullptr;
}

struct SFactoryRow
{
    std::int32_t gameType;
    std::function<bool(const CClientGameStateBase&)> rightClass;
};

TEST(GameStateFactory, ChoosesTheStateClassOfTheGameType)
{
    const SFactoryRow rows[] = {
        {'H', isA<CClientGameState>},          {'6', isA<CClientGameState>},
        {'B', isA<CClientGameState>},          {'U', isA<CClientGameState>},
        {'X', isA<CClientGameState>},          {'\\', isA<CClientGameState>},
        {'a', isA<CClientGameState>},          {'A', isA<CRummyClientGameState>},
        {'V', isA<CRummyClientGameState>},     {'W', isA<CRummyClientGameState>},
        {'b', isA<CallBreakClientGameState>},  {'c', isA<CBig2ClientGameState>},
        {'d', isA<CBig2ClientGameState>},      {'7', isA<CTeenPattiClientGameState>},
    };
    for (const SFactoryRow& row : rows) {
        const std::unique_ptr<CClientGameStateBase> state = createClientGameState(row.gameType, 9);
        ASSERT_NE(state, nullptr) << char(row.gameType);
        EXPECT_TRUE(row.rightClass(*state)) << char(row.gameType);
        EXPECT_EQ(state->seats.size(), 9u) << char(row.gameType);
    }
}

TEST(GameStateFactory, GamesWithoutAStateClassAreRefused)
{
    for (std::int32_t gameType : {'#', '"'}) {
        try {
            createClientGameState(gameType, 6);
            ADD_FAILURE() << "no error for " << char(gameType);
        } catch (const qal::base::ELogicError& e) {
            const std::string expected = std::string("Error while create clientGameState: gameType=") +
                valueKey(converters::kGameType, gameType).c_str();
            EXPECT_EQ(std::string(e.what()), expected);
        }
    }
    // An unknown code fails in the game parameters.
    EXPECT_THROW(createClientGameState('z', 6), qal::base::ELogicError);
}

} // namespace
