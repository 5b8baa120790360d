#include "scl/quick/QuickBackEnd.h"

#include "scl/control/ControlFactory.h"
#include "scl/quick/QuickButton.h"
#include "scl/quick/QuickCheckBox.h"
#include "scl/quick/QuickHyperLink.h"
#include "scl/quick/QuickProgressBar.h"
#include "scl/quick/QuickStatic.h"
#include "scl/quick/QuickSwipeView.h"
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
    CControlFactory<IStatic, CImageFont*>::setMaker(wsQuick, [](CImageFont* font) { return new CQuickStatic(font); });
    CControlFactory<IHyperLink, IHyperLinkEvents*>::setMaker(
        wsQuick, [](IHyperLinkEvents* listener) { return new CQuickHyperLink(listener); });
    IButton::Factory::setMaker(wsQuick, [](IButtonEvents* events, bool clickOnPress, bool adjustWidth) -> IButton* {
        return new CQuickButton(events, clickOnPress, adjustWidth);
    });
    ICheckBox::Factory::setMaker(wsQuick,
                                 [](ICheckBoxEvents* events) -> ICheckBox* { return new CQuickCheckBox(events); });
    ISwipeView::Factory::setMaker(wsQuick, []() -> ISwipeView* { return new CQuickSwipeView; });
}

} // namespace Vivor::scl
