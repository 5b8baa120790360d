#include "scl/geometry/Position.h"

#include "config/common/CommonHelpers.h"

#include <algorithm>

namespace Vivor::scl {

CPosition::CPosition(const QRect& rect, std::int32_t horizontal, std::int32_t vertical)
    : CPoint(rect.left(), rect.top()),
      CSize(rect.right() - rect.left() + 1, rect.bottom() - rect.top() + 1),
      hAlign(horizontal),
      vAlign(vertical)
{
}

void CPosition::setLeft(std::int32_t value)
{
    if (hAlign == haCenter)
        x = value + halfRounded(width);
    else if (hAlign == haLeft)
        x = value;
    else
        x = value + width;
}

void CPosition::setCenterX(std::int32_t value)
{
    if (hAlign == haCenter)
        x = value;
    else if (hAlign == haLeft)
        x = value - halfRounded(width);
    else
        x = value + width - halfRounded(width);
}

void CPosition::setRight(std::int32_t value)
{
    if (hAlign == haCenter)
        x = value - width + halfRounded(width);
    else if (hAlign == haLeft)
        x = value - width;
    else
        x = value;
}

void CPosition::setTop(std::int32_t value)
{
    if (vAlign == vaMiddle)
        y = value + halfRounded(height);
    else if (vAlign == vaTop)
        y = value;
    else
        y = value + height;
}

void CPosition::setCenterY(std::int32_t value)
{
    if (vAlign == vaMiddle)
        y = value;
    else if (vAlign == vaTop)
        y = value - halfRounded(height);
    else
        y = value + height - halfRounded(height);
}

void CPosition::setBottom(std::int32_t value)
{
    if (vAlign == vaMiddle)
        y = value - height + halfRounded(height);
    else if (vAlign == vaTop)
        y = value - height;
    else
        y = value;
}

CPosition CPosition::united(const CPosition& other) const
{
    if (isNull())
        return other;
    if (other.isNull())
        return *this;
    const std::int32_t l = std::min(left(), other.left());
    const std::int32_t t = std::min(top(), other.top());
    const std::int32_t r = std::max(right(), other.right());
    const std::int32_t b = std::max(bottom(), other.bottom());
    return CPosition(l, t, r - l, b - t);
}

CPosition CPosition::intersected(const CPosition& other) const
{
    // Qt keeps a zero-width strip where an empty operand lies inside the
    // other; that is no common area either.
    const QRect common = rect().intersected(other.rect());
    if (common.isEmpty())
        return CPosition();
    return CPosition(common);
}

CPosition CPosition::scaled(double factor, bool round) const
{
    const auto scale = [factor, round](std::int32_t value) {
        const double product = value * factor;
        return round ? common::roundToInt(product) : static_cast<std::int32_t>(product);
    };
    return CPosition(scale(x), scale(y), scale(width), scale(height), hAlign, vAlign);
}

} // namespace Vivor::scl
