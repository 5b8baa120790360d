#include "scl/quick/QuickBackEnd.h"

#include "scl/control/ControlFactory.h"
#include "scl/quick/QuickProgressBar.h"
#include "scl/quick/QuickTrackBar.h"
#include "scl/quick/touchlist/QtQuickListViewWidget.h"
#include "scl/quick/touchlist/QuickTouchedListView.h"

namespace Vivor::scl {

void registerQuickBackEnd()
{
    // One line per control interface: CControlFactory<IXxx, ...>::setMaker(wsQuick, ...).
    ITrackBar::Factory::setMaker(wsQuick,
                                 [](ITrackBarEvents* events) -> ITrackBar* { return new CQuickTrackBar(events); });
    IProgressBar::Factory::setMaker(wsQuick, [](int orientation) -> IProgressBar* {
        return new CQuickProgressBar(orientation);
    });
    ITouchedListView::Factory::setMaker(wsQuick, [](ITouchedListViewEvents* events, bool useSystemScrollBar)
                                                     -> ITouchedListView* {
        return new CQuickTouchedListView(events, useSystemScrollBar);
    });
    // The widgets back end's list shows this QML list once switched to it.
    setQuickListWidgetMaker(&QtQuickListViewWidget::make);
}

} // namespace Vivor::scl
