#pragma once

// The item wrappers of the quick check box and radio button: the QML types
// QtQuickCheckBox and QtQuickRadioButton. Both show the row of the
// indicator images that the control's state picks and pass clicks back to
// the control; radio buttons join the button group that the last group
// start under the same parent made.

#include "scl/quick/QtQuickControl.h"

#include <QPointer>

namespace Vivor::scl {

class CQuickCheckBox;

class QtQuickCheckControl : public QtQuickControl
{
    Q_OBJECT

public:
    explicit QtQuickCheckControl(CQuickCheckBox* owner);
    ~QtQuickCheckControl() override;

    // Opacity and indicator image for the state.
    void updateItem() override;

    // The item's callbacks.
    Q_INVOKABLE void onClicked();
    Q_INVOKABLE void onCanceled();

protected:
    CQuickCheckBox* m_box;
};

class QtQuickCheckBox : public QtQuickCheckControl
{
    Q_OBJECT

public:
    explicit QtQuickCheckBox(CQuickCheckBox* owner);
    ~QtQuickCheckBox() override;

    bool createItem(QObject* parent) override;
};

class QtQuickRadioButton : public QtQuickCheckControl
{
    Q_OBJECT

public:
    // A group start begins a new button group under the parent.
    QtQuickRadioButton(CQuickCheckBox* owner, bool startsGroup);
    ~QtQuickRadioButton() override;

    bool createItem(QObject* parent) override;

    // The group the next radio buttons under the same parent join; none
    // before the first group start.
    static QObject* currentGroup();

private:
    bool m_startsGroup;
};

} // namespace Vivor::scl
