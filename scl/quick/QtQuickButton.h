#pragma once

// The item wrapper of the quick push button: the QML type QtQuickButton. It
// shows the row of the state images (and of the indicator images) that the
// button's state picks and passes presses, clicks and hovering back to the
// control.

#include "scl/quick/QtQuickControl.h"

namespace Vivor::scl {

class CQuickButton;

class QtQuickButton : public QtQuickControl
{
    Q_OBJECT

public:
    explicit QtQuickButton(CQuickButton* owner);
    ~QtQuickButton() override;

    bool createItem(QObject* parent) override;
    // Opacity, state image and indicator image for the button's state.
    void updateItem() override;

    // The item's callbacks.
    Q_INVOKABLE void onClicked();
    Q_INVOKABLE void onPressed();
    Q_INVOKABLE void onReleased();
    Q_INVOKABLE void onCanceled();
    Q_INVOKABLE void onMouseEnter();
    Q_INVOKABLE void onMouseLeave();

private:
    CQuickButton* m_button;
};

} // namespace Vivor::scl
