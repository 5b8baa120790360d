#pragma once

// Joins the form logic to a back end's window class: the window-side steps
// every form takes when its Qt object is bound, destroyed or asked whether
// it is active.

#include "scl/window/IForm.h"
#include "scl/window/IWindow.h"

#include <QApplication>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QWidget>

namespace Vivor::scl {

template <class TWindow>
class CFormImpl : public TWindow, public IForm
{
public:
    using TWindow::TWindow;

    ~CFormImpl() override { destroyFormParts(); }

    void destroyWindow() override
    {
        destroyFormParts();
        TWindow::destroyWindow();
    }

    bool isActiveWindow() const override
    {
        IForm* form = parentForm();
        IWindow* window = form != nullptr ? WIN(form) : nullptr;
        if (window == nullptr || !window->isWindow())
            return false;
        if (window->windowingSubsystem() == wsWidgets) {
            auto* widget = qobject_cast<QWidget*>(window->qObject());
            return widget != nullptr && widget == QApplication::activeWindow();
        }
        if (window->windowingSubsystem() == wsQuick) {
            QWindow* quick = qobject_cast<QWindow*>(window->qObject());
            if (auto* item = qobject_cast<QQuickItem*>(window->qObject()))
                quick = item->window();
            return quick != nullptr && quick == QGuiApplication::focusWindow();
        }
        return false;
    }

    void postCreateWindow(QObject* object, int dlgCtrlID) override
    {
        TWindow::postCreateWindow(object, dlgCtrlID);
        postCreateForm();
    }

private:
    void destroyFormParts() { deleteEventWatcher(); }
};

} // namespace Vivor::scl
