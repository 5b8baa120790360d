#pragma once

// Binds a combo box to a back end's control base (the widgets or the Qt
// Quick control); both instances behave the same. A re-created combo box
// takes back the items (without their images), the current item and the
// editable state of the one it replaces.

#include "scl/combo/IComboBox.h"
#include "scl/control/IControl.h"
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
    using SavedItems = std::vector<std::pair<qal::base::CStringUtf8, std::int64_t>>;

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
        const int savedIndex = currentIndex();
        SavedItems savedItems;
        for (int i = 0; i < count(); ++i)
            savedItems.emplace_back(itemText(i), itemData(i));
        const bool savedEditable = isEditable();
        SavedParams saved = Base::destroyAndSaveParams(newStyle);
        if (!saved.empty()) {
            saved.push_front(std::move(savedItems));
            saved.push_front(savedIndex);
            saved.push_front(savedEditable);
        }
        return saved;
    }

    void postCreateControlAndRestoreParams(QObject* object, int dlgCtrlID, SavedParams& savedParams) override
    {
        bool savedEditable = false;
        int savedIndex = -1;
        SavedItems savedItems;
        const bool restoring = !savedParams.empty();
        if (restoring) {
            savedEditable = IControl::takeFrontSavedParam<bool>(savedParams);
            savedIndex = IControl::takeFrontSavedParam<int>(savedParams);
            savedItems = IControl::takeFrontSavedParam<SavedItems>(savedParams);
        }
        Base::postCreateControlAndRestoreParams(object, dlgCtrlID, savedParams);
        if (!this->isWindow())
            return;
        if (restoring) {
            if (count() != static_cast<int>(savedItems.size())) {
                clear();
                for (const auto& [text, data] : savedItems)
                    addItem(text, data);
            }
            if (savedIndex != currentIndex() && savedIndex < count())
                setCurrentIndex(savedIndex);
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
        if (this->isScaledByForm()) {
            const CScaler scaler = this->scaler();
            scaler.scaleSize(size);
        }
        return true;
    }

    void updatePosition() override
    {
        Base::updatePosition();
        fitImagesToPosition(m_images, this->m_position);
    }
};

} // namespace Vivor::scl
