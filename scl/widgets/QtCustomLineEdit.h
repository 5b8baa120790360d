#pragma once

// The Qt line edit of the widgets back end's edit: it paints the edit's
// background image under its text, reports typing and focus changes to the
// edit, and in key-capture mode turns each key press into a shortcut text.

#include <QLineEdit>

namespace Vivor::scl {

class IEdit;

class QtCustomLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    QtCustomLineEdit(IEdit* owner, const QString& text, QWidget* parent);
    ~QtCustomLineEdit() override;

    // Called when the edit lets the widget go before the widget is deleted.
    void forgetOwner() { m_owner = nullptr; }

public slots:
    void onTextChanged(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The key-capture step; the key never reaches the line edit.
    void captureKey(const QKeyEvent* event, int allowedKeys);
    // Whether the captured shortcut passes the edit's validator.
    bool isAcceptableShortcut(int key, Qt::KeyboardModifiers held) const;

    IEdit* m_owner;
};

} // namespace Vivor::scl
