#pragma once

// The Qt combo box under the widgets back end's combo box: it reports the
// player's choices and the opening of the list to the control, tracks the
// pressed look, and lets the control paint the skinned button.

#include <QComboBox>

namespace Vivor::scl {

class CWidgetComboBox;

class QtCustomComboBox : public QComboBox
{
    Q_OBJECT

public:
    QtCustomComboBox(CWidgetComboBox* owner, QWidget* parent);
    ~QtCustomComboBox() override;

    // The control let go of the combo box: it reports and paints nothing of
    // its own from now on.
    void forgetOwner() { m_owner = nullptr; }

    void showPopup() override;
    void hidePopup() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private Q_SLOTS:
    void onActivated(int index);
    void onSelChanged(int index);

private:
    CWidgetComboBox* m_owner;
    // Set by every change of the current index, cleared by the next
    // activation, so that one choice is reported once.
    bool m_selectionReported = false;
};

} // namespace Vivor::scl
