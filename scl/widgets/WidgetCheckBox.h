#pragma once

// The widgets back end's check box, or radio button when its first style
// says so: drawn from a column of state images with its text beside them, or
// the plain Qt control when there are no images.

#include "scl/buttons/CheckBoxImpl.h"
#include "scl/buttons/StateImages.h"
#include "scl/widgets/QtOwnerLink.h"
#include "scl/widgets/WidgetControl.h"

class QAbstractButton;
class QPainter;

namespace Vivor::scl {

class QtCustomCheckBox;
class QtCustomRadioButton;

class CWidgetCheckBox : public CCheckBoxImpl<CWidgetControl>
{
public:
    explicit CWidgetCheckBox(ICheckBoxEvents* eventProcessor);
    ~CWidgetCheckBox() override;

    // A check box stays a check box and a radio button a radio button when
    // created again with another style.
    void create(IWindow* parent, const CPosition& position, const qal::base::CStringUtf8& text, const CFont& font,
                std::uint32_t style, int dlgCtrlID, const CFont* secondFont) override;
    bool isDown() const override;
    bool isChecked() const override;
    void click() override;

    void applyText(const qal::base::CStringUtf8& text) override;
    void getText(qal::base::CStringUtf8& text) const override;
    // The window's rule with a transparent background.
    QString textColorStyleSheet() const override;

    QAbstractButton* button() const;
    CStateImage shownStateImage();

    // For the Qt controls.
    // False when the Qt control is to draw itself.
    bool paintCheckBox(QPainter& painter, int height);
    void qtToggled() { notifyChecked(); }

protected:
    void setCheckedSilently(bool checked) override;

private:
    CQtOwnerLink<QtCustomCheckBox> m_boxLink;
    CQtOwnerLink<QtCustomRadioButton> m_radioLink;
};

} // namespace Vivor::scl
