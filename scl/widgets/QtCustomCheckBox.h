#pragma once

// The Qt check box and radio button of a widget check box: paint themselves
// from their owner's state images when the owner has them, leave the Up and
// Down keys to their parents, and report the player's toggles to the owner.

#include <QCheckBox>
#include <QRadioButton>

class QPainter;

namespace Vivor::scl {

class CWidgetCheckBox;

// What both toggles share over their Qt button class: the owner's images,
// the mouse held from press to release, and the arrow keys left alone.
template <class TQtButton>
class QtSkinnedToggle : public TQtButton
{
public:
    // The owner is going: from now on this is a plain Qt button.
    void forgetOwner() { m_owner = nullptr; }

protected:
    QtSkinnedToggle(CWidgetCheckBox* owner, QWidget* parent);

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

    CWidgetCheckBox* m_owner;

private:
    bool m_grabbedMouse = false;
};

extern template class QtSkinnedToggle<QCheckBox>;
extern template class QtSkinnedToggle<QRadioButton>;

class QtCustomCheckBox : public QtSkinnedToggle<QCheckBox>
{
    Q_OBJECT

public:
    QtCustomCheckBox(CWidgetCheckBox* owner, QWidget* parent);
    ~QtCustomCheckBox() override;

private slots:
    void onStateChanged(int state);
};

class QtCustomRadioButton : public QtSkinnedToggle<QRadioButton>
{
    Q_OBJECT

public:
    // A new group starts here; otherwise the radio joins the group of the
    // radio made just before it under the same parent.
    QtCustomRadioButton(CWidgetCheckBox* owner, QWidget* parent, bool newGroup);
    ~QtCustomRadioButton() override;

private slots:
    void onStateChanged(bool checked);
};

} // namespace Vivor::scl
