#include "scl/quick/QuickSwipeView.h"

#include "scl/quick/QtQuickSwipeView.h"

#include <QQuickItem>
#include <QVariant>

#include <algorithm>

namespace Vivor::scl {

namespace {

QQuickItem* itemOf(const QVariant& value)
{
    return qobject_cast<QQuickItem*>(value.value<QObject*>());
}

// The first child item of a page wrapper is the page's own item.
QQuickItem* firstChildItem(const QQuickItem* wrapper)
{
    if (wrapper == nullptr)
        return nullptr;
    const QList<QQuickItem*> children = wrapper->childItems();
    return children.isEmpty() ? nullptr : children.first();
}

} // namespace

CQuickSwipeView::CQuickSwipeView() = default;

CQuickSwipeView::~CQuickSwipeView()
{
    if (isWindow())
        CQuickControl::destroyWindow();
    dropWindows();
}

void CQuickSwipeView::dropWindows()
{
    m_viewWindow.reset();
    while (!m_pageWindows.empty())
        m_pageWindows.pop_back();
}

void CQuickSwipeView::create(IWindow* parent, const CPosition& position, std::uint32_t style, int dlgCtrlID)
{
    // The page items stay where QML has them.
    dropWindows();
    setDefaultDrawing(m_images.isEmpty());
    if (!createQuickItem(std::make_unique<QtQuickSwipeView>(this), parent, style, dlgCtrlID))
        return;
    m_viewWindow = std::make_unique<CQuickWindow>(qSwipeViewItem(), false);
    ISwipeView::create(parent, position);
    if (!m_secondImages.isEmpty())
        QMetaObject::invokeMethod(item(), "enableCustomPageIndicator", Qt::DirectConnection);
    applyTextStyle();
}

void CQuickSwipeView::create(IWindow* parent, const CPosition& position)
{
    create(parent, position, style(), -1);
}

QQuickItem* CQuickSwipeView::qSwipeViewItem() const
{
    auto* wrapper = quickControl<QtQuickSwipeView>();
    QQuickItem* view = wrapper != nullptr ? wrapper->viewItem() : nullptr;
    if (view == nullptr)
        qt_assert("qItem != nullptr", "sclquickswipeview", 235);
    return view;
}

IWindow* CQuickSwipeView::pageWindowOf(const QQuickItem* wrapper) const
{
    if (wrapper == nullptr || wrapperIndexOf(wrapper) < 0)
        return nullptr;
    return IWindow::fromQObject(firstChildItem(wrapper));
}

int CQuickSwipeView::wrapperIndexOf(const QQuickItem* wrapper) const
{
    for (std::size_t i = 0; i < m_pageWindows.size(); ++i) {
        const CQuickWindow& window = *m_pageWindows[i];
        if (window.isWindow() && window.qObject() == wrapper)
            return static_cast<int>(i);
    }
    return -1;
}

int CQuickSwipeView::count() const
{
    return qSwipeViewItem()->property("count").toInt();
}

int CQuickSwipeView::currentIndex() const
{
    return qSwipeViewItem()->property("currentIndex").toInt();
}

IWindow* CQuickSwipeView::currentItem() const
{
    return pageWindowOf(itemOf(qSwipeViewItem()->property("currentItem")));
}

std::vector<IWindow*> CQuickSwipeView::items() const
{
    std::vector<IWindow*> windows;
    windows.reserve(m_pageWindows.size());
    for (const auto& window : m_pageWindows)
        windows.push_back(window.get());
    return windows;
}

void CQuickSwipeView::wrapPage(IWindow* page, const char* function, int index, bool atIndex)
{
    auto* quickPage = dynamic_cast<CQuickWindow*>(page);
    if (quickPage == nullptr || page->windowingSubsystem() != windowingSubsystem() || !page->isWindow())
        return;
    const QVariant pageItem = QVariant::fromValue<QQuickItem*>(quickPage->qItem());
    QVariant result;
    const bool called =
        atIndex ? QMetaObject::invokeMethod(item(), function, Qt::DirectConnection, Q_RETURN_ARG(QVariant, result),
                                            Q_ARG(QVariant, index), Q_ARG(QVariant, pageItem))
                : QMetaObject::invokeMethod(item(), function, Qt::DirectConnection, Q_RETURN_ARG(QVariant, result),
                                            Q_ARG(QVariant, pageItem));
    if (!called || !result.isValid() || result.isNull())
        return;
    QQuickItem* wrapperItem = itemOf(result);
    if (wrapperItem == nullptr)
        qt_assert("wrapperItem != nullptr", "sclquickswipeview", atIndex ? 133 : 98);
    auto window = std::make_unique<CQuickWindow>(wrapperItem, false);
    const auto at = m_pageWindows.begin() + std::clamp(index, 0, static_cast<int>(m_pageWindows.size()));
    m_pageWindows.insert(at, std::move(window));
    if (!m_secondImages.isEmpty()) {
        if (auto* wrapper = quickControl())
            wrapper->updateItem();
    }
}

void CQuickSwipeView::addItem(IWindow* page)
{
    if (page == nullptr)
        return;
    wrapPage(page, "addSwipeViewItem", static_cast<int>(m_pageWindows.size()), false);
}

void CQuickSwipeView::insertItem(int index, IWindow* page)
{
    if (page == nullptr)
        return;
    // The view appends a wrapper for an index outside 0 to count; the list
    // of windows follows it.
    const int count = static_cast<int>(m_pageWindows.size());
    wrapPage(page, "insertSwipeViewItem", index < 0 || index > count ? count : index, true);
}

void CQuickSwipeView::decrementCurrentIndex()
{
    QMetaObject::invokeMethod(qSwipeViewItem(), "decrementCurrentIndex", Qt::DirectConnection);
}

void CQuickSwipeView::incrementCurrentIndex()
{
    QMetaObject::invokeMethod(qSwipeViewItem(), "incrementCurrentIndex", Qt::DirectConnection);
}

void CQuickSwipeView::setCurrentIndex(int index)
{
    QMetaObject::invokeMethod(qSwipeViewItem(), "setCurrentIndex", Qt::DirectConnection, Q_ARG(int, index));
}

IWindow* CQuickSwipeView::itemAt(int index) const
{
    QQuickItem* wrapper = nullptr;
    if (!QMetaObject::invokeMethod(qSwipeViewItem(), "itemAt", Qt::DirectConnection,
                                   Q_RETURN_ARG(QQuickItem*, wrapper), Q_ARG(int, index)))
        return nullptr;
    return pageWindowOf(wrapper);
}

void CQuickSwipeView::removeItem(IWindow* page)
{
    for (std::size_t i = 0; i < m_pageWindows.size(); ++i) {
        const CQuickWindow& window = *m_pageWindows[i];
        if (!window.isWindow())
            continue;
        IWindow* shown = IWindow::fromQObject(firstChildItem(window.qItem()));
        if (shown != nullptr && shown == page) {
            takeItem(static_cast<int>(i));
            return;
        }
    }
}

IWindow* CQuickSwipeView::takeItem(int index)
{
    QQuickItem* wrapper = nullptr;
    if (!QMetaObject::invokeMethod(qSwipeViewItem(), "takeItem", Qt::DirectConnection,
                                   Q_RETURN_ARG(QQuickItem*, wrapper), Q_ARG(int, index)) ||
        wrapper == nullptr)
        return nullptr;
    const int at = wrapperIndexOf(wrapper);
    if (at < 0) {
        delete wrapper;
        return nullptr;
    }
    IWindow* page = IWindow::fromQObject(firstChildItem(wrapper));
    // The page lives on under the swipe view's parent.
    if (page != nullptr)
        page->setParent(parentWindow(true));
    m_pageWindows.erase(m_pageWindows.begin() + at);
    delete wrapper;
    if (!m_secondImages.isEmpty()) {
        if (auto* wrapperControl = quickControl())
            wrapperControl->updateItem();
    }
    return page;
}

void CQuickSwipeView::applyFont(const QFont& font)
{
    CSwipeViewImpl::applyFont(font);
    if (isWindow())
        qSwipeViewItem()->setProperty("font", font);
}

void CQuickSwipeView::applyTextStyle()
{
    CSwipeViewImpl::applyTextStyle();
    if (!isWindow())
        return;
    QQuickItem* view = qSwipeViewItem();
    const CTextEdges paddings = textPaddings();
    view->setProperty("leftPadding", static_cast<qreal>(paddings.left));
    view->setProperty("topPadding", static_cast<qreal>(paddings.top));
    view->setProperty("rightPadding", static_cast<qreal>(paddings.right));
    view->setProperty("bottomPadding", static_cast<qreal>(paddings.bottom));
    if (auto* wrapper = quickControl())
        wrapper->updateItem();
}

} // namespace Vivor::scl
