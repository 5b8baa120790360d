#pragma once

// What the manager's flows ask of the dialogs they run over: the form of a
// dialog that still lives, and whether a box's answer said yes.

#include "gui/dialogs/VivorDialog.h"
#include "scl/window/IForm.h"

namespace Vivor::cc {

// The form of a dialog that still lives and has its window, else none.
inline scl::IForm* liveFormOf(gui::IVivorDialog* dialog)
{
    if (!gui::IVivorDialog::isVivorDialog(dialog) || !dialog->hasLiveWindow())
        return nullptr;
    return dialog->dialogForm();
}

// Whether a box's answer accepts: OK (1) or Yes (5).
inline bool isAccepted(int answer)
{
    return answer == 1 || answer == 5;
}

} // namespace Vivor::cc
