#pragma once

// Binds a push button to a back end's control base (the widgets or the Qt
// Quick control); both instances behave the same. The back end builds its Qt
// button in create, implements the Qt button's operations of IButton and
// passes its button's press, release and click on to this template, which
// decides when the listener hears of a click.

#include "scl/buttons/IButton.h"
#include "scl/images/FitImagesToPosition.h"
#include "scl/control/IControl.h"
#include "scl/timers/Timer.h"

#include <cstring>
#include <type_traits>

namespace Vivor::scl {

template <class Base>
class CButtonImpl : public IButton, public Base
{
    static_assert(std::is_base_of_v<IControl, Base> && std::is_base_of_v<IWindow, Base>,
                  "a button's back end is a control window");

public:
    // How long after the press a click-on-press button reports its click
    // when it is still held.
    static constexpr std::int32_t pressClickDelayMs = 200;

    CButtonImpl(IButtonEvents* eventProcessor, bool clickOnPress, bool adjustWidth)
        : IButton(eventProcessor, clickOnPress, adjustWidth)
    {
    }
    ~CButtonImpl() override = default;

    // Pressed also while latched, held down or checked.
    int controlState() override
    {
        int state = Base::controlState();
        if (m_pushed || isHeldDown() || isChecked())
            state |= stPressed;
        return state;
    }

    // The shown text goes to the Qt button; a one-line text stretches the
    // images of an adjusting button.
    void setText(const qal::base::CStringUtf8& text) override
    {
        if (!this->isWindow())
            return;
        const qal::base::CStringUtf8 shown = this->displayText(text);
        this->applyText(shown);
        if (m_adjustWidth && std::strchr(shown.c_str(), '\n') == nullptr)
            stretchImagesToText(shown);
    }

    // A latched button shows its pushed look again on its new Qt object.
    void postCreateControlAndRestoreParams(QObject* object, int dlgCtrlID, SavedParams& savedParams) override
    {
        Base::postCreateControlAndRestoreParams(object, dlgCtrlID, savedParams);
        if (m_pushed && !isHeldDown())
            refreshLook();
    }

    // The state image's cell, scaled with the form; the skin's size when the
    // toolkit draws the button.
    bool getControlSize(CSize& size) override
    {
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
        fitImagesToPosition(m_iconImages, m_iconPosition);
    }

    // True while a click-on-press button waits to report its press; it is
    // drawn as not pressed meanwhile.
    bool isPressTimerRunning() const { return this->findTimer(pressTimerId) != nullptr; }

protected:
    // The back end's Qt button was pressed: a click-on-press button reports
    // its click at the press timer when still held, or at the release when
    // that comes first.
    void buttonPressed()
    {
        if (!m_clickOnPress)
            return;
        this->setTimer(pressTimerId, pressClickDelayMs, false);
        this->invalidate();
    }

    void buttonReleased()
    {
        if (!m_clickOnPress || !isPressTimerRunning())
            return;
        this->killTimer(pressTimerId);
        this->invalidate();
        notifyClicked();
    }

    // The toolkit's completed click; a click-on-press button has reported
    // its click already.
    void buttonClicked()
    {
        if (!m_clickOnPress)
            notifyClicked();
    }

    void onTimerFired(CTimer& timer) override
    {
        if (timer.id() != pressTimerId) {
            Base::onTimerFired(timer);
            return;
        }
        const bool held = isHeldDown();
        // Drops the single-shot record before the listener runs, which may
        // delete the button.
        Base::onTimerFired(timer);
        if (this->isWindow())
            this->invalidate();
        if (held)
            notifyClicked();
    }

private:
    // The Qt button's down state; the window base has an isDown of its own.
    bool isHeldDown() const { return static_cast<const IButton&>(*this).isDown(); }

    static constexpr std::int32_t pressTimerId = 0x7FFF0001;
};

} // namespace Vivor::scl
