#pragma once

// Binds the swipe view to a back end's control base (only the Qt Quick
// control has one). The template keeps the current page across a
// re-creation, follows the enabled state with the background row and takes
// its size from the background image.

#include "scl/control/IControl.h"
#include "scl/images/FitImagesToPosition.h"
#include "scl/swipeview/ISwipeView.h"

#include <type_traits>

namespace Vivor::scl {

template <class Base>
class CSwipeViewImpl : public ISwipeView, public Base
{
    static_assert(std::is_base_of_v<IControl, Base> && std::is_base_of_v<IWindow, Base>,
                  "a swipe view's back end is a control window");

public:
    CSwipeViewImpl() = default;
    ~CSwipeViewImpl() override = default;

    // With a disabled background row, the row follows: 0 enabled, else the
    // disabled row after the hot one when there is one.
    void enableWindow(bool enabled) override
    {
        Base::enableWindow(enabled);
        if (m_images.rows() > 1 && !this->isStyleFlagClear()) {
            const int row = enabled ? 0 : (Base::style() & csHasHot) != 0 ? 2 : 1;
            setImageIndex(m_imageColumn, row);
        }
    }

    // The current page travels in front of the control's own values.
    SavedParams destroyAndSaveParams(std::uint32_t newStyle) override
    {
        const int current = this->isWindow() ? currentIndex() : -1;
        SavedParams saved = Base::destroyAndSaveParams(newStyle);
        if (!saved.empty())
            saved.emplace_front(current);
        return saved;
    }

    // The new view is asked for the saved page (it may have no pages yet).
    void postCreateControlAndRestoreParams(QObject* object, int dlgCtrlID, SavedParams& savedParams) override
    {
        const bool restoring = !savedParams.empty();
        const int current = restoring ? IControl::takeFrontSavedParam<int>(savedParams) : -1;
        Base::postCreateControlAndRestoreParams(object, dlgCtrlID, savedParams);
        if (restoring && current != currentIndex())
            setCurrentIndex(current);
    }

    // The skin's size, or the background cell's (scaled with the form) where
    // the skin gives none.
    bool getControlSize(CSize& size) override
    {
        if (m_images.isEmpty() != this->isDefaultDrawing())
            qt_assert_x("getControlSize", "m_images.isEmpty() == TControlImpl::isDefaultDrawing()", "iswipeview",
                        148);
        if (this->isDefaultDrawing()) {
            size = this->m_position.size();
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
