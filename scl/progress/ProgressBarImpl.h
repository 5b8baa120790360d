#pragma once

// Binds a progress bar to a back end's control base (the widgets or the Qt
// Quick control); both instances behave the same. A re-created bar takes
// back the range, value and text visibility of the one it replaces.

#include "scl/control/IControl.h"
#include "scl/images/FitImagesToPosition.h"
#include "scl/progress/IProgressBar.h"

#include <type_traits>

namespace Vivor::scl {

template <class Base>
class CProgressBarImpl : public IProgressBar, public Base
{
    static_assert(std::is_base_of_v<IControl, Base> && std::is_base_of_v<IWindow, Base>,
                  "a progress bar's back end is a control window");

public:
    explicit CProgressBarImpl(int orientation) : IProgressBar(orientation) {}
    ~CProgressBarImpl() override = default;

    // Range, value and text visibility travel in front of the control's own
    // values.
    SavedParams destroyAndSaveParams(std::uint32_t newStyle) override
    {
        if (!this->isWindow())
            return Base::destroyAndSaveParams(newStyle);
        const int savedMinimum = minimum();
        const int savedMaximum = maximum();
        const int savedValue = value();
        const bool savedTextVisible = isTextVisible();
        SavedParams saved = Base::destroyAndSaveParams(newStyle);
        if (!saved.empty()) {
            saved.push_front(savedTextVisible);
            saved.push_front(savedValue);
            saved.push_front(savedMaximum);
            saved.push_front(savedMinimum);
        }
        return saved;
    }

    // A new bar runs from 0 to 100 at 0 with its text hidden; a re-created
    // one takes back what the old one had.
    void postCreateControlAndRestoreParams(QObject* object, int dlgCtrlID, SavedParams& savedParams) override
    {
        int wantedMinimum = 0;
        int wantedMaximum = 100;
        int wantedValue = 0;
        bool wantedTextVisible = false;
        if (!savedParams.empty()) {
            wantedMinimum = IControl::takeFrontSavedParam<int>(savedParams);
            wantedMaximum = IControl::takeFrontSavedParam<int>(savedParams);
            wantedValue = IControl::takeFrontSavedParam<int>(savedParams);
            wantedTextVisible = IControl::takeFrontSavedParam<bool>(savedParams);
        }
        Base::postCreateControlAndRestoreParams(object, dlgCtrlID, savedParams);
        if (!this->isWindow())
            return;
        if (minimum() != wantedMinimum)
            setMinimum(wantedMinimum);
        if (maximum() != wantedMaximum)
            setMaximum(wantedMaximum);
        if (value() != wantedValue)
            setValue(wantedValue);
        if (isTextVisible() != wantedTextVisible)
            setTextVisible(wantedTextVisible);
    }

    // The image cell, scaled with the form, where the position leaves a
    // dimension open; the skin's size when the toolkit draws the bar.
    bool getControlSize(CSize& size) override
    {
        if (m_images.isEmpty() != this->isDefaultDrawing())
            qt_assert_x("getControlSize", "m_images.isEmpty() == TControlImpl::isDefaultDrawing()", "iprogressbar",
                        __LINE__);
        const CPosition& position = this->m_position;
        if (this->isDefaultDrawing()) {
            size = CSize(position.width, position.height);
            return true;
        }
        size = CSize(position.widthGiven ? position.width : m_images.cellWidth(),
                     position.heightGiven ? position.height : m_images.cellHeight());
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
