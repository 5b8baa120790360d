#pragma once

// Applies a scaling rule to values for one pair of sizes: the design size
// the skin was drawn at and the current size of the form.
//
// The axis ratios are current ÷ design. A design side of 0 gives no
// proportion to scale by: that axis keeps a ratio of 1.

#include "scl/geometry/Position.h"
#include "scl/scaling/Scaling.h"

namespace Vivor::scl {

class CScaler
{
public:
    CScaler(const CSize& designSize, const CSize& currentSize);
    explicit CScaler(const CScaling& scaling);
    CScaler(const CSize& designSize, const CSize& currentSize, const CScaling& scaling);

    void setSizes(const CSize& designSize, const CSize& currentSize);
    void setScaling(const CScaling& scaling);

    const CSize& designSize() const { return m_designSize; }
    const CSize& currentSize() const { return m_currentSize; }
    const CScaling& scaling() const { return m_scaling; }

    // A width or height by the rule's size modes; a positive input never
    // gives less than 1.
    std::int32_t scaleX(std::int32_t width) const;
    std::int32_t scaleY(std::int32_t height) const;
    void scaleSize(CSize& size) const;
    // Coordinates by the rule's x and y modes; no minimum.
    void scalePoint(CPoint& point) const;
    // Anchor as a point, size as a size; alignments and flags stay.
    void scalePosition(CPosition& position) const;
    // A length such as a font size, by the height mode only.
    double scaleValue(double value) const;

    double widthRatio() const;
    double heightRatio() const;

private:
    std::int32_t scaleLength(std::int32_t value, std::int32_t mode, double ratio, double otherRatio,
                             std::int32_t design, std::int32_t current) const;
    std::int32_t scaleCoordinate(std::int32_t value, std::int32_t mode, double ratio, double otherRatio,
                                 std::int32_t design, std::int32_t current) const;

    CSize m_designSize;
    CSize m_currentSize;
    CScaling m_scaling;
};

} // namespace Vivor::scl
