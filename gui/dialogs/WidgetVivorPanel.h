#pragma once

// The base of every panel (a form embedded in another form) shown with Qt
// Widgets.

#include "gui/dialogs/VivorPanelImpl.h"
#include "gui/dialogs/WidgetVivorDialog.h"

namespace Vivor::gui {

class CWidgetVivorPanel : public CVivorPanelImpl<CWidgetVivorDialog>
{
public:
    using CVivorPanelImpl<CWidgetVivorDialog>::CVivorPanelImpl;
};

} // namespace Vivor::gui
