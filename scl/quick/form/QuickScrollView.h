#pragma once

// The scroll view a quick panel is wrapped in when it does not fit its
// parent: a clipping Flickable ("scrollView") with a horizontal and a
// vertical scroll bar. An axis the panel overflows has its bar always on and
// interactive, the other its bar always off. Each pair of policies has its
// own component, compiled on first use with the program's QML engine and
// kept; one that fails to compile is dropped and compiled again next time.

#include <QString>

class QQmlComponent;

namespace Vivor::scl {

QString scrollViewQml(bool horizontalBar, bool verticalBar);

// Null when the component did not compile; the failure is logged as
// "CQuickForm::checkForScrollable failed: " and the error text.
QQmlComponent* scrollViewComponent(bool horizontalBar, bool verticalBar);

} // namespace Vivor::scl
