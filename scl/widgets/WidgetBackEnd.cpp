#include "scl/widgets/WidgetBackEnd.h"

#include "scl/control/ControlFactory.h"
#include "scl/widgets/WidgetHyperLink.h"
#include "scl/widgets/WidgetInfoTip.h"
#include "scl/widgets/WidgetStatic.h"

namespace Vivor::scl {

void registerWidgetBackEnd()
{
    // One line per control interface: CControlFactory<IXxx, ...>::setMaker(wsWidgets, ...).
    CControlFactory<IStatic, CImageFont*>::setMaker(wsWidgets, [](CImageFont* font) { return new CWidgetStatic(font); });
    CControlFactory<IHyperLink, IHyperLinkEvents*>::setMaker(
        wsWidgets, [](IHyperLinkEvents* listener) { return new CWidgetHyperLink(listener); });
    CControlFactory<IInfoTip>::setMaker(wsWidgets, [] { return new CWidgetInfoTip(); });
}

} // namespace Vivor::scl
