#pragma once

// The Qt Quick back end's check box, or radio button when its style says so
// at its first creation: the QML item QtQuickCheckBox or QtQuickRadioButton
// drawn from the row of its indicator images that its state picks (normal,
// or pressed and checked) with its text beside it, or in the item's own
// look when there are no images. Radio buttons made one after the other
// under one parent form an exclusive group from the one that starts it.

#include "scl/buttons/CheckBoxImpl.h"
#include "scl/buttons/StateImages.h"
#include "scl/quick/QuickControl.h"

#include <cstdint>

namespace Vivor::scl {

class CQuickCheckBox : public CCheckBoxImpl<CQuickControl>
{
public:
    explicit CQuickCheckBox(ICheckBoxEvents* eventProcessor);
    ~CQuickCheckBox() override;

    // A check box stays a check box and a radio button a radio button when
    // created again with another style.
    void create(IWindow* parent, const CPosition& position, const qal::base::CStringUtf8& text, const CFont& font,
                std::uint32_t style, int dlgCtrlID, const CFont* secondFont) override;
    // The item's "pressed".
    bool isDown() const override;
    // A check box only when fully checked.
    bool isChecked() const override;
    // As the player's click, while enabled: toggles and reports.
    void click() override;

    // The second font shows while pressed or checked.
    bool isHot() const override;
    void applyText(const qal::base::CStringUtf8& text) override;
    // Font and colour of the state, the text's offset and alignment; then
    // the images.
    void applyTextStyle() override;
    void getText(qal::base::CStringUtf8& text) const override;
    QString styleSheet() const override { return QString(); }

    // The row of the indicator images and its opacity for the current state.
    CStateImage shownStateImage() const;

    // From the wrapper: the player toggled the control.
    void itemClicked();

protected:
    void setCheckedSilently(bool checked) override;

private:
    // The item's checked state set as asked.
    void setItemChecked(bool checked);
    // The other radio buttons under the same parent show their new state.
    void refreshSiblingRadios();
};

} // namespace Vivor::scl
