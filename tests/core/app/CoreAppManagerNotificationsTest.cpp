#include "core/app/SessionManagerTestSupport.h"

#include "cdm/core/Notification.h"
#include "cdm/core/NotificationTypes.h"
#include "cdm/stores/TablesStore.h"
#include "cdm/stores/TournamentsStore.h"
#include "core/notifications/NotificationSinkBase.h"
#include "config/common/BuildSettings.h"
#include "core/settings/SavedLoginData.h"

#include "support/TestWebServer.h"

#include <QSettings>

namespace coremanagernotificationstest {
namespace {

using qal::base::CStringUtf8;
using sessionmanagertest::boolProperty;
using sessionmanagertest::CSessionManagerFixture;
using sessionmanagertest::option;
using Vivor::CMessage;
using Vivor::cdm::CNotification;
namespace msg = Vivor::msg;
namespace cdm = Vivor::cdm;

std::shared_ptr<CMessage> result(int code)
{
    std::shared_ptr<CMessage> reply = msg::create<msg::Result>();
    msg::set(*reply, msg::Result::resultCode, code);
    return reply;
}

std::shared_ptr<CMessage> loginResult(int code)
{
    std::shared_ptr<CMessage> reply = msg::create<msg::LoginResult>();
    msg::set(*reply, msg::LoginResult::resultCode, code);
    return reply;
}

std::shared_ptr<CMessage> loginRequest(const char* name)
{
    std::shared_ptr<CMessage> request = msg::create<msg::Login>();
    msg::set(*request, msg::Login::login, CStringUtf8(name));
    return request;
}

CNotification response(std::shared_ptr<CMessage> reply, std::shared_ptr<CMessage> request, void* requester,
                       const char* tag = "lobby")
{
    CNotification notification(cdm::ntResponse);
    notification.setTag(tag);
    notification.setReply(std::move(reply));
    notification.setRequest(std::move(request));
    notification.setRequester(requester);
    return notification;
}

CNotification serverMessage(std::shared_ptr<CMessage> message, const char* tag = "lobby")
{
    CNotification notification(cdm::ntMessage);
    notification.setTag(tag);
    notification.setReply(std::move(message));
    return notification;
}

// A form that asked for the login: a live notification sink.
class CLoginForm : public Vivor::cc::IQueuedNotificationSink
{
public:
    void handleNotification(const CNotification*) override {}
    std::uint32_t getNotificationMask() override { return 0; }
};

class CoreAppManagerNotificationsTest : public CSessionManagerFixture
{
};

TEST_F(CoreAppManagerNotificationsTest, LoginOutcomeTestsByCodeServerAndPrefix)
{
    auto& configuration = Vivor::common::CVivorConfiguration::instance();
    enum Test { Failed, Activation, Tfa, Reset, Validity, Registration, kTests };
    struct Row
    {
        const char* name;
        std::shared_ptr<CMessage> reply;
        const char* tag;
        const char* prefix;
        bool expected[kTests];
    };
    std::shared_ptr<CMessage> limits = msg::create<msg::PlayerLimits>();
    const Row rows[] = {
        {"26 whatever the prefix", result(26), "lobby", "", {true, false, false, false, false, false}},
        {"3 without a prefix", result(3), "lobby", "", {false, false, false, false, false, false}},
        {"3 with a prefix", result(3), "lobby", "7", {true, false, false, false, false, false}},
        {"11 in a LoginResult with a prefix", loginResult(11), "lobby", "7", {true, false, false, false, false, false}},
        {"7 activation", result(7), "lobby", "", {false, true, false, false, false, false}},
        {"10 second factor", loginResult(10), "lobby", "", {false, false, true, false, false, false}},
        {"14 reset", result(14), "lobby", "", {false, false, false, true, false, false}},
        {"15 validity", result(15), "lobby", "", {false, false, false, false, true, false}},
        {"16 registration", result(16), "lobby", "", {false, false, false, false, false, true}},
        {"7 from a game server", result(7), "game-3", "", {false, false, false, false, false, false}},
        {"10 from a game server", result(10), "game-3", "", {false, false, false, false, false, false}},
        {"14 from a game server", result(14), "game-3", "", {false, false, false, false, false, false}},
        {"15 from a game server", result(15), "game-3", "", {false, false, false, false, false, false}},
        {"16 from a game server", result(16), "game-3", "", {false, false, false, false, false, false}},
        {"26 in another reply", limits, "lobby", "7", {false, false, false, false, false, false}},
    };
    for (const Row& row : rows) {
        configuration.m_phoneNumberLogonPrefix = QString::fromUtf8(row.prefix);
        const CNotification notification = response(row.reply, loginRequest("alice"), nullptr, row.tag);
        const bool actual[kTests] = {m_core->isLoginFailed(&notification),
                                     m_core->isLoginFailedActivationRequired(&notification),
                                     m_core->isLoginFailedTfaRequired(&notification),
                                     m_core->isLoginFailedPasswordResetRequired(&notification),
                                     m_core->isLoginFailedPasswordValidityExpired(&notification),
                                     m_core->isLoginFailedRegistrationRequired(&notification)};
        for (int test = 0; test < kTests; ++test)
            EXPECT_EQ(actual[test], row.expected[test]) << row.name << ", test " << test;
    }
    // A message that is no response answers no test, whatever it carries.
    CNotification message = serverMessage(result(26));
    EXPECT_FALSE(m_core->isLoginFailed(&message));
    EXPECT_FALSE(m_core->isLoginFailedPasswordValidityExpired(&message));
    // The sink leaves the login tests and the plain failed login to the manager.
    EXPECT_EQ(m_core->getNotificationMask(), 0xAA046u);
}

TEST_F(CoreAppManagerNotificationsTest, PhoneNumberReLogin)
{
    auto& configuration = Vivor::common::CVivorConfiguration::instance();
    Vivor::cc::CNotificationSinkBase sink(m_core->dataModel(), m_core->notificationPump(), false);
    CLoginForm gone;
    struct Row
    {
        const char* name;
        const char* loginName;
        const char* prefix;
        bool usePhone;
        bool liveForm;
        const char* expectedLogin; // null: no re-login
    };
    const Row rows[] = {
        {"digits", "5551234", "49", true, true, "495551234"},
        {"a leading plus", "+5551234", "49", true, true, nullptr},
        {"letters", "alice", "49", true, true, nullptr},
        {"server does not log in by phone", "5551234", "49", false, true, nullptr},
        {"no prefix", "5551234", "", true, true, nullptr},
        {"the form is gone", "5551234", "49", true, false, nullptr},
        // The second attempt failed too: it is not tried once more.
        {"already carries the prefix", "495551234", "49", true, true, nullptr},
    };
    for (const Row& row : rows) {
        configuration.m_phoneNumberLogonPrefix = QString::fromUtf8(row.prefix);
        loadMiniConfig("", boolProperty("UsePhoneAsLoginAtAuthentication", row.usePhone));
        stores().lobby().setLogin(row.loginName);
        stores().lobby().setPassword("secret-1");
        void* requester = row.liveForm ? static_cast<Vivor::cc::IQueuedNotificationSink*>(&sink)
                                       : static_cast<Vivor::cc::IQueuedNotificationSink*>(&gone);
        const CNotification failed = response(result(3), loginRequest(row.loginName), requester);
        m_core->onLoginFailed(&failed);
        if (row.expectedLogin == nullptr) {
            EXPECT_EQ(m_core->reloginTimer(), nullptr) << row.name;
            continue;
        }
        ASSERT_NE(m_core->reloginTimer(), nullptr) << row.name;
        // The timer runs from the event loop; the login goes out with the
        // stored password.
        ASSERT_TRUE(testsupport::runEventsUntil([&] { return m_core->reloginTimer() == nullptr; }, 5000)) << row.name;
        EXPECT_EQ(m_core->dataModel()->loginName().toStdString<char>(), row.expectedLogin) << row.name;
        EXPECT_EQ(m_core->dataModel()->loginPassword().toStdString<char>(), "secret-1") << row.name;
    }
}

TEST_F(CoreAppManagerNotificationsTest, AnInvalidLoginTokenIsForgotten)
{
    {
        QSettings settings;
        settings.setValue("UserLoginToken", QByteArray("sealed"));
        settings.sync();
    }
    const CNotification other = response(result(3), loginRequest("alice"), nullptr);
    m_core->onLoginFailed(&other);
    EXPECT_TRUE(QSettings().contains("UserLoginToken"));
    const CNotification expired = response(result(26), loginRequest("alice"), nullptr);
    m_core->onLoginFailed(&expired);
    EXPECT_FALSE(QSettings().contains("UserLoginToken"));
}

TEST_F(CoreAppManagerNotificationsTest, ResultsOfThePlayersRequests)
{
    auto& configuration = Vivor::common::CVivorConfiguration::instance();
    configuration.m_useWebengage = true;
    configuration.m_shortTournamentPlayersRequestSize = 25;
    m_core->giveSenders(m_sent);

    Vivor::CTableInfoPermanent table;
    table.tableId = 7;
    stores().tables().setTablePermanent(table);
    Vivor::CTableInfoState state;
    state.tableId = 7;
    state.plrs = 3;
    stores().tables().setTableState(state);
    Vivor::CTournamentInfoEx tournament;
    tournament.id = 9;
    stores().tournaments().updateTournamentEx(tournament);
    m_core->dataModel()->setConfigured();

    const auto sitDown = [](std::int64_t cash) {
        std::shared_ptr<CMessage> request = msg::create<msg::SitDown>();
        msg::set(*request, msg::SitDown::tableId, 7u);
        msg::set(*request, msg::SitDown::cash, static_cast<long long>(cash));
        return request;
    };
    const auto tournamentRequest = [](bool register_) {
        std::shared_ptr<CMessage> request;
        if (register_) {
            request = msg::create<msg::RegisterInTournament>();
            msg::set(*request, msg::RegisterInTournament::tournamentId, 9u);
        } else {
            request = msg::create<msg::UnregisterInTournament>();
            msg::set(*request, msg::UnregisterInTournament::tournamentId, 9u);
        }
        return request;
    };
    struct Row
    {
        const char* name;
        std::shared_ptr<CMessage> reply;
        std::shared_ptr<CMessage> request;
        bool loggedIn;
        std::vector<std::string> sent;
        std::vector<std::string> boxes;
    };
    const Row rows[] = {
        {"failed login, logged out", result(3), loginRequest("bob"), false, {"loginFailure(bob)"}, {}},
        {"failed password change", result(9), msg::create<msg::ChangePassword>(), true, {"profileEdit(42,0,39)"}, {}},
        {"failed password change, logged out", result(9), msg::create<msg::ChangePassword>(), false, {}, {}},
        {"mailing address changed", result(0), msg::create<msg::ChangeMailingAddress>(), true,
         {"profileEdit(42,1,40)"}, {"info|info-message.mailing-address-changed|Server|over"}},
        {"e-mail changed, logged out", result(0), msg::create<msg::ChangeEMail>(), false, {},
         {"info|info-message.email-address-changed|Server|over"}},
        {"seated with cash", result(0), sitDown(500), true, {"cashGameRegister(42,7,500,3)"}, {}},
        {"seated without cash", result(0), sitDown(0), true, {}, {}},
        {"registered in a tournament", result(0), tournamentRequest(true), true, {"tournamentRegister(42,9)"}, {}},
        {"unregistered", loginResult(0), tournamentRequest(false), true, {"tournamentRegisterCancel(42,9)"}, {}},
        {"no result reply", msg::create<msg::PlayerLimits>(), loginRequest("bob"), true, {}, {}},
        {"a result without a request", result(0), nullptr, true, {}, {}},
    };
    for (const Row& row : rows) {
        if (row.loggedIn)
            logIn(42);
        else
            stores().lobby().clearLoggedIn();
        m_sent.clear();
        m_boxes.clear();
        m_core->deliver(response(row.reply, row.request, nullptr));
        EXPECT_EQ(m_sent, row.sent) << row.name;
        EXPECT_EQ(m_boxes, row.boxes) << row.name;
    }
    // The tournament is asked for again, for the manager itself.
    std::vector<std::shared_ptr<CMessage>> pending;
    m_core->dataModel()->getPendingRequests(msg::GetTournamentPlayers::kType, pending);
    ASSERT_FALSE(pending.empty());
    EXPECT_EQ(msg::get(*pending.back(), msg::GetTournamentPlayers::tournamentId), 9u);
    EXPECT_EQ(msg::get(*pending.back(), msg::GetTournamentPlayers::amount), 25);
    EXPECT_GE(pendingOf(msg::GetTournamentTables::kType), 1u);
}

TEST_F(CoreAppManagerNotificationsTest, ThePasswordChangeUpdatesOnlyASavedPassword)
{
    for (const bool savePassword : {true, false}) {
        m_core->saveLoginData("alice", "old-pass", savePassword, true, "", "", "", "", false, false);
        std::shared_ptr<CMessage> request = msg::create<msg::ChangePassword>();
        msg::set(*request, msg::ChangePassword::newPassword, CStringUtf8("new-pass"));
        m_boxes.clear();
        m_core->deliver(response(result(0), request, nullptr));
        Vivor::cc::CSavedLoginData saved;
        saved.load();
        // An unsaved password stays unsaved.
        EXPECT_EQ(saved.m_password.toStdString<char>(), savePassword ? "new-pass" : "");
        EXPECT_EQ(m_boxes, std::vector<std::string>{"info|info-message.pwd-changed|Server|over"});
    }
}

TEST_F(CoreAppManagerNotificationsTest, AnUnauthorisedSessionForgetsTheWebParamsAndTheToken)
{
    m_core->setWebPageParam("ref", "x");
    m_core->setWebPageAuthParam("sid", "y");
    {
        QSettings settings;
        settings.setValue("UserLoginToken", QByteArray("sealed"));
        settings.sync();
    }
    m_core->deliver(response(result(5), msg::create<msg::GetLobbyState>(), nullptr));
    EXPECT_TRUE(m_core->webPageParams().empty());
    EXPECT_TRUE(m_core->webPageAuthParams().empty());
    EXPECT_FALSE(QSettings().contains("UserLoginToken"));

    m_core->deliver(response(result(0), msg::create<msg::Register>(), nullptr));
    EXPECT_TRUE(m_core->isJustRegistered());
}

TEST_F(CoreAppManagerNotificationsTest, PlayerLimitsOfTheManagersOwnRequestReplaceTheMoneyTypesRecord)
{
    Vivor::common::CVivorConfiguration::instance().m_useResponsibleGaming = true;
    const auto reply = [](std::int32_t moneyType, long long amount) {
        std::shared_ptr<CMessage> message = msg::create<msg::PlayerLimits>();
        Vivor::CPlayerLimitsInfo limits;
        limits.moneyType = moneyType;
        limits.limits[3].amount = amount;
        msg::set(*message, msg::PlayerLimits::playerLimits, limits);
        return message;
    };
    m_core->deliver(response(reply('P', 100), msg::create<msg::GetPlayerLimits>(), m_core->sinkAddress()));
    m_core->deliver(response(reply('R', 7), msg::create<msg::GetPlayerLimits>(), m_core->sinkAddress()));
    m_core->deliver(response(reply('P', 250), msg::create<msg::GetPlayerLimits>(), m_core->sinkAddress()));
    // Someone else's request.
    m_core->deliver(response(reply('P', 999), msg::create<msg::GetPlayerLimits>(), nullptr));
    ASSERT_EQ(m_core->playerLimits().size(), 2u);
    EXPECT_EQ(m_core->playerLimits().at('P').getLimit(3).amount, 250);
    EXPECT_EQ(m_core->playerLimits().at('R').getLimit(3).amount, 7);

    Vivor::common::CVivorConfiguration::instance().m_useResponsibleGaming = false;
    m_core->deliver(response(reply('P', 1), msg::create<msg::GetPlayerLimits>(), m_core->sinkAddress()));
    EXPECT_EQ(m_core->playerLimits().at('P').getLimit(3).amount, 250);
}

TEST_F(CoreAppManagerNotificationsTest, ServerMessagesByType)
{
    const auto notice = [](const char* text, int code) {
        std::shared_ptr<CMessage> message = msg::create<msg::NotifyFromServer>();
        msg::set(*message, msg::NotifyFromServer::message, CStringUtf8(text));
        msg::set(*message, msg::NotifyFromServer::resultCode, code);
        return message;
    };
    const auto tfa = [](char type) {
        std::shared_ptr<CMessage> message = msg::create<msg::TFALoginDetailsMD>();
        msg::set(*message, msg::TFALoginDetailsMD::tfaType, static_cast<int>(type));
        msg::set(*message, msg::TFALoginDetailsMD::email, CStringUtf8("a@b.example"));
        msg::set(*message, msg::TFALoginDetailsMD::phone, CStringUtf8("+1 555"));
        return message;
    };
    struct Row
    {
        const char* name;
        CNotification notification;
        std::int32_t clockOffset;
        std::vector<std::string> boxes;
        std::string tfaText;
    };
    const Row rows[] = {
        // The server's words are shown as sent, never read as a template.
        {"a notice", serverMessage(notice("Maintenance at %1 %s %n", 0)), 0,
         {"info|Maintenance at %1 %s %n|Server|plain"}, ""},
        {"an empty notice", serverMessage(notice("", 0)), 0, {}, ""},
        {"lobby stopped", serverMessage(msg::create<msg::ServerDown>()), 0,
         {"warning|info-message.lobby-server.stopped|Server|over"}, ""},
        {"game server stopped", serverMessage(msg::create<msg::ServerDown>(), "game-2"), 0,
         {"warning|info-message.game-server.stopped|Game server|over"}, ""},
        {"clock 901 s behind", serverMessage(msg::create<msg::ConfigureClient>()), -901,
         {"warning|Your clock is 901 seconds off.|Server|over"}, ""},
        {"clock 900 s ahead", serverMessage(msg::create<msg::ConfigureClient>()), 900, {}, ""},
        {"code by e-mail", serverMessage(tfa('E')), 0, {}, "A code went to a@b.example."},
        {"code by text", serverMessage(tfa('S')), 0, {}, "A code went by text to +1 555."},
        {"authenticator", serverMessage(tfa('G')), 0, {}, "Open your authenticator."},
        {"unknown kind", serverMessage(tfa('X')), 0, {}, ""},
        {"another message", serverMessage(msg::create<msg::GetLobbyState>()), 0, {}, ""},
        {"a game action change", CNotification(cdm::ntGameActionsChanged), 0, {}, ""},
    };
    for (const Row& row : rows) {
        stores().miniConfig().setServerTimeOffset(row.clockOffset);
        m_boxes.clear();
        m_core->deliver(row.notification);
        EXPECT_EQ(m_boxes, row.boxes) << row.name;
        if (row.notification.reply() && msg::is<msg::TFALoginDetailsMD>(*row.notification.reply())) {
            EXPECT_EQ(m_core->tfaInfoText().toStdString<char>(), row.tfaText) << row.name;
            EXPECT_EQ(m_core->tfaType(), msg::get(*row.notification.reply(), msg::TFALoginDetailsMD::tfaType));
        }
    }
}

TEST_F(CoreAppManagerNotificationsTest, ASessionEndingNoticeComesAfterASecond)
{
    const auto notice = [](const char* text, int code) {
        std::shared_ptr<CMessage> message = msg::create<msg::NotifyFromServer>();
        msg::set(*message, msg::NotifyFromServer::message, CStringUtf8(text));
        msg::set(*message, msg::NotifyFromServer::resultCode, code);
        return message;
    };
    // Without a text nothing changes, not even the data model's mark.
    m_core->deliver(serverMessage(notice("", 27)));
    EXPECT_FALSE(m_core->dataModel()->isAuthorisationFailureReported());

    QElapsedTimer clock;
    clock.start();
    m_core->deliver(serverMessage(notice("You were logged in elsewhere", 27)));
    EXPECT_TRUE(m_core->dataModel()->isAuthorisationFailureReported());
    EXPECT_TRUE(m_boxes.empty());
    ASSERT_TRUE(testsupport::runEventsUntil([&] { return !m_boxes.empty(); }, 5000));
    EXPECT_GE(clock.elapsed(), 900);
    EXPECT_EQ(m_boxes, std::vector<std::string>{"info|You were logged in elsewhere|Server|plain"});
}

TEST_F(CoreAppManagerNotificationsTest, ANoticeStillWaitingWhenTheManagerGoesIsNotShown)
{
    std::shared_ptr<CMessage> message = msg::create<msg::NotifyFromServer>();
    msg::set(*message, msg::NotifyFromServer::message, CStringUtf8("Account closed"));
    msg::set(*message, msg::NotifyFromServer::resultCode, 28);
    m_core->deliver(serverMessage(message));
    m_core->stopApp();
    m_core.reset();
    // Past the second: the notice had nobody to show it.
    bool waited = testsupport::runEventsUntil([] { return false; }, 1300);
    EXPECT_FALSE(waited);
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(CoreAppManagerNotificationsTest, PrizePoolsOfASpinTournamentAreReplaced)
{
    const auto info = [](std::uint32_t id, std::vector<long long> pools) {
        std::shared_ptr<CMessage> message = msg::create<msg::SpinTournamentExtendedInfo>();
        msg::set(*message, msg::SpinTournamentExtendedInfo::tournamentId, id);
        msg::append(*message, msg::SpinTournamentExtendedInfo::allPossiblePrizePools, pools);
        return message;
    };
    m_core->deliver(serverMessage(info(4, {100, 500, 2000})));
    m_core->deliver(serverMessage(info(4, {300, 100})));
    m_core->deliver(serverMessage(info(5, {})));
    EXPECT_EQ(m_core->getTournamentPrizePools(4), (std::vector<std::int64_t>{300, 100}));
    EXPECT_TRUE(m_core->getTournamentPrizePools(5).empty());
    EXPECT_TRUE(m_core->getTournamentPrizePools(6).empty());
}

TEST_F(CoreAppManagerNotificationsTest, AnOutdatedServerProtocolOffersTheDownloadPageThenQuits)
{
    for (const bool yes : {false, true}) {
        m_boxes.clear();
        m_opened.clear();
        m_core->answer = yes;
        CNotification notification(cdm::ntServerErrorText);
        notification.setTag("The server speaks protocol 7.");
        m_core->deliver(notification);
        ASSERT_EQ(m_boxes.size(), 1u);
        EXPECT_EQ(m_boxes[0], std::string("question|The server speaks protocol 7.\nPlease install a new version of ")
                                  + Vivor::kApplicationTitle + ".|||" + Vivor::kApplicationTitle + "|over");
        EXPECT_EQ(m_opened.size(), yes ? 1u : 0u);
        if (yes && !m_opened.empty()) {
            EXPECT_EQ(m_opened[0], Vivor::cc::kProductDownloadPage);
        }
    }
}

TEST_F(CoreAppManagerNotificationsTest, OnlyAWebLinkIsOpenedAsTheDownloadPage)
{
    m_core->answer = true;
    struct Row
    {
        const char* page;
        bool opened;
    };
    const Row rows[] = {
        {"https://downloads.example.com/client", true},
        {"http://downloads.example.com/client", true},
        {"file:///usr/bin/xterm", false},
        {"javascript:alert(1)", false},
        {"downloads.example.com/client", false},
    };
    for (const Row& row : rows) {
        m_opened.clear();
        m_core->downloadPage = row.page;
        m_core->deliver(CNotification(cdm::ntServerErrorText));
        EXPECT_EQ(m_opened, row.opened ? std::vector<std::string>{row.page} : std::vector<std::string>{}) << row.page;
    }
}

TEST_F(CoreAppManagerNotificationsTest, EachNotificationGoesToItsHandler)
{
    auto& configuration = Vivor::common::CVivorConfiguration::instance();
    configuration.m_useGoogleAnalytics = true;
    configuration.m_useWebengage = true;
    logIn(42);
    m_core->giveSenders(m_sent);
    stores().miniConfig().setServerTimeOffset(1000);

    const auto with = [](int type, const char* tag, std::shared_ptr<CMessage> message = nullptr) {
        CNotification notification(type);
        notification.setTag(tag);
        notification.setReply(std::move(message));
        return notification;
    };
    CNotification disconnected = with(cdm::ntDisconnected, "lobby");
    disconnected.setIntParam("firstDisconnect", 1);
    std::shared_ptr<CMessage> notice = msg::create<msg::NotifyFromServer>();
    msg::set(*notice, msg::NotifyFromServer::message, CStringUtf8("Tournament starts"));
    std::shared_ptr<CMessage> optionsQuery = msg::create<msg::CustomOptionsQuery>();
    struct Row
    {
        const char* name;
        CNotification notification;
        std::vector<std::string> boxes;
        std::vector<std::string> sent;
    };
    const Row rows[] = {
        {"disconnected", disconnected, {},
         {"exception(user-1,Lobby server disconnected,not fatal)", "applicationFailure(42,Lobby server disconnected)"}},
        {"failed login", response(result(3), loginRequest("carol"), nullptr), {}, {"loginFailure(carol)"}},
        {"someone else's options reply", response(result(0), optionsQuery, nullptr), {}, {}},
        {"server notice", with(cdm::ntMessage, "lobby", notice), {"info|Tournament starts|Server|plain"}, {}},
        {"server down", with(cdm::ntMessage, "lobby", msg::create<msg::ServerDown>()),
         {"warning|info-message.lobby-server.stopped|Server|over"}, {}},
        {"configuration", with(cdm::ntMessage, "lobby", msg::create<msg::ConfigureClient>()),
         {"warning|Your clock is 1000 seconds off.|Server|over"}, {}},
        {"a message without handler", with(cdm::ntMessage, "lobby", msg::create<msg::GetLobbyState>()), {}, {}},
        {"a message notification without its message", with(cdm::ntMessage, "lobby"), {}, {}},
        {"outdated protocol", with(cdm::ntServerErrorText, "Old server."),
         {std::string("question|Old server.\nPlease install a new version of ") + Vivor::kApplicationTitle + ".|||"
          + Vivor::kApplicationTitle + "|over"},
         {}},
        {"game actions", with(cdm::ntGameActionsChanged, "lobby"), {}, {}},
        {"avatar download failed", with(cdm::ntAvatarDownloadFailed, "lobby"), {}, {}},
        {"table updated", with(cdm::ntTableUpdated, "lobby"), {}, {}},
    };
    for (const Row& row : rows) {
        m_boxes.clear();
        m_sent.clear();
        m_core->deliver(row.notification);
        EXPECT_EQ(m_boxes, row.boxes) << row.name;
        EXPECT_EQ(m_sent, row.sent) << row.name;
    }
}

TEST_F(CoreAppManagerNotificationsTest, TheSessionsNotificationsReachTheSessionSteps)
{
    auto& configuration = Vivor::common::CVivorConfiguration::instance();
    configuration.m_useWebengage = true;
    const int savedLimit = configuration.m_maxTableDialogsNumber;
    configuration.m_maxTableDialogsNumber = 100;
    loadMiniConfig("<option name=\"MaxTableDialogsNumber\" value=\"7\"/>");
    logIn(42);
    m_core->giveSenders(m_sent);

    // The server's configuration arrived.
    m_core->deliver(CNotification(cdm::ntReady));
    EXPECT_EQ(m_core->getMaxTableDialogsNumber(), 7);

    // The first account update of the login identifies the player once.
    m_core->deliver(CNotification(cdm::ntAccountUpdated));
    m_core->deliver(CNotification(cdm::ntAccountUpdated));
    EXPECT_EQ(std::count(m_sent.begin(), m_sent.end(), "loginSuccess(42)"), 1);

    // A start-up's own "fake" state notification changes nothing; a real one
    // after the logout resets the session.
    m_core->setJustRegistered(true);
    stores().lobby().clearLoggedIn();
    CNotification fake(cdm::ntAuthorizationStateUpdated);
    fake.setTag("fake");
    m_core->deliver(fake);
    EXPECT_TRUE(m_core->isJustRegistered());
    m_core->deliver(CNotification(cdm::ntAuthorizationStateUpdated));
    EXPECT_FALSE(m_core->isJustRegistered());
    configuration.m_maxTableDialogsNumber = savedLimit;
}

TEST_F(CoreAppManagerNotificationsTest, TheCertificateViolationIsReportedOncePerRun)
{
    m_core->deliver(CNotification(cdm::ntServerCertificateViolation));
    m_core->deliver(CNotification(cdm::ntServerCertificateViolation));
    const std::string expected = std::string("error|common-string.connection-state.disconnected-on-bad-sert|")
                                 + Vivor::kApplicationTitle + "|over";
    EXPECT_EQ(m_boxes, std::vector<std::string>{expected});
}

TEST_F(CoreAppManagerNotificationsTest, TheAddressResolverIsToldOnlyOverHttps)
{
    qal::test::CTestWebServer server;
    server.trustCaByDefault();
    CNotification lobby(cdm::ntAddressResolverRequest);
    lobby.setTag("auth-of-session");
    lobby.setIntParamValue(1);
    CNotification game(cdm::ntAddressResolverRequest);
    game.setTag("auth-of-game");
    game.setIntParamValue(0);

    // Over plain http the session's authorisation stays home.
    loadMiniConfig(option("AddressResolverURL", server.httpUrl("/plain").toString().toStdString()));
    m_core->deliver(lobby);
    // No address: nothing.
    loadMiniConfig("");
    m_core->deliver(lobby);

    loadMiniConfig(option("AddressResolverURL", server.httpsUrl("/resolve").toString().toStdString()));
    m_core->deliver(lobby);
    m_core->deliver(game);
    ASSERT_TRUE(server.waitForRequests(2, 10000));
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    const char* servers[] = {"LS", "GS"};
    const char* auths[] = {"auth-of-session", "auth-of-game"};
    for (std::size_t i = 0; i < requests.size(); ++i) {
        EXPECT_EQ(requests[i].method, "POST");
        EXPECT_EQ(requests[i].path, "/resolve");
        ASSERT_EQ(requests[i].parts.size(), 3u);
        EXPECT_EQ(requests[i].parts[0].name, "auth");
        EXPECT_EQ(requests[i].parts[1].name, "channel");
        EXPECT_EQ(requests[i].parts[1].body, "clients");
        EXPECT_EQ(requests[i].parts[2].name, "server");
        // The two posts may arrive in either order.
        const QByteArray server_ = requests[i].parts[2].body;
        const int which = server_ == "LS" ? 0 : 1;
        EXPECT_EQ(server_, servers[which]);
        EXPECT_EQ(requests[i].parts[0].body, auths[which]);
    }
    EXPECT_TRUE(server.requestsTo("/plain").empty());
}

} // namespace
} // namespace coremanagernotificationstest
