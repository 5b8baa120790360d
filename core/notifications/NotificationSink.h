#pragma once

// The sink of the forms: it knows the owner's window and form, so that a
// notification is not passed on to a window that went away while it was
// handled, and a server error is shown in the form's own error box.

#include "base/strings/StringUtf8.h"
#include "core/notifications/NotificationSinkBase.h"

class QObject;

namespace Vivor::cc {

// The window and the form behind an owner, as far as the form sink needs
// them; the control library's windows and forms provide them.
class ISinkOwnerWindow
{
public:
    // Whether the window object still exists.
    virtual bool isWindow() const = 0;
    virtual QObject* qObject() const = 0;

protected:
    ~ISinkOwnerWindow() = default;
};

class ISinkOwnerForm
{
public:
    // The form's non-blocking error box; its answer is not awaited.
    virtual void showErrorBox(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption) = 0;

protected:
    ~ISinkOwnerForm() = default;
};

class CNotificationSink : public CNotificationSinkBase
{
    Q_OBJECT

public:
    using CNotificationSinkBase::CNotificationSinkBase;

    bool getOwnerQObject(QPointer<QObject>& window) override;
    bool showFormMessageBoxWithError(bool blocking) override;
};

} // namespace Vivor::cc
