#pragma once

// One cell of a graphics-view list, inside the list's port. It knows only
// its list, its description's name and its flat index; it asks the form
// for its data whenever it is bound or painted and draws itself from its
// description and those data. It can host a control of the form.

#include "base/strings/StringUtf8.h"
#include "scl/touchlist/TouchedListViewCellData.h"

#include <QGraphicsObject>
#include <QGraphicsProxyWidget>
#include <QPointer>



namespace Vivor::scl {

class CTouchedListViewCellDesc;
class QtTouchedListView;

class QtTouchedListViewCell : public QGraphicsObject
{
    Q_OBJECT
    Q_PROPERTY(double selectionOpacity READ selectionOpacity WRITE setSelectionOpacity)

public:
    QtTouchedListViewCell(const qal::base::CStringUtf8& descName, int index, QGraphicsItem* parent,
                          QtTouchedListView* view);
    ~QtTouchedListViewCell() override;

    // To its grid place.
    virtual void updatePosition();
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // Asks the form for the data again and embeds the control they name.
    void updateContent();
    // Prepared from the description and filled by the form; the last data
    // as they were while the cell fades out.
    const CTouchedListViewCellData& cellData();

    const qal::base::CStringUtf8& descName() const { return m_descName; }
    // Both change the cell's bounds.
    void setDescName(const qal::base::CStringUtf8& name);
    int flatIndex() const { return m_index; }
    void setFlatIndex(int index);
    bool isTouched() const { return m_touched; }
    void setTouched(bool touched) { m_touched = touched; }
    bool isKilled() const { return m_killed; }
    void setKilled(bool killed) { m_killed = killed; }
    bool isAnimating() const { return m_animating; }
    void setAnimating(bool animating) { m_animating = animating; }
    double selectionOpacity() const { return m_selectionOpacity; }
    void setSelectionOpacity(double opacity);
    QGraphicsProxyWidget* embeddedProxy() const { return m_proxy; }

public slots:
    void kill();
    void animationFinished();
    // 200 ms after a press: the press shows as the selection.
    void makeTouched();

protected:
    // A click never selects a cell by itself; the list's touch logic does.
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

    const CTouchedListViewCellDesc& desc() const;

    QtTouchedListView* m_view;
    qal::base::CStringUtf8 m_descName;
    int m_index;

private:
    void attachControl(IWindow* control);
    void detachControl();

    bool m_touched = false;
    double m_selectionOpacity = 1.0;
    CTouchedListViewCellData m_data;
    QPointer<QGraphicsProxyWidget> m_proxy;
    bool m_killed = false;
    bool m_animating = false;
};

// A column of the list's header: a scene item that does not scroll. Its
// flat index is its column, its description a header description.
class QtTouchedListViewHeaderCell : public QtTouchedListViewCell
{
    Q_OBJECT

public:
    QtTouchedListViewHeaderCell(const qal::base::CStringUtf8& descName, int column, QtTouchedListView* view);

    void updatePosition() override;
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};

} // namespace Vivor::scl
