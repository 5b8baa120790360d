#pragma once

// Where a static draws its image and how it stays inside its parent.

#include "scl/geometry/Position.h"

namespace Vivor::scl {

// The part of the client rectangle an image of the cell's size fills when it
// is scaled to fit with its proportions kept, centred. A cell of no height
// fills a line of no height through the middle, as one of no width fills a
// column of no width.
CPosition imageRectToFit(const CPosition& clientRect, const CSize& cell);

// Where a cell of its own size (natural) is drawn in a static's client
// rectangle: the whole rectangle, except along an axis where keeping inside
// the parent cut the static short (its length not given, start-aligned, the
// natural length larger than the client's): there the cell keeps its natural
// length from the start, and the window clips the rest instead of squeezing
// the cell.
CPosition uncutImageRect(const CPosition& clientRect, const CSize& natural, const CPosition& position);

// Shrinks the position's width and height so that the aligned rectangle does
// not reach out of the parent's client rectangle: past its left (top) edge
// when not start-aligned, past its right (bottom) edge when the size was not
// given and not end-aligned. Never below 0.
void keepInsideParent(const CPosition& parentClient, CPosition& position);

} // namespace Vivor::scl
