#pragma once

// Binds a date-time picker to a back end's control base (the widgets or the
// Qt Quick control); both instances behave the same. A re-created picker
// keeps its value: it travels as a UTC text, so the local time offset cannot
// change it. A new picker starts at the current time.

#include "base/datetime/DateTimeText.h"
#include "scl/control/IControl.h"
#include "scl/datetime/IDateTimePicker.h"
#include "scl/images/FitImagesToPosition.h"

#include <type_traits>

namespace Vivor::scl {

template <class Base>
class CDateTimePickerImpl : public IDateTimePicker, public Base
{
    static_assert(std::is_base_of_v<IControl, Base> && std::is_base_of_v<IWindow, Base>,
                  "a date-time picker's back end is a control window");

public:
    CDateTimePickerImpl(IDateTimePickerEvents* eventProcessor, int mode) : IDateTimePicker(eventProcessor, mode) {}
    ~CDateTimePickerImpl() override = default;

    // The value goes in front of the control's own values.
    SavedParams destroyAndSaveParams(std::uint32_t newStyle) override
    {
        const qal::base::CStringUtf8 value = this->isWindow() ? dateTimeTextUtc() : qal::base::CStringUtf8();
        SavedParams saved = Base::destroyAndSaveParams(newStyle);
        if (!saved.empty())
            saved.push_front(value);
        return saved;
    }

    void postCreateControlAndRestoreParams(QObject* object, int dlgCtrlID, SavedParams& savedParams) override
    {
        const qal::base::CStringUtf8 value =
            savedParams.empty() ? qal::base::currentTimeString()
                                : IControl::takeFrontSavedParam<qal::base::CStringUtf8>(savedParams);
        Base::postCreateControlAndRestoreParams(object, dlgCtrlID, savedParams);
        if (!value.empty() && value != dateTimeTextUtc())
            setFromIsoText(value);
        applyDisplayFormat();
    }

    // The skin's width; a toolkit-drawn picker keeps the height it has.
    bool getControlSize(CSize& size) override
    {
        const CPosition& design = this->m_designPosition;
        if (this->isDefaultDrawing()) {
            const int height = this->isWindow() ? this->windowRect().height : 0;
            size = CSize(design.width, height > 0 ? height : design.height);
            return true;
        }
        size = CSize(design.width, design.height);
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
