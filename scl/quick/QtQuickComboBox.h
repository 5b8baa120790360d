#pragma once

// The item wrapper of the quick combo box: the QML type QtQuickComboBox. It
// owns the rows' model, hands the item the list's colours, shows the row of
// the state images that the box's state picks, and passes the player's
// choices, new texts and the list's opening and closing back to the control.

#include "scl/quick/QtQuickComboBoxModel.h"
#include "scl/quick/QtQuickControl.h"

#include <QVariant>

#include <cstdint>

namespace Vivor::scl {

class CQuickComboBox;

class QtQuickComboBox : public QtQuickControl
{
    Q_OBJECT

public:
    explicit QtQuickComboBox(CQuickComboBox* owner);
    ~QtQuickComboBox() override;

    // The item shows the model's display role.
    bool createItem(QObject* parent) override;
    // Opacity and state image for the box's state; nothing while the box
    // draws in the toolkit's look.
    void updateItem() override;

    QtQuickComboBoxModel& model() { return m_model; }
    const QtQuickComboBoxModel& model() const { return m_model; }

    // A colour value (0xAABBGGRR) as a Qt colour; nothing for 0, so that the
    // item keeps its own.
    static QVariant listColor(std::uint32_t color);

    // For the item.
    Q_INVOKABLE QObject* dataModel();
    Q_INVOKABLE QVariant popupListBgColor() const;
    Q_INVOKABLE QVariant popupListBorderColor() const;
    Q_INVOKABLE QVariant popupListTextColor() const;
    Q_INVOKABLE QVariant popupListSelectionColor() const;
    Q_INVOKABLE QVariant popupListSelectionTextColor() const;
    Q_INVOKABLE QVariant popupListPressedColor() const;
    // The player chose the row.
    Q_INVOKABLE void onSelChanged(int index);
    // An editable box confirmed a text that no row has: it becomes a row.
    Q_INVOKABLE void onAccepted(const QString& text);
    Q_INVOKABLE void onPopupWillShow();
    Q_INVOKABLE void onPopupDidShow();
    Q_INVOKABLE void onPopupDidHide();
    Q_INVOKABLE void onMouseEnter();
    Q_INVOKABLE void onMouseLeave();

private:
    CQuickComboBox* m_comboBox;
    QtQuickComboBoxModel m_model;
};

} // namespace Vivor::scl
