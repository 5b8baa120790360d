#pragma once

// Binds a control to a back-end window class (the widgets or the Qt Quick
// window); both instances behave the same.

#include "scl/control/IControl.h"

#include <type_traits>

namespace Vivor::scl {

template <class Base>
class CControlImpl : public IControl, public Base
{
    static_assert(std::is_base_of_v<IWindow, Base>, "a control's back end is a window");

public:
    CControlImpl() = default;
    // A live window starts at its Qt object's rectangle.
    CControlImpl(QObject* object, bool ownsWindow) : Base(object, ownsWindow)
    {
        if (Base::isWindow()) {
            m_position = Base::windowRect();
            m_designPosition = m_position;
        }
    }
    ~CControlImpl() override = default;

    using Base::moveWindow;

    // The window moves, and the control takes the whole position, alignment
    // included.
    void moveWindow(const CPosition& position) override
    {
        Base::moveWindow(position);
        m_position = position;
    }

    // A new font may change the content's size.
    void setFont(const CFont& font) override
    {
        Base::setFont(font);
        if (Base::isWindow())
            updatePosition();
    }
    void setHotFont(const CFont& font) override
    {
        Base::setHotFont(font);
        if (Base::isWindow())
            updatePosition();
    }
    void setDownFont(const CFont& font) override
    {
        Base::setDownFont(font);
        if (Base::isWindow())
            updatePosition();
    }

    void postCreateControlAndRestoreParams(QObject* object, int dlgCtrlID, SavedParams& savedParams) override
    {
        Base::postCreateWindow(object, dlgCtrlID);
        IControl::postCreateControlAndRestoreParams(object, dlgCtrlID, savedParams);
    }
};

} // namespace Vivor::scl
