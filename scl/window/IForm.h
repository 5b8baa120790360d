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
};

} // namespace Vivor::scl
