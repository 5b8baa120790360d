#pragma once

// The font scaling of the form's relayout pass, which controls with layout
// data of their own (IControl::relayoutContents) use as well.

#include "scl/geometry/Size.h"
#include "scl/scaling/Scaler.h"

namespace Vivor::scl {

class CFont;

// The font at its design size times the scaler's vertical factor (the
// smaller factor when the rule keeps proportions), when its rule grows the
// height in proportion; never below 1 for a positive design size.
void scaleFont(CFont& font, const CScaling& rule, const CScaler& scaler);

} // namespace Vivor::scl
