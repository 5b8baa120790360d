#include "scl/images/FitImagesToPosition.h"

namespace Vivor::scl {

void fitImagesToPosition(CImageMatrix& images, const CPosition& position)
{
    if (images.isEmpty() || !images.sourceImage().isSvg())
        return;
    const bool otherWidth = position.widthGiven && position.width != images.cellWidth();
    const bool otherHeight = position.heightGiven && position.height != images.cellHeight();
    if (!otherWidth && !otherHeight)
        return;
    const int cellWidth = position.widthGiven ? position.width : images.cellWidth();
    const int cellHeight = position.heightGiven ? position.height : images.cellHeight();
    const int columns = images.cols();
    const int rows = images.rows();
    CImage rendered;
    images.sourceImage().scaled(cellWidth * columns, cellHeight * rows, rendered);
    images.loadImage(rendered, static_cast<unsigned>(columns), static_cast<unsigned>(rows));
}

} // namespace Vivor::scl
