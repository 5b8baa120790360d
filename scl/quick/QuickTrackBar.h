#pragma once

// The Qt Quick back end's track bar: a QML Slider (QtQuickSlider.qml) drawn
// from the skin's track, handle and fill strips, with optional step buttons
// at both ends, reporting the player's moves and steps to the listener.

#include "scl/quick/QtQuickControl.h"
#include "scl/quick/QuickControl.h"
#include "scl/trackbar/TrackBarImpl.h"

namespace Vivor::scl {

class CQuickTrackBar;

// The slider item's wrapper.
class QtQuickSlider : public QtQuickControl
{
    Q_OBJECT

public:
    explicit QtQuickSlider(CQuickTrackBar* owner);
    ~QtQuickSlider() override;

    bool createItem(QObject* parent) override;
    // The track with its fill up to the handle's centre, and the handle in
    // its state; nothing while the slider draws in the toolkit's look.
    void updateItem() override;

    // The item's "handle"; none without one.
    QQuickItem* handleItem() const;

    // A move or a step of the player: the listener hears the new value.
    Q_INVOKABLE void onMoved();

private:
    CQuickTrackBar* m_trackBar;
};

class CQuickTrackBar : public CTrackBarImpl<CQuickControl>
{
public:
    explicit CQuickTrackBar(ITrackBarEvents* eventProcessor);
    ~CQuickTrackBar() override;

    // The last argument shows the step buttons.
    void create(IWindow* parent, const CPosition& position, std::uint32_t style, int dlgCtrlID,
                bool createFlag) override;

    // Read rounded half away from zero; written as reals. Writing reports
    // nothing to the listener. The page step is the single step: the slider
    // has one step size.
    int minimum() const override;
    void setMinimum(int minimum) override;
    int maximum() const override;
    void setMaximum(int maximum) override;
    int singleStep() const override;
    void setSingleStep(int step) override;
    int pageStep() const override;
    void setPageStep(int step) override;
    int value() const override;
    void setValue(int value) override;
    bool isSliderDown() const override;
    void setSliderDown(bool down) override;

    // The text paddings become the slider's paddings; no text colour.
    void applyTextStyle() override;

    void notifyMoved(int value) { notifyValueChanged(value); }

private:
    int readRounded(const char* property) const;
    void writeReal(const char* property, int value);
};

} // namespace Vivor::scl
