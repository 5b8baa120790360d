#pragma once

// An image together with the point it is drawn at: the pieces of the table
// graphics (cards, chips, seat decorations) as the skin loaders keep them.

#include "scl/geometry/Point.h"
#include "scl/images/Image.h"

namespace Vivor::scl {

class CImageWithPoint : public CImage, public CPoint
{
public:
    // An empty image at (0, 0).
    CImageWithPoint() = default;
    // A transparent image of that logical size at (x, y).
    CImageWithPoint(int x, int y, int width, int height);
    explicit CImageWithPoint(const CPoint& point);
    CImageWithPoint(const CPoint& point, const CImage& image);
    CImageWithPoint(const CImageWithPoint&) = default;
    CImageWithPoint& operator=(const CImageWithPoint&) = default;
    // Replaces the image; the point stays.
    CImageWithPoint& operator=(const CImage& image);
    ~CImageWithPoint() override = default;

    const CPoint& point() const { return *this; }
    // Replaces the point; the image stays.
    void setPoint(const CPoint& point) { static_cast<CPoint&>(*this) = point; }
};

} // namespace Vivor::scl
