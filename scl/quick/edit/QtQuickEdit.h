#pragma once

// The item side of the quick edit: builds the TextField of
// "QtQuickEdit.qml" and hands the field's focus changes, the player's edits
// and key presses to the edit.

#include "scl/quick/QtQuickControl.h"

#include <QVariant>

namespace Vivor::scl {

class CQuickEdit;

class QtQuickEdit : public QtQuickControl
{
    Q_OBJECT

public:
    explicit QtQuickEdit(CQuickEdit* owner);
    ~QtQuickEdit() override;

    bool createItem(QObject* parent) override;
    // Dimmed while disabled; the background cell fitted to the field.
    void updateItem() override;

    Q_INVOKABLE void onFocusChanged(bool activeFocus);
    // Edits by the player only.
    Q_INVOKABLE void onTextChanged();
    // True when the key is used up.
    Q_INVOKABLE bool onKeyPressed(QObject* event);

private:
    CQuickEdit* m_edit;
};

} // namespace Vivor::scl
