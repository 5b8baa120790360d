#pragma once

// The notification sink: a small Qt object on the GUI thread that an owner
// (an IQueuedNotificationSink: a form, a manager, a service) attaches to the
// pump. The pump calls its slot "handleCdmNotification" once per
// notification; the sink takes the notification, counts the owner's pending
// requests for the busy cursor, classifies the responses to the owner's own
// requests (failed, login failed and its variants, authorisation required,
// pending) and runs the owner's outcome handler or its own, as the owner's
// mask chooses, and passes every notification on to the owner.
//
// Whatever a handler throws is caught at the delivery and logged with the
// notification's type: the event loop goes on with the next notification.

#include "base/strings/StringUtf8.h"
#include "cdm/core/Notification.h"
#include "core/notifications/QueuedNotificationSink.h"

#include <QObject>
#include <QPointer>

#include <cstdint>

namespace Vivor::cdm {
class CClientDataModel;
}

namespace Vivor::cc {

class CNotificationPumpBase;

class CNotificationSinkBase : public QObject, public IQueuedNotificationSink
{
    Q_OBJECT

public:
    // A parentless object on the creating thread; it counts as live until destroyed.
    CNotificationSinkBase(cdm::CClientDataModel* dataModel, CNotificationPumpBase* pump, bool trackRequests);
    ~CNotificationSinkBase() override;

    CNotificationSinkBase(const CNotificationSinkBase&) = delete;
    CNotificationSinkBase& operator=(const CNotificationSinkBase&) = delete;

    // Attaches the owner (detaching a previous one) and registers with the pump.
    void attachNotifications(IQueuedNotificationSink* ownerObj);
    // Unregisters; the notifications not yet taken are dropped.
    void detachNotifications();

    // Whether a sink or an attached owner lives at the address.
    static bool isSinkAlive(const void* address);

    cdm::CClientDataModel* dataModelPtr() const noexcept { return m_dataModel; }
    IQueuedNotificationSink* owner() const noexcept { return m_owner; }
    bool isAttached() const noexcept { return m_attached; }
    std::int32_t pendingRequests() const noexcept { return m_pendingRequests; }
    const qal::base::CStringUtf8& errorText() const noexcept { return m_errorText; }

    // IQueuedNotificationSink.
    void showNotificationError(const cdm::CNotification* notification) override;
    void handleNotification(const cdm::CNotification* notification) override;
    std::uint32_t getNotificationMask() override;

    // The owner's window object, when the owner has one that still exists.
    virtual bool getOwnerQObject(QPointer<QObject>& window);
    // Shows the error text in the owner form's own box; false when the owner is no form.
    virtual bool showFormMessageBoxWithError(bool blocking);

public Q_SLOTS:
    // Takes and handles one notification.
    void handleCdmNotification();
    // Shows the last error text in a message box.
    void showErrorMessage();

    void onRequestFailed(const cdm::CNotification* notification) override;
    void onLoginFailed(const cdm::CNotification* notification) override;
    void onLoginFailedActivationRequired(const cdm::CNotification* notification) override;
    void onLoginFailedTfaRequired(const cdm::CNotification* notification) override;
    void onLoginFailedPasswordResetRequired(const cdm::CNotification* notification) override;
    void onLoginFailedPasswordValidityExpired(const cdm::CNotification* notification) override;
    void onLoginFailedRegistrationRequired(const cdm::CNotification* notification) override;
    void onLoginFailedLoginNotFound(const cdm::CNotification* notification) override;
    void onAuthorizationRequired(const cdm::CNotification* notification) override;
    void onRequestPending(const cdm::CNotification* notification) override;

    bool isRequestFailed(const cdm::CNotification* notification) override;
    bool isLoginFailed(const cdm::CNotification* notification) override;
    bool isLoginFailedActivationRequired(const cdm::CNotification* notification) override;
    bool isLoginFailedPasswordResetRequired(const cdm::CNotification* notification) override;
    bool isLoginFailedPasswordValidityExpired(const cdm::CNotification* notification) override;
    bool isLoginFailedTfaRequired(const cdm::CNotification* notification) override;
    bool isLoginFailedRegistrationRequired(const cdm::CNotification* notification) override;
    bool isLoginFailedLoginNotFound(const cdm::CNotification* notification) override;
    bool isAuthorizationRequired(const cdm::CNotification* notification) override;
    bool isRequestPending(const cdm::CNotification* notification) override;

protected:
    // The owner is set and still in the live registry.
    bool isOwnerLive() const;

private:
    const void* interfaceAddress() const noexcept { return static_cast<const IQueuedNotificationSink*>(this); }
    // The owner when it is live and its mask has the bit.
    IQueuedNotificationSink* ownerWithBit(std::uint32_t bit);

    void handleOne(const cdm::CNotification& notification);
    void trackRequest(const cdm::CNotification& notification);
    // The classification chain; false when no step matched.
    bool classify(const cdm::CNotification& notification);
    void runOwnerPendingAction();
    void clearOwnerPendingAction();
    // The owner's showNotificationError when it shows errors itself, else the sink's.
    void showError(const cdm::CNotification* notification);
    void reportFailure(const cdm::CNotification* notification);
    // A response to a request made by this sink or its owner, while live.
    bool isOwnResponse(const cdm::CNotification& notification) const;
    // The reply's "resultCode" when it is a "Result" (or, with loginReplies,
    // a "LoginResult") of an own response; -1 otherwise.
    int ownResultCode(const cdm::CNotification& notification, bool loginReplies) const;
    bool isLobbyLoginCode(const cdm::CNotification* notification, int code);

    cdm::CClientDataModel* m_dataModel;
    CNotificationPumpBase* m_ntfPump;
    IQueuedNotificationSink* m_owner = nullptr;
    bool m_attached = false;
    bool m_trackRequests;
    std::int32_t m_pendingRequests = 0;
    qal::base::CStringUtf8 m_errorText;
};

} // namespace Vivor::cc
