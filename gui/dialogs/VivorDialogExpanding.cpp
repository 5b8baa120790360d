#include "gui/dialogs/VivorDialog.h"

namespace Vivor::gui {

void IVivorDialog::AddExpandingControl(scl::IWindow* /*controlPtr*/) {}

void IVivorDialog::setExpandingAnchor(scl::IWindow* /*anchor*/) {}

void IVivorDialog::layoutExpandingControls() {}

void IVivorDialog::paintBackground(bool /*collapsed*/) {}

void IVivorDialog::viewStackDidRemoveView(scl::CViewStackController* /*controller*/, scl::IWindow* /*view*/,
                                          bool /*animated*/)
{
}

void IVivorDialog::centerRectKeepingExpansion(scl::CPosition& rect,
                                              const std::function<void(scl::CPosition&)>& place) const
{
    place(rect);
}

} // namespace Vivor::gui
