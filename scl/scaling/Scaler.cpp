#include "scl/scaling/Scaler.h"

#include <algorithm>
#include <cstdlib>

namespace Vivor::scl {

namespace {

double axisRatio(std::int32_t current, std::int32_t design)
{
    if (design == 0)
        return 1.0;
    return static_cast<double>(current) / static_cast<double>(design);
}

} // namespace

CScaler::CScaler(const CSize& designSize, const CSize& currentSize)
    : m_designSize(designSize), m_currentSize(currentSize)
{
}

CScaler::CScaler(const CScaling& scaling) : m_scaling(scaling) {}

CScaler::CScaler(const CSize& designSize, const CSize& currentSize, const CScaling& scaling)
    : m_designSize(designSize), m_currentSize(currentSize), m_scaling(scaling)
{
}

void CScaler::setSizes(const CSize& designSize, const CSize& currentSize)
{
    m_designSize = designSize;
    m_currentSize = currentSize;
}

void CScaler::setScaling(const CScaling& scaling)
{
    m_scaling = scaling;
}

double CScaler::widthRatio() const
{
    return axisRatio(m_currentSize.width, m_designSize.width);
}

double CScaler::heightRatio() const
{
    return axisRatio(m_currentSize.height, m_designSize.height);
}

std::int32_t CScaler::scaleLength(std::int32_t value, std::int32_t mode, double ratio, double otherRatio,
                                  std::int32_t design, std::int32_t current) const
{
    std::int32_t result = value;
    if (mode == CScaling::Proportional) {
        const double used = m_scaling.saveProportions ? std::min(ratio, otherRatio) : ratio;
        result = m_scaling.scale(value, static_cast<float>(used));
        // The design length itself lands on the current length, whatever the
        // float ratio made of it.
        if (value == design && std::abs(static_cast<std::int64_t>(result) - current) == 1)
            result = current;
    } else if (mode == CScaling::Offset) {
        result = m_scaling.scaleOffset(value, current - design);
    }
    if (value > 0 && result < 1)
        result = 1;
    return result;
}

std::int32_t CScaler::scaleCoordinate(std::int32_t value, std::int32_t mode, double ratio, double otherRatio,
                                      std::int32_t design, std::int32_t current) const
{
    if (mode == CScaling::Proportional) {
        const bool smaller = m_scaling.saveProportions && m_scaling.scalePositionsOnProportionalResizing;
        return m_scaling.scale(value, static_cast<float>(smaller ? std::min(ratio, otherRatio) : ratio));
    }
    if (mode == CScaling::Offset)
        return m_scaling.scaleOffset(value, current - design);
    return value;
}

std::int32_t CScaler::scaleX(std::int32_t width) const
{
    return scaleLength(width, m_scaling.widthMode, widthRatio(), heightRatio(), m_designSize.width,
                       m_currentSize.width);
}

std::int32_t CScaler::scaleY(std::int32_t height) const
{
    return scaleLength(height, m_scaling.heightMode, heightRatio(), widthRatio(), m_designSize.height,
                       m_currentSize.height);
}

void CScaler::scaleSize(CSize& size) const
{
    size.width = scaleX(size.width);
    size.height = scaleY(size.height);
}

void CScaler::scalePoint(CPoint& point) const
{
    point.x = scaleCoordinate(point.x, m_scaling.xMode, widthRatio(), heightRatio(), m_designSize.width,
                              m_currentSize.width);
    point.y = scaleCoordinate(point.y, m_scaling.yMode, heightRatio(), widthRatio(), m_designSize.height,
                              m_currentSize.height);
}

void CScaler::scalePosition(CPosition& position) const
{
    scalePoint(position);
    scaleSize(position.size());
}

double CScaler::scaleValue(double value) const
{
    if (m_scaling.heightMode != CScaling::Proportional)
        return value;
    const double ratio = m_scaling.saveProportions ? std::min(heightRatio(), widthRatio()) : heightRatio();
    const double result = value * ratio;
    if (value > 0.0 && !(result > 0.0))
        return 1.0;
    return result;
}

} // namespace Vivor::scl
