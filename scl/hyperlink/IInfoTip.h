#pragma once

// A small balloon that a form places at a point and hides again: one-line
// texts are centred on the point, longer ones start there; the text is
// padded, and placing the tip shows it. CInfoTipImpl binds it to a back
// end's static label.

#include "scl/geometry/Size.h"

namespace Vivor::scl {

class IInfoTip
{
public:
    // wsWidgets or wsQuick gives a new tip of that back end, owned by the
    // caller; any other value, or a back end not in the program, none.
    static IInfoTip* createInstance(int subsystem);

    virtual ~IInfoTip() = default;

    // Hides the tip; its next text is placed from the middle again.
    virtual void hideInfo() = 0;

    // The padded size of the current text, with no width limit.
    CSize tipSize() const;
};

} // namespace Vivor::scl
