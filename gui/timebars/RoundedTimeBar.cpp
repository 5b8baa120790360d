#include "gui/timebars/RoundedTimeBar.h"

#include "config/common/CommonHelpers.h"

#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace Vivor::gui {

namespace {

constexpr double kPi = 3.14159265358979323846;

double reducedAngle(double angle)
{
    double reduced = std::fmod(angle, 360.0);
    if (reduced < 0.0)
        reduced += 360.0;
    return reduced;
}

// Where the ray from the centre at the angle leaves the image's box.
QPoint borderPoint(double angle, double halfWidth, double halfHeight, const QPoint& centre)
{
    const double t = reducedAngle(angle);
    double slope = 0.0;
    if (t == 90.0)
        slope = 32767.0;
    else if (t == 270.0)
        slope = -32768.0;
    else
        slope = std::tan(t * kPi / 180.0);
    double dx = std::min(halfWidth, std::fabs(halfHeight / slope));
    if (t > 90.0 && t < 270.0)
        dx = -dx;
    double dy = std::min(halfHeight, std::fabs(slope * halfWidth));
    if (t > 180.0)
        dy = -dy;
    return QPoint(centre.x() + common::roundToInt(dx), centre.y() + common::roundToInt(dy));
}

} // namespace

CRoundedTimeBar::CRoundedTimeBar(double range, double startAngle, double progressStep)
    : m_range(range <= 0.0 || range > 360.0 ? 360.0 : range), m_startAngle(startAngle), m_progressStep(progressStep)
{
}

double CRoundedTimeBar::sweptAngle() const
{
    double swept = static_cast<double>(m_totalTime - m_timeLeft) / m_totalTime * m_range;
    if (m_progressStep > 0.0)
        swept = std::trunc(swept / m_progressStep) * m_progressStep;
    return swept;
}

QPolygon CRoundedTimeBar::sectorPolygon(int width, int height, const scl::CPoint& offset, double swept) const
{
    const double halfWidth = width / 2.0;
    const double halfHeight = height / 2.0;
    const QPoint centre(width / 2 + offset.x, height / 2 + offset.y);
    const double corner = std::atan(static_cast<double>(height) / width) * 180.0 / kPi;
    const double corners[] = {corner, 180.0 - corner, 180.0 + corner, 360.0 - corner};

    const double start = reducedAngle(m_startAngle);
    const double end = start + swept;
    std::vector<double> passed;
    for (double angle : corners) {
        for (double candidate : {angle, angle + 360.0}) {
            if (candidate > start && candidate < end)
                passed.push_back(candidate);
        }
    }
    std::sort(passed.begin(), passed.end());

    QPolygon polygon;
    polygon << centre << borderPoint(start, halfWidth, halfHeight, centre);
    for (double angle : passed)
        polygon << borderPoint(angle, halfWidth, halfHeight, centre);
    polygon << borderPoint(end, halfWidth, halfHeight, centre) << centre;
    return polygon;
}

void CRoundedTimeBar::draw(CSkinsManagerBase& skin, scl::CImageWithPoint& image, scl::CGraphicsText& text,
                           scl::CImageWithPoint& textImage)
{
    image = scl::CImageWithPoint();
    text = scl::CGraphicsText();
    textImage = scl::CImageWithPoint();
    if (m_barImages.isEmpty() || m_totalTime < 1 || m_timeLeft < 0)
        return;

    // A skin with a single bar row keeps showing it in the warning phase.
    const bool warning = m_warningDivisor >= 1 && m_timeLeft <= m_totalTime / m_warningDivisor;
    const int row = warning && m_barImages.rows() > 1 ? 1 : 0;
    const scl::CImage& bar = m_barImages.imageAt(0, row);

    const scl::CPosition rect = contentRect();
    image = scl::CImageWithPoint(rect.topLeft());
    if (rect.width > 0 && rect.height > 0) {
        image = scl::CImageWithPoint(rect.x, rect.y, rect.width, rect.height);
        QPainter painter(&image.pixmap());
        if (!m_backgroundImage.isNull()) {
            const scl::CPoint at = m_backgroundPosition.topLeft();
            m_backgroundImage.paint(&painter, scl::CPoint(at.x - rect.x, at.y - rect.y));
        }
        const double swept = sweptAngle();
        if (swept >= 0.0 && swept < m_range && !bar.isNull()) {
            const scl::CPoint anchor = m_barPosition.topLeft();
            const scl::CPoint offset(anchor.x - rect.x, anchor.y - rect.y);
            if (swept > 0.0) {
                const QRegion whole(0, 0, rect.width, rect.height);
                painter.setClipRegion(whole.subtracted(QRegion(sectorPolygon(bar.width(), bar.height(), offset, swept))));
            }
            bar.paint(&painter, offset);
        }
    }
    handOutText(skin, text, textImage);
}

} // namespace Vivor::gui
