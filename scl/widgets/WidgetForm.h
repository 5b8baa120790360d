#pragma once

// The Qt Widgets form: a QMainWindow for a top-level form, a QtCustomDialog
// for a dialog and a flat QGroupBox inside a parent window for a panel. A
// panel that does not fit its parent is wrapped in a scroll area; a
// top-level form carries the menu bar; a window whose owner is a Qt Quick
// window is tied to it as its transient parent when first shown.

#include "scl/widgets/WidgetWindow.h"
#include "scl/window/FormImpl.h"

#include <QDialog>
#include <QPointer>

class QGroupBox;
class QMainWindow;
class QScrollArea;
class QWindow;

namespace Vivor::scl {

class CWidgetForm : public CFormImpl<CWidgetWindow>
{
public:
    CWidgetForm() = default;
    ~CWidgetForm() override;

    // The window side.
    IWindow* parentWindow(bool throughTransientParents = false) const override;
    using CWidgetWindow::moveWindow;
    void moveWindow(const CPosition& position) override;
    void setVisible(bool visible) override;
    void postCreateWindow(QObject* object, int dlgCtrlID) override;
    QString textColorStyleSheet() const override;

    // The form side.
    void formActivated(bool activated, bool isFormActive) override;
    CPosition frameRect() const override;
    // The scroll area around a panel, else none.
    QObject* underlyingObject() const override;
    QScrollArea* scrollArea() const;
    void checkForScrollable(bool showScrollBars) override;
    void resetScrollPosition() override;
    void closeForm(int result) override;
    void removeMenuBar() override;
    void setMenuBar(IMenu* menu) override;
    int topInset() const override;
    void formClosed(int result) override;
    QObject* createUnderlyingObject(IWindow* owner) override;
    QtFormEventWatcherBase* createEventWatcher() override;

    // The native widget of each kind; another kind stops the program.
    QMainWindow* qForm() const;
    QDialog* qDialog() const;
    QGroupBox* qPanel() const;

private:
    // Gives the panel widget back to the scroll area's parent and deletes
    // the scroll area.
    void removeScrollArea(bool show);

    QPointer<QScrollArea> m_scrollArea;
};

// The native widget of dialog forms: runs the form's data exchange and close
// checks before it finishes, and reports its end to the form.
class QtCustomDialog : public QDialog
{
    Q_OBJECT

public:
    QtCustomDialog(QWidget* parent, QWindow* ownerWindow, IForm* form);

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    IForm* m_form;
};

// Applies a pending "ownerWindow" of a widget when it is shown: the owner
// becomes the transient parent of the widget's native window and the form of
// the widget is centred.
void applyOwnerWindow(QWidget* widget);

// Marks a new dialog window with its owner: a quick owner window without a
// parent widget is kept in "ownerWindow" for the first show, and with two
// screens or more the screen to open on goes in "ownerScreen" (the parent's,
// else the owner window's, else the focus window's).
void setDialogOwner(QWidget* dialog, QWidget* parent, QWindow* ownerWindow);

} // namespace Vivor::scl
