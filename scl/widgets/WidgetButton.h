#pragma once

// The widgets back end's push button: an image button drawn from a column of
// state images (one row per look: normal, pressed, hot, disabled and
// pressed-hot as the style announces), with an icon and a text over it, or
// the plain Qt button when there are no images.

#include "scl/buttons/ButtonImpl.h"
#include "scl/buttons/StateImages.h"
#include "scl/widgets/QtOwnerLink.h"
#include "scl/widgets/WidgetControl.h"

class QPainter;
class QPushButton;

namespace Vivor::scl {

class QtImageButton;

class CWidgetButton : public CButtonImpl<CWidgetControl>
{
public:
    CWidgetButton(IButtonEvents* eventProcessor, bool clickOnPress, bool adjustWidth);
    ~CWidgetButton() override;

    void create(IWindow* parent, const CPosition& position, const qal::base::CStringUtf8& text, const CFont& font,
                std::uint32_t style, int dlgCtrlID, const CFont* secondFont, const CFont* thirdFont) override;
    bool isDown() const override;
    void setDown(bool down) override;
    bool isCheckable() const override;
    void setCheckable(bool checkable) override;
    bool isChecked() const override;
    void setChecked(bool checked) override;
    bool isAutoRepeat() const override;
    void setAutoRepeat(bool autoRepeat) override;
    void click() override;

    // Tab and click focus, or none.
    void setTabStop(bool tabStop) override;
    void applyText(const qal::base::CStringUtf8& text) override;
    void getText(qal::base::CStringUtf8& text) const override;
    // The window's rule with a transparent background.
    QString textColorStyleSheet() const override;

    QPushButton* button() const;
    // The row of the state images and its opacity for the current state.
    CStateImage shownStateImage();

    // For the Qt button.
    // False when the Qt button is to draw itself.
    bool paintButton(QPainter& painter, double totalOpacity);
    void qtButtonPressed() { buttonPressed(); }
    void qtButtonClicked();

private:
    CQtOwnerLink<QtImageButton> m_ownerLink;
};

} // namespace Vivor::scl
