#pragma once

// The round turn-time bar: the bar image with a pie-shaped sector cut away
// that grows round the image's centre as the time runs out, clockwise from
// the start angle (degrees, 0 pointing right, y growing downwards). Its
// second bar image row is the warning look, used once the time left is down
// to the total time divided by the warning divisor.

#include "gui/timebars/TimeBar.h"

#include <QPolygon>

namespace Vivor::gui {

class CRoundedTimeBar : public CTimeBar
{
public:
    // A range of 0 or less, or above 360, sweeps the full circle. A positive
    // progress step moves the sweep in whole steps of that many degrees.
    CRoundedTimeBar(double range, double startAngle, double progressStep);

    void draw(CSkinsManagerBase& skin, scl::CImageWithPoint& image, scl::CGraphicsText& text,
              scl::CImageWithPoint& textImage) override;

    double range() const { return m_range; }
    double startAngle() const { return m_startAngle; }
    double progressStep() const { return m_progressStep; }

    // The angle swept so far for the current times.
    double sweptAngle() const;
    // The swept sector of a bar image of that size drawn at the offset, as
    // the polygon cut out of the composed image: the centre, the border
    // points of the start, the corners passed and the end, and the centre.
    QPolygon sectorPolygon(int width, int height, const scl::CPoint& offset, double swept) const;

private:
    double m_range;
    double m_startAngle;
    double m_progressStep;
};

} // namespace Vivor::gui
