#include "scl/window/IWindow.h"

#include "scl/window/IForm.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QScreen>
#include <QScrollArea>
#include <QWidget>
#include <QWindow>

namespace Vivor::scl {

namespace {

constexpr char kObjAddressProperty[] = "sclObjAddress";
constexpr char kDlgCtrlIDProperty[] = "sclDlgCtrlID";
constexpr char kCtrlTagProperty[] = "sclCtrlTag";
constexpr char kOwnerScreenProperty[] = "ownerScreen";

void assertThat(bool condition, const char* where, const char* what)
{
    if (!condition)
        qt_assert_x(where, what, __FILE__, __LINE__);
}

// A child without a window of its own is looked through once: a scroll area
// for its widget, a quick scroll view for its content item.
IWindow* windowOfChild(QObject* child)
{
    if (IWindow* window = IWindow::fromQObject(child))
        return window;
    if (auto* area = qobject_cast<QScrollArea*>(child))
        return IWindow::fromQObject(area->widget());
    if (auto* item = qobject_cast<QQuickItem*>(child); item && item->objectName() == QLatin1String("scrollView"))
        return IWindow::fromQObject(item->property("contentItem").value<QObject*>());
    return nullptr;
}

} // namespace

const char* const verticalScrollBarStyleSheet =
    "*#%1:vertical {    border: none;    background: %2;    width: 9px;    margin: %3px 0px 0px 0px;}"
    "*#%1::handle:vertical {    background: rgb( 74, 80, 80 );    border-style: solid;    border-width: 1px;"
    "    border-radius: 4px;    border-color: rgba( 74, 80, 80, 159 );    min-height: 0px;}"
    "*#%1::add-line:vertical {    border: none;    background: transparent;    height: 0px;}"
    "*#%1::sub-line:vertical {    border: none;    background: transparent;    height: 0 px;}";

const char* const horizontalScrollBarStyleSheet =
    "*#%1:horizontal {    border: none;    background: %2;    height: 9px;    margin: 0px 0px 0px 0px;}"
    "*#%1::handle:horizontal {    background: rgb( 74, 80, 80 );    border-style: solid;    border-width: 1px;"
    "    border-radius: 4px;    border-color: rgba( 74, 80, 80, 159 );    min-width: 0px;}"
    "*#%1::add-line:horizontal {    border: none;    background: transparent;    width: 0px;}"
    "*#%1::sub-line:horizontal {    border: none;    background: transparent;    width: 0 px;}";

IWindow::IWindow(QObject* object, bool ownsWindow)
{
    if (object != nullptr)
        attach(object, ownsWindow);
}

IWindow::~IWindow()
{
    // This class's own versions: the derived parts are gone already.
    if (m_ownsWindow)
        IWindow::destroyWindow();
    else
        IWindow::detach();
}

void IWindow::setFont(const CFont& font)
{
    CControlText::setFont(font);
    if (!isWindow())
        return;
    if (!isHot() && !isDown())
        applyFont(*CControlText::font().qFont());
    applyTextStyle();
    invalidate();
}

void IWindow::setHotFont(const CFont& font)
{
    CControlText::setHotFont(font);
    if (!isWindow())
        return;
    if (isHot())
        applyFont(*hotFont().qFont());
    applyTextStyle();
    invalidate();
}

void IWindow::setDownFont(const CFont& font)
{
    CControlText::setDownFont(font);
    if (!isWindow())
        return;
    if (isDown())
        applyFont(*downFont().qFont());
    applyTextStyle();
    invalidate();
}

void IWindow::setElideDisabled(bool disabled)
{
    CControlText::setElideDisabled(disabled);
    if (!isWindow())
        return;
    applyTextStyle();
    invalidate();
}

void IWindow::setTextPaddings(const CTextEdges& paddings)
{
    CControlText::setTextPaddings(paddings);
    if (!isWindow())
        return;
    applyTextStyle();
    invalidate();
}

QString IWindow::objectNameFor(const QObject* object)
{
    return QStringLiteral("QAL%1").arg(reinterpret_cast<quintptr>(object), 0, 16).toUpper();
}

void IWindow::markObject()
{
    m_window->setProperty(kObjAddressProperty, QVariant::fromValue(static_cast<void*>(this)));
    m_window->setObjectName(objectNameFor(m_window.data()));
}

void IWindow::attach(QObject* object, bool ownsWindow)
{
    m_window = object;
    m_ownsWindow = ownsWindow;
    if (isWindow())
        markObject();
}

void IWindow::attachTo(const IWindow& other)
{
    attach(other.qObject(), false);
}

void IWindow::postCreateWindow(QObject* object, int dlgCtrlID)
{
    assertThat(m_window == nullptr && object != nullptr, "postCreateWindow",
               "m_window == nullptr && qObject != nullptr");
    m_window = object;
    m_ownsWindow = true;
    markObject();
    m_window->setProperty(kDlgCtrlIDProperty, dlgCtrlID);
}

void IWindow::detach()
{
    killAllTimers();
    if (!isWindow())
        return;
    m_window->setProperty(kObjAddressProperty, QVariant());
    m_window.clear();
    m_ownsWindow = false;
}

void IWindow::destroyWindow()
{
    killAllTimers();
    if (!isWindow())
        return;
    destroyChildWindows();
    // A child's destruction may have taken this object with it.
    QObject* object = m_window.data();
    m_window.clear();
    m_ownsWindow = false;
    if (object == nullptr)
        return;
    if (auto* quickWindow = qobject_cast<QQuickWindow*>(object)) {
        if (quickWindow->parent() == nullptr)
            quickWindow->hide();
    } else if (auto* widget = qobject_cast<QWidget*>(object)) {
        if (widget->windowFlags().testFlag(Qt::Window))
            widget->hide();
    }
    delete object;
}

void IWindow::destroyChildWindows()
{
    std::vector<QPointer<QObject>> children;
    for (IWindow* child : childWindows())
        children.emplace_back(child->qObject());
    for (const QPointer<QObject>& child : children) {
        if (child.isNull())
            continue;
        IWindow* window = fromQObject(child.data());
        if (window == nullptr)
            continue;
        if (auto* form = dynamic_cast<IForm*>(window))
            form->closeForm(-1);
        else
            window->destroyWindow();
    }
}

void IWindow::showWindow(bool show)
{
    setVisible(show);
}

QObject* IWindow::qObject() const
{
    assertThat(!m_window.isNull(), "qObject", "!m_window.isNull()");
    return m_window.data();
}

IWindow* IWindow::fromQObject(const QObject* object)
{
    if (object == nullptr)
        return nullptr;
    const QVariant address = object->property(kObjAddressProperty);
    if (address.userType() == QMetaType::VoidStar)
        return static_cast<IWindow*>(address.value<void*>());
    if (address.canConvert<void*>())
        return static_cast<IWindow*>(address.value<void*>());
    return nullptr;
}

int IWindow::dlgCtrlID() const
{
    if (!isWindow())
        return -1;
    const QVariant id = m_window->property(kDlgCtrlIDProperty);
    return id.isValid() ? id.toInt() : -1;
}

void IWindow::setDlgCtrlID(int id)
{
    qObject()->setProperty(kDlgCtrlIDProperty, id);
}

qal::base::CStringUtf8 IWindow::ctrlTag() const
{
    const QByteArray tag = qObject()->property(kCtrlTagProperty).toString().toUtf8();
    return qal::base::CStringUtf8(tag.constData(), static_cast<std::size_t>(tag.size()));
}

void IWindow::setCtrlTag(const qal::base::CStringUtf8& tag)
{
    qObject()->setProperty(kCtrlTagProperty, QString::fromUtf8(tag.c_str(), static_cast<int>(tag.size())));
}

std::vector<IWindow*> IWindow::childWindows() const
{
    assertThat(isWindow(), "childWindows", "isWindow()");
    std::vector<IWindow*> result;
    const auto add = [&result](QObject* child) {
        if (IWindow* window = windowOfChild(child))
            result.push_back(window);
    };

    QObject* object = m_window.data();
    QQuickItem* parentItem = nullptr;
    if (auto* quickWidget = qobject_cast<QQuickWidget*>(object)) {
        parentItem = quickWidget->rootObject();
    } else if (qobject_cast<QWidget*>(object) != nullptr) {
        for (QObject* child : object->children()) {
            if (child->isWidgetType())
                add(child);
        }
        return result;
    } else if (auto* quickWindow = qobject_cast<QQuickWindow*>(object)) {
        parentItem = quickWindow->contentItem();
    } else {
        parentItem = qobject_cast<QQuickItem*>(object);
    }
    if (parentItem != nullptr) {
        for (QQuickItem* child : parentItem->childItems())
            add(child);
    }
    return result;
}

IWindow* IWindow::childWindowByDlgCtrlID(int id) const
{
    for (IWindow* child : childWindows()) {
        if (child->dlgCtrlID() == id)
            return child;
    }
    return nullptr;
}

IWindow* IWindow::topLevelParent(bool throughTransientParents) const
{
    IWindow* last = nullptr;
    for (IWindow* parent = parentWindow(throughTransientParents); parent != nullptr;
         parent = parent->parentWindow(throughTransientParents))
        last = parent;
    return last;
}

IWindow* IWindow::parentTopLevelWindow(bool throughTransientParents) const
{
    IWindow* last = nullptr;
    for (IWindow* parent = parentWindow(throughTransientParents); parent != nullptr;
         parent = parent->parentWindow(throughTransientParents)) {
        if (parent->isTopLevel())
            return parent;
        last = parent;
    }
    return last;
}

IWindow* IWindow::parentFormWindow() const
{
    for (IWindow* parent = parentWindow(false); parent != nullptr; parent = parent->parentWindow(false)) {
        if (dynamic_cast<IForm*>(parent) != nullptr)
            return parent;
    }
    return nullptr;
}

QScreen* IWindow::screen() const
{
    QScreen* const primary = QGuiApplication::primaryScreen();
    if (!isWindow())
        return primary;
    const QVariant owner = m_window->property(kOwnerScreenProperty);
    if (owner.isValid()) {
        if (auto* screen = owner.value<QScreen*>())
            return screen;
    }
    QScreen* found = nullptr;
    switch (windowingSubsystem()) {
    case wsWidgets: {
        const QWidget* widget = qobject_cast<QWidget*>(m_window.data());
        if (widget != nullptr && !isTopLevel()) {
            IWindow* outer = topLevelParent(false);
            widget = outer != nullptr && outer->isWindow() ? qobject_cast<QWidget*>(outer->qObject()) : nullptr;
        }
        const QWindow* handle = widget != nullptr ? widget->windowHandle() : nullptr;
        found = handle != nullptr ? handle->screen() : nullptr;
        break;
    }
    case wsQuick:
        if (auto* quickWindow = qobject_cast<QQuickWindow*>(m_window.data()))
            found = quickWindow->screen();
        else if (auto* item = qobject_cast<QQuickItem*>(m_window.data()); item && item->window())
            found = item->window()->screen();
        break;
    }
    return found != nullptr ? found : primary;
}

void IWindow::move(int x, int y)
{
    const CPosition current = windowRect();
    moveWindow(CPosition(x, y, current.width, current.height));
}

void IWindow::move(const CPoint& point)
{
    move(point.x, point.y);
}

void IWindow::moveWindow(int x, int y, int width, int height)
{
    moveWindow(CPosition(x, y, width, height));
}

void IWindow::resize(const CSize& size)
{
    CPosition position = windowRect();
    position.size() = size;
    moveWindow(position);
}

void IWindow::resize(int width, int height)
{
    resize(CSize(width, height));
}

void IWindow::setClientSize(const CSize& size)
{
    const CPosition client = clientRect();
    if (client.size() == size)
        return;
    CPosition window = windowRect();
    const int growWidth = size.width - client.width;
    const int growHeight = size.height - client.height;
    window.width += growWidth;
    window.height += growHeight;
    if (isFullScreen()) {
        // Stay centred.
        window.x -= growWidth / 2;
        window.y -= growHeight / 2;
    }
    moveWindow(window);
}

void IWindow::setClientSize(int width, int height)
{
    setClientSize(CSize(width, height));
}

void IWindow::setMinimumSize(int width, int height)
{
    setMinimumSize(CSize(width, height));
}

void IWindow::clientRect(CPosition& position) const
{
    position = clientRect();
}

void IWindow::windowRect(CPosition& position) const
{
    position = windowRect();
}

void IWindow::mapFromGlobal(CPosition& position) const
{
    static_cast<CPoint&>(position) = mapFromGlobal(static_cast<const CPoint&>(position));
}

void IWindow::mapToGlobal(CPosition& position) const
{
    static_cast<CPoint&>(position) = mapToGlobal(static_cast<const CPoint&>(position));
}

std::vector<IWindow*> IWindow::topLevelWindows()
{
    std::vector<IWindow*> result;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (IWindow* found = fromQObject(window))
            result.push_back(found);
    }
    return result;
}

void IWindow::showTopLevelWindows()
{
    for (QWindow* window : QGuiApplication::topLevelWindows())
        window->setVisible(true);
}

IWindow* IWindow::focusWindow()
{
    QObject* object = QGuiApplication::focusObject();
    while (object != nullptr) {
        if (IWindow* window = fromQObject(object))
            return window->isVisible() ? window : nullptr;
        if (auto* item = qobject_cast<QQuickItem*>(object))
            object = item->parentItem();
        else if (auto* widget = qobject_cast<QWidget*>(object))
            object = widget->parentWidget();
        else
            return nullptr;
    }
    return nullptr;
}

CPoint IWindow::cursorPos()
{
    const QPoint pos = QCursor::pos();
    return CPoint(pos.x(), pos.y());
}

void IWindow::setCursorPos(const CPoint& point)
{
    QCursor::setPos(point.x, point.y);
}

void IWindow::setCursorPos(int x, int y)
{
    QCursor::setPos(x, y);
}

} // namespace Vivor::scl
