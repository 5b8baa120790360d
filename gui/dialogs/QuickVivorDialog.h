#pragma once

// The base of every form shown with Qt Quick as a top-level window or a
// dialog. Its background is drawn below every item the skin creates.

#include "gui/dialogs/VivorDialogImpl.h"
#include "scl/quick/form/QuickForm.h"

namespace Vivor::gui {

class CQuickVivorDialog : public CVivorDialogImpl<scl::CQuickForm>
{
public:
    using CVivorDialogImpl<scl::CQuickForm>::CVivorDialogImpl;

    // The base's start, then the background static's item gets the z value
    // -1 when it has a live window.
    void InitDialog() override;
};

} // namespace Vivor::gui
