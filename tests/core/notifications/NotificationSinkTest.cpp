// The notification sinks: classification of the responses to the owner's
// requests, the error boxes, the busy cursor, and failures of handlers on
// the GUI thread.

#include "NotificationTestSupport.h"

#include "cdm/core/ClientDataModel.h"
#include "config/common/VivorConfiguration.h"
#include "core/notifications/NotificationMask.h"
#include "core/notifications/NotificationPumpBase.h"
#include "core/notifications/NotificationSink.h"
#include "core/notifications/NotificationSinkBase.h"
#include "protocol/messages/MessageFactory.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <QObject>

#include <memory>
#include <string>
#include <vector>

namespace sinktest {
namespace {

using namespace Vivor;
using namespace notifytest;
using cc::CNotificationPumpBase;
using cc::CNotificationSinkBase;
using cc::IQueuedNotificationSink;
using cdm::CClientDataModel;
using cdm::CNotification;
namespace mask = cc::ntfmask;

// Every outcome handler is the owner's; the tests are the sink's.
constexpr std::uint32_t kHandlesAll = mask::kOnRequestFailed | mask::kOnLoginFailed |
                                      mask::kOnLoginFailedActivationRequired | mask::kOnAuthorizationRequired |
                                      mask::kOnRequestPending | mask::kOnLoginFailedTfaRequired |
                                      mask::kOnLoginFailedPasswordResetRequired |
                                      mask::kOnLoginFailedPasswordValidityExpired |
                                      mask::kOnLoginFailedRegistrationRequired | mask::kOnLoginFailedLoginNotFound;

constexpr int kNoRequest = -1;

void* requesterOf(IQueuedNotificationSink& owner)
{
    return static_cast<IQueuedNotificationSink*>(&owner);
}

// An ntResponse with a "Result" or "LoginResult" reply to a request of the type.
std::unique_ptr<CNotification> response(void* requester, int replyType, int code, const char* tag, int requestType,
                                        const char* text = "Seat is taken")
{
    auto notification = std::make_unique<CNotification>(cdm::ntResponse);
    std::shared_ptr<CMessage> reply = CMessageFactory::instance().createInstance(replyType);
    if (replyType == msg::Result::kType) {
        msg::set(*reply, msg::Result::resultCode, code);
        msg::set(*reply, msg::Result::text, qal::base::CStringUtf8(text));
    } else {
        msg::set(*reply, msg::LoginResult::resultCode, code);
        msg::set(*reply, msg::LoginResult::text, qal::base::CStringUtf8(text));
    }
    notification->setReply(reply);
    if (requestType != kNoRequest)
        notification->setRequest(CMessageFactory::instance().createInstance(requestType));
    notification->setRequester(requester);
    notification->setTag(tag);
    return notification;
}

class NotificationSinkTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ensureApplication(); }

    NotificationSinkTest() : m_model("", "", "", noWorker()), m_pump(&m_model, false)
    {
        qal::test::CLogCapture::configureAll();
        m_pump.resume();
    }

    static cdm::CDataModelRuntime noWorker()
    {
        cdm::CDataModelRuntime runtime;
        runtime.runWorkerThread = false;
        return runtime;
    }

    void deliver(std::unique_ptr<CNotification> notification)
    {
        m_model.postNotification(std::move(notification));
        m_pump.doWork();
        drainEvents();
    }

    CFakeSinkServices m_services;
    CClientDataModel m_model;
    CNotificationPumpBase m_pump;
};

TEST_F(NotificationSinkTest, ResponsesToTheOwnersRequestsAreClassifiedByResultCode)
{
    struct CRow
    {
        const char* name;
        int replyType;
        int code;
        const char* tag;
        int requestType;
        bool ownRequest;
        std::vector<std::string> outcomes;
    };
    const int result = msg::Result::kType;
    const int login = msg::LoginResult::kType;
    const int sitDown = msg::SitDown::kType;
    const int loginRequest = msg::Login::kType;
    const std::string clear = "clearPendingAction";
    const CRow rows[] = {
        {"failed 6", result, 6, "game", sitDown, true, {"onRequestFailed"}},
        {"failed 1", result, 1, "lobby", sitDown, true, {"onRequestFailed"}},
        {"failed without request", result, 1, "lobby", kNoRequest, true, {"onRequestFailed"}},
        {"unreserve seat 1", result, 1, "lobby", msg::UnreserveSeat::kType, true, {}},
        {"buy-in range 6", result, 6, "lobby", msg::TableSitDownBuyInRangeRequest::kType, true, {}},
        {"another's request", result, 6, "lobby", sitDown, false, {}},
        {"success", result, 0, "lobby", sitDown, true, {}},
        {"login failed 3", result, 3, "lobby", loginRequest, true, {clear, "onLoginFailed"}},
        {"login failed 11", login, 11, "lobby", loginRequest, true, {clear, "onLoginFailed"}},
        {"login failed other server", login, 3, "game", loginRequest, true, {}},
        {"activation 7", login, 7, "lobby", loginRequest, true, {clear, "onLoginFailedActivationRequired"}},
        {"activation other server", login, 7, "game", loginRequest, true, {}},
        {"second factor 10", login, 10, "lobby", loginRequest, true, {clear, "onLoginFailedTfaRequired"}},
        {"reset 14", login, 14, "lobby", loginRequest, true, {clear, "onLoginFailedPasswordResetRequired"}},
        {"expired 15", result, 15, "lobby", loginRequest, true, {clear, "onLoginFailedPasswordValidityExpired"}},
        {"registration 16", login, 16, "lobby", loginRequest, true, {clear, "onLoginFailedRegistrationRequired"}},
        {"not found 24", login, 24, "lobby", loginRequest, true, {clear, "onLoginFailedLoginNotFound"}},
        {"authorisation 4", result, 4, "lobby", sitDown, true, {"onAuthorizationRequired"}},
        {"authorisation 4 other server", result, 4, "game", sitDown, true, {}},
        {"authorisation in a login reply", login, 4, "lobby", loginRequest, true, {}},
        {"pending 8", result, 8, "game", sitDown, true, {"onRequestPending"}},
    };
    for (const CRow& row : rows) {
        m_model.clearAuthorisationFailureReported();
        CNotificationSinkBase sink(&m_model, &m_pump, false);
        CRecordingOwner owner(kHandlesAll);
        CRecordingOwner other;
        owner.pendingAction = true;
        sink.attachNotifications(&owner);
        deliver(response(row.ownRequest ? requesterOf(owner) : requesterOf(other), row.replyType, row.code, row.tag,
                         row.requestType));
        EXPECT_EQ(owner.outcomes, row.outcomes) << row.name;
        // Classified or not, the response reaches the owner.
        EXPECT_EQ(owner.types(), std::vector<int>{cdm::ntResponse}) << row.name;
    }
}

// A plain failed login is a login failure only while no phone-number logon
// prefix is configured.
TEST_F(NotificationSinkTest, PhoneNumberLogonTurnsTheLoginFailureTestOff)
{
    auto& configuration = common::CVivorConfiguration::instance();
    const QString saved = configuration.m_phoneNumberLogonPrefix;
    configuration.m_phoneNumberLogonPrefix = "+91";
    CNotificationSinkBase sink(&m_model, &m_pump, false);
    CRecordingOwner owner(kHandlesAll);
    sink.attachNotifications(&owner);
    deliver(response(requesterOf(owner), msg::Result::kType, 3, "lobby", msg::Login::kType));
    configuration.m_phoneNumberLogonPrefix = saved;
    EXPECT_TRUE(owner.outcomes.empty());
}

// The data model's latch: one report of a failed authorisation per login.
TEST_F(NotificationSinkTest, AuthorisationFailureIsReportedOncePerLogin)
{
    m_model.clearAuthorisationFailureReported();
    CNotificationSinkBase sink(&m_model, &m_pump, false);
    CRecordingOwner owner(kHandlesAll);
    sink.attachNotifications(&owner);
    deliver(response(requesterOf(owner), msg::Result::kType, 4, "lobby", msg::GetBalance::kType));
    deliver(response(requesterOf(owner), msg::Result::kType, 4, "lobby", msg::GetBalance::kType));
    EXPECT_EQ(owner.outcomes, std::vector<std::string>{"onAuthorizationRequired"});
    EXPECT_EQ(owner.received.size(), 2u);
    EXPECT_TRUE(m_model.isAuthorisationFailureReported());
}

// An owner with mask 0: the sink's own handler shows the server's text in a
// message box after the notification, logs it and reports it.
TEST_F(NotificationSinkTest, SinkShowsLogsAndReportsAFailedRequest)
{
    auto& configuration = common::CVivorConfiguration::instance();
    const bool savedAnalytics = configuration.m_useGoogleAnalytics;
    const bool savedTracking = configuration.m_useWebengage;
    configuration.m_useGoogleAnalytics = true;
    configuration.m_useWebengage = true;
    CNotificationSinkBase sink(&m_model, &m_pump, false);
    CRecordingOwner owner;
    sink.attachNotifications(&owner);
    deliver(response(requesterOf(owner), msg::Result::kType, 6, "lobby", msg::GetBalance::kType, "No money"));
    configuration.m_useGoogleAnalytics = savedAnalytics;
    configuration.m_useWebengage = savedTracking;

    EXPECT_EQ(m_services.errorBoxes, (std::vector<std::pair<std::string, std::string>>{{"No money", "Server"}}));
    EXPECT_EQ(m_services.analytics, (std::vector<std::pair<std::string, bool>>{{"No money", false}}));
    EXPECT_EQ(m_services.tracking, std::vector<std::string>{"No money"});
    EXPECT_EQ(owner.types(), std::vector<int>{cdm::ntResponse});
    EXPECT_EQ(sink.errorText(), "No money");
    const auto records = qal::test::CLogCapture::records("CC.NotificationSinkBase");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].level, "ERROR");
    EXPECT_EQ(records[0].message, "Server: No money");
}

// Failures of the table and club-list requests are logged but not shown;
// nor is the request time-out text, which the data model shows itself.
TEST_F(NotificationSinkTest, SomeFailuresAreNotShown)
{
    struct CRow
    {
        int requestType;
        const char* text;
    };
    const CRow rows[] = {
        {msg::SitDown::kType, "No seat"},
        {msg::GetTableState::kType, "No table"},
        {msg::PlayerCommand::kType, "No command"},
        {msg::getClubTablesList::kType, "No club"},
        {msg::GetClubTournamentsList::kType, "No list"},
        {msg::GetBalance::kType, "The request timed out"},
        {msg::GetBalance::kType, ""},
    };
    for (const CRow& row : rows) {
        CNotificationSinkBase sink(&m_model, &m_pump, false);
        CRecordingOwner owner;
        sink.attachNotifications(&owner);
        deliver(response(requesterOf(owner), msg::Result::kType, 6, "lobby", row.requestType, row.text));
        EXPECT_TRUE(m_services.errorBoxes.empty()) << row.requestType << " " << row.text;
        EXPECT_EQ(sink.errorText(), row.text);
    }
    EXPECT_EQ(qal::test::CLogCapture::records("CC.NotificationSinkBase").size(), std::size(rows));
}

// A pending request's text goes to an information box; an owner that shows
// errors itself gets it instead.
TEST_F(NotificationSinkTest, PendingRequestShowsAnInformationBoxOrTheOwnersError)
{
    {
        CNotificationSinkBase sink(&m_model, &m_pump, false);
        CRecordingOwner owner;
        sink.attachNotifications(&owner);
        deliver(response(requesterOf(owner), msg::Result::kType, 8, "lobby", msg::GetBalance::kType, "Wait"));
        EXPECT_EQ(m_services.informationBoxes, (std::vector<std::pair<std::string, std::string>>{{"Wait", "Server"}}));
    }
    CNotificationSinkBase sink(&m_model, &m_pump, false);
    CRecordingOwner owner(mask::kShowNotificationError);
    sink.attachNotifications(&owner);
    deliver(response(requesterOf(owner), msg::Result::kType, 8, "lobby", msg::GetBalance::kType, "Wait"));
    EXPECT_EQ(owner.outcomes, std::vector<std::string>{"showError"});
    EXPECT_EQ(m_services.informationBoxes.size(), 1u);
}

// Two begins and two ends of the owner's requests: the cursor goes on once
// and off once; an owner with the caption bit hears of all four. An end
// without a begin leaves the count at zero.
TEST_F(NotificationSinkTest, BusyCursorFollowsTheOwnersPendingRequests)
{
    CNotificationSinkBase sink(&m_model, &m_pump, true);
    CRecordingOwner owner(mask::kUpdateCaption);
    CRecordingOwner other;
    sink.attachNotifications(&owner);
    for (int type : {cdm::ntBeginRequest, cdm::ntBeginRequest, cdm::ntEndRequest, cdm::ntEndRequest}) {
        auto notification = std::make_unique<CNotification>(type, 0u, requesterOf(owner));
        deliver(std::move(notification));
    }
    deliver(std::make_unique<CNotification>(cdm::ntBeginRequest, 0u, requesterOf(other)));
    EXPECT_EQ(owner.captions.size(), 5u);
    EXPECT_EQ(m_services.cursor, (std::vector<std::pair<IQueuedNotificationSink*, bool>>{{&owner, true},
                                                                                        {&owner, false}}));
    deliver(std::make_unique<CNotification>(cdm::ntEndRequest, 0u, requesterOf(owner)));
    EXPECT_EQ(sink.pendingRequests(), 0);
    EXPECT_EQ(m_services.cursor.back(), (std::pair<IQueuedNotificationSink*, bool>{&owner, false}));
}

TEST_F(NotificationSinkTest, LobbyDisconnectAsksTheOwnerToGoBack)
{
    CNotificationSinkBase sink(&m_model, &m_pump, false);
    CRecordingOwner owner;
    sink.attachNotifications(&owner);
    auto gameServer = std::make_unique<CNotification>(cdm::ntDisconnected);
    gameServer->setTag("game");
    deliver(std::move(gameServer));
    EXPECT_TRUE(owner.outcomes.empty());
    auto lobby = std::make_unique<CNotification>(cdm::ntDisconnected);
    lobby->setTag("lobby");
    deliver(std::move(lobby));
    EXPECT_EQ(owner.outcomes, std::vector<std::string>{"onBackRequested"});
    EXPECT_EQ(owner.received.size(), 2u);
}

// What an owner throws on the GUI thread is caught at the delivery and
// logged with the notification's type; the next notification still arrives.
TEST_F(NotificationSinkTest, HandlerFailureIsLoggedWithTheTypeAndTheNextOneArrives)
{
    CNotificationSinkBase sink(&m_model, &m_pump, false);
    CRecordingOwner owner;
    owner.throwOn = [](const CNotification& notification) { return notification.type() == cdm::ntReady; };
    sink.attachNotifications(&owner);
    m_model.postNotification(numbered(cdm::ntReady, 1));
    m_model.postNotification(numbered(cdm::ntTableUpdated, 2));
    m_pump.doWork();
    drainEvents();
    EXPECT_EQ(owner.numbers(), (std::vector<std::int32_t>{1, 2}));
    const auto records = qal::test::CLogCapture::records("CC.NotificationSinkBase");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].level, "ERROR");
    EXPECT_EQ(records[0].message.rfind("handleCdmNotification(ntReady): Exception ", 0), 0u) << records[0].message;
    EXPECT_NE(records[0].message.find("caught. Message: handler failed"), std::string::npos);
}

// A form owner: its window, and its own error box.
class CFormOwner : public CRecordingOwner, public cc::ISinkOwnerWindow, public cc::ISinkOwnerForm
{
public:
    CFormOwner() : window(new QObject) {}
    ~CFormOwner() override { delete window.data(); }

    bool isWindow() const override { return !window.isNull(); }
    QObject* qObject() const override { return window.data(); }
    void showErrorBox(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption) override
    {
        boxes.emplace_back(text.c_str(), caption.c_str());
    }
    void onBackRequested() override
    {
        CRecordingOwner::onBackRequested();
        delete window.data();
    }

    QPointer<QObject> window;
    std::vector<std::pair<std::string, std::string>> boxes;
};

TEST_F(NotificationSinkTest, FormSinkShowsTheFormsBoxAndSkipsAWindowThatWent)
{
    cc::CNotificationSink sink(&m_model, &m_pump, false);
    CFormOwner owner;
    sink.attachNotifications(&owner);
    deliver(response(requesterOf(owner), msg::Result::kType, 6, "lobby", msg::GetBalance::kType, "No money"));
    EXPECT_EQ(owner.boxes, (std::vector<std::pair<std::string, std::string>>{{"No money", "Server"}}));
    EXPECT_TRUE(m_services.errorBoxes.empty());
    EXPECT_EQ(owner.received.size(), 1u);

    // The window goes while the notification is handled: it is not passed on.
    auto lobby = std::make_unique<CNotification>(cdm::ntDisconnected);
    lobby->setTag("lobby");
    deliver(std::move(lobby));
    EXPECT_EQ(owner.outcomes, std::vector<std::string>{"onBackRequested"});
    EXPECT_EQ(owner.received.size(), 1u);
}

// A destroyed sink is no longer live, and neither is its owner.
TEST_F(NotificationSinkTest, LiveRegistryFollowsSinksAndOwners)
{
    CRecordingOwner owner;
    const void* sinkAddress = nullptr;
    {
        CNotificationSinkBase sink(&m_model, &m_pump, false);
        sinkAddress = static_cast<IQueuedNotificationSink*>(&sink);
        EXPECT_TRUE(CNotificationSinkBase::isSinkAlive(sinkAddress));
        EXPECT_FALSE(CNotificationSinkBase::isSinkAlive(requesterOf(owner)));
        sink.attachNotifications(&owner);
        EXPECT_TRUE(CNotificationSinkBase::isSinkAlive(requesterOf(owner)));
        EXPECT_EQ(sink.getNotificationMask(), 0xFFFFFFFFu);
    }
    EXPECT_FALSE(CNotificationSinkBase::isSinkAlive(sinkAddress));
    EXPECT_FALSE(CNotificationSinkBase::isSinkAlive(requesterOf(owner)));
}

} // namespace
} // namespace sinktest
