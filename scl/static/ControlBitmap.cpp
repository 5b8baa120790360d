#include "scl/static/ControlBitmap.h"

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

} // namespace Vivor::scl
