#include "scl/static/StaticGeometry.h"

#include "config/common/CommonHelpers.h"

#include <algorithm>

namespace Vivor::scl {

namespace {

// One axis of keepInsideParent: start and length of the parent, the aligned
// start of the control, its alignment and whether its length was given.
void shrinkAxis(int parentStart, int parentLength, int start, int alignment, bool given, std::int32_t& length)
{
    if (alignment != 0 && parentStart > start && start + length > parentStart) {
        const int overhang = parentStart - start;
        length -= alignment == 1 ? 2 * overhang : overhang;
    }
    const int parentEnd = parentStart + parentLength;
    if (!given && alignment != 2 && start + length > parentEnd && start < parentEnd) {
        const int overhang = start + length - parentEnd;
        length -= alignment == 1 ? 2 * overhang + 1 : overhang;
    }
    length = std::max(length, 0);
}

} // namespace

CPosition imageRectToFit(const CPosition& clientRect, const CSize& cell)
{
    CPosition r(clientRect.left(), clientRect.top(), clientRect.width, clientRect.height);
    if (r.size() == cell)
        return r;
    if (cell.height == 0) {
        r.y += r.height / 2;
        r.height = 0;
        return r;
    }
    const double q = static_cast<double>(cell.width) / cell.height;
    const int g = common::roundToInt(r.height * q);
    if (r.width < g) {
        const int height = common::roundToInt(r.width / q);
        r.y += (r.height - height) / 2;
        r.height = height;
    } else {
        r.x += (r.width - g) / 2;
        r.width = g;
    }
    return r;
}

CPosition uncutImageRect(const CPosition& clientRect, const CSize& natural, const CPosition& position)
{
    CPosition r(clientRect.left(), clientRect.top(), clientRect.width, clientRect.height);
    if (!position.widthGiven && position.hAlign == 0 && natural.width > r.width)
        r.width = natural.width;
    if (!position.heightGiven && position.vAlign == 0 && natural.height > r.height)
        r.height = natural.height;
    return r;
}

void keepInsideParent(const CPosition& parentClient, CPosition& position)
{
    const int left = position.alignedLeft();
    const int top = position.alignedTop();
    shrinkAxis(parentClient.left(), parentClient.width, left, position.hAlign, position.widthGiven, position.width);
    shrinkAxis(parentClient.top(), parentClient.height, top, position.vAlign, position.heightGiven, position.height);
}

} // namespace Vivor::scl
