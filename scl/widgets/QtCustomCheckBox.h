#pragma once

// The Qt check box and radio button of a widget check box: paint themselves
// from their owner's state images when the owner has them, leave the Up and
// Down keys to their parents, and report the player's toggles to the owner.

#include <QCheckBox>
#include <QRadioButton>

namespace Vivor::scl {

class CWidgetCheckBox;

class QtCustomCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    QtCustomCheckBox(CWidgetCheckBox* owner, QWidget* parent);
    ~QtCustomCheckBox() override;

    // The owner is going: from now on this is a plain Qt check box.
    void forgetOwner() { m_owner = nullptr; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private slots:
    void onStateChanged(int state);

private:
    CWidgetCheckBox* m_owner;
    bool m_grabbedMouse = false;
};

class QtCustomRadioButton : public QRadioButton
{
    Q_OBJECT

public:
    // A new group starts here; otherwise the radio joins the group of the
    // radio made just before it under the same parent.
    QtCustomRadioButton(CWidgetCheckBox* owner, QWidget* parent, bool newGroup);
    ~QtCustomRadioButton() override;

    void forgetOwner() { m_owner = nullptr; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private slots:
    void onStateChanged(bool checked);

private:
    CWidgetCheckBox* m_owner;
    bool m_grabbedMouse = false;
};

} // namespace Vivor::scl
