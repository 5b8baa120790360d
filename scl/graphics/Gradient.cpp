#include "scl/graphics/Gradient.h"

#include "config/common/QtText.h"
#include "scl/control/IControl.h"
#include "scl/window/IWindow.h"

#include <QBrush>
#include <QColor>
#include <QLinearGradient>
#include <QPalette>
#include <QStringList>
#include <QWidget>

namespace Vivor::scl {

namespace {

// The C format "%0.13g", always with a decimal point whatever the process
// locale says (Qt's formatting does not follow it).
QString number13g(double value)
{
    return QString::asprintf("%0.13g", value);
}

} // namespace

CGradient::CGradient(std::int32_t type) : m_type(type) {}

CGradient::~CGradient() = default;

void CGradient::setColorAt(double position, std::uint32_t color)
{
    Q_ASSERT(m_gradient != nullptr);
    // Each byte widened to Qt's 16-bit channels.
    const auto channel = [color](int shift) { return static_cast<quint16>(((color >> shift) & 0xFFu) * 0x101u); };
    m_gradient->setColorAt(position, QColor::fromRgba64(channel(0), channel(8), channel(16), channel(24)));
    m_noStops = false;
}

bool CGradient::applyTo(IControl& control) const
{
    if (m_noStops)
        return false;
    IWindow* window = WIN(&control);
    auto* widget = window->isWindow() ? qobject_cast<QWidget*>(window->qObject()) : nullptr;
    if (widget != nullptr) {
        QPalette palette;
        palette.setBrush(QPalette::Window, QBrush(*m_gradient));
        widget->setPalette(palette);
    }
    return true;
}

qal::base::CStringUtf8 CGradient::stopsText() const
{
    // Qt answers a gradient without stops with a black-to-white pair.
    if (m_noStops || m_gradient == nullptr)
        return {};
    QStringList stops;
    for (const QGradientStop& stop : m_gradient->stops()) {
        const QColor& color = stop.second;
        const QString rgba = QStringLiteral("rgba( %1, %2, %3, %4 )")
                                 .arg(color.red())
                                 .arg(color.green())
                                 .arg(color.blue())
                                 .arg(number13g(color.alpha() / 255.0));
        stops.append(QStringLiteral("stop: %1 %2").arg(number13g(stop.first), rgba));
    }
    return fromQString(stops.join(QStringLiteral(", ")));
}

CLinearGradient::CLinearGradient(const CPoint& start, const CPoint& finalStop)
    : CGradient(QGradient::LinearGradient), m_start(start), m_finalStop(finalStop)
{
    m_gradient = std::make_unique<QLinearGradient>(QPointF(start.x, start.y), QPointF(finalStop.x, finalStop.y));
}

qal::base::CStringUtf8 CLinearGradient::styleSheet() const
{
    const QString startText = QStringLiteral("x1:%1, y1:%2").arg(m_start.x).arg(m_start.y);
    const QString stopText = QStringLiteral("x2:%1, y2:%2").arg(m_finalStop.x).arg(m_finalStop.y);
    return fromQString(
        QStringLiteral("qlineargradient(%1, %2, %3)").arg(startText, stopText, toQString(stopsText())));
}

} // namespace Vivor::scl
