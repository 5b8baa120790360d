#include "scl/widgets/WidgetBackEnd.h"

#include "scl/control/ControlFactory.h"
#include "scl/viewstack/ViewStackController.h"
#include "scl/widgets/QtViewStackAnimator.h"
#include "scl/webview/QtWebEngineBannerView.h"
#include "scl/widgets/WidgetBanner.h"
#include "scl/widgets/WidgetButton.h"
#include "scl/widgets/WidgetCheckBox.h"
#include "scl/widgets/WidgetComboBox.h"
#include "scl/widgets/WidgetDateTimePicker.h"
#include "scl/widgets/WidgetEdit.h"
#include "scl/widgets/WidgetHyperLink.h"
#include "scl/widgets/WidgetInfoTip.h"
#include "scl/widgets/WidgetRichEdit.h"
#include "scl/widgets/WidgetProgressBar.h"
#include "scl/widgets/WidgetStatic.h"
#include "scl/widgets/WidgetTrackBar.h"
#include "scl/widgets/WidgetForm.h"
#include "scl/widgets/menus/WidgetMenu.h"
#include "scl/widgets/touchlist/WidgetTouchedListView.h"

namespace Vivor::scl {

void registerWidgetBackEnd()
{
    // One line per control interface: CControlFactory<IXxx, ...>::setMaker(wsWidgets, ...).
    IButton::Factory::setMaker(wsWidgets, [](IButtonEvents* events, bool clickOnPress, bool adjustWidth) -> IButton* {
        return new CWidgetButton(events, clickOnPress, adjustWidth);
    });
    ICheckBox::Factory::setMaker(wsWidgets,
                                 [](ICheckBoxEvents* events) -> ICheckBox* { return new CWidgetCheckBox(events); });
    CControlFactory<IStatic, CImageFont*>::setMaker(wsWidgets, [](CImageFont* font) { return new CWidgetStatic(font); });
    CControlFactory<IHyperLink, IHyperLinkEvents*>::setMaker(
        wsWidgets, [](IHyperLinkEvents* listener) { return new CWidgetHyperLink(listener); });
    CControlFactory<IInfoTip>::setMaker(wsWidgets, [] { return new CWidgetInfoTip(); });
    IRichEdit::Factory::setMaker(wsWidgets,
                                 [](IRichEditEvents* events) -> IRichEdit* { return new CWidgetRichEdit(events); });
    ITrackBar::Factory::setMaker(wsWidgets,
                                 [](ITrackBarEvents* events) -> ITrackBar* { return new CWidgetTrackBar(events); });
    IComboBox::Factory::setMaker(wsWidgets, [](IComboBoxEvents* listener) -> IComboBox* {
        return new CWidgetComboBox(listener);
    });
    IProgressBar::Factory::setMaker(wsWidgets, [](int orientation) -> IProgressBar* {
        return new CWidgetProgressBar(orientation);
    });
    IDateTimePicker::Factory::setMaker(wsWidgets, [](IDateTimePickerEvents* events, int mode) -> IDateTimePicker* {
        return new CWidgetDateTimePicker(events, mode);
    });
    CControlFactory<IEdit, IEditEvents*, bool, bool>::setMaker(
        wsWidgets, [](IEditEvents* events, bool password, bool second) -> IEdit* {
            return new CWidgetEdit(events, password, second);
        });
    registerWidgetMenus();
    registerBannerUrlSchemes();
    IBanner::Factory::setMaker(wsWidgets, []() -> IBanner* { return new CWidgetBanner; });
    CControlFactory<IForm>::setMaker(wsWidgets, []() -> IForm* { return new CWidgetForm; });
    CViewStackController::AnimatorFactory::setMaker(
        wsWidgets, [](CViewStackController* controller) { return new QtViewStackAnimator(controller); });
    ITouchedListView::Factory::setMaker(wsWidgets, [](ITouchedListViewEvents* events, bool useSystemScrollBar) {
        return static_cast<ITouchedListView*>(new CWidgetTouchedListView(events, useSystemScrollBar));
    });
}

} // namespace Vivor::scl
