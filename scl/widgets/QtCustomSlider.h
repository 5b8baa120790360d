#pragma once

// The Qt slider of a widget track bar: paints the owner's groove, fill and
// handle images, reports the player's moves and releases, and, with end
// zones, steps the value by pages while the left button is held near either
// end.

#include "scl/timers/TimersHolder.h"

#include <QSlider>

namespace Vivor::scl {

class CWidgetTrackBar;

class QtCustomSlider : public QSlider, public CTimersHolder
{
    Q_OBJECT

public:
    // The id and the interval of the end-zone stepping timer.
    static constexpr std::int32_t stepTimerId = 1111;
    static constexpr std::int32_t stepIntervalMs = 100;

    QtCustomSlider(CWidgetTrackBar* owner, QWidget* parent, bool endZones);
    ~QtCustomSlider() override;

    // The owner is going: from now on this is a plain Qt slider.
    void forgetOwner() { m_owner = nullptr; }
    bool hasEndZones() const { return m_endZones; }

    void onTimerFired(CTimer& timer) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private slots:
    void onValueChanged(int value);
    void onSliderReleased();

private:
    // One page up or down, reported like a move of the player.
    void step();

    CWidgetTrackBar* m_owner;
    bool m_endZones;
    bool m_stepUp = true;
};

} // namespace Vivor::scl
