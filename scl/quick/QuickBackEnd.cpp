#include "scl/quick/QuickBackEnd.h"

#include "scl/control/ControlFactory.h"
#include "scl/quick/QuickButton.h"
#include "scl/quick/QuickCheckBox.h"
#include "scl/quick/QuickComboBox.h"
#include "scl/quick/QuickDateTimePicker.h"
#include "scl/quick/QuickHyperLink.h"
#include "scl/quick/QuickInfoTip.h"
#include "scl/quick/QuickProgressBar.h"
#include "scl/quick/QuickStatic.h"
#include "scl/quick/QuickSwipeView.h"
#include "scl/quick/QuickTrackBar.h"
#include "scl/quick/touchlist/QtQuickListViewWidget.h"
#include "scl/quick/touchlist/QuickTouchedListView.h"
#include "scl/quick/banner/QuickBanner.h"
#include "scl/quick/edit/QuickEdit.h"
#include "scl/quick/form/QuickForm.h"
#include "scl/quick/form/QuickTextInputMenu.h"
#include "scl/quick/richedit/QuickRichEdit.h"
#include "scl/quick/viewstack/QtQuickViewStackAnimator.h"
#include "scl/viewstack/ViewStackController.h"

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
    CControlFactory<IInfoTip>::setMaker(wsQuick, [] { return new CQuickInfoTip(); });
    IButton::Factory::setMaker(wsQuick, [](IButtonEvents* events, bool clickOnPress, bool adjustWidth) -> IButton* {
        return new CQuickButton(events, clickOnPress, adjustWidth);
    });
    ICheckBox::Factory::setMaker(wsQuick,
                                 [](ICheckBoxEvents* events) -> ICheckBox* { return new CQuickCheckBox(events); });
    IComboBox::Factory::setMaker(wsQuick,
                                 [](IComboBoxEvents* events) -> IComboBox* { return new CQuickComboBox(events); });
    ISwipeView::Factory::setMaker(wsQuick, []() -> ISwipeView* { return new CQuickSwipeView; });
    IDateTimePicker::Factory::setMaker(wsQuick, [](IDateTimePickerEvents* events, int mode) -> IDateTimePicker* {
        return new CQuickDateTimePicker(events, mode);
    });
    CControlFactory<IEdit, IEditEvents*, bool, bool>::setMaker(
        wsQuick, [](IEditEvents* events, bool password, bool second) -> IEdit* {
            return new CQuickEdit(events, password, second);
        });
    IRichEdit::Factory::setMaker(wsQuick, [](IRichEditEvents* events) -> IRichEdit* { return new CQuickRichEdit(events); });
    CControlFactory<IForm>::setMaker(wsQuick, []() -> IForm* { return new CQuickForm; });
    CViewStackController::AnimatorFactory::setMaker(
        wsQuick, [](CViewStackController* controller) { return new QtQuickViewStackAnimator(controller); });
    IBanner::Factory::setMaker(wsQuick, []() -> IBanner* { return new CQuickBanner; });
    // The text inputs whose context menus quick forms show.
    setTextInputMenuShower([](IWindow& window, const CPoint& globalPoint, const CPoint& localPoint) {
        if (auto* richEdit = dynamic_cast<CQuickRichEdit*>(&window))
            return richEdit->showContextMenu(globalPoint, localPoint);
        if (auto* edit = dynamic_cast<CQuickEdit*>(&window))
            return edit->showContextMenu(globalPoint, localPoint);
        return false;
    });
}

} // namespace Vivor::scl
