#pragma once

// The Qt list of a CListBox, and the delegate that paints its items without
// the style's selection highlight and focus frame: the current item shows
// only by its background image.

#include <QItemDelegate>
#include <QListWidget>

namespace Vivor::scl {

class CListBox;

class QtCustomListBox : public QListWidget
{
    Q_OBJECT

public:
    QtCustomListBox(CListBox* listBox, QWidget* parent);
    ~QtCustomListBox() override;

    // The control goes before its list does.
    void forgetOwner() { m_listBox = nullptr; }

private slots:
    void onCurrentItemChanged(QListWidgetItem* current, QListWidgetItem* previous);
    void onRowClicked(QListWidgetItem* item);

private:
    CListBox* m_listBox;
};

class QtCustomListBoxItemDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    explicit QtCustomListBoxItemDelegate(QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace Vivor::scl
