#include "scl/buttons/StateImages.h"

#include "scl/buttons/IButton.h"
#include "scl/control/IControl.h"

namespace Vivor::scl {

namespace {

bool has(int state, int bit)
{
    return (state & bit) != 0;
}

bool hasStyle(std::uint32_t style, std::uint32_t bit)
{
    return (style & bit) != 0;
}

// The strip holds normal, pressed, then the hot, disabled and pressed-hot
// images that the style announces, in this order.
int disabledRow(std::uint32_t style)
{
    return hasStyle(style, csHasHot) ? 3 : 2;
}

int pressedHotRow(std::uint32_t style)
{
    return 2 + (hasStyle(style, csHasHot) ? 1 : 0) + (hasStyle(style, csHasDisabled) ? 1 : 0);
}

} // namespace

CStateImage buttonStateImage(int controlState, std::uint32_t style, bool pressTimerRunning)
{
    if (hasStyle(style, bsSingleImage))
        return {0, 255};
    if (has(controlState, stDisabled)) {
        if (hasStyle(style, csHasDisabled))
            return {disabledRow(style), 255};
        return {0, disabledOpacity};
    }
    const bool hot = has(controlState, stHot);
    if (has(controlState, stPressed) && !pressTimerRunning) {
        if (hot && hasStyle(style, bsHasPressedHot))
            return {pressedHotRow(style), 255};
        return {1, 255};
    }
    if (hot && hasStyle(style, csHasHot))
        return {2, 255};
    return {0, 255};
}

CStateImage checkBoxStateImage(int controlState)
{
    return {has(controlState, stPressed) ? 1 : 0, has(controlState, stDisabled) ? disabledOpacity : 255};
}

CStateImage stateRowImage(int controlState, std::uint32_t style)
{
    if (has(controlState, stDisabled)) {
        if (hasStyle(style, csHasDisabled))
            return {disabledRow(style), 255};
        return {0, disabledOpacity};
    }
    if (has(controlState, stPressed))
        return {1, 255};
    if (has(controlState, stHot) && hasStyle(style, csHasHot))
        return {2, 255};
    return {0, 255};
}

CStateImage trackBarThumbStateImage(int controlState, std::uint32_t style)
{
    const int row = has(controlState, stHot) && hasStyle(style, csHasHot) ? 1 : 0;
    return {row, has(controlState, stDisabled) ? disabledOpacity : 255};
}

} // namespace Vivor::scl
