#include "scl/quick/form/QuickForm.h"

#include "scl/quick/QuickEngine.h"
#include "scl/quick/form/QtCustomQuickItem.h"
#include "scl/quick/form/QtQuickFormEventWatcher.h"
#include "scl/quick/form/QuickScrollView.h"
#include "scl/quick/form/QuickTextInputMenu.h"
#include "scl/static/IStatic.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QWidget>

namespace Vivor::scl {

namespace {

const char* const ownerScreenProperty = "ownerScreen";

// The window kinds of a new quick window: a fixed-size dialog with a title,
// a system menu and a close button; any other form with every button.
const Qt::WindowFlags dialogFlags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                    | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint
                                    | Qt::MSWindowsFixedSizeDialogHint;
const Qt::WindowFlags formFlags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                  | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                                  | Qt::WindowCloseButtonHint | Qt::WindowFullscreenButtonHint
                                  | Qt::CustomizeWindowHint;

QScreen* screenOfWindow(const QWindow* window)
{
    return window != nullptr ? window->screen() : nullptr;
}

} // namespace

CQuickForm::CQuickForm() = default;

CQuickForm::~CQuickForm()
{
    // Cleared first: the panel inside goes with the form's window, and the
    // form must not reach the scroll view while it is being deleted.
    QQuickItem* scroll = m_scrollView.data();
    m_scrollView.clear();
    delete scroll;
}

QQuickItem* CQuickForm::formItem() const
{
    if (!isWindow())
        return nullptr;
    if (auto* window = qobject_cast<QQuickWindow*>(qObject()))
        return window->contentItem();
    return qobject_cast<QQuickItem*>(qObject());
}

QObject* CQuickForm::createUnderlyingObject(IWindow* owner)
{
    IWindow* reference = nullptr;
    QQuickItem* ownerItem = nullptr;
    if (owner != nullptr) {
        const auto* ownerForm = dynamic_cast<const IForm*>(owner);
        if (ownerForm != nullptr && !ownerForm->isPanel()) {
            reference = owner;
        } else if (m_isPanel) {
            if (owner->isWindow())
                ownerItem = qobject_cast<QQuickItem*>(owner->qObject());
            reference = owner;
        } else {
            reference = owner->topLevelParent(true);
        }
    }

    QWindow* transientParent = nullptr;
    if (reference != nullptr && reference->isWindow()) {
        if (reference->windowingSubsystem() == wsWidgets) {
            if (auto* widget = qobject_cast<QWidget*>(reference->qObject()))
                transientParent = widget->window()->windowHandle();
        } else if (reference->windowingSubsystem() == wsQuick) {
            if (auto* window = qobject_cast<QQuickWindow*>(reference->qObject())) {
                transientParent = window;
                if (ownerItem == nullptr)
                    ownerItem = window->contentItem();
            }
        }
    }

    if (m_isPanel) {
        if (ownerItem == nullptr)
            qt_assert_x("createUnderlyingObject", "qOwnerItem != nullptr", __FILE__, __LINE__);
        return new QtCustomQuickItem(this, ownerItem);
    }

    auto* window = new QQuickWindow();
    if (transientParent != nullptr)
        window->setTransientParent(transientParent);
    if (QGuiApplication::screens().size() > 1) {
        QScreen* screen = screenOfWindow(transientParent);
        if (screen == nullptr && ownerItem != nullptr)
            screen = screenOfWindow(ownerItem->window());
        if (screen == nullptr)
            screen = screenOfWindow(QGuiApplication::focusWindow());
        if (screen != nullptr)
            window->setProperty(ownerScreenProperty, QVariant::fromValue(screen));
    }
    window->setFlags(m_isDialog ? dialogFlags : formFlags);
    return window;
}

QtFormEventWatcherBase* CQuickForm::createEventWatcher()
{
    return new QtQuickFormEventWatcher(this);
}

void CQuickForm::applyTextStyle()
{
    if (m_isPanel || !isWindow())
        return;
    auto* window = qobject_cast<QQuickWindow*>(qObject());
    if (window == nullptr)
        return;
    if (window->property("sclBorderlessFlag").toBool()) {
        window->setColor(Qt::transparent);
        return;
    }
    if (!window->clearBeforeRendering())
        window->setClearBeforeRendering(true);
    window->setColor(Qt::black);
}

void CQuickForm::repaint()
{
    if (m_backgroundStatic == nullptr)
        return;
    IWindow* background = WIN(m_backgroundStatic.get());
    if (background != nullptr && background->isWindow())
        background->repaint();
}

IWindow* CQuickForm::parentWindow(bool throughTransientParents) const
{
    if (!m_scrollView.isNull()) {
        const CQuickWindow scroll(m_scrollView.data(), false);
        return scroll.parentWindow(throughTransientParents);
    }
    return CQuickWindow::parentWindow(throughTransientParents);
}

CPosition CQuickForm::frameRect() const
{
    if (!m_scrollView.isNull())
        return CPosition(static_cast<int>(m_scrollView->x()), static_cast<int>(m_scrollView->y()),
                         static_cast<int>(m_scrollView->width()), static_cast<int>(m_scrollView->height()));
    return windowRect();
}

QObject* CQuickForm::underlyingObject() const
{
    return m_scrollView.data();
}

void CQuickForm::moveWindow(const CPosition& position)
{
    if (m_scrollView.isNull()) {
        CQuickWindow::moveWindow(position);
        return;
    }
    const CPosition current = windowRect();
    const int growWidth = position.width - current.width;
    const int growHeight = position.height - current.height;
    if (growWidth != 0 || growHeight != 0) {
        CQuickWindow::moveWindow(CPosition(current.x, current.y, position.width, position.height));
        m_scrollView->setSize(QSizeF(m_scrollView->width() + growWidth, m_scrollView->height() + growHeight));
        m_scrollView->setProperty("contentWidth", position.width);
        m_scrollView->setProperty("contentHeight", position.height);
    }
    const CPoint corner = position.topLeft();
    m_scrollView->setPosition(QPointF(corner.x, corner.y));
}

void CQuickForm::checkForScrollable(bool /*showScrollBars*/)
{
    if (!m_isPanel || !isWindow())
        return;
    IWindow* parent = parentWindow(true);
    if (parent == nullptr || !parent->isWindow())
        return;
    CPosition rect = windowRect();
    if (!m_scrollView.isNull()) {
        rect.x = static_cast<int>(m_scrollView->x());
        rect.y = static_cast<int>(m_scrollView->y());
    }
    const CPosition client = parent->clientRect();
    const int parentWidth = client.width;
    const int parentHeight = client.height;
    const bool fits = rect.x >= parentWidth || rect.y >= parentHeight
                      || (rect.x + rect.width <= parentWidth + 2 && rect.y + rect.height <= parentHeight + 2);
    if (fits) {
        unwrap();
        return;
    }
    if (m_scrollView.isNull())
        wrap(rect, parentWidth, parentHeight);
}

void CQuickForm::wrap(const CPosition& rect, int parentWidth, int parentHeight)
{
    QQmlComponent* component =
        scrollViewComponent(parentWidth < rect.x + rect.width, parentHeight < rect.y + rect.height);
    if (component == nullptr)
        return;
    QObject* created = component->create(quickEngine()->rootContext());
    auto* scroll = qobject_cast<QQuickItem*>(created);
    if (scroll == nullptr) {
        delete created;
        return;
    }
    QQuickItem* panel = formItem();
    m_scrollView = scroll;
    // Owned like the panel was: by the item the panel stood in.
    scroll->setParent(panel->parentItem());
    scroll->setParentItem(panel->parentItem());
    scroll->setClip(true);
    scroll->setSize(QSizeF(parentWidth - rect.x, parentHeight - rect.y));
    scroll->setPosition(panel->position());
    scroll->setZ(panel->z());
    const bool hidden = isHidden();
    auto* content = scroll->property("contentItem").value<QQuickItem*>();
    if (content == nullptr) {
        m_scrollView.clear();
        delete scroll;
        return;
    }
    panel->setParentItem(content);
    panel->setPosition(QPointF(0, 0));
    scroll->setProperty("contentWidth", rect.width);
    scroll->setProperty("contentHeight", rect.height);
    if (!hidden) {
        scroll->setVisible(true);
        panel->setVisible(true);
    }
}

void CQuickForm::unwrap()
{
    if (m_scrollView.isNull())
        return;
    QQuickItem* scroll = m_scrollView.data();
    if (QQuickItem* panel = formItem()) {
        panel->setParentItem(scroll->parentItem());
        panel->setPosition(scroll->position());
        panel->setVisible(scroll->isVisible());
    }
    m_scrollView.clear();
    delete scroll;
}

void CQuickForm::formClosed(int result)
{
    CFormImpl::formClosed(result);
    if (m_scrollView.isNull())
        return;
    QQuickItem* scroll = m_scrollView.data();
    if (QQuickItem* panel = formItem())
        panel->setParent(scroll->parentItem());
    m_scrollView.clear();
    delete scroll;
}

IWindow* CQuickForm::focusedWindowOfForm() const
{
    IWindow* focused = IWindow::focusWindow();
    if (focused == nullptr || !focused->isWindow() || !focused->isWindowEnabled())
        return nullptr;
    if (focused->topLevelParent() != static_cast<const IWindow*>(this))
        return nullptr;
    return focused;
}

bool CQuickForm::hitTestTextInput(const CPoint& screenPoint, const CPoint& point, bool deep)
{
    IWindow* focused = focusedWindowOfForm();
    if (focused == nullptr)
        return false;
    const auto ask = [&screenPoint](IWindow& window) {
        return showTextInputMenu(window, screenPoint, window.mapFromGlobal(screenPoint));
    };
    if (!deep)
        return ask(*focused);

    const IWindow* focusedParent = focused->parentWindow();
    const CPoint inParent = focusedParent != nullptr ? focusedParent->mapFromGlobal(screenPoint) : screenPoint;
    if (focused->windowRect().contains(inParent))
        return ask(*focused);

    // The deepest window of the form under the point.
    IWindow* under = nullptr;
    QQuickItem* item = formItem();
    QPointF at(point.x, point.y);
    while (item != nullptr) {
        QQuickItem* child = item->childAt(at.x(), at.y());
        IWindow* window = child != nullptr ? IWindow::fromQObject(child) : nullptr;
        if (window == nullptr)
            break;
        at = item->mapToItem(child, at);
        under = window;
        item = child;
    }
    if (under == nullptr || !under->isWindowEnabled())
        return false;
    return ask(*under);
}

} // namespace Vivor::scl
