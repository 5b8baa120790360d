#pragma once

// The library's own drawn touch list for the widget back end: a graphics
// view with a private scene in which every cell is an item. It reads the
// descriptions, flags and event processor of the list interface it belongs
// to, lays the cells out on a grid, binds them to the form's data with
// insert and remove animations on a partial reload, shows header cells and
// a background image, and keeps the selection.

#include "scl/touchlist/ITouchedListView.h"

#include <QGraphicsView>

#include <vector>

class QGraphicsPixmapItem;
class QGraphicsScene;

namespace Vivor::scl {

class IControl;
class QtTouchedListObject;
class QtTouchedListScrollBar;
class QtTouchedListViewCell;

class QtTouchedListView : public QGraphicsView
{
    Q_OBJECT

public:
    struct CRowGeometry
    {
        int top = 0;
        int height = 0;
    };

    // Marks a scroll that the system scroll bar drove.
    static constexpr int systemScrollMarker = -777;

    QtTouchedListView(ITouchedListView* list, QWidget* parent);
    ~QtTouchedListView() override;

    ITouchedListView* list() const { return m_list; }
    ITouchedListViewEvents* events() const { return m_list->eventProcessor(); }
    IControl* control() const { return m_control; }
    QGraphicsScene* listScene() const { return m_scene; }
    QtTouchedListObject* listObject() const { return m_listObject; }
    QtTouchedListScrollBar* verticalIndicator() const { return m_verticalIndicator; }
    QtTouchedListScrollBar* horizontalIndicator() const { return m_horizontalIndicator; }
    QGraphicsPixmapItem* backgroundItem() const { return m_backgroundItem; }

    void reloadData(int row);
    void scrollToTop();
    void updateBackground();
    void clearBackground();
    void refreshBackground();
    // The control's update and invalidate.
    void invalidateScene();
    void updateScene();

    int selectedIndex() const { return m_selectedIndex; }
    // The form is not told.
    void setSelectedIndex(int index);
    void clearSelection();
    void clearSelectionAnimated(int postSelectedIndex);
    void clearSelectionDelayed();

    // Grid geometry.
    int contentWidth() const { return m_contentWidth; }
    int contentHeight() const { return m_contentHeight; }
    int cellCount() const { return m_cellCount; }
    int columns() const { return m_columns; }
    const std::vector<CRowGeometry>& rows() const { return m_rows; }
    // The header description's height while the form shows a header, else 0.
    int headerHeight() const;
    // The control's width, less a shown system vertical bar.
    int availableWidth() const;
    // A description's width, or its share of the control's width in a
    // vertical list of several columns (the last column takes the rest).
    int cellWidth(int subCell, int descWidth) const;
    int cellWidth(int subCell, const CTouchedListViewCellDesc& desc) const { return cellWidth(subCell, desc.size.width); }
    QPointF cellPosition(int index) const;
    // Header column widths follow the header description's width the way
    // cell widths follow theirs.
    int headerColumnWidth(int column, const qal::base::CStringUtf8& headerDescName) const;
    bool hasHeader() const { return m_hasHeader; }
    // The cells of the port, ascending by flat index; cells fading out after
    // a removal are no longer part of the list.
    std::vector<QtTouchedListViewCell*> sortedCells() const;

    // Takes the selected look off every cell without touching the selected
    // index: a press or a drag hides the selection while it lasts.
    void clearCellLooks();

public slots:
    // Clears the looks, then selects the cell an animated clear asked for,
    // or tells the form that nothing is selected.
    void clearCellsSelection();
    void restoreCellSelection();
    void updateSystemScrollBar();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void measure();
    void updateHeaderCells();

    ITouchedListView* m_list;
    IControl* m_control;
    int m_contentWidth = 0;
    int m_contentHeight = 0;
    std::vector<CRowGeometry> m_rows;
    int m_cellCount = 0;
    int m_columns = 1;
    int m_selectedIndex = -1;
    bool m_hasHeader = false;
    QGraphicsScene* m_scene;
    QGraphicsPixmapItem* m_backgroundItem = nullptr;
    QtTouchedListObject* m_listObject = nullptr;
    QtTouchedListScrollBar* m_verticalIndicator = nullptr;
    QtTouchedListScrollBar* m_horizontalIndicator = nullptr;
};

} // namespace Vivor::scl
