#pragma once

// Binds a combo box to a back end's control base (the widgets or the Qt
// Quick control); both instances behave the same. A re-created combo box
// takes back the items (without their images), the current item and the
// editable state of the one it replaces.

#include "scl/combo/IComboBox.h"
#include "scl/control/IControl.h"
#include "scl/control/SavedItems.h"
#include "scl/images/FitImagesToPosition.h"

#include <type_traits>
#include <utility>
#include <vector>

namespace Vivor::scl {

template <class Base>
class CComboBoxImpl : public IComboBox, public Base
{
    static_assert(std::is_base_of_v<IControl, Base> && std::is_base_of_v<IWindow, Base>,
                  "a combo box's back end is a control window");

public:
    explicit CComboBoxImpl(IComboBoxEvents* eventProcessor) : IComboBox(eventProcessor) {}
    ~CComboBoxImpl() override = default;

    // Pressed while the list is open.
    int controlState() override
    {
        int state = Base::controlState();
        if (m_popupShown)
            state |= stPressed;
        return state;
    }

    // The editable flag, the current index and the items travel in front of
    // the control's own values, in that order.
    SavedParams destroyAndSaveParams(std::uint32_t newStyle) override
    {
        if (!this->isWindow())
            return Base::destroyAndSaveParams(newStyle);
        CSavedItems savedItems = savedItemsOf(*this, currentIndex());
        const bool savedEditable = isEditable();
        SavedParams saved = Base::destroyAndSaveParams(newStyle);
        if (!saved.empty()) {
            pushFrontSavedItems(saved, std::move(savedItems));
            saved.push_front(savedEditable);
        }
        return saved;
    }

    void postCreateControlAndRestoreParams(QObject* object, int dlgCtrlID, SavedParams& savedParams) override
    {
        bool savedEditable = false;
        CSavedItems savedItems;
        const bool restoring = !savedParams.empty();
        if (restoring) {
            savedEditable = IControl::takeFrontSavedParam<bool>(savedParams);
            savedItems = takeFrontSavedItems(savedParams);
        }
        Base::postCreateControlAndRestoreParams(object, dlgCtrlID, savedParams);
        if (!this->isWindow())
            return;
        if (restoring) {
            restoreSavedItems(
                *this, savedItems, [this] { return currentIndex(); }, [this](int index) { setCurrentIndex(index); });
        }
        setEditable(savedEditable);
    }

    // Without images: the position's width and the window's height (the
    // position's when that is not positive); with images: one cell, scaled
    // with the form.
    bool getControlSize(CSize& size) override
    {
        if (this->isDefaultDrawing()) {
            const int height = this->isWindow() ? this->windowRect().height : 0;
            size = CSize(this->m_position.width, height > 0 ? height : this->m_position.height);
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
