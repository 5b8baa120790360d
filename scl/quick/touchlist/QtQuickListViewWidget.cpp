#include "scl/quick/touchlist/QtQuickListViewWidget.h"

#include "scl/quick/QuickEngine.h"
#include "scl/quick/touchlist/QtQuickListView.h"
#include "scl/widgets/touchlist/WidgetTouchedListView.h"

#include <QDebug>
#include <QMetaEnum>
#include <QQuickItem>
#include <QUrl>

namespace Vivor::scl {

QtQuickListViewWidget::QtQuickListViewWidget(CWidgetTouchedListView* list, QWidget* parent)
    : QQuickWidget(quickEngine(), parent)
    , m_listView(std::make_unique<QtQuickListView>(list, list))
{
    setResizeMode(QQuickWidget::SizeRootObjectToView);
    if (!m_listView->createItem(nullptr) || m_listView->item() == nullptr)
        return;
    connect(this, &QQuickWidget::statusChanged, this, &QtQuickListViewWidget::onStatusChanged);
    setContent(QUrl(), m_listView->itemComponent(), m_listView->item());
}

QtQuickListViewWidget::~QtQuickListViewWidget()
{
    disconnect(this, nullptr, this, nullptr);
    m_listView->timer().stop();
    m_listView.reset();
}

QWidget* QtQuickListViewWidget::make(CWidgetTouchedListView* list, QWidget* parent)
{
    auto widget = std::make_unique<QtQuickListViewWidget>(list, parent);
    return widget->hasItem() ? widget.release() : nullptr;
}

bool QtQuickListViewWidget::hasItem() const
{
    return m_listView != nullptr && m_listView->item() != nullptr;
}

void QtQuickListViewWidget::onStatusChanged(QQuickWidget::Status status)
{
    if (status == QQuickWidget::Ready)
        return;
    const QMetaEnum statuses = QMetaEnum::fromType<QQuickWidget::Status>();
    qDebug() << this << statuses.valueToKey(status);
}

int QtQuickListViewWidget::selectedIndex() const
{
    return m_listView->selectedIndex();
}

void QtQuickListViewWidget::setSelectedIndex(int index)
{
    m_listView->setSelectedIndex(index);
}

void QtQuickListViewWidget::clearSelection()
{
    m_listView->clearSelection();
}

void QtQuickListViewWidget::clearSelectionAnimated(int postSelectedIndex)
{
    m_listView->clearSelectionAnimated(postSelectedIndex);
}

void QtQuickListViewWidget::clearSelectionDelayed()
{
    m_listView->clearSelectionDelayed();
}

void QtQuickListViewWidget::reload()
{
    m_listView->reloadData();
}

void QtQuickListViewWidget::scrollToStart()
{
    m_listView->scrollToTop();
}

void QtQuickListViewWidget::showBackground()
{
    m_listView->updateBackground();
}

void QtQuickListViewWidget::clearBackground()
{
    m_listView->clearBackground();
}

void QtQuickListViewWidget::repaintVisibleCells()
{
    m_listView->refreshVisibleCells();
}

void QtQuickListViewWidget::setUsePullToRefresh(bool use)
{
    if (QQuickItem* listView = m_listView->listViewItem())
        listView->setProperty("usePullToRefresh", use);
}

} // namespace Vivor::scl
