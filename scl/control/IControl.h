#pragma once

// What every control adds to its window: a position with scaling rules, the
// skin's style switches, a tool tip, the state that picks state images, and
// re-creation with another style that keeps the enabled state, visibility
// and text.

#include "base/strings/StringUtf8.h"
#include "scl/control/ControlPosition.h"
#include "scl/scaling/Scaler.h"

#include <any>
#include <cstdint>
#include <deque>
#include <type_traits>

namespace Vivor::scl {

class IForm;

// Style bits of the skin.
enum ControlStyle : std::uint32_t {
    csHasHotAlso = 0x2,
    csHasHot = 0x8,
    csHasDisabled = 0x20,
    csHidden = 0x40,
    csNoTabStop = 0x800,
};

// controlState bits.
enum ControlState : int { stEnabled = 1, stDisabled = 2, stHot = 4, stPressed = 8 };

// Values taken off a control before its Qt object is destroyed and given
// back to the new one; each consumer takes its own from the front.
using SavedParams = std::deque<std::any>;

class IControl : public CControlPosition<IControl>
{
public:
    IControl() = default;
    virtual ~IControl() = default;

    // 1 enabled or 2 disabled, plus 4 while the cursor is over the client
    // rectangle.
    virtual int controlState();
    // True unless the disabled-image bit is set.
    virtual bool isStyleFlagClear() const { return (m_style & csHasDisabled) == 0; }
    virtual qal::base::CStringUtf8 toolTip() const = 0;
    virtual void setToolTip(const qal::base::CStringUtf8& text) = 0;
    // Saves enabled, hidden and text, destroys the Qt object and takes the
    // new style. Without a live window only the style changes.
    virtual SavedParams destroyAndSaveParams(std::uint32_t newStyle);
    // Gives the saved values to the freshly bound Qt object.
    virtual void postCreateControlAndRestoreParams(QObject* object, int dlgCtrlID, SavedParams& savedParams);
    // The layout data a control carries besides its rectangle and fonts,
    // scaled after the form moved the control and scaled its fonts. design
    // and target are the sizes the form scales between, alternate whether
    // the form's alternate rules apply. Nothing by default.
    virtual void relayoutContents(const CSize& /*design*/, const CSize& /*target*/, bool /*alternate*/) {}

    std::uint32_t style() const { return m_style; }
    void setStyle(std::uint32_t style) { m_style = style; }
    bool isDefaultDrawing() const { return m_defaultDrawing; }
    void setDefaultDrawing(bool defaultDrawing) { m_defaultDrawing = defaultDrawing; }

    // The scaler of this control: the parent form's sizes and the rule the
    // form selects, else the control's own size with the rule.
    CScaler scaler() const;
    bool isScaledByForm() const;
    bool isScaledByForm(IWindow* formWindow) const;
    // A natural size scaled with the form, when the form scales this control.
    void scaleByForm(CSize& size) const;
    // Moves the Qt window; the control's own position stays as it is.
    void applyWindowGeometry(int x, int y, int width, int height);

    static std::any extractFrontSavedParam(SavedParams& savedParams);
    // The front value, taken off, as the type it was saved as.
    template <class T>
    static T takeFrontSavedParam(SavedParams& savedParams)
    {
        return std::any_cast<T>(extractFrontSavedParam(savedParams));
    }

protected:
    bool isDesignSizeKept() const override { return isScaledByForm(); }
    void placeWindow() override;

    IWindow& window() const;
    const CScaling& scalingSelectedBy(const IForm& form) const;

    std::uint32_t m_style = 0;
    bool m_defaultDrawing = false;
};

// The control of the same object as a control or form interface; none for
// none. An object without a control is a programming error.
template <class T>
auto CTRL(T* obj)
{
    using Target = std::conditional_t<std::is_const_v<T>, const IControl, IControl>;
    Target* ptr = dynamic_cast<Target*>(obj);
    if (!(obj == nullptr || ptr != nullptr))
        qt_assert_x("CTRL", "obj == nullptr || ptr != nullptr", __FILE__, __LINE__);
    return ptr;
}

// The library's alignments as Qt's: 0 start, 2 end, anything else centre.
Qt::Alignment toQtHorizontalAlignment(int alignment);
Qt::Alignment toQtVerticalAlignment(int alignment);
Qt::Alignment toQtAlignment(int horizontal, int vertical);

} // namespace Vivor::scl
