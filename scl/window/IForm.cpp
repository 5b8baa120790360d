#include "scl/window/IForm.h"

#include "scl/window/IWindow.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QQuickItem>
#include <QQuickWindow>
#include <QWidget>
#include <QWindow>

namespace Vivor::scl {

namespace {

// The Qt object of the form's window; none when the form has no live window.
QObject* formObject(const IForm* form)
{
    const auto* window = dynamic_cast<const IWindow*>(form);
    return window != nullptr && window->isWindow() ? window->qObject() : nullptr;
}

QWidget* topLevelWidget(QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    return widget != nullptr ? widget->window() : nullptr;
}

QWindow* topLevelQuickWindow(QObject* object)
{
    if (auto* item = qobject_cast<QQuickItem*>(object))
        return item->window();
    return qobject_cast<QWindow*>(object);
}

bool isWidgetsApplication()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

// A message box counts as the form's when its parent lies in the form's
// top-level window.
bool isOpenedBy(const QWidget* modal, const QObject* formObject)
{
    const QWidget* parent = modal->parentWidget();
    if (parent == nullptr)
        return false;
    if (const QWidget* top = topLevelWidget(const_cast<QObject*>(formObject)))
        return parent->window() == top;
    return false;
}

} // namespace

bool IForm::isActive(bool ownMessageBoxes) const
{
    QObject* object = formObject(this);
    if (object == nullptr)
        return false;
    QWidget* topWidget = topLevelWidget(object);
    QWindow* topWindow = topWidget == nullptr ? topLevelQuickWindow(object) : nullptr;
    if (topWidget == nullptr && topWindow == nullptr)
        return false;
    if (QGuiApplication::applicationState() != Qt::ApplicationActive)
        return false;
    if (isWidgetsApplication()) {
        QWidget* modal = QApplication::activeModalWidget();
        if (ownMessageBoxes && modal != nullptr
            && (qobject_cast<QMessageBox*>(modal) == nullptr || isOpenedBy(modal, object)))
            return true;
        if (topWidget != nullptr)
            return topWidget == QApplication::activeWindow() || topWidget == modal;
    }
    if (topWindow == nullptr)
        return false;
    return topWindow == QGuiApplication::focusWindow() || topWindow == QGuiApplication::modalWindow();
}

void IForm::raiseOverParent()
{
    QObject* object = formObject(this);
    if (QWidget* top = topLevelWidget(object)) {
        if (top->isHidden())
            top->show();
        if (top->isMinimized())
            top->setWindowState(top->windowState() & ~Qt::WindowMinimized);
        top->activateWindow();
        top->raise();
        return;
    }
    if (QWindow* top = topLevelQuickWindow(object)) {
        if (!top->isVisible())
            top->show();
        if (top->windowStates() & Qt::WindowMinimized)
            top->setWindowStates(top->windowStates() & ~Qt::WindowMinimized);
        top->requestActivate();
        top->raise();
    }
}

void IForm::requestAttention(bool request)
{
    if (!request || QGuiApplication::applicationState() == Qt::ApplicationActive)
        return;
    QObject* object = formObject(this);
    if (QWidget* top = topLevelWidget(object)) {
        QApplication::alert(top);
        return;
    }
    if (QWindow* top = topLevelQuickWindow(object))
        top->alert(0);
}

} // namespace Vivor::scl
