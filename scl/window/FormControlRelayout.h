#pragma once

// The layout data some controls carry besides their rectangle and fonts,
// scaled by the form in the same pass as the control: a rich text edit's
// images and document font size, a table grid's header font, header and row
// heights and column widths, and a touch list's cell descriptions.

#include "scl/geometry/Size.h"
#include "scl/scaling/Scaler.h"

namespace Vivor::scl {

class CFont;
class IControl;

// The font at its design size times the scaler's vertical factor (the
// smaller factor when the rule keeps proportions), when its rule grows the
// height in proportion; never below 1 for a positive design size.
void scaleFont(CFont& font, const CScaling& rule, const CScaler& scaler);

// Runs after the control was moved to its new rectangle and its fonts were
// scaled. design and target are the sizes the form scales between, alternate
// whether the form's alternate rules apply.
void relayoutControlContents(IControl& control, const CSize& design, const CSize& target, bool alternate);

} // namespace Vivor::scl
