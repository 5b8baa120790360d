#pragma once

// The two-state check box of the control library, or a radio button when
// its style asks for one, as every form sees it whatever the toolkit. The
// back ends bind it to their Qt check box or radio button through
// CCheckBoxImpl.

#include "base/strings/StringUtf8.h"
#include "scl/control/ControlFactory.h"
#include "scl/fonts/Font.h"
#include "scl/geometry/Position.h"
#include "scl/static/ControlBitmap.h"

#include <cstdint>

namespace Vivor::scl {

class ICheckBox;
class IWindow;

// Style bits of check boxes: a radio button, and one that starts a new
// exclusive group under its parent.
enum CheckBoxStyle : std::uint32_t {
    cbRadio = 0x100,
    cbRadioNewGroup = 0x2000,
};

// Hears the toggles of the player, not the setters of the state.
class ICheckBoxEvents
{
public:
    virtual void checkBoxChecked(ICheckBox* checkBox) = 0;

protected:
    ~ICheckBoxEvents() = default;
};

class ICheckBox : public CControlBitmap
{
public:
    using Factory = CControlFactory<ICheckBox, ICheckBoxEvents*>;

    // The listener is not owned and must outlive the control; none is a
    // programming error.
    explicit ICheckBox(ICheckBoxEvents* eventProcessor);
    ~ICheckBox() override;

    ICheckBox(const ICheckBox&) = delete;
    ICheckBox& operator=(const ICheckBox&) = delete;

    // A widget (0) or Qt Quick (1) check box the caller owns; none for any
    // other subsystem. A missing listener stops the program before anything
    // is built.
    static ICheckBox* createInstance(int windowingSubsystem, ICheckBoxEvents* eventProcessor);

    // The back end builds its Qt check box or radio button, then calls this
    // shared part: the default-drawing flag, the fonts (a missing second font
    // is the normal one), the position and the text. Nothing happens while
    // there is no Qt object.
    virtual void create(IWindow* parent, const CPosition& position, const qal::base::CStringUtf8& text,
                        const CFont& font, std::uint32_t style, int dlgCtrlID, const CFont* secondFont);

    // True while the player holds the control pressed.
    virtual bool isDown() const = 0;
    // A check box counts as checked only when fully checked.
    virtual bool isChecked() const = 0;
    // Nothing when the state is already the one asked for. By the user, on an
    // enabled control: a click, which the listener hears of. Otherwise the
    // state is set silently and the control repainted.
    virtual void setChecked(bool checked, bool byUser) = 0;
    // A click as by the player, when enabled: toggles and reports.
    virtual void click() = 0;

    // Loads the image as one column of stateImageCount(style) rows when it
    // is not null, then create.
    void createWithImage(IWindow* parent, const CPosition& position, const qal::base::CStringUtf8& text,
                         const CFont& font, std::uint32_t style, int dlgCtrlID, const CFont* secondFont,
                         const CImage& image);

    // A live control whose style makes it a radio button.
    bool isRadioButton() const;
    // Whether a style makes a radio button; the back ends ask it before the
    // Qt object exists.
    static bool isRadioStyle(std::uint32_t style);
    // What the back end built.
    bool isRadio() const { return m_isRadio; }

    // The rows of the state image strip for a style.
    static int stateImageCount(std::uint32_t style);
    // Tells the listener of a toggle by the player; the back ends call it.
    void notifyChecked();

protected:
    bool m_isRadio = false;
    ICheckBoxEvents* m_eventProcessor;
};

} // namespace Vivor::scl
