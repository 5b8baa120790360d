#pragma once

// The grid's column header: a click inside a section (not on its resize
// grips) sorts by it, and the sections are painted from the skin's faces,
// arrows and separator when it has them all.

#include <QHeaderView>

class QTableView;

namespace Vivor::scl {

class CGrid;

class QtCustomHeaderView : public QHeaderView
{
    Q_OBJECT

public:
    QtCustomHeaderView(QTableView* tableView, CGrid* grid);
    ~QtCustomHeaderView() override;

    int hoveredSection() const { return m_hoveredSection; }
    int pressedSection() const { return m_pressedSection; }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool hasSkinnedSections() const;

    QTableView* m_tableView;
    CGrid* m_grid;
    int m_hoveredSection = -1;
    int m_pressedSection = -1;
    bool m_grabbedMouse = false;
};

} // namespace Vivor::scl
