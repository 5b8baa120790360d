#pragma once

// Vector state images follow the size the skin gives their control.

#include "scl/geometry/Position.h"
#include "scl/images/ImageMatrix.h"

namespace Vivor::scl {

// Nothing for a matrix without cells or cut from a bitmap. A vector source is
// re-rendered and cut again into the same grid when the position gives a
// width other than the cell width or a height other than the cell height;
// a side the position does not give keeps the cell's.
void fitImagesToPosition(CImageMatrix& images, const CPosition& position);

} // namespace Vivor::scl
