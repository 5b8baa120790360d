#include "scl/widgets/QtCustomListBox.h"

#include "scl/widgets/ListBox.h"

namespace Vivor::scl {

QtCustomListBox::QtCustomListBox(CListBox* listBox, QWidget* parent) : QListWidget(parent), m_listBox(listBox)
{
    connect(this, &QListWidget::currentItemChanged, this, &QtCustomListBox::onCurrentItemChanged);
    connect(this, &QListWidget::itemClicked, this, &QtCustomListBox::onRowClicked);
}

QtCustomListBox::~QtCustomListBox() = default;

void QtCustomListBox::onCurrentItemChanged(QListWidgetItem* current, QListWidgetItem* previous)
{
    if (m_listBox != nullptr)
        m_listBox->onCurrentItemChanged(current, previous);
}

void QtCustomListBox::onRowClicked(QListWidgetItem* item)
{
    if (m_listBox != nullptr)
        m_listBox->onRowClicked(item);
}

QtCustomListBoxItemDelegate::QtCustomListBoxItemDelegate(QObject* parent) : QItemDelegate(parent) {}

void QtCustomListBoxItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const
{
    QStyleOptionViewItem plain(option);
    plain.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    QItemDelegate::paint(painter, plain, index);
}

} // namespace Vivor::scl
