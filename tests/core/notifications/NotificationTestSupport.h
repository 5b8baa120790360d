#pragma once

// What the notification tests share: the Qt application of the test
// program, a bounded wait that runs the GUI thread's event loop, receivers
// that record what reaches them, and notifications that carry messages.

#include "support/QtEventWait.h"
#include "catalog/TypedFields.h"
#include "cdm/core/Notification.h"
#include "cdm/core/NotificationParams.h"
#include "cdm/core/NotificationTypes.h"
#include "core/notifications/NotificationMask.h"
#include "core/notifications/QueuedNotificationSink.h"
#include "core/notifications/SinkServices.h"
#include "protocol/messages/Message.h"
#include "protocol/records/TableEvent.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace notifytest {

// The program's one Qt application, made by the first test that needs it.
inline void ensureApplication()
{
    testsupport::ensureCoreApplication("core_notifications_tests");
}

using testsupport::runEventsUntil;

// Runs the events that are due now and those posted while they run.
inline void drainEvents()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// A notification of the type whose "intParam" numbers it.
inline std::unique_ptr<Vivor::cdm::CNotification> numbered(int type, std::int32_t number)
{
    auto notification = std::make_unique<Vivor::cdm::CNotification>(type);
    notification->setIntParamValue(number);
    return notification;
}

// The ntMessage of a "TableEvent" of a table (and an entry of a fast-fold table).
inline std::unique_ptr<Vivor::cdm::CNotification> tableEvent(std::uint32_t tableId, std::int32_t number,
                                                              bool fastFold = false, std::uint64_t entry = 0)
{
    std::shared_ptr<Vivor::CMessage> message = Vivor::msg::create<Vivor::msg::TableEvent>();
    Vivor::CTableEvent event;
    event.tableId = tableId;
    event.playerEntryIdx = entry;
    Vivor::msg::set(*message, Vivor::msg::TableEvent::event, event);
    auto notification = numbered(Vivor::cdm::ntMessage, number);
    notification->setReply(message);
    notification->setUIntParam(Vivor::cdm::ntparam::kIsFastFoldTable, fastFold ? 1 : 0);
    return notification;
}

// What reached a receiver: the type, the "intParam" and the thread.
struct CReceived
{
    int type;
    std::int32_t number;
    std::thread::id thread;
};

// A receiver that records what it is given and which outcome handlers ran.
// Its mask is the test's; by default it answers no test and handles nothing.
class CRecordingOwner : public Vivor::cc::IQueuedNotificationSink
{
public:
    explicit CRecordingOwner(std::uint32_t mask = 0) : m_mask(mask) {}
    virtual ~CRecordingOwner() = default;

    void handleNotification(const Vivor::cdm::CNotification* notification) override
    {
        received.push_back({notification->type(), notification->getIntParamValue(), std::this_thread::get_id()});
        if (throwOn && throwOn(*notification))
            throw std::runtime_error("handler failed");
    }
    std::uint32_t getNotificationMask() override { return m_mask; }

    void onRequestFailed(const Vivor::cdm::CNotification*) override { outcomes.push_back("onRequestFailed"); }
    void onLoginFailed(const Vivor::cdm::CNotification*) override { outcomes.push_back("onLoginFailed"); }
    void onLoginFailedActivationRequired(const Vivor::cdm::CNotification*) override
    {
        outcomes.push_back("onLoginFailedActivationRequired");
    }
    void onLoginFailedTfaRequired(const Vivor::cdm::CNotification*) override
    {
        outcomes.push_back("onLoginFailedTfaRequired");
    }
    void onLoginFailedPasswordResetRequired(const Vivor::cdm::CNotification*) override
    {
        outcomes.push_back("onLoginFailedPasswordResetRequired");
    }
    void onLoginFailedPasswordValidityExpired(const Vivor::cdm::CNotification*) override
    {
        outcomes.push_back("onLoginFailedPasswordValidityExpired");
    }
    void onLoginFailedRegistrationRequired(const Vivor::cdm::CNotification*) override
    {
        outcomes.push_back("onLoginFailedRegistrationRequired");
    }
    void onLoginFailedLoginNotFound(const Vivor::cdm::CNotification*) override
    {
        outcomes.push_back("onLoginFailedLoginNotFound");
    }
    void onAuthorizationRequired(const Vivor::cdm::CNotification*) override
    {
        outcomes.push_back("onAuthorizationRequired");
    }
    void onRequestPending(const Vivor::cdm::CNotification*) override { outcomes.push_back("onRequestPending"); }
    void updateCaption(bool pending) override { captions.push_back(pending); }
    void showNotificationError(const Vivor::cdm::CNotification*) override { outcomes.push_back("showError"); }
    void onBackRequested() override { outcomes.push_back("onBackRequested"); }
    bool hasPendingAction() override { return pendingAction; }
    void runPendingAction() override
    {
        outcomes.push_back("runPendingAction");
        pendingAction = false;
    }
    void clearPendingAction() override
    {
        outcomes.push_back("clearPendingAction");
        pendingAction = false;
    }

    std::vector<int> types() const
    {
        std::vector<int> result;
        for (const CReceived& item : received)
            result.push_back(item.type);
        return result;
    }
    std::vector<std::int32_t> numbers() const
    {
        std::vector<std::int32_t> result;
        for (const CReceived& item : received)
            result.push_back(item.number);
        return result;
    }

    std::vector<CReceived> received;
    std::vector<std::string> outcomes;
    std::vector<bool> captions;
    bool pendingAction = false;
    std::function<bool(const Vivor::cdm::CNotification&)> throwOn;

private:
    std::uint32_t m_mask;
};

// The core manager and the strings bundle as the sinks see them.
class CFakeSinkServices : public Vivor::cc::ISinkManagerServices, public Vivor::cc::ISinkTexts
{
public:
    CFakeSinkServices()
    {
        Vivor::cc::setSinkManagerServices(this);
        Vivor::cc::setSinkTexts(this);
    }
    ~CFakeSinkServices()
    {
        Vivor::cc::setSinkManagerServices(nullptr);
        Vivor::cc::setSinkTexts(nullptr);
    }
    CFakeSinkServices(const CFakeSinkServices&) = delete;
    CFakeSinkServices& operator=(const CFakeSinkServices&) = delete;

    void setBusyCursor(Vivor::cc::IQueuedNotificationSink* owner, bool on) override
    {
        cursor.emplace_back(owner, on);
    }
    void showInformationMessage(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption) override
    {
        informationBoxes.emplace_back(text.c_str(), caption.c_str());
    }
    void showErrorAlertMessage(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption) override
    {
        errorBoxes.emplace_back(text.c_str(), caption.c_str());
    }
    void sendAnalyticsException(const qal::base::CStringUtf8& text, bool fatal) override
    {
        analytics.emplace_back(text.c_str(), fatal);
    }
    void sendEventTrackingApplicationFailure(const qal::base::CStringUtf8& text) override
    {
        tracking.emplace_back(text.c_str());
    }
    qal::base::CStringUtf8 defaultText(const qal::base::CStringUtf8& key) override
    {
        if (key == "common-string.server")
            return "Server";
        if (key == "error-message.request-timeout-expired")
            return "The request timed out";
        return key;
    }

    std::vector<std::pair<Vivor::cc::IQueuedNotificationSink*, bool>> cursor;
    std::vector<std::pair<std::string, std::string>> informationBoxes;
    std::vector<std::pair<std::string, std::string>> errorBoxes;
    std::vector<std::pair<std::string, bool>> analytics;
    std::vector<std::string> tracking;
};

} // namespace notifytest
