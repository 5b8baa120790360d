#include "scl/static/ControlBitmap.h"

#include "scl/images/Image.h"

namespace Vivor::scl {

void CControlBitmap::releaseImages()
{
    for (int row = 0; row < m_images.rows(); ++row)
        for (int column = 0; column < m_images.cols(); ++column)
            m_images.imageAt(column, row).unload();
}

void CControlBitmap::loadImages()
{
    for (int row = 0; row < m_images.rows(); ++row)
        for (int column = 0; column < m_images.cols(); ++column)
            m_images.imageAt(column, row).reload();
}

void CControlBitmap::setSingleImage(const CImage& image)
{
    if (!image.isNull())
        m_images.loadImage(image, 1, 1);
}

} // namespace Vivor::scl
