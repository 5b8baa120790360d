#pragma once

// The push button as every form sees it, whatever the toolkit: drawn from a
// strip of state images (or in the toolkit's look when it has none), with an
// optional icon, a text with its own alignment, a latched pushed look, state
// images that can stretch to the text, and one click report to a listener.
// The back ends bind it to their Qt button through CButtonImpl.

#include "base/strings/StringUtf8.h"
#include "scl/control/ControlFactory.h"
#include "scl/fonts/Font.h"
#include "scl/geometry/Position.h"
#include "scl/scaling/Scaling.h"
#include "scl/static/ControlBitmap.h"

#include <cstdint>

namespace Vivor::scl {

class IButton;
class IWindow;

// Style bits of buttons, beside those of every control.
enum ButtonStyle : std::uint32_t {
    bsHasPressedHot = 0x1000,
    bsSingleImage = 0x4000,
};

// Hears the clicks of the player, not the setters of states.
class IButtonEvents
{
public:
    virtual void buttonClicked(IButton* button) = 0;

protected:
    ~IButtonEvents() = default;
};

class IButton : public CControlBitmap
{
public:
    using Factory = CControlFactory<IButton, IButtonEvents*, bool, bool>;

    // The listener is not owned and must outlive the button; none is a
    // programming error. The press flag is fixed for the button's life.
    IButton(IButtonEvents* eventProcessor, bool clickOnPress, bool adjustWidth);
    ~IButton() override;

    IButton(const IButton&) = delete;
    IButton& operator=(const IButton&) = delete;

    // A widget (0) or Qt Quick (1) button the caller owns; none for any
    // other subsystem.
    static IButton* createInstance(int windowingSubsystem, IButtonEvents* eventProcessor, bool clickOnPress,
                                   bool adjustWidth);

    // The back end builds its Qt button, then calls this shared part: the
    // fonts (a missing second or third font is the normal one), the position
    // and, for one-line texts of an adjusting button, the stretched images.
    // Nothing happens while there is no Qt object.
    virtual void create(IWindow* parent, const CPosition& position, const qal::base::CStringUtf8& text,
                        const CFont& font, std::uint32_t style, int dlgCtrlID, const CFont* secondFont,
                        const CFont* thirdFont);

    // On the back end's Qt button.
    virtual bool isDown() const = 0;
    virtual void setDown(bool down) = 0;
    virtual bool isCheckable() const = 0;
    virtual void setCheckable(bool checkable) = 0;
    virtual bool isChecked() const = 0;
    virtual void setChecked(bool checked) = 0;
    virtual bool isAutoRepeat() const = 0;
    virtual void setAutoRepeat(bool autoRepeat) = 0;
    // A click as by the player, when enabled: the listener hears of it.
    virtual void click() = 0;

    // Loads the image as one column of stateImageCount(style) rows when it
    // is not null, then create.
    void createWithImage(IWindow* parent, const CPosition& position, const qal::base::CStringUtf8& text,
                         const CFont& font, std::uint32_t style, int dlgCtrlID, const CFont* secondFont,
                         const CFont* thirdFont, const CImage& image);

    // A latched button looks pressed; a change restyles and repaints a live
    // button.
    bool isPushed() const { return m_pushed; }
    void setPushed(bool pushed);
    int horizontalAlignment() const { return m_horizontalAlignment; }
    void setHorizontalAlignment(int alignment);
    int verticalAlignment() const { return m_verticalAlignment; }
    void setVerticalAlignment(int alignment);

    bool isClickOnPress() const { return m_clickOnPress; }
    bool isAdjustWidth() const { return m_adjustWidth; }
    // The skin may switch stretching to the text on before the button is
    // created.
    void setAdjustWidth(bool adjustWidth) { m_adjustWidth = adjustWidth; }

    // The rows of the state image strip for a style.
    static int stateImageCount(std::uint32_t style);
    // Where the text goes inside the area (the client rectangle when the
    // area is all zero).
    CPosition textRect(const CPosition& area) const;
    // Tells the listener of a click; the back ends call it. A back end may
    // route some clicks elsewhere (the closing buttons of its dialogs).
    virtual void notifyClicked();
    // Stretches every state image to the text with caps as wide as the image
    // is high; see the definition.
    void stretchImagesToText(const qal::base::CStringUtf8& text);

    // The icon over the state image, drawn from the same row.
    CImageMatrix& iconImages() { return m_iconImages; }
    const CImageMatrix& iconImages() const { return m_iconImages; }
    const CSize& iconSize() const { return m_iconSize; }
    void setIconSize(const CSize& size) { m_iconSize = size; }
    const CPosition& iconPosition() const { return m_iconPosition; }
    void setIconPosition(const CPosition& position) { m_iconPosition = position; }
    const CPosition& iconDesignPosition() const { return m_iconDesignPosition; }
    void setIconDesignPosition(const CPosition& position) { m_iconDesignPosition = position; }
    const CScaling& iconScaling() const { return m_iconScaling; }
    const CScaling& iconAltScaling() const { return m_iconAltScaling; }
    // Both rules; the skin's "resize-alt" follows with setIconAltScaling.
    void setIconScaling(const CScaling& scaling);
    void setIconAltScaling(const CScaling& scaling) { m_iconAltScaling = scaling; }

protected:
    // Restyles and repaints a live button.
    void refreshLook();

    CImageMatrix m_iconImages;
    CSize m_iconSize;
    CPosition m_iconPosition;
    CPosition m_iconDesignPosition;
    CScaling m_iconScaling;
    CScaling m_iconAltScaling;
    bool m_clickOnPress;
    bool m_adjustWidth;
    std::int32_t m_horizontalAlignment = haCenter;
    std::int32_t m_verticalAlignment = vaMiddle;
    bool m_pushed = false;
    IButtonEvents* m_eventProcessor;
};

} // namespace Vivor::scl
