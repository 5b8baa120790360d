#pragma once

// The Qt push button of a widget button: paints itself from its owner's
// state images when the owner has them, follows the mouse for the hot look,
// and passes presses and clicks to its owner.

#include <QPushButton>

namespace Vivor::scl {

class CWidgetButton;

class QtImageButton : public QPushButton
{
    Q_OBJECT
    // A fade applied over every state's own opacity; setting it repaints at once.
    Q_PROPERTY(double totalOpacity READ totalOpacity WRITE setTotalOpacity)

public:
    // Ids 1 and 5 make the default button. Under a dialog, id 1 accepts and
    // id 0 rejects it, and neither is reported to the owner.
    QtImageButton(CWidgetButton* owner, const QString& text, int dlgCtrlID, QWidget* parent);
    ~QtImageButton() override;

    // The owner is going: from now on this is a plain Qt button.
    void forgetOwner() { m_owner = nullptr; }

    double totalOpacity() const { return m_totalOpacity; }
    void setTotalOpacity(double opacity);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private slots:
    void onClick(bool checked);
    void onPress();

private:
    CWidgetButton* m_owner;
    double m_totalOpacity = 1.0;
    bool m_grabbedMouse = false;
};

} // namespace Vivor::scl
