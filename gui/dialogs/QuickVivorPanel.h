#pragma once

// The base of every panel (a form embedded in another form) shown with Qt
// Quick. Like every quick dialog, its background is drawn below every item
// the skin creates.

#include "gui/dialogs/QuickVivorDialog.h"
#include "gui/dialogs/VivorPanelImpl.h"

namespace Vivor::gui {

class CQuickVivorPanel : public CVivorPanelImpl<CQuickVivorDialog>
{
public:
    using CVivorPanelImpl<CQuickVivorDialog>::CVivorPanelImpl;
};

} // namespace Vivor::gui
