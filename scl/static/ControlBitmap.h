#pragma once

// The state images of a control: one skin image cut into a grid whose cell is
// chosen by state. First base of every control interface.

#include "scl/images/ImageMatrix.h"

namespace Vivor::scl {

class CControlBitmap
{
public:
    CControlBitmap() = default;
    CControlBitmap(const CControlBitmap&) = default;
    CControlBitmap& operator=(const CControlBitmap&) = default;
    virtual ~CControlBitmap() = default;

    // Gives every cell's pixels back, row by row; they can be rebuilt from
    // their files.
    virtual void releaseImages();
    // Rebuilds every cell's pixels, row by row.
    virtual void loadImages();
    // Makes the image the only cell; a null image leaves the cells alone.
    void setSingleImage(const CImage& image);

    CImageMatrix m_images;
};

} // namespace Vivor::scl
