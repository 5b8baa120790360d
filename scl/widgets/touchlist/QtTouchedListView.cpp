#include "scl/widgets/touchlist/QtTouchedListView.h"

#include "scl/control/IControl.h"
#include "scl/widgets/touchlist/QtTouchedListObject.h"
#include "scl/widgets/touchlist/QtTouchedListScrollBar.h"
#include "scl/widgets/touchlist/QtTouchedListViewCell.h"
#include "scl/widgets/touchlist/QtTouchedListViewPort.h"

#include <QCoreApplication>
#include <QEasingCurve>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QPalette>
#include <QPropertyAnimation>
#include <QScrollBar>
#include <QScrollEvent>
#include <QSignalBlocker>
#include <QTimer>
#include <QVariant>

#include <algorithm>

namespace Vivor::scl {

namespace {

const char* const postSelectedIndexProperty = "postSelectedIndex";
constexpr int selectionFadeDuration = 500;
constexpr int delayedClearDuration = 500;

} // namespace

QtTouchedListView::QtTouchedListView(ITouchedListView* list, QWidget* parent)
    : QGraphicsView(parent)
    , m_list(list)
    , m_control(CTRL(list))
    , m_scene(new QGraphicsScene)
{
    // Scrolling moves every cell in the scene at once; an index of item
    // places would be rebuilt at every step.
    m_scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    setFrameStyle(0);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setOptimizationFlags(QGraphicsView::DontSavePainterState | QGraphicsView::DontAdjustForAntialiasing);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);

    if (m_list->m_images.isEmpty()) {
        for (QWidget* widget : {static_cast<QWidget*>(this), viewport()}) {
            QPalette palette = widget->palette();
            palette.setBrush(QPalette::All, QPalette::Base, QBrush(Qt::transparent));
            widget->setPalette(palette);
        }
    } else {
        setBackgroundBrush(Qt::NoBrush);
        m_scene->setBackgroundBrush(Qt::NoBrush);
        updateBackground();
    }

    setScene(m_scene);
    m_hasHeader = events()->listViewHasHeader(m_list);
    m_listObject = new QtTouchedListObject(this);
    m_listObject->setZValue(1);
    m_listObject->setPos(0, headerHeight());
    m_scene->addItem(m_listObject);

    if (!m_list->useSystemScrollBar()) {
        m_verticalIndicator = new QtTouchedListScrollBar(this, true);
        m_verticalIndicator->setPos(width() - QtTouchedListScrollBar::thickness, headerHeight());
        m_verticalIndicator->setZValue(3);
        m_scene->addItem(m_verticalIndicator);
        m_horizontalIndicator = new QtTouchedListScrollBar(this, false);
        m_horizontalIndicator->setPos(0, height() - QtTouchedListScrollBar::thickness);
        m_horizontalIndicator->setZValue(3);
        m_scene->addItem(m_horizontalIndicator);
    }
    reloadData(-1);
}

QtTouchedListView::~QtTouchedListView()
{
    delete m_verticalIndicator;
    m_verticalIndicator = nullptr;
    delete m_horizontalIndicator;
    m_horizontalIndicator = nullptr;
    // Header cells are scene items; they go with the scene.
    delete m_listObject;
    m_listObject = nullptr;
    delete m_backgroundItem;
    m_backgroundItem = nullptr;
    setScene(nullptr);
    delete m_scene;
}

int QtTouchedListView::headerHeight() const
{
    return m_hasHeader ? m_list->headerCellDesc(qal::base::CStringUtf8()).size.height : 0;
}

int QtTouchedListView::availableWidth() const
{
    int width = m_control->position().width;
    if (m_list->useSystemScrollBar() && verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
        width -= verticalScrollBar()->sizeHint().width();
    return width;
}

int QtTouchedListView::cellWidth(int subCell, int descWidth) const
{
    if (m_list->isHorizontal() || m_columns <= 1)
        return descWidth;
    const int available = availableWidth();
    const int each = available / m_columns;
    if (each >= descWidth)
        return descWidth;
    return subCell == m_columns - 1 ? available - subCell * each : each;
}

int QtTouchedListView::headerColumnWidth(int column, const qal::base::CStringUtf8& headerDescName) const
{
    const auto& header = static_cast<const ITouchedListView*>(m_list)->headerCellDesc(headerDescName);
    return cellWidth(column, header.size.width);
}

QPointF QtTouchedListView::cellPosition(int index) const
{
    const int subCell = ITouchedListView::subCellOf(index, m_columns);
    const int gridRow = ITouchedListView::gridRowOf(index, m_columns);
    const CTouchedListViewCellDesc& firstDesc = m_list->cellDesc(events()->listViewCellDescName(m_list, gridRow, 0));
    const int firstWidth = cellWidth(0, firstDesc);
    int x = firstWidth * subCell;
    if (m_columns > 1) {
        const int lastWidth = cellWidth(m_columns - 1, firstDesc);
        const int freeSpace = m_contentWidth - (m_columns - 1) * firstWidth - lastWidth;
        const int alignment = m_control->position().hAlign;
        if (alignment == haRight)
            x += freeSpace;
        else if (alignment == haCenter)
            x += freeSpace / 2;
    }
    double y = gridRow < static_cast<int>(m_rows.size()) ? m_rows[static_cast<std::size_t>(gridRow)].top : 0;
    double fx = x;
    if (m_list->useSystemScrollBar()) {
        if (verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
            fx += verticalScrollBar()->sizeHint().width() / 2;
        if (horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
            y += horizontalScrollBar()->sizeHint().height() / 2;
    }
    return {fx, y};
}

void QtTouchedListView::measure()
{
    m_contentWidth = m_list->cellDescs().front().size.width;
    m_cellCount = events()->listViewRowsCount(m_list);
    m_rows.clear();
    m_contentHeight = 0;
    if (m_cellCount < 1) {
        m_columns = 1;
        return;
    }
    m_columns = std::max(1, events()->listViewRowSubCellsCount(m_list));
    if (m_columns > 1) {
        if (m_list->isHorizontal())
            m_contentWidth *= m_columns;
        else
            m_contentWidth = availableWidth();
    }
    const int gridRows = ITouchedListView::gridRowCount(m_cellCount, m_columns);
    m_rows.reserve(static_cast<std::size_t>(gridRows));
    for (int row = 0; row < gridRows; ++row) {
        const int height = m_list->cellDesc(events()->listViewCellDescName(m_list, row, 0)).size.height;
        m_rows.push_back({m_contentHeight, height});
        m_contentHeight += height;
    }
}

void QtTouchedListView::reloadData(int row)
{
    events()->listViewWillReload(m_list);
    measure();
    m_listObject->bindCells(row);
    if (m_verticalIndicator != nullptr)
        m_verticalIndicator->update();
    if (m_horizontalIndicator != nullptr)
        m_horizontalIndicator->update();
    m_hasHeader = events()->listViewHasHeader(m_list);
    // The cells start under the header, which may have come or gone.
    m_listObject->setPos(0, headerHeight());
    if (m_verticalIndicator != nullptr)
        m_verticalIndicator->setPos(width() - QtTouchedListScrollBar::thickness, headerHeight());
    updateHeaderCells();
}

void QtTouchedListView::updateHeaderCells()
{
    std::vector<QtTouchedListViewHeaderCell*> headers;
    for (QGraphicsItem* item : m_scene->items(Qt::DescendingOrder))
        if (auto* header = dynamic_cast<QtTouchedListViewHeaderCell*>(item))
            headers.push_back(header);
    if (!m_hasHeader) {
        // Kept as they are; the form may show its header again.
        return;
    }
    int column = 0;
    for (QtTouchedListViewHeaderCell* header : headers) {
        if (column < m_columns) {
            header->setFlatIndex(column++);
            header->updatePosition();
            header->update();
        } else {
            delete header;
        }
    }
    for (; column < m_columns; ++column) {
        auto* header = new QtTouchedListViewHeaderCell(events()->listViewHeaderCellDescName(m_list, column), column,
                                                       this);
        header->setZValue(4);
        m_scene->addItem(header);
        header->updatePosition();
        header->update();
    }
}

std::vector<QtTouchedListViewCell*> QtTouchedListView::sortedCells() const
{
    std::vector<QtTouchedListViewCell*> cells;
    const auto children = m_listObject->port()->childItems();
    cells.reserve(static_cast<std::size_t>(children.size()));
    for (QGraphicsItem* child : children)
        if (auto* cell = dynamic_cast<QtTouchedListViewCell*>(child); cell != nullptr && !cell->isKilled())
            cells.push_back(cell);
    std::stable_sort(cells.begin(), cells.end(),
                     [](const QtTouchedListViewCell* a, const QtTouchedListViewCell* b) {
                         return a->flatIndex() < b->flatIndex();
                     });
    return cells;
}

void QtTouchedListView::scrollToTop()
{
    m_listObject->port()->setPos(0, 0);
}

void QtTouchedListView::updateBackground()
{
    if (m_backgroundItem != nullptr || m_list->m_images.isEmpty())
        return;
    m_backgroundItem = new QGraphicsPixmapItem(m_list->backgroundImage().pixmap());
    m_backgroundItem->setZValue(0);
    m_backgroundItem->setPos(0, 0);
    m_scene->addItem(m_backgroundItem);
}

void QtTouchedListView::clearBackground()
{
    delete m_backgroundItem;
    m_backgroundItem = nullptr;
}

void QtTouchedListView::refreshBackground()
{
    if (m_backgroundItem == nullptr)
        return;
    m_backgroundItem->setPixmap(m_list->backgroundImage().pixmap());
    m_backgroundItem->setPos(0, 0);
}

void QtTouchedListView::invalidateScene()
{
    m_scene->invalidate(m_scene->sceneRect(), QGraphicsScene::AllLayers);
}

void QtTouchedListView::updateScene()
{
    m_scene->update();
}

void QtTouchedListView::setSelectedIndex(int index)
{
    if (index == m_selectedIndex)
        return;
    m_selectedIndex = index;
    const QSignalBlocker blocker(m_scene);
    for (QtTouchedListViewCell* cell : sortedCells())
        cell->setSelected(cell->flatIndex() == index);
}

void QtTouchedListView::clearSelection()
{
    if (m_selectedIndex < 0)
        return;
    m_selectedIndex = -1;
    clearCellsSelection();
}

void QtTouchedListView::clearSelectionAnimated(int postSelectedIndex)
{
    if (m_selectedIndex < 0)
        return;
    m_selectedIndex = -1;
    std::vector<QtTouchedListViewCell*> selected;
    for (QGraphicsItem* item : m_scene->selectedItems())
        if (auto* cell = dynamic_cast<QtTouchedListViewCell*>(item))
            selected.push_back(cell);
    if (selected.empty()) {
        clearCellsSelection();
        return;
    }
    if (postSelectedIndex >= 0)
        setProperty(postSelectedIndexProperty, postSelectedIndex);
    for (std::size_t i = 0; i < selected.size(); ++i) {
        auto* fade = new QPropertyAnimation(selected[i], "selectionOpacity", selected[i]);
        fade->setStartValue(1.0);
        fade->setEndValue(0.0);
        fade->setDuration(selectionFadeDuration);
        fade->setEasingCurve(QEasingCurve::OutCubic);
        if (i + 1 == selected.size())
            connect(fade, &QPropertyAnimation::finished, this, &QtTouchedListView::clearCellsSelection);
        fade->start(QAbstractAnimation::DeleteWhenStopped);
    }
}

void QtTouchedListView::clearSelectionDelayed()
{
    if (m_selectedIndex < 0)
        return;
    m_selectedIndex = -1;
    QTimer::singleShot(delayedClearDuration, this, &QtTouchedListView::clearCellsSelection);
}

void QtTouchedListView::clearCellLooks()
{
    const QSignalBlocker blocker(m_scene);
    for (QGraphicsItem* item : m_scene->selectedItems()) {
        item->setSelected(false);
        if (auto* cell = dynamic_cast<QtTouchedListViewCell*>(item))
            cell->setSelectionOpacity(1.0);
    }
}

void QtTouchedListView::clearCellsSelection()
{
    clearCellLooks();
    // The cell an animated clear asked for is selected once, in place of
    // telling the form the selection went.
    const QVariant postSelected = property(postSelectedIndexProperty);
    if (postSelected.isValid()) {
        setProperty(postSelectedIndexProperty, QVariant());
        setSelectedIndex(postSelected.toInt());
        return;
    }
    events()->listViewSelectionChanged(m_list, -1, -1);
}

void QtTouchedListView::restoreCellSelection()
{
    const QSignalBlocker blocker(m_scene);
    for (QtTouchedListViewCell* cell : sortedCells())
        if (cell->flatIndex() == m_selectedIndex)
            cell->setSelected(true);
}

void QtTouchedListView::updateSystemScrollBar()
{
    if (!m_list->useSystemScrollBar())
        return;
    QGraphicsItem* port = m_listObject->port();
    const int controlWidth = m_control->position().width;
    const int controlHeight = m_control->position().height;
    if (!m_list->isHorizontal()) {
        QScrollBar* bar = verticalScrollBar();
        if (bar == nullptr)
            return;
        const QSignalBlocker blocker(bar);
        bar->setRange(0, m_contentHeight - controlHeight + headerHeight());
        port->setPos(0, port->pos().y());
        bar->setValue(static_cast<int>(-port->pos().y()));
        setVerticalScrollBarPolicy(controlHeight < m_contentHeight ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    } else {
        QScrollBar* bar = horizontalScrollBar();
        if (bar == nullptr)
            return;
        const QSignalBlocker blocker(bar);
        bar->setRange(0, m_contentWidth - controlWidth);
        port->setPos(port->pos().x(), 0);
        bar->setValue(static_cast<int>(-port->pos().x()));
        setHorizontalScrollBarPolicy(controlWidth < m_contentWidth ? Qt::ScrollBarAlwaysOn
                                                                     : Qt::ScrollBarAlwaysOff);
    }
}

void QtTouchedListView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    m_scene->setSceneRect(0, 0, width(), height());
    CImageMatrix& images = m_list->m_images;
    if (!images.isEmpty() && (images.cellWidth() != width() || images.cellHeight() != height())) {
        for (int row = 0; row < images.rows(); ++row) {
            for (int column = 0; column < images.cols(); ++column) {
                CImage& image = images.imageAt(column, row);
                CImage scaled;
                image.scaled(width(), height(), scaled);
                image = scaled;
            }
        }
        images.updateCellSize();
        refreshBackground();
    }
    if (m_verticalIndicator != nullptr)
        m_verticalIndicator->setPos(width() - QtTouchedListScrollBar::thickness, headerHeight());
    if (m_horizontalIndicator != nullptr)
        m_horizontalIndicator->setPos(0, height() - QtTouchedListScrollBar::thickness);
    m_listObject->viewResized();
    reloadData(-1);
}

void QtTouchedListView::scrollContentsBy(int dx, int dy)
{
    if (!m_list->useSystemScrollBar()) {
        QGraphicsView::scrollContentsBy(dx, dy);
        return;
    }
    const QPointF port = m_listObject->port()->pos();
    QScrollEvent scroll(-port - QPointF(dx, dy), QPointF(systemScrollMarker, systemScrollMarker),
                        QScrollEvent::ScrollUpdated);
    QCoreApplication::sendEvent(m_listObject, &scroll);
}

} // namespace Vivor::scl
