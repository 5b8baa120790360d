// Login outcomes and account state: the refused logins and the forms they
// open, the second-factor step, the authorisation and context banner
// reactions and the account update.
#include "app/manager/RecordingAppManager.h"

#include "app/support/FakeForms.h"
#include "catalog/TypedFields.h"
#include "cdm/core/NotificationTypes.h"
#include "cdm/stores/MyPlayerInfo.h"
#include "core/app/UiIdiom.h"
#include "core/notifications/NotificationSinkBase.h"
#include "core/tracking/SessionDurationManager.h"

#include <QSettings>

namespace appmanagerlogintest {
namespace {

using qal::base::CStringUtf8;
using recordingappmanager::CNotification;
using recordingappmanager::Journal;
using recordingappmanager::result;
using Vivor::CMessage;
namespace cdm = Vivor::cdm;
namespace msg = Vivor::msg;

std::shared_ptr<CMessage> loginRequest(const char* login, const char* password, const char* tfaCode = "")
{
    std::shared_ptr<CMessage> request = msg::create<msg::Login>();
    msg::set(*request, msg::Login::login, CStringUtf8(login));
    msg::set(*request, msg::Login::password, CStringUtf8(password));
    msg::set(*request, msg::Login::tfaAuth, CStringUtf8(tfaCode));
    return request;
}

CNotification response(std::shared_ptr<CMessage> reply, std::shared_ptr<CMessage> request, void* requester = nullptr)
{
    CNotification notification(cdm::ntResponse);
    notification.setTag("lobby");
    notification.setReply(std::move(reply));
    notification.setRequest(std::move(request));
    notification.setRequester(requester);
    return notification;
}

// A refused login: the handler of its refusal, the login request it
// answers and what comes of it.
struct CRefusedLogin
{
    const char* name;
    void (Vivor::cc::CAppManager::*handler)(const CNotification*);
    std::shared_ptr<CMessage> request;
    Journal expected;
};

class AppManagerLoginTest : public recordingappmanager::CRecordingManagerFixture
{
protected:
    void SetUp() override
    {
        CRecordingManagerFixture::SetUp();
        if (HasFatalFailure())
            return;
        m_main = std::make_unique<fakeforms::CFakeDialog>(model(), pump(), nullptr, "/fake_dialog", "main", nullptr);
        m_manager->setMainDialog(m_main.get());
        m_bridge.expectedParent = m_main.get();
        takeJournal();
    }

    void TearDown() override
    {
        m_manager->setMainDialog(nullptr);
        m_main.reset();
        CRecordingManagerFixture::TearDown();
    }


    void setPlayer(std::uint32_t preferredCurrency, std::int32_t remainingRegistrationSteps)
    {
        cdm::CMyPlayerInfo player;
        player.nickName = "alice";
        player.preferredCurrencyId = preferredCurrency;
        player.numRemainingRegistrationSteps = remainingRegistrationSteps;
        stores().myPlayer().setPlayerInfo(player);
    }

    std::unique_ptr<fakeforms::CFakeDialog> m_main;
};

TEST_F(AppManagerLoginTest, RefusedLoginsOpenTheirForms)
{
    stores().lobby().setLogin("stored-bob");
    using M = Vivor::cc::CAppManager;
    const CRefusedLogin rows[] = {
        {"activation", &M::onLoginFailedActivationRequired, loginRequest("alice", "pw"), {"activateAccount"}},
        {"password reset", &M::onLoginFailedPasswordResetRequired, loginRequest("alice", "pw"),
         {"restorePassword alice mode"}},
        {"password reset, request without a login", &M::onLoginFailedPasswordResetRequired, loginRequest("", "pw"),
         {"restorePassword stored-bob mode"}},
        {"password reset, no login request", &M::onLoginFailedPasswordResetRequired, msg::create<msg::GetLobbyState>(),
         {"restorePassword stored-bob mode"}},
        {"password expired", &M::onLoginFailedPasswordValidityExpired, loginRequest("alice", "pw"),
         {"changePassword alice"}},
        {"password expired, no request", &M::onLoginFailedPasswordValidityExpired, nullptr,
         {"changePassword stored-bob"}},
        {"registration", &M::onLoginFailedRegistrationRequired, loginRequest("alice", "pw"),
         {"registration alice pw"}},
        {"registration without a password", &M::onLoginFailedRegistrationRequired, loginRequest("alice", ""), {}},
        {"registration without a login", &M::onLoginFailedRegistrationRequired, loginRequest("", "pw"), {}},
        {"registration without a request", &M::onLoginFailedRegistrationRequired, nullptr, {}},
    };
    for (const CRefusedLogin& row : rows) {
        const CNotification refused = response(result(7), row.request);
        (m_manager.get()->*row.handler)(&refused);
        EXPECT_EQ(takeJournal(), row.expected) << row.name;
    }
}

// Through the real forms bridge: each refused login builds its form with
// its factory and runs it over the main dialog.
TEST_F(AppManagerLoginTest, TheFormsOfRefusedLoginsComeFromTheirFactories)
{
    ASSERT_TRUE(m_main->open(false));
    Journal forms;
    std::vector<fakeforms::CFakeDialog*> shown;
    fakeforms::registerFakeLoginForms(forms, &shown);
    m_bridge.forward = true;
    using M = Vivor::cc::CAppManager;
    const CRefusedLogin rows[] = {
        {"activation", &M::onLoginFailedActivationRequired, loginRequest("alice", "pw"),
         {"built accountActivationDialog over main"}},
        {"password expired", &M::onLoginFailedPasswordValidityExpired, loginRequest("alice", "pw"),
         {"built changePasswordDialog 1 alice over main"}},
        {"password reset", &M::onLoginFailedPasswordResetRequired, loginRequest("alice", "pw"),
         {"built passwordRestorePage widget-forgot-password[nick]=alice widget-forgot-password[mode]=1"}},
        {"registration", &M::onLoginFailedRegistrationRequired, loginRequest("alice", "pw"),
         {"built registrationDialog alice pw over main"}},
        {"registration without a password", &M::onLoginFailedRegistrationRequired, loginRequest("alice", ""), {}},
        {"second factor", &M::onLoginFailedTfaRequired, loginRequest("alice", "pw"), {"tfaCodeFlow over main"}},
    };
    for (const CRefusedLogin& row : rows) {
        forms.clear();
        const CNotification refused = response(result(7), row.request);
        (m_manager.get()->*row.handler)(&refused);
        EXPECT_EQ(forms, row.expected) << row.name;
        // Each form shown runs modally over the main dialog until it closes.
        for (fakeforms::CFakeDialog* dialog : shown) {
            EXPECT_TRUE(dialog->hasLiveWindow()) << row.name;
            dialog->dialogForm()->closeForm(0);
        }
        shown.clear();
        appfixture::drainEvents();
    }
}

TEST_F(AppManagerLoginTest, AFailedLoginIsShownOnTheRequestingFormOrByTheManagersSink)
{
    Journal formBoxes;
    auto form = std::make_unique<fakeforms::CFakeRequestingForm>(model(), pump(), nullptr, "/fake_dialog", "login",
                                                                   &formBoxes);
    // A form that asks has its window, and its sink is attached.
    ASSERT_TRUE(form->open(false));
    void* const formAddress = static_cast<Vivor::cc::IQueuedNotificationSink*>(form.get());
    Vivor::cc::CNotificationSinkBase* ownSink = m_manager->notificationSink();
    ASSERT_NE(ownSink, nullptr);

    // The form that asked: the server's words in its error box (icon 3).
    const CNotification onForm = response(result(3, "Wrong password"), loginRequest("alice", "pw"), formAddress);
    m_manager->onLoginFailed(&onForm);
    EXPECT_EQ(formBoxes, (Journal{"box 3|Wrong password|Server"}));
    EXPECT_TRUE(ownSink->errorText().empty());

    // A refused token is shown on the form too.
    formBoxes.clear();
    const CNotification tokenOnForm = response(result(26, "Token expired"), loginRequest("alice", ""), formAddress);
    m_manager->onLoginFailed(&tokenOnForm);
    EXPECT_EQ(formBoxes, (Journal{"box 3|Token expired|Server"}));

    form.reset();
    formBoxes.clear();
    // The form went away: a refused token is not shown at all, and the core
    // has forgotten the saved token.
    {
        QSettings settings;
        settings.setValue("UserLoginToken", QByteArray("sealed"));
        settings.sync();
    }
    const CNotification tokenGone = response(result(26, "Token expired"), loginRequest("alice", ""), formAddress);
    m_manager->onLoginFailed(&tokenGone);
    EXPECT_TRUE(ownSink->errorText().empty());
    EXPECT_FALSE(QSettings().contains("UserLoginToken"));

    // Any other refusal goes to the manager's own sink.
    const CNotification gone = response(result(3, "Wrong password"), loginRequest("alice", "pw"), formAddress);
    m_manager->onLoginFailed(&gone);
    EXPECT_EQ(ownSink->errorText().toStdString<char>(), "Wrong password");
    EXPECT_TRUE(formBoxes.empty());
}

TEST_F(AppManagerLoginTest, TheSecondFactorStep)
{
    struct Row
    {
        const char* name;
        const char* notice;
        bool formMissing;
        const char* replyText;
        const char* enteredCode;
        bool loggedInBeforeTheAnswer;
        Journal beforeAnswer;
        Journal afterAnswer;
        const char* noticeAfter;
    };
    const Row rows[] = {
        {"a first request opens the code form at once", "", false, "Enter the code", "", false, {"tfaCodeForm"}, {},
         ""},
        {"a refused code: the server's words first", "", false, "Wrong code", "123456", false,
         {"error|Wrong code|Login|host"}, {"tfaCodeForm"}, ""},
        {"a refused code, logged in before the answer", "", false, "Wrong code", "123456", true,
         {"error|Wrong code|Login|host"}, {}, ""},
        {"a refused code without words", "", false, "", "123456", false, {"tfaCodeForm"}, {}, ""},
        {"a notice the code form shows", "A code went to a@b.example.", false, "", "", false, {"tfaCodeForm"}, {},
         "A code went to a@b.example."},
        {"a notice and no code form in the skin", "A code went to a@b.example.", true, "", "", false,
         {"info|A code went to a@b.example.|Login|host"}, {"tfaCodeForm"}, ""},
    };
    for (const Row& row : rows) {
        stores().lobby().clearLoggedIn();
        m_app->setTfaNotice(row.notice);
        m_bridge.tfaFormMissing = row.formMissing;
        const CNotification refused =
            response(result(10, row.replyText), loginRequest("alice", "pw", row.enteredCode));
        m_manager->onLoginFailedTfaRequired(&refused);
        EXPECT_EQ(takeJournal(), row.beforeAnswer) << row.name;
        EXPECT_EQ(m_manager->tfaInfoText().toStdString<char>(), row.noticeAfter) << row.name;
        if (row.loggedInBeforeTheAnswer)
            logIn(42);
        m_app->answerBoxes();
        EXPECT_EQ(takeJournal(), row.afterAnswer) << row.name;
    }
}

TEST_F(AppManagerLoginTest, TheCodeFormIsNotOpenedOverAMainDialogThatWentAway)
{
    const CNotification refused = response(result(10, "Wrong code"), loginRequest("alice", "pw", "123456"));
    m_manager->onLoginFailedTfaRequired(&refused);
    EXPECT_EQ(takeJournal(), (Journal{"error|Wrong code|Login|host"}));
    // The main dialog is deleted while the box is open.
    m_main.reset();
    m_bridge.expectedParent = nullptr;
    m_app->answerBoxes();
    EXPECT_EQ(takeJournal(), (Journal{"tfaCodeForm"}));
}

TEST_F(AppManagerLoginTest, TheAuthorisationStateBringsBackBannersAndLayouts)
{
    fakeforms::Journal forms;
    fakeforms::registerFakeLoginForms(forms);
    struct Row
    {
        const char* name;
        bool loggedIn;
        bool registered;
        const char* tag;
        const char* layout;
        const char* token;
        const char* provider;
        Journal expected;
        Journal expectedForms;
    };
    const Row rows[] = {
        {"the start-up routine's own", true, false, "fake", "TileLayout", "", "", {}, {}},
        {"logged in without a layout", true, false, "", "", "", "", {"contextBanner 1 main"}, {}},
        {"logged in, tiled", true, false, "", "TileLayout", "", "", {"contextBanner 1 main", "tile"}, {}},
        {"logged in, cascaded", true, false, "", "CascadeLayout", "", "", {"contextBanner 1 main", "cascade"}, {}},
        {"logged in, a saved layout", true, false, "", "Evening", "", "", {"contextBanner 1 main", "apply Evening"},
         {}},
        {"a new account", true, true, "", "", "", "", {"contextBanner 2 main"}, {}},
        {"logged out", false, false, "", "TileLayout", "", "", {}, {}},
        {"logged out, OAuth sign-in", false, false, "", "", "tok-1", "google", {},
         {"built oauthAuthenticationDialog google tok-1 over main"}},
        {"logged out, a token only", false, false, "", "", "tok-1", "", {}, {}},
        {"logged out, a provider only", false, false, "", "", "", "google", {}, {}},
    };
    for (const Row& row : rows) {
        if (row.loggedIn)
            logIn(42);
        else
            stores().lobby().clearLoggedIn();
        m_manager->setJustRegistered(row.registered);
        m_manager->setHideNewAccountContextBanner(true);
        {
            QSettings settings;
            settings.setValue("PlayerSpecificOptions/42/TablesLayouts/CurrentLayout", row.layout);
            settings.sync();
        }
        CNotification changed(cdm::ntAuthorizationStateUpdated);
        if (row.tag[0] != '\0')
            changed.setTag(row.tag);
        if (row.token[0] != '\0')
            changed.setParam("oauth_access_token", row.token);
        if (row.provider[0] != '\0')
            changed.setParam("oauth_identity_provider", row.provider);
        forms.clear();
        takeJournal();
        m_manager->onAuthorizationStateChanged(&changed);
        EXPECT_EQ(takeJournal(), row.expected) << row.name;
        EXPECT_EQ(forms, row.expectedForms) << row.name;
        // The new account's banner may be shown again.
        EXPECT_EQ(m_manager->isNewAccountContextBannerShown(), !(row.registered && row.tag[0] == '\0')) << row.name;
    }
}

TEST_F(AppManagerLoginTest, TheContextBannerCheck)
{
    appfixture::CConfigurationSwitches switches;
    const std::int32_t idiom = Vivor::cc::getUiIdiom();
    struct Row
    {
        const char* name;
        bool loggedIn;
        bool registered;
        bool bannerShown;
        std::int32_t idiom;
        bool requireInitialLogin;
        Journal expected;
    };
    const Row rows[] = {
        {"logged in", true, false, false, 3, true, {"contextBanner 1 main"}},
        {"logged in, banner already shown", true, false, true, 3, true, {}},
        {"logged in, a new account", true, true, true, 3, true, {"contextBanner 2 main"}},
        {"logged out on a phone", false, false, false, 3, false, {"contextBanner 3 main"}},
        {"logged out on a tablet", false, false, false, 2, false, {"contextBanner 3 main"}},
        {"logged out on a desktop", false, false, false, 1, false, {}},
        {"logged out, initial login required", false, false, false, 3, true, {}},
    };
    for (const Row& row : rows) {
        if (row.loggedIn)
            logIn(42);
        else
            stores().lobby().clearLoggedIn();
        m_manager->setJustRegistered(row.registered);
        m_manager->setHideContextBanner(row.bannerShown);
        Vivor::cc::setUiIdiom(row.idiom);
        switches.set(&Vivor::common::CVivorConfiguration::m_requireMobileInitialLogin, row.requireInitialLogin);
        const CNotification check(114);
        m_manager->handleNotification(&check);
        EXPECT_EQ(takeJournal(), row.expected) << row.name;
    }
    Vivor::cc::setUiIdiom(idiom);
}

TEST_F(AppManagerLoginTest, TheAccountUpdateCarriesThePreferredCurrencyIntoTheFilters)
{
    appfixture::CConfigurationSwitches switches;
    addCurrency(1, 'A', 0x1 | 0x2 | 0x4);
    addCurrency(2, 'B', 0x1 | 0x2);
    addCurrency(3, 'T', 0x1 | 0x4);
    addCurrency(4, 'N', 0x1);
    struct Row
    {
        const char* name;
        bool loggedIn;
        std::uint32_t currency;
        bool updateHandled;
        bool registered;
        std::set<std::int32_t> refused;
        const char* before;
        const char* after;
        const char* saves;
        bool posted;
    };
    const Row rows[] = {
        {"both kinds of lists", true, 1, false, false, {}, "_- B+ _- T- _- _- _-", "A- A+ A- A- A- A- A-", "1111111",
         true},
        {"cash lists only", true, 2, false, false, {}, "_- _- _- _- _- _- _-", "B- B- B- _- _- _- _-", "1110000",
         true},
        {"tournament lists only", true, 3, false, false, {}, "_- _- _- _- _- _- _-", "_- _- _- T- T- T- T-",
         "0001111", true},
        {"the filters have it already", true, 1, false, false, {}, "A+ A- A- A- A- A- A-", "A+ A- A- A- A- A- A-",
         "0000000", false},
        {"neither kind of list", true, 4, false, false, {}, "_- _- _- _- _- _- _-", "_- _- _- _- _- _- _-", "0000000",
         false},
        {"the bridge refuses it", true, 1, false, false, {'A'}, "_- _- _- _- _- _- _-", "_- _- _- _- _- _- _-",
         "0000000", false},
        {"not the first update", true, 1, true, false, {}, "_- _- _- _- _- _- _-", "_- _- _- _- _- _- _-", "0000000",
         false},
        {"not the first update of a new account", true, 1, true, true, {}, "_- _- _- _- _- _- _-",
         "A- A- A- A- A- A- A-", "1111111", true},
        {"no preferred currency", true, 0, false, false, {}, "_- _- _- _- _- _- _-", "_- _- _- _- _- _- _-",
         "0000000", false},
        {"logged out", false, 1, false, false, {}, "_- _- _- _- _- _- _-", "_- _- _- _- _- _- _-", "0000000", false},
    };
    for (const Row& row : rows) {
        if (row.loggedIn)
            logIn(42);
        else
            stores().lobby().clearLoggedIn();
        setPlayer(row.currency, 0);
        m_app->setAccountUpdateHandled(row.updateHandled);
        m_manager->setJustRegistered(row.registered);
        m_bridge.refusedMoneyTypes = row.refused;
        expectFilterChoice(cdm::ntAccountUpdated, row.name, row.before, row.after, row.saves, row.posted);
    }
}

TEST_F(AppManagerLoginTest, TheAccountUpdateSetsTheDisplayMoneyType)
{
    appfixture::CConfigurationSwitches switches;
    switches.set(&Vivor::common::CVivorConfiguration::m_usePreferredMoneyTypeAsDisplay, true);
    addCurrency(1, 'A', 0x1 | 0x2 | 0x4);
    addCurrency(2, 'B', 0x1 | 0x2);
    logIn(42);
    setPlayer(2, 0);
    m_app->setAccountUpdateHandled(false);
    const CNotification update(cdm::ntAccountUpdated);
    m_manager->handleNotification(&update);
    EXPECT_EQ(model()->getDisplayMoneyType(), 'B');
    // The core marks the first update handled: the next one leaves it.
    setPlayer(1, 0);
    m_manager->handleNotification(&update);
    EXPECT_EQ(model()->getDisplayMoneyType(), 'B');
}

TEST_F(AppManagerLoginTest, TheRegistrationCompletionRunsOnceAtATime)
{
    logIn(42);
    setPlayer(0, 2);
    int nested = 0;
    m_bridge.onRegistrationCompletion = [&] {
        // An update that arrives while the completion runs does not start it again.
        if (nested++ == 0)
            m_manager->onAccountChanged(nullptr);
    };
    m_manager->onAccountChanged(nullptr);
    EXPECT_EQ(takeJournal(), (Journal{"registrationCompletion"}));
    // Afterwards it may run again.
    m_manager->onAccountChanged(nullptr);
    EXPECT_EQ(takeJournal(), (Journal{"registrationCompletion"}));
    // Nothing left to complete, or logged out: nothing.
    setPlayer(0, 0);
    m_manager->onAccountChanged(nullptr);
    setPlayer(0, 2);
    stores().lobby().clearLoggedIn();
    m_manager->onAccountChanged(nullptr);
    EXPECT_TRUE(takeJournal().empty());
}

class AppManagerLoginWithResponsibleGamingTest : public AppManagerLoginTest
{
protected:
    void beforeStart() override
    {
        m_switches.set(&Vivor::common::CVivorConfiguration::m_useResponsibleGaming, true);
    }

    appfixture::CConfigurationSwitches m_switches;
};

TEST_F(AppManagerLoginWithResponsibleGamingTest, LoggingOutStopsTheSessionTimer)
{
    Vivor::cc::CSessionDurationManager* session = m_manager->sessionDuration();
    ASSERT_NE(session, nullptr);
    logIn(42);
    session->setSessionSeconds(120);
    session->start();
    ASSERT_NE(session->timer(), nullptr);

    stores().lobby().clearLoggedIn();
    // The start-up routine's own notification changes nothing.
    CNotification fake(cdm::ntAuthorizationStateUpdated);
    fake.setTag("fake");
    m_manager->handleNotification(&fake);
    EXPECT_NE(session->timer(), nullptr);

    const CNotification loggedOut(cdm::ntAuthorizationStateUpdated);
    m_manager->handleNotification(&loggedOut);
    EXPECT_EQ(m_manager->sessionDuration(), session);
    EXPECT_EQ(session->timer(), nullptr);
    EXPECT_EQ(session->sessionSeconds(), 0);
}

} // namespace
} // namespace appmanagerlogintest
