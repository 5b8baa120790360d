#include "scl/graphics/ImageWithPoint.h"

namespace Vivor::scl {

CImageWithPoint::CImageWithPoint(int x, int y, int width, int height) : CImage(width, height), CPoint(x, y) {}

CImageWithPoint::CImageWithPoint(const CPoint& point) : CPoint(point) {}

CImageWithPoint::CImageWithPoint(const CPoint& point, const CImage& image) : CImage(image), CPoint(point) {}

CImageWithPoint& CImageWithPoint::operator=(const CImage& image)
{
    CImage::operator=(image);
    return *this;
}

} // namespace Vivor::scl
