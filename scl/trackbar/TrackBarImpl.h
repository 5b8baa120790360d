#pragma once

// Binds a track bar to a back end's control base (the widgets or the Qt
// Quick control); both instances behave the same. The back end builds its
// slider in create, keeps range, steps and value in it, and calls
// notifyValueChanged and notifyReleased for the player's moves.

#include "scl/trackbar/ITrackBar.h"
#include "scl/images/FitImagesToPosition.h"
#include "scl/control/IControl.h"

#include <type_traits>

namespace Vivor::scl {

template <class Base>
class CTrackBarImpl : public ITrackBar, public Base
{
    static_assert(std::is_base_of_v<IControl, Base> && std::is_base_of_v<IWindow, Base>,
                  "a track bar's back end is a control window");

public:
    explicit CTrackBarImpl(ITrackBarEvents* eventProcessor) : ITrackBar(eventProcessor) {}
    ~CTrackBarImpl() override = default;

    // Pressed while the thumb is held.
    int controlState() override
    {
        int state = Base::controlState();
        if (isSliderDown())
            state |= stPressed;
        return state;
    }

    // Range, steps and value travel in front of the control's own values.
    SavedParams destroyAndSaveParams(std::uint32_t newStyle) override
    {
        if (!this->isWindow())
            return Base::destroyAndSaveParams(newStyle);
        const int noted[] = {minimum(), maximum(), singleStep(), pageStep(), value()};
        SavedParams saved = Base::destroyAndSaveParams(newStyle);
        if (!saved.empty())
            saved.insert(saved.begin(), std::begin(noted), std::end(noted));
        return saved;
    }

    // The new slider takes back what the old one had, silently; the range
    // first, so that the value fits in it.
    void postCreateControlAndRestoreParams(QObject* object, int dlgCtrlID, SavedParams& savedParams) override
    {
        if (savedParams.empty()) {
            Base::postCreateControlAndRestoreParams(object, dlgCtrlID, savedParams);
            return;
        }
        const int savedMinimum = IControl::takeFrontSavedParam<int>(savedParams);
        const int savedMaximum = IControl::takeFrontSavedParam<int>(savedParams);
        const int savedSingleStep = IControl::takeFrontSavedParam<int>(savedParams);
        const int savedPageStep = IControl::takeFrontSavedParam<int>(savedParams);
        const int savedValue = IControl::takeFrontSavedParam<int>(savedParams);
        Base::postCreateControlAndRestoreParams(object, dlgCtrlID, savedParams);
        if (minimum() != savedMinimum)
            setMinimum(savedMinimum);
        if (maximum() != savedMaximum)
            setMaximum(savedMaximum);
        if (value() != savedValue)
            setValue(savedValue);
        if (pageStep() != savedPageStep)
            setPageStep(savedPageStep);
        if (singleStep() != savedSingleStep)
            setSingleStep(savedSingleStep);
    }

    // The track image's cell, scaled with the form; the skin's size when the
    // toolkit draws the slider.
    bool getControlSize(CSize& size) override
    {
        if (m_images.isEmpty() != this->isDefaultDrawing())
            qt_assert_x("getControlSize", "m_images.isEmpty() == TControlImpl::isDefaultDrawing()", __FILE__,
                        __LINE__);
        if (this->isDefaultDrawing()) {
            size = CSize(this->m_position.width, this->m_position.height);
            return true;
        }
        size = CSize(m_images.cellWidth(), m_images.cellHeight());
        this->scaleByForm(size);
        return true;
    }

    void updatePosition() override
    {
        Base::updatePosition();
        fitImagesToPosition(m_images, this->m_position);
    }
};

} // namespace Vivor::scl
