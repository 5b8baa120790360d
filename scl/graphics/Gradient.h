#pragma once

// Colour gradients read from a skin's gradient descriptions, turned into a Qt
// style sheet value or a widget's background.

#include "base/strings/StringUtf8.h"
#include "scl/geometry/Point.h"

#include <cstdint>
#include <memory>

class QGradient;

namespace Vivor::scl {

class IControl;

class CGradient
{
public:
    // The Qt gradient type (QGradient::Type); no Qt gradient and no stops yet.
    explicit CGradient(std::int32_t type);
    CGradient(const CGradient&) = delete;
    CGradient& operator=(const CGradient&) = delete;
    virtual ~CGradient();

    // The gradient as a Qt style sheet value.
    virtual qal::base::CStringUtf8 styleSheet() const = 0;

    // Adds a stop at the position (0 to 1) with a colour value (0xAABBGGRR).
    void setColorAt(double position, std::uint32_t color);
    // Paints the control's widget background with the gradient: a new palette
    // whose window brush is the gradient in every colour group. False, and
    // nothing changed, while there are no stops; a control that is no live
    // widget is left as it is.
    bool applyTo(IControl& control) const;
    // "stop: <position> rgba( <r>, <g>, <b>, <alpha 0 to 1> )" for each stop
    // in order, joined by ", "; empty without stops.
    qal::base::CStringUtf8 stopsText() const;

    std::int32_t type() const { return m_type; }
    bool hasStops() const { return !m_noStops; }
    const QGradient* gradient() const { return m_gradient.get(); }

protected:
    std::unique_ptr<QGradient> m_gradient;

private:
    std::int32_t m_type;
    bool m_noStops = true;
};

class CLinearGradient : public CGradient
{
public:
    CLinearGradient(const CPoint& start, const CPoint& finalStop);

    // "qlineargradient(x1:.., y1:.., x2:.., y2:.., <stops>)".
    qal::base::CStringUtf8 styleSheet() const override;

    const CPoint& start() const { return m_start; }
    const CPoint& finalStop() const { return m_finalStop; }

private:
    CPoint m_start;
    CPoint m_finalStop;
};

} // namespace Vivor::scl
