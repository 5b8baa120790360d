#pragma once

// A small balloon that a form places at a point and hides again: one-line
// texts are centred on the point, longer ones start there; the text is
// padded, and placing the tip shows it. CInfoTipImpl binds it to a back
// end's static label.

#include "base/strings/StringUtf8.h"
#include "scl/geometry/Position.h"
#include "scl/geometry/Size.h"

#include <cstdint>

namespace Vivor::scl {

class CFont;
class IWindow;

class IInfoTip
{
public:
    // wsWidgets or wsQuick gives a new tip of that back end, owned by the
    // caller; any other value, or a back end not in the program, none.
    static IInfoTip* createInstance(int subsystem);

    virtual ~IInfoTip() = default;

    // Builds the back end's tip label under the parent with the text, the
    // font, the style and the control id, and places it, which shows it.
    virtual void showInfo(IWindow* parent, const CPosition& position, const qal::base::CStringUtf8& text,
                          const CFont& font, std::uint32_t style, int dlgCtrlID) = 0;
    // Hides the tip; its next text is placed from the middle again.
    virtual void hideInfo() = 0;

    // The padded size of the current text, with no width limit.
    CSize tipSize() const;
};

} // namespace Vivor::scl
