#pragma once

// Paints the grid's cells as labels: row colours or column images behind,
// plain or rich text in a padded rectangle, a row of icons, a line above the
// row; the icons answer tool-tip requests for themselves.

#include "scl/widgets/grid/GridEvents.h"

#include <QItemDelegate>
#include <QRect>

#include <vector>

namespace Vivor::scl {

// One resolved icon of a cell and where it goes, in view coordinates (an
// empty rectangle for an icon without image).
struct CGridIconPlace
{
    CGridIcon icon;
    QRect rect;
};

// The cell's icons with their registered images, as the listener prepared
// them.
std::vector<CGridIcon> resolveCellIcons(CGrid& grid, const QModelIndex& index);
// Their places in the cell rectangle by the icons alignment (0 left, 1 each
// centred, other right) with the grid's space before each.
std::vector<CGridIconPlace> placeCellIcons(const std::vector<CGridIcon>& icons, const QRect& cell, int alignment,
                                           int space);

class QtCustomLabelForColumnItemDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    QtCustomLabelForColumnItemDelegate(CGrid* grid, QObject* parent);
    ~QtCustomLabelForColumnItemDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

protected:
    void drawFocus(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect) const override;

private:
    std::vector<CGridIconPlace> cellIconPlaces(const QModelIndex& index, const QRect& cell) const;
    void paintRichText(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                       const QString& text, bool selected) const;

    CGrid* m_grid;
};

} // namespace Vivor::scl
