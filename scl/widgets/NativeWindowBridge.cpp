#include "scl/widgets/NativeWindowBridge.h"

#include "scl/window/IWindow.h"

#include <QApplication>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QWindow>

namespace Vivor::scl {

namespace {

// Marks a window whose size limits a delegate has fixed.
const char* const fixedSizeProperty = "sclFixedSizeWindow";

constexpr Qt::WindowFlags buttonHints = Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;

// The top-level native window of a window's Qt object, whatever its kind.
QWindow* topLevelQWindow(QObject* object)
{
    if (auto* widget = qobject_cast<QWidget*>(object))
        return widget->window()->windowHandle();
    if (auto* item = qobject_cast<QQuickItem*>(object))
        return item->window();
    return qobject_cast<QWindow*>(object);
}

bool isActiveOrFocused(IWindow* window)
{
    if (window == nullptr || !window->isWindow())
        return false;
    QObject* object = window->qObject();
    if (auto* widget = qobject_cast<QWidget*>(object)) {
        if (widget->window() == QApplication::activeWindow())
            return true;
    }
    QWindow* native = topLevelQWindow(object);
    return native != nullptr && native == QGuiApplication::focusWindow();
}

} // namespace

void showWithoutActivating(IWindow* parentWindow, QObject* formObject, int windowingSubsystem)
{
    if (QGuiApplication::applicationState() != Qt::ApplicationActive)
        return;
    if (parentWindow != nullptr && isActiveOrFocused(parentWindow))
        return;
    if (windowingSubsystem != wsWidgets)
        return;
    if (auto* widget = qobject_cast<QWidget*>(formObject))
        widget->setAttribute(Qt::WA_ShowWithoutActivating);
}

void resizeWidget(QWidget* widget, const QSize& size)
{
    if (!widget->isWindow() || !widget->property(fixedSizeProperty).toBool()) {
        widget->resize(size);
        return;
    }
    // The limits go first, so that the window manager sees them relaxed
    // before the new size is asked for.
    widget->setMinimumSize(0, 0);
    widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    widget->resize(size);
    widget->setFixedSize(widget->size());
}

CFormWindowDelegate::CFormWindowDelegate(QWidget* formWidget, std::function<bool()> keepsDesignAspect)
    : m_formWidget(formWidget)
    , m_keepsDesignAspect(std::move(keepsDesignAspect))
{
    update();
    QTimer::singleShot(0, this, &CFormWindowDelegate::update);
}

CFormWindowDelegate::~CFormWindowDelegate() = default;

void CFormWindowDelegate::update()
{
    if (m_formWidget.isNull())
        return;
    QWidget* top = m_formWidget->window();
    const bool keepsAspect = m_keepsDesignAspect && m_keepsDesignAspect();
    setButtonHints(top, keepsAspect);
    setFixedSize(top, !keepsAspect);
}

void CFormWindowDelegate::setButtonHints(QWidget* top, bool enabled)
{
    const Qt::WindowFlags flags = top->windowFlags();
    Qt::WindowFlags wanted = flags;
    if (enabled) {
        wanted |= m_removedHints;
        wanted &= ~m_addedHints;
        m_removedHints = {};
        m_addedHints = {};
    } else {
        m_removedHints |= flags & buttonHints;
        wanted &= ~buttonHints;
        // Without it the window manager shows its own choice of buttons.
        if (!(wanted & Qt::CustomizeWindowHint)) {
            wanted |= Qt::CustomizeWindowHint;
            m_addedHints |= Qt::CustomizeWindowHint;
        }
    }
    if (wanted == flags)
        return;
    if (QWindow* native = top->windowHandle()) {
        // Changing the flags through the widget would re-create a shown
        // window; the native window takes new hints in place.
        top->overrideWindowFlags(wanted);
        native->setFlags(wanted);
    } else {
        top->setWindowFlags(wanted);
    }
}

void CFormWindowDelegate::setFixedSize(QWidget* top, bool fixed)
{
    if (fixed) {
        if (!m_sizeFixed) {
            m_previousMinimum = top->minimumSize();
            m_previousMaximum = top->maximumSize();
            m_sizeFixed = true;
        }
        if (top->minimumSize() != top->size() || top->maximumSize() != top->size())
            top->setFixedSize(top->size());
        top->setProperty(fixedSizeProperty, true);
        return;
    }
    if (!m_sizeFixed)
        return;
    m_sizeFixed = false;
    top->setProperty(fixedSizeProperty, QVariant());
    top->setMinimumSize(m_previousMinimum);
    top->setMaximumSize(m_previousMaximum);
}

} // namespace Vivor::scl
