// Game commands and seats at a table, tournament control and grant tickets,
// the player's account settings and server-stored options, and the lobby
// requests: their messages and fields, the gates of the few that hold a
// second call back, which ones log their failures, and the tournament
// subscriptions they keep.

#include "RequestCaptureFixture.h"

#include "cdm/session/SessionFixture.h"
#include "cdm/stores/TournamentSubscriptions.h"
#include "config/common/VivorConfiguration.h"
#include "protocol/records/PlayerOptionInfo.h"
#include "support/ModelTestAccess.h"

#include <limits>

namespace requesttest {
namespace {

using Vivor::CPlayerOptionInfo;
using TOptionsHolder = Vivor::CVecHolder<CPlayerOptionInfo, Vivor::CSerializer<Vivor::ISerializable>>;

TCheck optionsAre(std::vector<std::pair<std::string, std::string>> expected)
{
    return [expected](const CMessage& sent) {
        std::vector<std::pair<std::string, std::string>> options;
        for (const CPlayerOptionInfo& option : sent.getHolder<TOptionsHolder>("optionsList")->values())
            options.emplace_back(option.key.c_str(), option.value.c_str());
        EXPECT_EQ(options, expected);
    };
}

std::vector<FieldValue> playerCommand(long long command, std::vector<long long> cards, long long amount1 = 0,
                                      long long amount2 = 0)
{
    return {u32("tableId", 31),           byteCode("command", command), u32("playerEntryIdx", 2),
            i32s("cardIndexes", cards),  i64("amount1", amount1),       i64("amount2", amount2)};
}

class GameAndPlayerRequestsTest : public RequestCaptureFixture
{
protected:
    void SetUp() override
    {
        RequestCaptureFixture::SetUp();
        m_savedReplayFlags = Vivor::common::CVivorConfiguration::instance().m_replayRequestFlags;
        Vivor::common::CVivorConfiguration::instance().m_replayRequestFlags = 6;
    }

    void TearDown() override
    {
        Vivor::common::CVivorConfiguration::instance().m_replayRequestFlags = m_savedReplayFlags;
        RequestCaptureFixture::TearDown();
    }

private:
    unsigned int m_savedReplayFlags = 0;
};

TEST_F(GameAndPlayerRequestsTest, EachRequestSendsItsFields)
{
    const EGate none = EGate::None;
    const EFailure logged = EFailure::Logged;
    runRows({
        // Seats and play: each logs its failure.
        {"ReserveSeat", [](CClientDataModel& m, void* r) { m.requestReserveSeat(31, 4, r); }, 162,
         {u32("tableId", 31), i32("seatIdx", 4)}, none, logged, "CClientDataModel::requestReserveSeat( 31 ): "},
        {"Unreserve", [](CClientDataModel& m, void* r) { m.requestUnreserve(31, r); }, 163, {u32("tableId", 31)}, none,
         logged, "CClientDataModel::requestUnreserve( 31 ): "},
        {"TableSitDownBuyInRange", [](CClientDataModel& m, void* r) { m.requestTableSitDownBuyInRange(31, 2, r); },
         191, {u32("tableId", 31), u32("playerEntryIdx", 2)}, none, logged,
         "CClientDataModel::requestTableSitDownBuyInRange( 31 ): "},
        {"PlayerGameCommand", [](CClientDataModel& m, void* r) { m.requestPlayerGameCommand(31, 2, 14, r); }, 161,
         playerCommand(14, {}), none, logged, "CClientDataModel::requestPlayerGameCommand( 31 ): "},
        {"PlayerGameCommandWithCards",
         [](CClientDataModel& m, void* r) { m.requestPlayerGameCommand(31, 2, 34, {2, 5}, r); }, 161,
         playerCommand(34, {2, 5}), none, logged, "CClientDataModel::requestPlayerGameCommand( 31 ): "},
        {"PlayerGameCommandWithNoCards",
         [](CClientDataModel& m, void* r) { m.requestPlayerGameCommand(31, 2, 34, {}, r); }, 161,
         playerCommand(34, {}), none, logged, "CClientDataModel::requestPlayerGameCommand( 31 ): "},
        {"TableAutoTopUpEnable",
         [](CClientDataModel& m, void* r) { m.requestTableAutoTopUpEnable(31, 2, 200, 1000, r); },
         161, playerCommand(39, {}, 200, 1000), none, logged, "CClientDataModel::requestTableAutoTopUpEnable( 31 ): "},
        {"TableAutoTopUpDisable", [](CClientDataModel& m, void* r) { m.requestTableAutoTopUpDisable(31, 2, r); }, 161,
         playerCommand(40, {}), none, logged, "CClientDataModel::requestTableAutoTopUpDisable( 31 ): "},
        {"StandUpFromTable", [](CClientDataModel& m, void* r) { m.requestStandUpFromTable(31, 2, 3, r); }, 227,
         {u32("tableId", 31), u32("playerEntryIdx", 2), byteCode("tbtLeaveMethod", 3)}, none, logged,
         "CClientDataModel::requestStandUpFromTable( 31 ): "},
        {"InsuranceDecision",
         [](CClientDataModel& m, void* r) { m.requestInsuranceDecision(31, 1, 500, 20, {4, 9}, r); },
         605,
         {u32("tableId", 31), u32("potIdx", 1), i64("insuranceAmount", 500), i64("subAmount", 20),
          u32s("outs", {4, 9})},
         none, logged, "CClientDataModel::requestInsuranceDecision( 31 ): "},
        {"TableSpectators", [](CClientDataModel& m, void* r) { m.requestTableSpectators(31, r); }, 690,
         {u32("tableId", 31)}, none, logged, "CClientDataModel::requestTableSpectators( 31 ): "},
        {"Sticker", [](CClientDataModel& m, void* r) { m.requestSticker(31, 900, 77, -5, r); }, 710,
         {u32("tableId", 31), u32("playerId", 900), u32("stickerProductId", 77), i32("showTimeSeconds", -5)}, none,
         logged, "CClientDataModel::requestSticker( 31, 900, 77 ): "},
        {"GetStoredOnTablePlayerCards",
         [](CClientDataModel& m, void* r) { m.requestGetStoredOnTablePlayerCards(61, 31, 2, r); }, 716,
         {u32("tournamentId", 61), u32("tableId", 31), u32("playerEntryIdx", 2)}, none, logged,
         "CClientDataModel::requestGetStoredOnTablePlayerCards( 31, 2 ): "},
        {"ActivePlayerCommands", [](CClientDataModel& m, void* r) { m.requestActivePlayerCommands(31, 2, r); }, 562,
         {u32("tableId", 31), u32("playerEntryIdx", 2)}, none, logged,
         "CClientDataModel::requestActivePlayerCommands( 31, 2 ): "},
        {"TableMoneyReturn", [](CClientDataModel& m, void* r) { m.requestTableMoneyReturn(900, 31, 1234, r); }, 460,
         {u32("tableId", 31), u32("playerId", 900), i64("amount", 1234)}, none, EFailure::NotRegistered},
        // Tournaments and grant tickets.
        {"PauseTournament", [](CClientDataModel& m, void* r) { m.requestPauseTournament(61, r); }, 144,
         {u32("tournamentId", 61)}},
        {"ResumeTournament", [](CClientDataModel& m, void* r) { m.requestResumeTournament(61, r); }, 145,
         {u32("tournamentId", 61)}},
        {"DeleteTournament", [](CClientDataModel& m, void* r) { m.requestDeleteTournament(61, r); }, 103,
         {u32("tournamentId", 61)}},
        {"CancelTournament", [](CClientDataModel& m, void* r) { m.requestCancelTournament(61, r); }, 104,
         {u32("tournamentId", 61), i32("terminatePlanType", 1)}},
        {"StartTournament", [](CClientDataModel& m, void* r) { m.requestStartTournament(61, r); }, 152,
         {u32("tournamentId", 61)}},
        // The window becomes a subscriber only when the server accepts: until
        // then a second call subscribes again.
        {"SubscribeTournament", [](CClientDataModel& m, void* r) { m.requestSubscribeTournament(61, r, false); }, 184,
         {u32("tournamentId", 61)}},
        {"TournamentPrizeDistribution",
         [](CClientDataModel& m, void* r) { m.requestTournamentPrizeDistribution(61, r); },
         195, {u32("tournamentId", 61), i32("numPlayers", -1)}, EGate::Pending},
        {"SngRematch", [](CClientDataModel& m, void* r) { m.requestSngRematch(61, true, r); }, 706,
         {u32("tournamentId", 61), flag("isAgreed", true)}},
        {"PlayerTournaments", [](CClientDataModel& m, void* r) { m.requestPlayerTournaments(900, r); }, 246,
         {u32("playerId", 900)}},
        {"PlayerGrantTickets", [](CClientDataModel& m, void* r) { m.requestPlayerGrantTickets(r); }, 335, {}},
        {"ConvertGrantTicketToMoney", [](CClientDataModel& m, void* r) { m.requestConvertGrantTicketToMoney(8, r); },
         337, {u32("grantTicketId", 8)}},
        {"TournamentsForGrantTicket", [](CClientDataModel& m, void* r) { m.requestTournamentsForGrantTicket(8, r); },
         338, {u32("grantTicketId", 8)}, EGate::Pending},
        {"GrantTicketList", [](CClientDataModel& m, void* r) { m.requestGrantTicketList(61, r); }, 341,
         {u32("tournamentId", 61)}},
        {"GrantTicketTournamentSatellite",
         [](CClientDataModel& m, void* r) { m.requestGrantTicketTournamentSatellite(61, r); }, 361,
         {u32("tournamentId", 61)}},
        // The account and the player's options.
        {"ChangeNotificationDetails",
         [](CClientDataModel& m, void* r) { m.requestChangeNotificationDetails("de", true, false, r); }, 348,
         {text("notificationLang", "de"), flag("sendInfoNotifications", true), flag("sendSystemNotifications", false)}},
        {"ChangeNotificationDetailsWithoutLanguage",
         [](CClientDataModel& m, void* r) { m.requestChangeNotificationDetails("", false, true, r); }, 348,
         {text("notificationLang", "en"), flag("sendInfoNotifications", false), flag("sendSystemNotifications", true)}},
        {"MoneyTransferToPlayer",
         [](CClientDataModel& m, void* r) { m.requestMoneyTransferToPlayer(5000000000LL, "bob", 'R', "gift", r); }, 141,
         {text("playerNick", "bob"), text("playerCity", ""), i64("amount", 5000000000LL), i32("moneyType", 'R'),
          text("notes", "gift"), text("skinKey", "")}},
        {"ActivateAccountByNick",
         [](CClientDataModel& m, void* r) { m.requestActivateAccountByNick("bob", "C0DE", r); },
         248, {text("nick", "bob"), text("activationCode", "C0DE")}},
        {"ResendActivationCode", [](CClientDataModel& m, void* r) { m.requestResendActivationCode("bob", "pw", r); },
         274, {text("nick", "bob"), text("password", "pw")}},
        {"AppWillBeClosed", [](CClientDataModel& m, void* r) { m.requestAppWillBeClosed(r); }, 369, {}},
        {"PlayersByPartOfNick", [](CClientDataModel& m, void* r) { m.requestPlayersByPartOfNick("bo", r); }, 288,
         {text("pattern", "bo")}},
        {"PlayerLimits", [](CClientDataModel& m, void* r) { m.requestPlayerLimits('R', r); }, 413,
         {u32("playerId", kMyPlayerId), byteCode("moneyType", 'R')}},
        {"ChangePlayerLimits",
         [](CClientDataModel& m, void* r) { m.requestChangePlayerLimits(3, true, 'R', 10000, r); },
         412,
         {byteCode("operation", 3), flag("active", true), i64("value", 10000), byteCode("moneyType", 'R'),
          text("startDate", ""), text("endDate", "")}},
        {"OwnLobbyStatistic", [](CClientDataModel& m, void* r) { m.requestPlayerStatistic(kMyPlayerId, 0, r); }, 572,
         {u32("playerId", kMyPlayerId), u32("tableId", 0)}},
        {"OtherPlayersStatistic", [](CClientDataModel& m, void* r) { m.requestPlayerStatistic(900, 0, r); }, 572,
         {u32("playerId", 900), u32("tableId", 0)}, none, EFailure::NotRegistered},
        {"OwnTableStatistic", [](CClientDataModel& m, void* r) { m.requestPlayerStatistic(kMyPlayerId, 31, r); }, 572,
         {u32("playerId", kMyPlayerId), u32("tableId", 31)}, none, EFailure::NotRegistered},
        {"PlayerOptions", [](CClientDataModel& m, void* r) { m.requestPlayerOptions({"a", "b"}, r); }, 385,
         {u32("playerId", kMyPlayerId), u32("operation", 71), record("optionsList")}, none, EFailure::Throws, "",
         optionsAre({{"a", ""}, {"b", ""}})},
        {"SetPlayerOption", [](CClientDataModel& m, void* r) { m.requestSetPlayerOption("k", CStringUtf8("v"), r); },
         385, {u32("playerId", kMyPlayerId), u32("operation", 73), record("optionsList")}, none, EFailure::Throws, "",
         optionsAre({{"k", "v"}})},
        {"SetPlayerOptions",
         [](CClientDataModel& m, void* r) { m.requestSetPlayerOptions({{"k1", "v1"}, {"k2", ""}}, r); }, 385,
         {u32("playerId", kMyPlayerId), u32("operation", 73), record("optionsList")}, none, EFailure::Throws, "",
         optionsAre({{"k1", "v1"}, {"k2", ""}})},
        {"RemovePlayerOption", [](CClientDataModel& m, void* r) { m.requestRemovePlayerOption("k", r); }, 385,
         {u32("playerId", kMyPlayerId), u32("operation", 82), record("optionsList")}, none, EFailure::Throws, "",
         optionsAre({{"k", ""}})},
        {"RemovePlayerOptions", [](CClientDataModel& m, void* r) { m.requestRemovePlayerOptions({"b", "a"}, r); }, 385,
         {u32("playerId", kMyPlayerId), u32("operation", 82), record("optionsList")}, none, EFailure::Throws, "",
         optionsAre({{"b", ""}, {"a", ""}})},
        // The lobby.
        {"CurrencyExchangeRates", [](CClientDataModel& m, void* r) { m.requestCurrencyExchangeRates(r); }, 446, {}},
        {"GameReplay", [](CClientDataModel& m, void* r) { m.requestGameReplay(5555, r); }, 457,
         {u32("gameId", 5555), u32("flags", 6)}},
        {"PlayNow", [](CClientDataModel& m, void* r) { m.requestPlayNow("MinPlayers=2;", true, r); }, 267,
         {text("strategy", "MinPlayers=2;"), flag("withSitdown", true), text("externalParams", "")}},
        {"BreakTable", [](CClientDataModel& m, void* r) { m.requestBreakTable(3, 31, r); }, 105,
         {u32("serverId", 3), u32("tableId", 31)}},
        {"ResumeTable", [](CClientDataModel& m, void* r) { m.requestResumeTable(3, 31, r); }, 106,
         {u32("serverId", 3), u32("tableId", 31)}},
        {"StopTable", [](CClientDataModel& m, void* r) { m.requestStopTable(3, 31, r); }, 90,
         {u32("serverId", 3), u32("tableId", 31)}},
    });
}

TEST_F(GameAndPlayerRequestsTest, OptionValuesTravelAsText)
{
    struct ValueCase
    {
        const char* name;
        std::function<void(CClientDataModel&)> call;
        const char* sent;
    };
    const ValueCase cases[] = {
        {"true", [](CClientDataModel& m) { m.requestSetPlayerOption("k", true, nullptr); }, "1"},
        {"false", [](CClientDataModel& m) { m.requestSetPlayerOption("k", false, nullptr); }, "0"},
        {"int32", [](CClientDataModel& m) { m.requestSetPlayerOption("k", std::int32_t{-5}, nullptr); }, "-5"},
        {"uint32", [](CClientDataModel& m) { m.requestSetPlayerOption("k", std::uint32_t{4294967295u}, nullptr); },
         "4294967295"},
        {"int64",
         [](CClientDataModel& m) {
             m.requestSetPlayerOption("k", std::numeric_limits<std::int64_t>::min(), nullptr);
         },
         "-9223372036854775808"},
        {"double", [](CClientDataModel& m) { m.requestSetPlayerOption("k", 0.1, nullptr); }, "0.1"},
        {"third", [](CClientDataModel& m) { m.requestSetPlayerOption("k", 1.0 / 3.0, nullptr); }, "0.3333333333333"},
        // A text literal stays a text, not a flag.
        {"literal", [](CClientDataModel& m) { m.requestSetPlayerOption("k", "blue", nullptr); }, "blue"},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.call(model());
        const auto sent = takeSent();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0]->getHolder<CVHolder<unsigned int>>("operation")->value(), 73u);
        optionsAre({{"k", c.sent}})(*sent[0]);
    }
}

// Pending tests with a key: only a request for the same tournament or grant
// ticket holds a new one back.
TEST_F(GameAndPlayerRequestsTest, PendingTestsCompareTheirKey)
{
    model().requestTournamentPrizeDistribution(61, nullptr);
    model().requestTournamentPrizeDistribution(62, nullptr);
    model().requestTournamentPrizeDistribution(61, nullptr);
    model().requestTournamentsForGrantTicket(8, nullptr);
    model().requestTournamentsForGrantTicket(9, nullptr);
    model().requestTournamentsForGrantTicket(8, nullptr);
    std::vector<std::pair<int, unsigned int>> sent;
    for (const auto& message : takeSent()) {
        const char* key = message->typeId() == 195 ? "tournamentId" : "grantTicketId";
        sent.emplace_back(message->typeId(), message->getHolder<CVHolder<unsigned int>>(key)->value());
    }
    EXPECT_EQ(sent, (std::vector<std::pair<int, unsigned int>>{{195, 61}, {195, 62}, {338, 8}, {338, 9}}));

    // Once the pending ones ended, the same key goes out again.
    model().requestTournamentPrizeDistribution(61, nullptr);
    EXPECT_EQ(takeSent().size(), 1u);
}

TEST_F(GameAndPlayerRequestsTest, SubscriptionsWhileDisconnected)
{
    int first = 0;
    int second = 0;
    auto& subscriptions = testsupport::CModelTestAccess::stores(model()).subscribedTournaments();

    // A tournament already followed gains the window at once, without a request.
    subscriptions.addSubscriber(61, &first);
    model().requestSubscribeTournament(61, &second, false);
    EXPECT_TRUE(subscriptions.isSubscriber(61, &second));
    EXPECT_TRUE(takeSent().empty());
    // Forced, it subscribes again.
    model().requestSubscribeTournament(61, &second, true);
    EXPECT_EQ(takeSent().size(), 1u);

    // Unsubscribing a tournament nobody follows does nothing.
    model().requestUnsubscribeTournament(62, &first);
    // The last follower leaves: the entry goes, and with no connection nothing is sent or kept.
    model().requestUnsubscribeTournament(61, &first);
    EXPECT_TRUE(subscriptions.hasSubscribers(61));
    model().requestUnsubscribeTournament(61, &second);
    EXPECT_FALSE(subscriptions.hasSubscribers(61));
    EXPECT_TRUE(takeBegins().empty());
    EXPECT_TRUE(takeSent().empty());
}

// Lists hold at most 10,000 elements: the methods that log their failures
// drop a longer request with a warning, the others let the exception out.
TEST_F(GameAndPlayerRequestsTest, ListLimit)
{
    enum class EOutcome { Sent, Throws, Logged };
    struct LimitCase
    {
        const char* name;
        std::function<void(CClientDataModel&, std::size_t)> call;
        std::size_t count;
        EOutcome outcome;
    };
    const auto options = [](CClientDataModel& m, std::size_t count) {
        m.requestRemovePlayerOptions(std::vector<CStringUtf8>(count, CStringUtf8("key")), nullptr);
    };
    const auto cards = [](CClientDataModel& m, std::size_t count) {
        m.requestPlayerGameCommand(31, 2, 34, std::vector<std::int32_t>(count, 1), nullptr);
    };
    const auto moneyTypes = [](CClientDataModel& m, std::size_t count) {
        m.requestTransactions(std::vector<std::int32_t>(count, 'R'), "", "", nullptr);
    };
    const LimitCase cases[] = {
        {"options", options, 10000, EOutcome::Sent},   {"options", options, 10001, EOutcome::Throws},
        {"cards", cards, 10000, EOutcome::Sent},       {"cards", cards, 10001, EOutcome::Logged},
        {"moneyTypes", moneyTypes, 10000, EOutcome::Sent}, {"moneyTypes", moneyTypes, 10001, EOutcome::Throws},
    };
    const std::string limitText = "Vector size too long: write 10000 of 10000";
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.count));
        qal::test::CLogCapture::clear();
        switch (c.outcome) {
        case EOutcome::Sent:
            EXPECT_NO_THROW(c.call(model(), c.count));
            EXPECT_EQ(takeSent().size(), 1u);
            break;
        case EOutcome::Throws:
            try {
                c.call(model(), c.count);
                ADD_FAILURE() << "no exception";
            } catch (const qal::base::EVectorMaxSizeExceed& error) {
                EXPECT_EQ(std::string(error.message().c_str()), limitText);
            }
            EXPECT_TRUE(takeSent().empty());
            break;
        case EOutcome::Logged:
            EXPECT_NO_THROW(c.call(model(), c.count));
            EXPECT_EQ(requestLog(),
                      std::vector<std::string>{"WARN CClientDataModel::requestPlayerGameCommand( 31 ): " + limitText});
            EXPECT_TRUE(takeSent().empty());
            break;
        }
    }
}

} // namespace
} // namespace requesttest

namespace cdmtest {
namespace {

class TournamentUnsubscribeTest : public SessionFixture
{
};

// With the lobby server connected, the last window leaving a tournament
// unsubscribes it at the server; one that leaves while others stay does not.
TEST_F(TournamentUnsubscribeTest, LastFollowerUnsubscribesAtTheServer)
{
    auto server = makeServer();
    ASSERT_TRUE(server->isReady());
    openSession(*server);
    settle();

    int first = 0;
    int second = 0;
    testsupport::CModelTestAccess::stores(*m_model).subscribedTournaments().addSubscriber(61, &first);
    testsupport::CModelTestAccess::stores(*m_model).subscribedTournaments().addSubscriber(61, &second);
    m_model->requestUnsubscribeTournament(61, &first);
    settle();
    EXPECT_TRUE(server->receivedOfType(185).empty());

    m_model->requestUnsubscribeTournament(61, &second);
    ASSERT_TRUE(cycleUntil([&] { return !server->receivedOfType(185).empty(); }));
    EXPECT_EQ(server->receivedOfType(185)[0]->getHolder<CVHolder<unsigned int>>("tournamentId")->value(), 61u);
    EXPECT_FALSE(m_model->subscribedTournaments().hasSubscribers(61));
    const auto begins = seenOfType(Vivor::cdm::ntBeginRequest);
    ASSERT_FALSE(begins.empty());
    EXPECT_EQ(begins.back()->requester(), &second);
}

} // namespace
} // namespace cdmtest
