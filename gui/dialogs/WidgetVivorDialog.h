#pragma once

// The base of every form shown with Qt Widgets as a top-level window or a
// dialog.

#include "gui/dialogs/VivorDialogImpl.h"
#include "scl/widgets/WidgetForm.h"

namespace Vivor::gui {

class CWidgetVivorDialog : public CVivorDialogImpl<scl::CWidgetForm>
{
public:
    using CVivorDialogImpl<scl::CWidgetForm>::CVivorDialogImpl;
};

} // namespace Vivor::gui
