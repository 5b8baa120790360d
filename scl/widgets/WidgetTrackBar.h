#pragma once

// The widgets back end's track bar: a Qt slider drawn from the skin's groove,
// fill and handle images (or by Qt without them), whose click puts the
// handle at the pressed point, with optional end zones that step by pages
// while held.

#include "scl/trackbar/TrackBarImpl.h"
#include "scl/widgets/QtOwnerLink.h"
#include "scl/widgets/WidgetControl.h"

class QSlider;

namespace Vivor::scl {

class QtCustomSlider;

class CWidgetTrackBar : public CTrackBarImpl<CWidgetControl>
{
public:
    explicit CWidgetTrackBar(ITrackBarEvents* eventProcessor);
    ~CWidgetTrackBar() override;

    // The last argument switches the end zones on.
    void create(IWindow* parent, const CPosition& position, std::uint32_t style, int dlgCtrlID,
                bool createFlag) override;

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

    // Sizes Qt's handle to the handle image, with the text paddings as its
    // margins; empty without handle images, which leaves the style sheet
    // alone.
    QString textColorStyleSheet() const override;

    QSlider* slider() const;

private:
    CQtOwnerLink<QtCustomSlider> m_ownerLink;
};

} // namespace Vivor::scl
