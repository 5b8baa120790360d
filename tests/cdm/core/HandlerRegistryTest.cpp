// The data model's handler table: which message types it handles, in which of
// the dispatcher's two tables and in which order they are registered, and the
// dispatcher's refusal of a second handler for a type.

#include "base/errors/Exception.h"
#include "cdm/core/ClientDataModel.h"
#include "cdm/dispatch/Dispatcher.h"
#include "protocol/messages/Message.h"
#include "protocol/messages/MessageFactory.h"
#include "support/LogCapture.h"
#include "support/ModelTestRuntime.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using Vivor::cdm::CDispatcher;

struct CExpectedRow
{
    int type;
    const char* name;
    bool response;
};

constexpr bool kMessage = false;
constexpr bool kResponse = true;

// Every handler of the data model, in the order it registers them.
const CExpectedRow kHandlerTable[] = {
    {3, "ConnectionOpened", kMessage},
    {2, "ConnectionClosed", kMessage},
    {32, "NotifyFromServer", kMessage},
    {58, "AuthState", kMessage},
    {1, "Result", kMessage},
    {829, "LoginResult", kMessage},
    {51, "UserDetails", kMessage},
    {572, "PlayerStatisticRequest", kResponse},
    {282, "GetPlayerBalanceWithTableStacks", kResponse},
    {7, "ConfigureClient", kMessage},
    {52, "LobbyState", kMessage},
    {154, "RulesConfig", kMessage},
    {54, "TournamentsList", kMessage},
    {27, "TournamentTables", kMessage},
    {28, "TournamentPlayers", kMessage},
    {57, "LobbyTournamentInfo", kMessage},
    {780, "RealTimeRebuyAddonReentryCounters", kMessage},
    {30, "TournamentInvite", kMessage},
    {134, "PlayerTables", kMessage},
    {247, "PlayerTournaments", kMessage},
    {292, "LobbyCustomTextMessage", kMessage},
    {175, "CustomTextMessage", kMessage},
    {45, "RegisterInTournament", kResponse},
    {46, "UnregisterInTournament", kResponse},
    {39, "ChangePassword", kResponse},
    {361, "GrantTicketTournamentSatteliteRequest", kResponse},
    // The reply to 338 is handled where its request is registered.
    {338, "GetTournamentsListForGrantTicket", kResponse},
    {444, "CurrencyList", kMessage},
    {447, "CurrencyExchangeRateList", kMessage},
    {458, "GameReplay", kMessage},
    {139, "HandsHistory", kMessage},
    {772, "HandsListForReplay", kMessage},
    {475, "Countries", kMessage},
    {557, "PlayerLevels", kMessage},
    {649, "FastMessages", kMessage},
    {0, "Chat", kMessage},
    {291, "LobbyChatHistory", kMessage},
    {195, "TournamentPrizeDistributionRequest", kResponse},
    {715, "PlayerSecurityPermissions", kMessage},
    {14, "GetTableState", kResponse},
    {15, "GetTablesList", kResponse},
    {23, "TableState", kMessage},
    {34, "GoToTable", kMessage},
    {22, "GameState", kMessage},
    {611, "RummyGameState", kMessage},
    {33, "SeatReserved", kMessage},
    {31, "TournamentSeatedDown", kMessage},
    {132, "TournamentState", kMessage},
    {235, "TournamentStateChanged", kMessage},
    {182, "PlayerInTournamentStatusNotification", kMessage},
    {349, "PlayersAwaitingRebuy", kMessage},
    {177, "RebuyNotification", kMessage},
    {140, "JackpotAwarded", kMessage},
    {231, "ClientSeatsForReplay", kMessage},
    {181, "PlayerInTournamentStatusRequest", kResponse},
    {176, "RebuyRequest", kResponse},
    {183, "TournamentPlayerCommand", kResponse},
    {9, "SelectTable", kResponse},
    {668, "SubscribeTable", kResponse},
    {12, "JoinWaitList", kResponse},
    {162, "ReserveSeat", kResponse},
    {184, "SubscribeTournament", kResponse},
    {185, "UnsubscribeTournament", kResponse},
    {26, "TableEvent", kMessage},
    {267, "ClientPlayNowRequest", kResponse},
    {699, "PlayerEndTournamentNotification", kMessage},
    {707, "SngRematchInitial", kMessage},
    {489, "getOwerClubsList", kResponse},
    {490, "getPlayerClubsList", kResponse},
    {597, "getPlayerClubInfo", kResponse},
    {504, "clubMembersList", kMessage},
    {496, "clubMembershipRequestList", kMessage},
    {509, "clubTablesList", kMessage},
    {507, "updateTableForClub", kResponse},
    {521, "clubTableParticipationRequestList", kMessage},
    {522, "clubTableParticipationRequestNotify", kMessage},
    {608, "clubUnionMembershipRequestDecisionNotify", kMessage},
    {569, "ClubTournamentRegistrationRequestList", kMessage},
    {561, "ClubTournamentsList", kMessage},
    {539, "ClubOwnerHistory", kMessage},
    {576, "ClubBalance", kMessage},
    {577, "ClubPlayerBalance", kMessage},
    {625, "ClubUnionBalance", kMessage},
    {660, "ClubUnionJackpotBalance", kMessage},
    {591, "clubUnionMembershipRequestList", kMessage},
    {594, "clubUnionMembersList", kMessage},
    {598, "clubUnionList", kMessage},
    {622, "ClubGameDoneNotification", kMessage},
    {623, "ClubCashToTableNotification", kMessage},
    {624, "ClubCashFromTableNotification", kMessage},
    {628, "referalsList", kMessage},
    {669, "ServerVersion", kMessage},
    {775, "MixedGameTypeChanged", kMessage},
    {824, "TablesServerDown", kMessage},
};

constexpr std::size_t kHandlerCount = 94;

std::string describe(int type, bool response)
{
    return std::to_string(type) + (response ? " (response)" : " (message)");
}

class HandlerRegistryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qal::test::CLogCapture::configureAll();
        m_model = std::make_unique<Vivor::cdm::CClientDataModel>("", "", "", m_rig.runtime());
    }

    CDispatcher& dispatcher() { return *m_model->dispatcher(); }

    testsupport::CModelRig m_rig;
    std::unique_ptr<Vivor::cdm::CClientDataModel> m_model;
};

TEST(HandlerTable, ListsEachTypeOncePerKindAndNamesTheCatalogMessages)
{
    ASSERT_EQ(std::size(kHandlerTable), kHandlerCount);
    std::set<std::pair<int, bool>> seen;
    for (const CExpectedRow& row : kHandlerTable) {
        EXPECT_TRUE(seen.insert({row.type, row.response}).second) << describe(row.type, row.response);
        const auto message = Vivor::CMessageFactory::instance().createInstance(row.type);
        ASSERT_NE(message, nullptr) << row.type;
        EXPECT_EQ(std::string(message->name().c_str()), row.name) << row.type;
    }
}

TEST_F(HandlerRegistryTest, RegistersTheHandlersInTheirFixedOrder)
{
    std::vector<std::string> expected;
    for (const CExpectedRow& row : kHandlerTable)
        expected.push_back(std::string(row.name) + " " + describe(row.type, row.response));

    // Names come from the catalog, so a row in the wrong table or the wrong
    // place shows by name.
    std::vector<std::string> actual;
    for (const auto& handler : dispatcher().registeredHandlers()) {
        const auto message = Vivor::CMessageFactory::instance().createInstance(handler.type);
        actual.push_back(std::string(message->name().c_str()) + " " + describe(handler.type, handler.response));
    }
    EXPECT_EQ(actual, expected);
}

TEST_F(HandlerRegistryTest, SecondHandlerForATypeThrowsAndKeepsTheFirst)
{
    // "TableClosed" has no handler of the model's own.
    constexpr int kFreeType = 62;
    int first = 0;
    int second = 0;
    dispatcher().registerMessageHandler(kFreeType, [&first](const auto&, const auto&) { ++first; });

    struct CCase
    {
        const char* name;
        std::function<void()> registration;
        const char* error;
    };
    const CCase cases[] = {
        {"message handler of the model",
         [this] { dispatcher().registerMessageHandler(3, [](const auto&, const auto&) {}); },
         "Overwrite message handler in dispatcher type=3"},
        {"message handler added by the test",
         [this, &second] {
             dispatcher().registerMessageHandler(kFreeType, [&second](const auto&, const auto&) { ++second; });
         },
         "Overwrite message handler in dispatcher type=62"},
        {"response handler of the model",
         [this] {
             dispatcher().registerResponseHandler(39, [](const auto&, const auto&, const auto&, void*) {});
         },
         "Overwrite response handler in dispatcher type=39"},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.registration();
            ADD_FAILURE() << "no exception";
        } catch (const qal::base::ELogicError& error) {
            EXPECT_EQ(std::string(error.message().c_str()), c.error);
        }
    }

    // A type with a message handler may still get a response handler.
    EXPECT_NO_THROW(
        dispatcher().registerResponseHandler(kFreeType, [](const auto&, const auto&, const auto&, void*) {}));

    dispatcher().dispatch(m_model->lobbyServer(), Vivor::CMessageFactory::instance().createInstance(kFreeType));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);

    // The refused registrations left no trace in the order.
    std::map<std::pair<int, bool>, int> counts;
    for (const auto& handler : dispatcher().registeredHandlers())
        ++counts[{handler.type, handler.response}];
    EXPECT_EQ((counts[{kFreeType, false}]), 1);
    EXPECT_EQ((counts[{kFreeType, true}]), 1);
    EXPECT_EQ((counts[{3, false}]), 1);
    EXPECT_EQ((counts[{39, true}]), 1);
}

} // namespace
