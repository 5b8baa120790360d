#pragma once

// The receiver of the data model's notifications on the GUI thread: every
// dialog and panel, the core managers and the services that listen to the
// data model. It holds a notification sink (CNotificationSinkBase) that takes
// the notifications from the pump, classifies the responses to its requests,
// and passes everything on to handleNotification. The mask
// (NotificationMask.h) chooses which result tests and outcome handlers are
// the receiver's own; the others are the sink's.

#include "cdm/core/Notification.h"

#include <cstdint>

namespace Vivor::cc {

class IQueuedNotificationSink
{
public:
    virtual void handleNotification(const cdm::CNotification* notification) = 0;
    virtual std::uint32_t getNotificationMask() = 0;

    // Result tests of a response to the receiver's own request.
    virtual bool isRequestFailed(const cdm::CNotification*) { return false; }
    virtual bool isLoginFailed(const cdm::CNotification*) { return false; }
    virtual bool isLoginFailedActivationRequired(const cdm::CNotification*) { return false; }
    virtual bool isLoginFailedTfaRequired(const cdm::CNotification*) { return false; }
    virtual bool isLoginFailedPasswordResetRequired(const cdm::CNotification*) { return false; }
    // True, unlike the other tests: a receiver that claims this test and does
    // not answer it treats every response as an expired password.
    virtual bool isLoginFailedPasswordValidityExpired(const cdm::CNotification*) { return true; }
    virtual bool isLoginFailedRegistrationRequired(const cdm::CNotification*) { return false; }
    virtual bool isLoginFailedLoginNotFound(const cdm::CNotification*) { return false; }
    virtual bool isAuthorizationRequired(const cdm::CNotification*) { return false; }
    virtual bool isRequestPending(const cdm::CNotification*) { return false; }

    // Outcome handlers.
    virtual void onRequestFailed(const cdm::CNotification*) {}
    virtual void onLoginFailed(const cdm::CNotification*) {}
    virtual void onLoginFailedActivationRequired(const cdm::CNotification*) {}
    virtual void onLoginFailedTfaRequired(const cdm::CNotification*) {}
    virtual void onLoginFailedPasswordResetRequired(const cdm::CNotification*) {}
    virtual void onLoginFailedPasswordValidityExpired(const cdm::CNotification*) {}
    virtual void onLoginFailedRegistrationRequired(const cdm::CNotification*) {}
    virtual void onLoginFailedLoginNotFound(const cdm::CNotification*) {}
    virtual void onAuthorizationRequired(const cdm::CNotification*) {}
    virtual void onRequestPending(const cdm::CNotification*) {}

    // Whether any request of the data model is pending, at every begin and end of one.
    virtual void updateCaption(bool /*requestsPending*/) {}
    virtual void showNotificationError(const cdm::CNotification*) {}
    // The lobby connection went down.
    virtual void onBackRequested() {}

    // The one action the receiver keeps for after a login.
    virtual bool hasPendingAction() { return false; }
    virtual void runPendingAction() {}
    virtual void clearPendingAction() {}

protected:
    // Receivers are never deleted through this interface.
    virtual ~IQueuedNotificationSink() = default;
};

} // namespace Vivor::cc
