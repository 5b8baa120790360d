#include "scl/window/IForm.h"

#include "base/errors/Exception.h"
#include "game/text/StringBundle.h"
#include "scl/control/ControlFactory.h"
#include "scl/static/IStatic.h"
#include "scl/widgets/QtFormEventWatcherBase.h"
#include "scl/widgets/QtMessageBoxWatcher.h"
#include "scl/widgets/WidgetWindow.h"
#include "scl/window/IWindow.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace Vivor::scl {

namespace {

const char* const modalResultProperty = "sclDlgModalResult";
const char* const borderlessProperty = "sclBorderlessFlag";

QWindow* quickWindowOf(const IWindow* window)
{
    if (window == nullptr || !window->isWindow())
        return nullptr;
    if (auto* item = qobject_cast<QQuickItem*>(window->qObject()))
        return item->window();
    return qobject_cast<QWindow*>(window->qObject());
}

QLocale bundleLocale()
{
    const qal::base::CStringUtf8 code = defaultStringBundle().languageCode();
    return QLocale(code.empty() ? QStringLiteral("en") : QString::fromUtf8(code.c_str()));
}

} // namespace

IForm::IForm() : CFormBackground(this) {}

IForm::~IForm()
{
    // A box still open over a form without a window outlives the form: its
    // watcher must not report to it.
    for (const CPendingModal& pending : m_pendingModals) {
        if (pending.guard.isNull())
            continue;
        for (QtMessageBoxWatcher* watcher : pending.guard->findChildren<QtMessageBoxWatcher*>())
            watcher->forgetForm(this);
    }
    delete m_eventWatcher;
}

IWindow* IForm::liveWindow() const
{
    IWindow* window = WIN(const_cast<IForm*>(this));
    return window != nullptr && window->isWindow() ? window : nullptr;
}

bool IForm::isLivePanel() const
{
    return m_isPanel && isLiveForm();
}

void IForm::setWatcherFlag(bool enabled)
{
    if (m_swipeGestures == enabled)
        return;
    m_swipeGestures = enabled;
    if (m_eventWatcher != nullptr)
        m_eventWatcher->refreshSwipeGesture(true, false);
}

void IForm::setTapAndHoldEnabled(bool enabled)
{
    if (m_tapAndHold == enabled)
        return;
    m_tapAndHold = enabled;
    if (m_eventWatcher != nullptr)
        m_eventWatcher->refreshTapAndHoldGesture(true, false);
}

int IForm::modalResult() const
{
    IWindow* window = liveWindow();
    if (window == nullptr)
        return 0;
    const QVariant value = window->qObject()->property(modalResultProperty);
    return value.isValid() && !value.isNull() ? value.toInt() : 0;
}

void IForm::setModalResult(int result)
{
    if (IWindow* window = liveWindow())
        window->qObject()->setProperty(modalResultProperty, result);
}

bool IForm::isBorderless() const
{
    IWindow* window = liveWindow();
    return window != nullptr && window->qObject()->property(borderlessProperty).toBool();
}

Qt::WindowFlags IForm::windowFlags() const
{
    if (m_isPanel)
        return {};
    IWindow* window = liveWindow();
    if (QWidget* widget = widgetOf(window))
        return widget->windowFlags();
    if (window != nullptr && window->windowingSubsystem() == wsQuick)
        if (auto* quick = qobject_cast<QWindow*>(window->qObject()))
            return quick->flags();
    return {};
}

void IForm::setWindowFlags(Qt::WindowFlags flags)
{
    if (m_isPanel)
        return;
    IWindow* window = liveWindow();
    if (QWidget* widget = widgetOf(window))
        widget->setWindowFlags(flags);
    else if (window != nullptr && window->windowingSubsystem() == wsQuick)
        if (auto* quick = qobject_cast<QWindow*>(window->qObject()))
            quick->setFlags(flags);
}

bool IForm::isMinimized() const
{
    if (m_isPanel)
        return false;
    IWindow* window = liveWindow();
    if (QWidget* widget = widgetOf(window))
        return widget->isMinimized();
    if (auto* quick = qobject_cast<QWindow*>(window != nullptr ? window->qObject() : nullptr))
        return (quick->windowStates() & Qt::WindowMinimized) != 0;
    return false;
}

void IForm::setMinimized()
{
    if (m_isPanel || isMinimized())
        return;
    IWindow* window = liveWindow();
    if (QWidget* widget = widgetOf(window))
        widget->setWindowState(widget->windowState() | Qt::WindowMinimized);
    else if (auto* quick = qobject_cast<QWindow*>(window != nullptr ? window->qObject() : nullptr))
        quick->setWindowState(Qt::WindowMinimized);
}

bool IForm::isMaximized() const
{
    if (m_isPanel)
        return false;
    IWindow* window = liveWindow();
    if (QWidget* widget = widgetOf(window))
        return widget->isMaximized();
    if (auto* quick = qobject_cast<QWindow*>(window != nullptr ? window->qObject() : nullptr))
        return (quick->windowStates() & Qt::WindowMaximized) != 0;
    return false;
}

void IForm::setMaximized()
{
    IWindow* window = liveWindow();
    if (m_isPanel || window == nullptr || isMaximized() || window->isFullScreen())
        return;
    raiseOverParent();
    if (QWidget* widget = widgetOf(window))
        widget->setWindowState(widget->windowState() | Qt::WindowMaximized);
    else if (auto* quick = qobject_cast<QWindow*>(window->qObject()))
        quick->setWindowState(Qt::WindowMaximized);
}

void IForm::activate()
{
    IWindow* window = liveWindow();
    if (m_isPanel || window == nullptr || window->isActiveWindow())
        return;
    if (QWidget* widget = widgetOf(window))
        widget->activateWindow();
    else if (auto* quick = qobject_cast<QWindow*>(window->qObject()))
        quick->requestActivate();
}

void IForm::showNormal()
{
    if (m_isPanel)
        return;
    IWindow* window = liveWindow();
    if (QWidget* widget = widgetOf(window)) {
        const Qt::WindowStates special = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;
        if (widget->windowState() & special)
            widget->setWindowState(widget->windowState() & ~special);
    } else if (auto* quick = qobject_cast<QWindow*>(window != nullptr ? window->qObject() : nullptr)) {
        quick->showNormal();
    }
}

void IForm::requestAttention(bool request)
{
    if (!request || QGuiApplication::applicationState() == Qt::ApplicationActive)
        return;
    IForm* form = parentForm();
    IWindow* window = form != nullptr ? form->liveWindow() : nullptr;
    if (QWidget* widget = widgetOf(window)) {
        QApplication::alert(widget->window());
        return;
    }
    if (QWindow* quick = quickWindowOf(window))
        quick->alert(0);
}

IWindow* IForm::ownerFor(IForm* parent)
{
    IForm* form = parent;
    while (form != nullptr && form->isLivePanel()) {
        IWindow* panelWindow = WIN(form);
        IWindow* up = panelWindow->parentWindow(true);
        if (up == nullptr)
            return nullptr;
        auto* upForm = dynamic_cast<IForm*>(up);
        if (upForm == nullptr)
            return panelWindow;
        form = upForm;
    }
    return WIN(form);
}

IForm* IForm::parentForm() const
{
    if (!isLivePanel())
        return const_cast<IForm*>(this);
    for (IWindow* up = WIN(this)->parentWindow(true); up != nullptr; up = up->parentWindow(true)) {
        auto* form = dynamic_cast<IForm*>(up);
        if (form != nullptr && !form->isLivePanel())
            return form;
    }
    return nullptr;
}

bool IForm::createTopLevelForm(IForm* parent)
{
    IWindow* window = WIN(this);
    if (!(!window->isWindow() && !m_isDialog && !m_isPanel))
        qt_assert("!WIN( *this ).isWindow() && !m_isDialog && !m_isPanel", __FILE__, __LINE__);
    m_isDialog = false;
    m_isPanel = false;
    m_ownWindow = true;
    QObject* object = createUnderlyingObject(ownerFor(parent));
    if (object == nullptr)
        return false;
    window->postCreateWindow(object, -1);
    return window->isWindow();
}

bool IForm::createDialog(IForm* parent)
{
    IWindow* window = WIN(this);
    if (!(!window->isWindow() && !m_isPanel))
        qt_assert("!WIN( *this ).isWindow() && !m_isPanel", __FILE__, __LINE__);
    m_isDialog = true;
    m_isPanel = false;
    m_ownWindow = true;
    if (QObject* object = createUnderlyingObject(ownerFor(parent)))
        window->postCreateWindow(object, -1);
    if (!window->isWindow())
        return false;
    window->setModality(Qt::WindowModal, false);
    updateData(false);
    return true;
}

bool IForm::createPanel(IWindow* parentWindow)
{
    IWindow* window = WIN(this);
    if (!(!window->isWindow() && !m_isDialog))
        qt_assert("!WIN( *this ).isWindow() && !m_isDialog", __FILE__, __LINE__);
    m_isPanel = true;
    m_isDialog = false;
    m_ownWindow = false;
    QObject* object = createUnderlyingObject(parentWindow);
    if (object == nullptr)
        return false;
    window->postCreateWindow(object, -1);
    return window->isWindow();
}

void IForm::postCreateForm()
{
    IWindow* window = liveWindow();
    if (window != nullptr) {
        window->applyTextStyle();
        createBackgroundStatic();
    }
    if (window != nullptr && !m_isDialog && !m_isPanel)
        setWindowFlags(windowFlags() | Qt::MaximizeUsingFullscreenGeometryHint);
    else if (window != nullptr && m_isPanel)
        window->setVisible(false);
    if (m_eventWatcher != nullptr)
        qt_assert("m_eventWatcher == nullptr", __FILE__, __LINE__);
    m_eventWatcher = createEventWatcher();
}

void IForm::deleteEventWatcher()
{
    delete m_eventWatcher;
    m_eventWatcher = nullptr;
}

void IForm::destroyFormParts()
{
    deleteEventWatcher();
    if (m_backgroundStatic != nullptr) {
        IWindow* background = WIN(m_backgroundStatic.get());
        if (background != nullptr && background->isWindow())
            background->destroyWindow();
    }
}

void IForm::formClosed(int /*result*/)
{
    deleteEventWatcher();
}

void IForm::closeForm(int result)
{
    setModalResult(result);
    IWindow* window = WIN(this);
    if (!window->isWindow())
        return;
    if (m_isDialog) {
        if (window->isVisible())
            endModal(result);
        else
            window->destroyWindow();
        return;
    }
    if (m_isPanel) {
        if (!canClose(result))
            return;
        formClosed(result);
        window->destroyWindow();
        return;
    }
    // A top-level window whose close is refused stays as it is.
    auto* widget = widgetOf(window);
    QPointer<QObject> guard(window->qObject());
    if (widget != nullptr) {
        if (!widget->close())
            return;
    } else {
        window->close();
        if (auto* quick = qobject_cast<QWindow*>(guard.data()); quick != nullptr && quick->isVisible())
            return;
    }
    if (!guard.isNull())
        window->destroyWindow();
}

void IForm::raiseOverParent()
{
    IForm* form = parentForm();
    IWindow* window = form != nullptr ? form->liveWindow() : nullptr;
    if (window == nullptr)
        return;
    if (window->isHidden())
        window->setVisible(true);
    if (form->isMinimized())
        form->showNormal();
    form->activate();
    window->raise();
}

void IForm::setBorderless()
{
    IWindow* window = liveWindow();
    if (m_isPanel || window == nullptr || isBorderless())
        return;
    window->qObject()->setProperty(borderlessProperty, true);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint);
    if (QWidget* widget = widgetOf(window))
        widget->setAttribute(Qt::WA_TranslucentBackground);
    window->applyTextStyle();
}

void IForm::applyFixedWindowFlags()
{
    if (m_isPanel)
        return;
    IWindow* window = liveWindow();
    Qt::WindowFlags flags = windowFlags();
    Qt::WindowFlags cleared = Qt::WindowMaximizeButtonHint | Qt::WindowContextHelpButtonHint
                              | Qt::WindowFullscreenButtonHint;
    if ((m_isDialog && window != nullptr) || (window != nullptr && window->isModal()))
        cleared |= Qt::WindowMinimizeButtonHint;
    flags &= ~cleared;
    if (!isBorderless())
        flags |= Qt::MSWindowsFixedSizeDialogHint;
    setWindowFlags(flags);
}

bool IForm::areEventsBlocked() const
{
    return m_eventWatcher != nullptr && m_eventWatcher->blockCounter() > 0;
}

void IForm::blockEvents()
{
    if (m_eventWatcher != nullptr)
        m_eventWatcher->incrementBlockCounter();
}

void IForm::unblockEvents()
{
    if (m_eventWatcher != nullptr)
        m_eventWatcher->decrementBlockCounter();
}

void IForm::menuSizeChanged(IMenu* /*menu*/, const CSize& oldSize, const CSize& newSize)
{
    menuSizeChanged(oldSize, newSize);
}

bool IForm::isFormActive(bool ownBoxesCount) const
{
    IForm* form = parentForm();
    IWindow* window = form != nullptr ? form->liveWindow() : nullptr;
    if (window == nullptr)
        return false;
    const bool applicationActive = QGuiApplication::applicationState() == Qt::ApplicationActive;
    const bool widgets = qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
    if (widgets && ownBoxesCount) {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            // A message box counts when the form opened it: its parent lies in
            // the form's window.
            auto* box = qobject_cast<QMessageBox*>(modal);
            QWidget* formWidget = widgetOf(window);
            const bool ownBox = box != nullptr && box->parentWidget() != nullptr && formWidget != nullptr
                                && box->parentWidget()->window() == formWidget->window();
            if (box == nullptr || ownBox)
                return applicationActive;
        }
    }
    if (window->windowingSubsystem() == wsWidgets) {
        QWidget* widget = widgetOf(window);
        if (widget == nullptr || !widgets)
            return false;
        QWidget* top = widget->window();
        return (top == QApplication::activeWindow() || top == QApplication::activeModalWidget()) && applicationActive;
    }
    if (window->windowingSubsystem() == wsQuick) {
        QWindow* quick = quickWindowOf(window);
        return quick != nullptr
               && (quick == QGuiApplication::focusWindow() || quick == QGuiApplication::modalWindow())
               && applicationActive;
    }
    return false;
}

IForm* IForm::createInstance(int windowingSubsystem)
{
    return CControlFactory<IForm>::create(windowingSubsystem);
}

double IForm::stringToFloat(const qal::base::CStringUtf8& text)
{
    if (text.empty())
        return 0.0;
    const QString value = QString::fromUtf8(text.c_str());
    bool ok = false;
    double result = QLocale().toDouble(value, &ok);
    if (ok)
        return result;
    const QLocale language = bundleLocale();
    result = language.toDouble(value, &ok);
    if (ok)
        return result;
    if (language.language() != QLocale::English) {
        const QLocale english(QStringLiteral("en"));
        if (value.count(english.decimalPoint()) <= 1) {
            result = english.toDouble(value, &ok);
            if (ok)
                return result;
        }
    }
    qal::base::CStringUtf8 message("Conversion to float: '");
    message.append(text);
    message.append("' has bad format.");
    throw qal::base::EConversionException(message);
}

qal::base::CStringUtf8 IForm::floatToString(double value)
{
    return qal::base::CStringUtf8(bundleLocale().toString(value, 'g', 6).toUtf8().constData());
}

} // namespace Vivor::scl
