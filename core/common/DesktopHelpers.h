#pragma once

// Helpers that need Qt's GUI services: opening a link with the desktop's
// handler and the size of the screen a window is shown on. They run on the
// GUI thread.

#include "base/strings/StringUtf8.h"

#include <QSize>

class QObject;
class QUrl;

namespace Vivor::common {

// Opens the link (the text parsed in tolerant mode) with the desktop's
// handler. The wait cursor is shown while the handler starts, and the calling
// thread then sleeps for one second before the cursor is restored, so that
// the browser has time to come up.
void openUrlInBrowser(const qal::base::CStringUtf8& url);
void openUrlInBrowser(const QUrl& url);

// The size of the screen the object (a widget, a quick item or a quick
// window; may be null) is shown on. A screen in the object's dynamic property
// "ownerScreen" comes first; whenever no screen can be found the primary
// screen's size is given.
QSize ownerScreenSize(const QObject* owner);

} // namespace Vivor::common
