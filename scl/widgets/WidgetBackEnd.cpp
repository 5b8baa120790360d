#include "scl/widgets/WidgetBackEnd.h"

#include "scl/control/ControlFactory.h"
#include "scl/widgets/WidgetButton.h"
#include "scl/widgets/WidgetCheckBox.h"
#include "scl/widgets/WidgetHyperLink.h"
#include "scl/widgets/WidgetInfoTip.h"
#include "scl/widgets/WidgetStatic.h"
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
    registerWidgetMenus();
    CControlFactory<IForm>::setMaker(wsWidgets, []() -> IForm* { return new CWidgetForm; });
    ITouchedListView::Factory::setMaker(wsWidgets, [](ITouchedListViewEvents* events, bool useSystemScrollBar) {
        return static_cast<ITouchedListView*>(new CWidgetTouchedListView(events, useSystemScrollBar));
    });
}

} // namespace Vivor::scl
