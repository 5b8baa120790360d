#pragma once

// What the control library asks of a form. The forms layer implements it;
// the window base closes child forms through it and the controls read their
// scaling sizes from it.

#include "scl/geometry/Size.h"

namespace Vivor::scl {

class IForm
{
public:
    virtual ~IForm() = default;

    // Sets the modal result and closes or hides the form.
    virtual void closeForm(int resultCode) = 0;
    // The size the skin drew the form at.
    virtual CSize designSize() const = 0;
    // The size the form's controls are scaled to.
    virtual CSize currentScalingSize() const = 0;
    // True when currentScalingSize differs from the design size.
    virtual bool isResizedFromDesign() const = 0;
    // While true, controls use their alternative scaling rule.
    virtual bool isInLayoutUpdate() const { return false; }
    // The form's screen orientation: 1 portrait, 2 landscape, 0 none.
    virtual int userValue() const { return 0; }
    // A panel inside another window, whose window flags read as 0.
    virtual bool isPanel() const { return false; }

    // The defaults below work on the form's own window (the same object's
    // IWindow) and its top-level window.

    // True only while the application is the active one and the form's
    // top-level window is the active window or the active modal widget (for
    // Qt Quick, the focus or the modal window). With ownMessageBoxes set, a
    // modal widget that is up makes the form active as well: a message box
    // only when the form opened it, any other modal widget always. False for
    // a form without a window.
    virtual bool isActive(bool ownMessageBoxes) const;
    // Shows the form's top-level window when it was hidden, restores it when
    // it is minimized, activates it and raises it above the other windows.
    virtual void raiseOverParent();
    // With true, asks the desktop for the user's attention unless the
    // application is already the active one; with false, withdraws nothing
    // the desktop would keep (it drops the request itself once the window is
    // activated).
    virtual void requestAttention(bool request);
};

} // namespace Vivor::scl
