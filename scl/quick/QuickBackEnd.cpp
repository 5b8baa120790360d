#include "scl/quick/QuickBackEnd.h"

#include "scl/control/ControlFactory.h"
#include "scl/quick/touchlist/QtQuickListViewWidget.h"
#include "scl/quick/touchlist/QuickTouchedListView.h"

namespace Vivor::scl {

void registerQuickBackEnd()
{
    // One line per control interface: CControlFactory<IXxx, ...>::setMaker(wsQuick, ...).
    ITouchedListView::Factory::setMaker(wsQuick, [](ITouchedListViewEvents* events, bool useSystemScrollBar)
                                                     -> ITouchedListView* {
        return new CQuickTouchedListView(events, useSystemScrollBar);
    });
    // The widgets back end's list shows this QML list once switched to it.
    setQuickListWidgetMaker(&QtQuickListViewWidget::make);
}

} // namespace Vivor::scl
