#pragma once

// A rectangle given by an anchor point, a size and the side of the rectangle
// the anchor marks on each axis. A skin places a control by its anchor and
// alignment; everything else asks the position for its edges and centres.
//
// Alignment 1 is the centre, 0 the start (left, top); any other stored value
// is taken as the end (right, bottom). Half a length is rounded away from
// zero, so a centred width of 5 starts 3 pixels left of the anchor. Nothing
// clamps: negative coordinates and sizes go through the same formulas.

#include "scl/geometry/Point.h"
#include "scl/geometry/Size.h"

#include <QRect>

#include <cstdint>

namespace Vivor::scl {

enum HorizontalAlignment : std::int32_t { haLeft = 0, haCenter = 1, haRight = 2 };
enum VerticalAlignment : std::int32_t { vaTop = 0, vaMiddle = 1, vaBottom = 2 };

// Half the length rounded to the nearest integer, halves away from zero:
// 5 gives 3, -5 gives -3, 4 gives 2.
constexpr std::int32_t halfRounded(std::int32_t length)
{
    return length / 2 + length % 2;
}

class CPosition : public CPoint, public CSize
{
public:
    std::int32_t hAlign = haLeft;
    std::int32_t vAlign = vaTop;
    // Set by the skin reader when the element states "w" / "h"; for the
    // owners of a position only. Every constructor and every computed
    // rectangle clears them, the setters keep them, comparisons ignore them.
    bool widthGiven = false;
    bool heightGiven = false;

    constexpr CPosition() = default;
    constexpr CPosition(const CPoint& point, const CSize& size, std::int32_t horizontal, std::int32_t vertical)
        : CPoint(point), CSize(size), hAlign(horizontal), vAlign(vertical)
    {
    }
    constexpr CPosition(std::int32_t px, std::int32_t py, std::int32_t w, std::int32_t h,
                        std::int32_t horizontal = haLeft, std::int32_t vertical = vaTop)
        : CPoint(px, py), CSize(w, h), hAlign(horizontal), vAlign(vertical)
    {
    }
    // The rectangle's top-left corner becomes the anchor whatever the
    // alignments say.
    explicit CPosition(const QRect& rect, std::int32_t horizontal = haLeft, std::int32_t vertical = vaTop);

    CSize& size() { return *this; }
    const CSize& size() const { return *this; }

    std::int32_t left() const
    {
        if (hAlign == haCenter)
            return x - halfRounded(width);
        if (hAlign == haLeft)
            return x;
        return x - width;
    }
    std::int32_t alignedLeft() const { return left(); }
    std::int32_t right() const { return left() + width; }
    std::int32_t centerX() const { return left() + halfRounded(width); }

    std::int32_t top() const
    {
        if (vAlign == vaMiddle)
            return y - halfRounded(height);
        if (vAlign == vaTop)
            return y;
        return y - height;
    }
    std::int32_t alignedTop() const { return top(); }
    std::int32_t bottom() const { return top() + height; }
    std::int32_t centerY() const { return top() + halfRounded(height); }

    CPoint topLeft() const { return {left(), top()}; }
    CPoint topCenter() const { return {centerX(), top()}; }
    CPoint topRight() const { return {right(), top()}; }
    CPoint leftCenter() const { return {left(), centerY()}; }
    CPoint center() const { return {centerX(), centerY()}; }
    CPoint rightCenter() const { return {right(), centerY()}; }
    CPoint bottomLeft() const { return {left(), bottom()}; }
    CPoint bottomCenter() const { return {centerX(), bottom()}; }
    CPoint bottomRight() const { return {right(), bottom()}; }

    // The anchor moves so that the edge or centre lands on the value; size
    // and alignments stay.
    void setLeft(std::int32_t value);
    void setCenterX(std::int32_t value);
    void setRight(std::int32_t value);
    void setTop(std::int32_t value);
    void setCenterY(std::int32_t value);
    void setBottom(std::int32_t value);

    // Anchor and size all zero; alignments and flags are not looked at.
    bool isNull() const { return x == 0 && y == 0 && width == 0 && height == 0; }
    bool contains(const CPoint& point) const
    {
        const std::int32_t l = left();
        const std::int32_t t = top();
        return point.x >= l && point.x < l + width && point.y >= t && point.y < t + height;
    }
    QRect rect() const { return QRect(left(), top(), width, height); }

    // The bounding box of the two aligned rectangles, start-aligned; a null
    // side gives a copy of the other.
    CPosition united(const CPosition& other) const;
    // Qt's intersection of the two rectangles; disjoint or empty operands
    // give the null position.
    CPosition intersected(const CPosition& other) const;
    // Anchor and size multiplied by the factor, rounded (halves away from
    // zero) or truncated toward zero; the alignments stay.
    CPosition scaled(double factor, bool round) const;

    friend bool operator==(const CPosition& a, const CPosition& b)
    {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height && a.hAlign == b.hAlign
               && a.vAlign == b.vAlign;
    }
    friend bool operator!=(const CPosition& a, const CPosition& b) { return !(a == b); }
};

} // namespace Vivor::scl
