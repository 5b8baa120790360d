#pragma once

// The Qt Quick back end's push button: the QML item QtQuickButton drawn from
// one row of the button's state images (normal, pressed, hot, disabled and
// pressed-hot as the style announces), with an optional indicator image and
// a text label, or in the item's own look when there are no images. The
// closing buttons of a dialog (ids 0, 1, 5 and 6) end the dialog instead of
// reporting their click.

#include "scl/buttons/ButtonImpl.h"
#include "scl/buttons/StateImages.h"
#include "scl/quick/QuickControl.h"

#include <cstdint>

namespace Vivor::scl {

class CQuickButton : public CButtonImpl<CQuickControl>
{
public:
    CQuickButton(IButtonEvents* eventProcessor, bool clickOnPress, bool adjustWidth);
    ~CQuickButton() override;

    void create(IWindow* parent, const CPosition& position, const qal::base::CStringUtf8& text, const CFont& font,
                std::uint32_t style, int dlgCtrlID, const CFont* secondFont, const CFont* thirdFont) override;
    // The item's "pressed".
    bool isDown() const override;
    void setDown(bool down) override;
    bool isCheckable() const override;
    void setCheckable(bool checkable) override;
    bool isChecked() const override;
    void setChecked(bool checked) override;
    bool isAutoRepeat() const override;
    void setAutoRepeat(bool autoRepeat) override;
    // As the player's click, while enabled.
    void click() override;
    // A closing button of a dialog ends the dialog (after the current event)
    // instead; otherwise the listener hears of the click.
    void notifyClicked() override;

    // The second font shows on every row but the normal and the hot one.
    bool isHot() const override;
    // Tab and click focus, or none.
    void setTabStop(bool tabStop) override;
    void applyText(const qal::base::CStringUtf8& text) override;
    // Font and colour of the state, paddings, upper case, the text's
    // alignment; then the images.
    void applyTextStyle() override;
    void getText(qal::base::CStringUtf8& text) const override;
    QString styleSheet() const override { return QString(); }
    qal::base::CStringUtf8 displayText(const qal::base::CStringUtf8& text) const override { return text; }

    // The row of the state images and its opacity for the current state.
    CStateImage shownStateImage() const;
    // The font of the current state: the third on the hot row, the second
    // on any other row but the normal one.
    const CFont& stateFont() const;

    // From the wrapper.
    void itemPressed();
    void itemClicked();

private:
    // A dialog's closing button: its form and id; none otherwise.
    IForm* closedDialog(int& result) const;
};

} // namespace Vivor::scl
