#include "core/notifications/NotificationSink.h"

#include "core/notifications/SinkServices.h"

namespace Vivor::cc {

bool CNotificationSink::getOwnerQObject(QPointer<QObject>& window)
{
    if (!isOwnerLive())
        return false;
    auto* ownerWindow = dynamic_cast<ISinkOwnerWindow*>(owner());
    if (ownerWindow == nullptr || !ownerWindow->isWindow())
        return false;
    window = ownerWindow->qObject();
    return true;
}

bool CNotificationSink::showFormMessageBoxWithError(bool)
{
    // The box is shown after the notification was handled: the owner may be gone.
    if (!isOwnerLive())
        return false;
    auto* form = dynamic_cast<ISinkOwnerForm*>(owner());
    if (form == nullptr)
        return false;
    form->showErrorBox(errorText(), sinkText("common-string.server"));
    return true;
}

} // namespace Vivor::cc
