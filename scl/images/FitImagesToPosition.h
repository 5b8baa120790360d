#pragma once

// State images cut from a vector image follow the size the skin gives their
// control: they are rendered again at that cell size instead of being
// stretched.

#include "scl/geometry/Position.h"
#include "scl/images/ImageMatrix.h"

namespace Vivor::scl {

// Nothing for a matrix without cells or one cut from a bitmap. Otherwise,
// when the position gives a width other than the cell width or a height
// other than the cell height, the source is rendered at (given width or cell
// width) x columns by (given height or cell height) x rows and cut again into
// the same grid.
void fitImagesToPosition(CImageMatrix& images, const CPosition& position);

} // namespace Vivor::scl
