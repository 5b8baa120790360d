#pragma once

// What the forms ask of the desktop's window manager beyond Qt's own window
// operations, on Linux (X11 and the offscreen platform): showing a window
// without taking the focus from the window that has it, and the window
// delegate that keeps a form without the keep-design-aspect flag at its size
// and without minimize and maximize buttons.
//
// The window manager has no window levels for an application to raise for a
// moment and no immovable windows, so showing without activating only marks
// the window, and the "IsAttachedWindow" property is not looked at. Live
// resizing has no start and end here: a form that keeps its design aspect is
// re-fitted by its event watcher's resize path after the drag.

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QWidget>

#include <functional>

namespace Vivor::scl {

class IWindow;

// Called before a form's window is shown. While the application is active
// and the parent window (when given) is neither the active window nor the
// focus window, the form's widget is marked to show without activation
// (Qt::WA_ShowWithoutActivating). Widget forms only: a form of another
// windowing subsystem is left as it is.
void showWithoutActivating(IWindow* parentWindow, QObject* formObject, int windowingSubsystem);

// Resizes a widget. A window that a form window delegate holds at a fixed
// size is let go for the program's own resize and fixed again at the new
// size: only the user is kept from resizing it.
void resizeWidget(QWidget* widget, const QSize& size);

// The window delegate of a shown top-level form. A form that keeps its
// design aspect can be resized, minimized and maximized as its window flags
// allow; any other form is fixed at its size and loses its minimize and
// maximize buttons. Applied when made and again on the next pass of the
// event loop; what it changed is put back when the flag is found set later.
class CFormWindowDelegate : public QObject
{
    Q_OBJECT

public:
    // The widget is the form's Qt object; the flag is read at every update.
    CFormWindowDelegate(QWidget* formWidget, std::function<bool()> keepsDesignAspect);
    ~CFormWindowDelegate() override;

    // Applies the flag to the form's top-level window; nothing when it is
    // gone.
    void update();

private:
    void setButtonHints(QWidget* top, bool enabled);
    void setFixedSize(QWidget* top, bool fixed);

    QPointer<QWidget> m_formWidget;
    std::function<bool()> m_keepsDesignAspect;
    // The minimize and maximize hints this delegate took off the window.
    Qt::WindowFlags m_removedHints;
    // The hints it added to keep the window manager from adding buttons.
    Qt::WindowFlags m_addedHints;
    // The size limits the window had before this delegate fixed its size.
    bool m_sizeFixed = false;
    QSize m_previousMinimum;
    QSize m_previousMaximum;
};

} // namespace Vivor::scl
