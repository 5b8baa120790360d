#include "scl/quick/touchlist/QtQuickListView.h"

#include "scl/quick/QuickImageProvider.h"
#include "scl/quick/touchlist/QtQuickListViewModel.h"
#include "scl/quick/touchlist/QuickListGeometry.h"
#include "scl/touchlist/ITouchedListView.h"
#include "scl/window/IWindow.h"

#include <QMetaObject>
#include <QQmlEngine>
#include <QUrl>
#include <QVariant>

#include <cmath>

namespace Vivor::scl {

namespace {

const char* const kTypeProperty = "sclType";

QQuickItem* itemProperty(const QObject* object, const char* name)
{
    return qobject_cast<QQuickItem*>(object->property(name).value<QObject*>());
}

QQuickItem* repeaterItemAt(QObject* repeater, int index)
{
    QQuickItem* item = nullptr;
    if (!QMetaObject::invokeMethod(repeater, "itemAt", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, index)))
        return nullptr;
    return item;
}

} // namespace

QtQuickListView::QtQuickListView(IControl* owner, ITouchedListView* list) : QtQuickControl(owner), m_list(list)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &QtQuickListView::onTimerFired);
}

QtQuickListView::~QtQuickListView()
{
    if (m_timer.isActive())
        m_timer.stop();
    // The item goes before the model its ListView shows.
    delete item();
    delete m_model.data();
}

ITouchedListViewEvents* QtQuickListView::events() const
{
    return m_list->eventProcessor();
}

QtQuickListViewModel* QtQuickListView::listModel()
{
    if (m_model.isNull()) {
        m_model = new QtQuickListViewModel(m_list);
        QQmlEngine::setObjectOwnership(m_model.data(), QQmlEngine::CppOwnership);
    }
    return m_model.data();
}

QObject* QtQuickListView::model()
{
    return listModel();
}

int QtQuickListView::cellsPerLine() const
{
    ITouchedListViewEvents* processor = events();
    return quicklist::cellsPerLine(processor != nullptr ? processor->listViewRowSubCellsCount(m_list) : 1);
}

int QtQuickListView::lineCount()
{
    return listModel()->rowCount();
}

bool QtQuickListView::isHorizontal() const
{
    return m_list->isHorizontal();
}

QQuickItem* QtQuickListView::listViewItem() const
{
    QQuickItem* root = item();
    return root != nullptr ? root->findChild<QQuickItem*>(QStringLiteral("listView")) : nullptr;
}

bool QtQuickListView::createItem(QObject* parent)
{
    if (!QtQuickControl::createItem(parent) || !createItemFromComponent(parent))
        return false;
    QQuickItem* listView = listViewItem();
    if (listView == nullptr) {
        delete item();
        return false;
    }
    updateBackground();
    setSelectedIndex(-1);

    listView->setClip(true);
    if (events()->listViewHasHeader(m_list))
        QMetaObject::invokeMethod(listView, "createHeader");
    QMetaObject::invokeMethod(listView, "updateScrollBarsInteractivity", Q_ARG(QVariant, true));
    const QVariant velocity = listView->property("maximumFlickVelocity");
    const QVariant factor = listView->property("sclVelocityFactor");
    if (velocity.isValid() && factor.isValid())
        listView->setProperty("maximumFlickVelocity", velocity.toReal() * factor.toReal());
    listView->setProperty("usePullToRefresh", m_list->usePullToRefresh());
    return true;
}

void QtQuickListView::updateItem()
{
    refreshVisibleCells();
}

void QtQuickListView::reloadData()
{
    QQuickItem* listView = listViewItem();
    if (listView == nullptr)
        return;
    ITouchedListViewEvents* processor = events();
    processor->listViewWillReload(m_list);

    const int cells = processor->listViewRowsCount(m_list);
    const bool horizontal = isHorizontal();
    const int wanted = horizontal ? quicklist::orHorizontal : quicklist::orVertical;
    bool known = false;
    const int orientation = listView->property("orientation").toInt(&known);
    const bool orientationChanges = !known || orientation != wanted;

    QtQuickListViewModel* lines = listModel();
    if (cells != lines->cellCount() || orientationChanges) {
        const qreal savedX = listView->property("contentX").toReal();
        const qreal savedY = listView->property("contentY").toReal();
        lines->beginReset();
        lines->setCellCount(cells);
        if (orientationChanges)
            listView->setProperty("orientation", wanted);
        lines->endReset();
        if (!orientationChanges) {
            // The reset lays the new lines out later; the content size is
            // wanted now.
            QMetaObject::invokeMethod(listView, "forceLayout");
            const qreal x = quicklist::restoredContentPosition(savedX, listView->width(),
                                                               listView->property("contentWidth").toReal());
            const qreal y = quicklist::restoredContentPosition(savedY, listView->height(),
                                                               listView->property("contentHeight").toReal());
            if (x != listView->property("contentX").toReal())
                listView->setProperty("contentX", x);
            if (y != listView->property("contentY").toReal())
                listView->setProperty("contentY", y);
        }
    } else {
        refreshVisibleCells();
    }

    if (processor->listViewHasHeader(m_list))
        QMetaObject::invokeMethod(listView, "updateHeader");

    QMetaObject::invokeMethod(listView, "forceLayout");
    bool verticalOn = false;
    bool horizontalOn = false;
    if (horizontal)
        horizontalOn = listView->property("contentWidth").toReal() > listView->width();
    else
        verticalOn = listView->property("contentHeight").toReal() > listView->height();
    QMetaObject::invokeMethod(listView, "updateScrollBarsPolicy", Q_ARG(QVariant, verticalOn),
                              Q_ARG(QVariant, horizontalOn));

    const quicklist::CBounds bounds =
        quicklist::listBounds(m_list->scrollMode(), verticalOn || horizontalOn, m_list->usePullToRefresh());
    listView->setProperty("boundsMovement", bounds.movement);
    listView->setProperty("boundsBehavior", bounds.behavior);

    processor->listViewDidReload(m_list);
}

void QtQuickListView::refreshVisibleCells()
{
    QQuickItem* listView = listViewItem();
    if (listView == nullptr)
        return;
    const int lines = lineCount();
    const bool horizontal = isHorizontal();
    qreal x = listView->property("contentX").toReal() + 1;
    qreal y = listView->property("contentY").toReal() + 1;
    if (QQuickItem* header = itemProperty(listView, "headerItem")) {
        if (horizontal)
            x += header->width();
        else
            y += header->height();
    }

    int first = -1;
    int seen = 0;
    for (;;) {
        QQuickItem* lineItem = nullptr;
        int line = -1;
        if (!QMetaObject::invokeMethod(listView, "itemAt", Q_RETURN_ARG(QQuickItem*, lineItem), Q_ARG(qreal, x),
                                       Q_ARG(qreal, y))
            || !QMetaObject::invokeMethod(listView, "indexAt", Q_RETURN_ARG(int, line), Q_ARG(qreal, x),
                                          Q_ARG(qreal, y))
            || lineItem == nullptr || line < 0)
            break;
        prepareLine(line, lineItem);
        if (first < 0)
            first = line;
        ++seen;
        if (line + 1 >= lines)
            break;
        // A line without extent would be found again at the same place.
        const qreal step = horizontal ? lineItem->width() : lineItem->height();
        if (step <= 0)
            break;
        (horizontal ? x : y) += step;
    }

    if (first > 0) {
        for (int line = std::max(0, first - seen - seen / 2); line < first; ++line) {
            QQuickItem* lineItem = nullptr;
            if (QMetaObject::invokeMethod(listView, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, lineItem),
                                          Q_ARG(int, line))
                && lineItem != nullptr)
                prepareLine(line, lineItem);
        }
    }
}

void QtQuickListView::prepareLine(int line, QQuickItem* lineItem)
{
    auto* columns = lineItem->findChild<QObject*>(QStringLiteral("colRepeater"));
    if (columns == nullptr)
        return;
    const int columnCount = columns->property("count").toInt();
    for (int i = 0; i < columnCount; ++i) {
        QQuickItem* column = repeaterItemAt(columns, i);
        if (column == nullptr)
            return;
        auto* cells = column->findChild<QObject*>(QStringLiteral("rowRepeater"));
        if (cells == nullptr)
            return;
        const int cellCount = cells->property("count").toInt();
        for (int j = 0; j < cellCount; ++j) {
            QQuickItem* cell = repeaterItemAt(cells, j);
            if (cell == nullptr)
                break;
            if (cell->objectName() == QLatin1String("cell"))
                prepareCell(cell, line, std::max(i, j));
        }
    }
}

int QtQuickListView::rowSubCellsCount(int line) const
{
    if (isHorizontal())
        return 1;
    return quicklist::cellsInLine(line, m_model.isNull() ? -1 : m_model->cellCount(), cellsPerLine());
}

int QtQuickListView::colSubCellsCount(int line) const
{
    if (!isHorizontal())
        return 1;
    return quicklist::cellsInLine(line, m_model.isNull() ? -1 : m_model->cellCount(), cellsPerLine());
}

int QtQuickListView::headerCellsCount() const
{
    return cellsPerLine();
}

void QtQuickListView::setSelectedIndex(int index)
{
    if (index == m_selectedIndex)
        return;
    m_selectedIndex = index;
    if (QQuickItem* listView = listViewItem())
        listView->setProperty("currentIndex", index < 0 ? -1 : index / cellsPerLine());
    if (index < 0)
        events()->listViewSelectionChanged(m_list, -1, -1);
    refreshVisibleCells();
}

void QtQuickListView::clearSelection()
{
    setSelectedIndex(-1);
}

QObject* QtQuickListView::selectedCellAnimator() const
{
    QQuickItem* listView = listViewItem();
    if (listView == nullptr || m_selectedIndex < 0)
        return nullptr;
    QQuickItem* current = itemProperty(listView, "currentItem");
    if (current == nullptr)
        return nullptr;
    const int perLine = cellsPerLine();
    const int line = m_selectedIndex / perLine;
    const int subCell = m_selectedIndex - line * perLine;
    const bool horizontal = isHorizontal();
    auto* columns = current->findChild<QObject*>(QStringLiteral("colRepeater"));
    QQuickItem* column = columns != nullptr ? repeaterItemAt(columns, horizontal ? 0 : subCell) : nullptr;
    auto* cells = column != nullptr ? column->findChild<QObject*>(QStringLiteral("rowRepeater")) : nullptr;
    QQuickItem* cell = cells != nullptr ? repeaterItemAt(cells, horizontal ? subCell : 0) : nullptr;
    if (cell == nullptr || cell->objectName() != QLatin1String("cell"))
        return nullptr;
    return cell->findChild<QObject*>(QStringLiteral("opacityAnimator"));
}

void QtQuickListView::clearSelectionAnimated(int postSelectedIndex)
{
    QObject* animator = selectedCellAnimator();
    if (animator == nullptr) {
        setSelectedIndex(postSelectedIndex);
        return;
    }
    animator->setProperty("sclPostAniSelectedIndex", postSelectedIndex);
    animator->setProperty("running", true);
}

void QtQuickListView::startTimer(int action, int interval)
{
    m_timer.setProperty(kTypeProperty, action);
    m_timer.setInterval(interval);
    m_timer.start();
}

void QtQuickListView::clearSelectionDelayed()
{
    m_timer.stop();
    startTimer(taClearSelection, 500);
}

void QtQuickListView::generateRefreshEvent()
{
    events()->listViewRefreshRequested(m_list);
}

void QtQuickListView::onCellPressed(QObject* cell, qreal /*x*/, qreal /*y*/, int line, int subCell)
{
    if (line < 0 || subCell < 0)
        return;
    m_timer.stop();
    m_timer.setProperty("cell", QVariant::fromValue(cell));
    m_timer.setProperty("cellIndex", line * cellsPerLine() + subCell);
    startTimer(taPressHighlight, 200);
}

void QtQuickListView::onCellClicked(QObject* /*cell*/, qreal x, qreal y, int line, int subCell)
{
    if (line < 0 || subCell < 0)
        return;
    m_timer.stop();
    const int index = line * cellsPerLine() + subCell;
    if (index != m_selectedIndex) {
        setSelectedIndex(index);
        events()->listViewSelectionChanged(m_list, line, subCell);
    }
    m_timer.setProperty("row", line);
    m_timer.setProperty("col", subCell);
    m_timer.setProperty("x", x);
    m_timer.setProperty("y", y);
    startTimer(taCellClick, 20);
}

bool QtQuickListView::onCellTapAndHold(QObject* /*cell*/, qreal x, qreal y, int line, int subCell)
{
    return events()->listViewCellTapAndHold(m_list, line, subCell,
                                            CPoint(static_cast<int>(std::trunc(x)), static_cast<int>(std::trunc(y))));
}

void QtQuickListView::onHeaderCellClicked(QObject* /*headerCell*/, int column)
{
    m_timer.setProperty("col", column);
    startTimer(taHeaderClick, 20);
}

void QtQuickListView::onScrollingStarted()
{
    m_timer.stop();
    setSelectedIndex(-1);
}

void QtQuickListView::onScrollingEnded()
{
    setSelectedIndex(-1);
}

void QtQuickListView::onTimerFired()
{
    if (sender() != &m_timer)
        return;
    bool valid = false;
    const int action = m_timer.property(kTypeProperty).toInt(&valid);
    if (!valid)
        return;
    switch (action) {
    case taClearSelection:
        setSelectedIndex(-1);
        break;
    case taPressHighlight:
        setSelectedIndex(m_timer.property("cellIndex").toInt());
        break;
    case taCellClick: {
        const int x = static_cast<int>(std::trunc(m_timer.property("x").toReal()));
        const int y = static_cast<int>(std::trunc(m_timer.property("y").toReal()));
        events()->listViewCellClicked(m_list, m_timer.property("row").toInt(), m_timer.property("col").toInt(),
                                      CPoint(x, y));
        break;
    }
    case taHeaderClick:
        events()->listViewHeaderCellClicked(m_list, m_timer.property("col").toInt());
        break;
    default:
        break;
    }
}

void QtQuickListView::scrollToTop()
{
    QQuickItem* listView = listViewItem();
    if (listView == nullptr)
        return;
    qreal x = 0;
    qreal y = 0;
    if (QQuickItem* header = itemProperty(listView, "headerItem")) {
        if (isHorizontal())
            x = -header->width();
        else
            y = -header->height();
    }
    listView->setProperty("contentX", x);
    listView->setProperty("contentY", y);
}

void QtQuickListView::updateBackground()
{
    QQuickItem* root = item();
    if (root == nullptr)
        return;
    root->setProperty("source", QUrl());
    const CImage background = m_list->backgroundImage();
    if (background.isNull())
        return;
    const CImage fitted = fittedImage(background);
    if (fitted.isNull() || imageProvider() == nullptr)
        return;
    const QByteArray key("bg");
    imageProvider()->setImage(key, fitted);
    root->setProperty("source",
                      QUrl(QStringLiteral("image://%1/%2").arg(imageProvider()->providerId(), QString::fromLatin1(key))));
}

void QtQuickListView::clearBackground()
{
    if (QQuickItem* root = item())
        root->setProperty("source", QUrl());
}

} // namespace Vivor::scl
