#include "gui/dialogs/VivorDialog.h"

#include "gui/resources/ResLoader.h"

namespace Vivor::gui {

void IVivorDialog::loadSizeLimits() {}

void IVivorDialog::loadDefaultSize() {}

void IVivorDialog::applyMinimumSize() {}

void IVivorDialog::beforeLayout() {}

void IVivorDialog::afterLayout() {}

void IVivorDialog::beginScaling(CResLoader& /*loader*/, scl::IWindow* /*window*/) {}

void IVivorDialog::endScaling(CResLoader& /*loader*/, scl::IWindow* /*window*/) {}

void IVivorDialog::applySafeAreaMargins() {}

void IVivorDialog::resizeKeepingAspect(const scl::CPosition& /*current*/, scl::CPosition& /*proposed*/, int /*edges*/)
{
}

void IVivorDialog::rescaleAfterLayoutUpdate(const scl::CPosition& /*rect*/, bool /*reload*/) {}

void IVivorDialog::relayoutChildPanels(const scl::CSize& /*oldSize*/, const scl::CSize& /*newSize*/) {}

void IVivorDialog::moveChildPanels(int /*delta*/) {}

void IVivorDialog::menuHeightChanged(const scl::CSize& /*oldSize*/, const scl::CSize& /*newSize*/) {}

} // namespace Vivor::gui
