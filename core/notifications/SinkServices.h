#pragma once

// What the notification sinks need of the parts of the client above the
// core: the core manager's busy cursor, message boxes and failure reports,
// and the default strings bundle. The program installs one of each at start
// (the core manager and the strings bundle); until then the sinks show and
// report nothing and look texts up as their keys.

#include "base/strings/StringUtf8.h"

namespace Vivor::cc {

class IQueuedNotificationSink;

class ISinkManagerServices
{
public:
    // The busy cursor of the owner's window.
    virtual void setBusyCursor(IQueuedNotificationSink* owner, bool on) = 0;
    // A message box over the current dialog.
    virtual void showInformationMessage(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption) = 0;
    virtual void showErrorAlertMessage(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption) = 0;
    // Failure reports to the analytics and the event-tracking senders.
    virtual void sendAnalyticsException(const qal::base::CStringUtf8& text, bool fatal) = 0;
    virtual void sendEventTrackingApplicationFailure(const qal::base::CStringUtf8& text) = 0;

protected:
    ~ISinkManagerServices() = default;
};

class ISinkTexts
{
public:
    // The text of a key in the default strings bundle.
    virtual qal::base::CStringUtf8 defaultText(const qal::base::CStringUtf8& key) = 0;

protected:
    ~ISinkTexts() = default;
};

// The program-wide instances (not owned; GUI thread only).
void setSinkManagerServices(ISinkManagerServices* services);
ISinkManagerServices* sinkManagerServices();
void setSinkTexts(ISinkTexts* texts);
// The text of the key, or the key itself while no bundle is installed.
qal::base::CStringUtf8 sinkText(const qal::base::CStringUtf8& key);

} // namespace Vivor::cc
