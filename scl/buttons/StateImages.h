#pragma once

// Which row of a control's state image strip is drawn, and how opaque, for
// a controlState and a style. Both back ends paint from these.

#include <cstdint>

namespace Vivor::scl {

// A control drawn without an image of its own for the disabled state is
// drawn from its normal image at this opacity (of 255).
constexpr int disabledOpacity = 144;

struct CStateImage
{
    int row = 0;
    int opacity = 255;

    friend bool operator==(const CStateImage& a, const CStateImage& b)
    {
        return a.row == b.row && a.opacity == b.opacity;
    }
    friend bool operator!=(const CStateImage& a, const CStateImage& b) { return !(a == b); }
};

// Push buttons. While the press timer of a click-on-press button runs, the
// button is drawn as not pressed.
CStateImage buttonStateImage(int controlState, std::uint32_t style, bool pressTimerRunning);
// Check boxes: checked or held, else normal; dimmed when disabled.
CStateImage checkBoxStateImage(int controlState);
// A strip of normal, pressed, then the hot and disabled images the style
// announces (radio buttons, combo boxes, date-time pickers): pressed (for a
// radio button checked or held), hot, normal; when disabled the disabled
// image when the strip has one, else the normal image dimmed.
CStateImage stateRowImage(int controlState, std::uint32_t style);
// The thumb of a track bar: hot when the strip has a hot image; dimmed when
// disabled.
CStateImage trackBarThumbStateImage(int controlState, std::uint32_t style);

} // namespace Vivor::scl
