#include "scl/quick/QuickWindow.h"

#include "config/common/QtText.h"
#include "scl/images/Image.h"
#include "scl/images/ScreenDensity.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QThread>

namespace Vivor::scl {

namespace {

constexpr char kHiddenProperty[] = "hidden";
constexpr int kGrabRounds = 250;
constexpr unsigned long kGrabSleepMs = 20;

void assertKind(bool condition, const char* what)
{
    if (!condition)
        qt_assert(what, "sclquickwindow", __LINE__);
}

CPosition toPosition(const QRect& rect)
{
    return CPosition(rect.x(), rect.y(), rect.width(), rect.height());
}

CQuickWindow* quickWindowOf(IWindow* window)
{
    return dynamic_cast<CQuickWindow*>(window);
}

// Waits for an item's grab to become ready while the grabbed object lives.
bool waitForGrab(const QSharedPointer<QQuickItemGrabResult>& result, QObject* watched)
{
    if (!result->image().isNull())
        return true;
    bool ready = false;
    // The connection ends with this wait: a grab that becomes ready later
    // writes nowhere.
    QObject receiver;
    QObject::connect(result.data(), &QQuickItemGrabResult::ready, &receiver, [&ready] { ready = true; });
    QPointer<QObject> guard(watched);
    for (int round = 0; round < kGrabRounds && !ready; ++round) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (guard.isNull())
            return false;
        if (ready)
            break;
        QThread::msleep(kGrabSleepMs);
    }
    return ready && !guard.isNull();
}

} // namespace

CQuickWindow::CQuickWindow(QObject* object, bool ownsWindow) : IWindow(object, ownsWindow) {}

CQuickWindow::~CQuickWindow() = default;

QQuickWindow* CQuickWindow::qWindow() const
{
    assertKind(isTopLevel(), "isTopLevel()");
    return static_cast<QQuickWindow*>(qObject());
}

QQuickItem* CQuickWindow::qItem() const
{
    assertKind(!isTopLevel(), "!isTopLevel()");
    return static_cast<QQuickItem*>(qObject());
}

QQuickItem* CQuickWindow::styledItem() const
{
    return isTopLevel() ? qWindow()->contentItem() : qItem();
}

void CQuickWindow::getText(qal::base::CStringUtf8& text) const
{
    if (isTopLevel())
        text = fromQString(qWindow()->title());
}

void CQuickWindow::setText(const qal::base::CStringUtf8& text)
{
    if (isTopLevel())
        qWindow()->setTitle(toQString(displayText(text)));
}

bool CQuickWindow::isWindowEnabled() const
{
    const QQuickItem* item = styledItem();
    return item == nullptr || item->isEnabled();
}

void CQuickWindow::enableWindow(bool enable)
{
    if (QQuickItem* item = styledItem())
        item->setEnabled(enable);
    repaint();
    applyTextStyle();
}

bool CQuickWindow::hasFocus() const
{
    return isTopLevel() ? qWindow()->isActive() : qItem()->hasActiveFocus();
}

bool CQuickWindow::isTabStop() const
{
    return isTopLevel() ? false : qItem()->activeFocusOnTab();
}

void CQuickWindow::setTabStop(bool tabStop)
{
    if (!isTopLevel())
        qItem()->setActiveFocusOnTab(tabStop);
}

void CQuickWindow::setFocus()
{
    if (isTopLevel())
        qWindow()->requestActivate();
    else
        qItem()->forceActiveFocus(Qt::MouseFocusReason);
}

bool CQuickWindow::isTopLevel() const
{
    return qobject_cast<QQuickWindow*>(qObject()) != nullptr;
}

IWindow* CQuickWindow::parentWindow(bool throughTransientParents) const
{
    if (isTopLevel())
        return fromQObject(qWindow()->parent(throughTransientParents ? QWindow::IncludeTransients
                                                                      : QWindow::ExcludeTransients));
    const QQuickItem* item = qItem();
    QQuickItem* parentItem = item->parentItem();
    QQuickWindow* window = item->window();
    if (window != nullptr && parentItem != nullptr && parentItem == window->contentItem())
        return fromQObject(window);
    return fromQObject(parentItem);
}

void CQuickWindow::setParent(IWindow* parent)
{
    if (parent != nullptr && parent->windowingSubsystem() != windowingSubsystem())
        return;
    CQuickWindow* quickParent = quickWindowOf(parent);
    if (isTopLevel()) {
        if (quickParent == nullptr) {
            qWindow()->setParent(static_cast<QWindow*>(nullptr));
            return;
        }
        assertKind(quickParent->isTopLevel(), "parent->isTopLevel()");
        qWindow()->setParent(quickParent->qWindow());
        return;
    }
    if (quickParent == nullptr)
        qItem()->setParentItem(nullptr);
    else if (quickParent->isTopLevel())
        qItem()->setParentItem(quickParent->qWindow()->contentItem());
    else
        qItem()->setParentItem(quickParent->qItem());
}

QCursor CQuickWindow::cursor() const
{
    return isTopLevel() ? qWindow()->cursor() : qItem()->cursor();
}

void CQuickWindow::setCursor(const QCursor& cursor)
{
    if (isTopLevel())
        qWindow()->setCursor(cursor);
    else
        qItem()->setCursor(cursor);
}

void CQuickWindow::unsetCursor()
{
    if (isTopLevel())
        qWindow()->unsetCursor();
    else
        qItem()->unsetCursor();
}

bool CQuickWindow::isVisible() const
{
    return isTopLevel() ? qWindow()->isVisible() : qItem()->isVisible();
}

bool CQuickWindow::isHidden() const
{
    if (isTopLevel())
        return !qWindow()->isVisible();
    const QQuickItem* item = qItem();
    if (item->isVisible())
        return false;
    return item->property(kHiddenProperty).toBool();
}

bool CQuickWindow::isModal() const
{
    return isTopLevel() && qWindow()->modality() != Qt::NonModal;
}

bool CQuickWindow::isActiveWindow() const
{
    return isTopLevel() ? qWindow()->isActive() : hasFocus();
}

bool CQuickWindow::isFullScreen() const
{
    return isTopLevel() && qWindow()->windowStates().testFlag(Qt::WindowFullScreen);
}

CPosition CQuickWindow::clientRect() const
{
    if (isTopLevel()) {
        const QQuickWindow* window = qWindow();
        const QRect client = window->frameGeometry().marginsRemoved(window->frameMargins());
        return CPosition(0, 0, client.width(), client.height());
    }
    const QQuickItem* item = qItem();
    return CPosition(0, 0, static_cast<int>(item->width()), static_cast<int>(item->height()));
}

CPosition CQuickWindow::windowRect() const
{
    if (isTopLevel())
        return toPosition(qWindow()->frameGeometry());
    const QQuickItem* item = qItem();
    return CPosition(static_cast<int>(item->x()), static_cast<int>(item->y()), static_cast<int>(item->width()),
                     static_cast<int>(item->height()));
}

CPosition CQuickWindow::geometry() const
{
    return windowRect();
}

CPoint CQuickWindow::mapFromGlobal(const CPoint& point) const
{
    if (isTopLevel()) {
        const QPoint mapped = qWindow()->mapFromGlobal(QPoint(point.x, point.y));
        return CPoint(mapped.x(), mapped.y());
    }
    const QPointF mapped = qItem()->mapFromGlobal(QPointF(point.x, point.y));
    return CPoint(static_cast<int>(mapped.x()), static_cast<int>(mapped.y()));
}

CPoint CQuickWindow::mapToGlobal(const CPoint& point) const
{
    if (isTopLevel()) {
        const QPoint mapped = qWindow()->mapToGlobal(QPoint(point.x, point.y));
        return CPoint(mapped.x(), mapped.y());
    }
    const QPointF mapped = qItem()->mapToGlobal(QPointF(point.x, point.y));
    return CPoint(static_cast<int>(mapped.x()), static_cast<int>(mapped.y()));
}

QString CQuickWindow::styleSheet() const
{
    return QString();
}

bool CQuickWindow::isAncestorOf(const IWindow* window) const
{
    if (window == nullptr || !window->isWindow())
        return false;
    QObject* other = window->qObject();
    if (isTopLevel()) {
        if (auto* otherWindow = qobject_cast<QWindow*>(other))
            return qWindow()->isAncestorOf(otherWindow, QWindow::IncludeTransients);
        if (qobject_cast<QQuickWindow*>(other) != nullptr)
            return false;
        const QQuickItem* content = qWindow()->contentItem();
        auto* otherItem = qobject_cast<QQuickItem*>(other);
        return content != nullptr && otherItem != nullptr && content->isAncestorOf(otherItem);
    }
    auto* otherItem = qobject_cast<QQuickItem*>(other);
    return otherItem != nullptr && qItem()->isAncestorOf(otherItem);
}

void CQuickWindow::close()
{
    if (isTopLevel())
        qWindow()->close();
}

void CQuickWindow::update()
{
    repaint();
    if (!isWindow())
        return;
    if (isTopLevel()) {
        if (qWindow()->isVisible())
            qWindow()->requestUpdate();
        return;
    }
    QQuickItem* item = qItem();
    if (item->isVisible() && item->flags().testFlag(QQuickItem::ItemHasContents))
        item->update();
}

void CQuickWindow::setUpdatesLocked(bool /*locked*/) {}

QImage CQuickWindow::grabImage()
{
    CImage image;
    if (!grabImage(image))
        return QImage();
    return image.pixmap().toImage();
}

bool CQuickWindow::grabImage(CImage& image, const CPoint& point)
{
    QImage snapshot;
    if (isTopLevel()) {
        snapshot = qWindow()->grabWindow();
    } else {
        QQuickItem* item = qItem();
        QSize size(-1, -1);
        const double ratio = screenPixelRatio();
        if (isHighDensityScreen()) {
            const CPosition rect = windowRect();
            size = QSize(static_cast<int>(rect.width * ratio), static_cast<int>(rect.height * ratio));
        }
        const QSharedPointer<QQuickItemGrabResult> result = item->grabToImage(size);
        if (result.isNull() || !waitForGrab(result, item))
            return false;
        snapshot = result->image();
        if (snapshot.isNull())
            return false;
        if (snapshot.devicePixelRatio() < ratio)
            snapshot.setDevicePixelRatio(ratio);
        else if (size.width() > 0 && size.height() > 0)
            snapshot.setDevicePixelRatio(2 * ratio);
    }
    if (snapshot.isNull())
        return false;
    CImage grabbed;
    grabbed.setPixmap(QPixmap::fromImage(snapshot));
    if (grabbed.isNull())
        return false;
    if (image.isNull())
        image = CImage(grabbed.width(), grabbed.height());
    grabbed.copyToWithBrightness(point.x, point.y, image, 255);
    return true;
}

void CQuickWindow::setModality(Qt::WindowModality modality, bool applicationModal)
{
    if (!isTopLevel())
        return;
    Qt::WindowModality wanted = Qt::NonModal;
    if (applicationModal)
        wanted = Qt::ApplicationModal;
    else if (modality != Qt::NonModal)
        wanted = Qt::WindowModal;
    qWindow()->setModality(wanted);
}

void CQuickWindow::moveWindow(const CPosition& position)
{
    const CPoint corner = position.topLeft();
    if (isTopLevel()) {
        const CPosition frame = windowRect();
        const CPosition client = clientRect();
        QQuickWindow* window = qWindow();
        window->setPosition(corner.x, corner.y);
        window->resize(position.width - (frame.width - client.width), position.height - (frame.height - client.height));
        return;
    }
    QQuickItem* item = qItem();
    item->setPosition(QPointF(corner.x, corner.y));
    item->setSize(QSizeF(position.width, position.height));
    repaint();
}

void CQuickWindow::invalidate()
{
    update();
}

CSize CQuickWindow::minimumSize() const
{
    if (!isTopLevel())
        return CSize(0, 0);
    const QSize size = qWindow()->minimumSize();
    return CSize(size.width(), size.height());
}

void CQuickWindow::setMinimumSize(const CSize& size)
{
    if (isTopLevel())
        qWindow()->setMinimumSize(QSize(size.width, size.height));
}

void CQuickWindow::setVisible(bool visible)
{
    if (visible != isHidden())
        return;
    if (isTopLevel()) {
        qWindow()->setVisible(visible);
        return;
    }
    QQuickItem* item = qItem();
    item->setVisible(visible);
    item->setProperty(kHiddenProperty, visible ? QVariant() : QVariant(true));
}

void CQuickWindow::applyFont(const QFont& font)
{
    if (QQuickItem* item = styledItem())
        item->setProperty("font", font);
}

void CQuickWindow::applyText(const qal::base::CStringUtf8& /*text*/) {}

void CQuickWindow::applyTextStyle()
{
    QQuickItem* item = styledItem();
    if (item == nullptr)
        return;
    const CFont& active = isHot() ? hotFont() : isDown() ? downFont() : font();
    const std::uint32_t color = active.color();
    item->setProperty("color", QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                                      static_cast<int>((color >> 16) & 0xFF), static_cast<int>((color >> 24) & 0xFF)));
}

void CQuickWindow::repaint() {}

void CQuickWindow::lower()
{
    if (isTopLevel()) {
        qWindow()->lower();
        return;
    }
    QQuickItem* item = qItem();
    QQuickItem* parentItem = item->parentItem();
    if (parentItem == nullptr)
        return;
    const QList<QQuickItem*> children = parentItem->childItems();
    if (!children.isEmpty() && children.first() != item)
        item->stackBefore(children.first());
}

void CQuickWindow::raise()
{
    if (isTopLevel()) {
        qWindow()->raise();
        return;
    }
    QQuickItem* item = qItem();
    QQuickItem* parentItem = item->parentItem();
    if (parentItem == nullptr)
        return;
    const QList<QQuickItem*> children = parentItem->childItems();
    if (!children.isEmpty() && children.last() != item)
        item->stackAfter(children.last());
}

void CQuickWindow::stackUnder(IWindow* window)
{
    if (window == nullptr || window->windowingSubsystem() != windowingSubsystem()
        || window->isTopLevel() != isTopLevel())
        return;
    auto* other = quickWindowOf(window);
    if (other == nullptr)
        return;
    if (isTopLevel()) {
        qWindow()->raise();
        other->qWindow()->raise();
        return;
    }
    qItem()->stackBefore(other->qItem());
}

} // namespace Vivor::scl
