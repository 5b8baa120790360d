#include "scl/widgets/QtCustomComboBox.h"

#include "scl/widgets/WidgetComboBox.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace Vivor::scl {

QtCustomComboBox::QtCustomComboBox(CWidgetComboBox* owner, QWidget* parent) : QComboBox(parent), m_owner(owner)
{
    if (QAbstractItemView* list = view())
        list->setItemDelegate(new QStyledItemDelegate(this));
    connect(this, QOverload<int>::of(&QComboBox::activated), this, &QtCustomComboBox::onActivated);
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &QtCustomComboBox::onSelChanged);
}

QtCustomComboBox::~QtCustomComboBox()
{
    disconnect(this, nullptr, this, nullptr);
}

void QtCustomComboBox::onSelChanged(int index)
{
    m_selectionReported = true;
    if (m_owner != nullptr)
        m_owner->eventProcessor()->comboSelectionChanged(m_owner, index);
}

void QtCustomComboBox::onActivated(int index)
{
    if (m_owner != nullptr)
        m_owner->setPopupShown(false);
    if (m_selectionReported) {
        m_selectionReported = false;
        return;
    }
    // The player chose the item that was current already.
    if (m_owner != nullptr && index == currentIndex())
        m_owner->eventProcessor()->comboSelectionChanged(m_owner, index);
}

void QtCustomComboBox::mousePressEvent(QMouseEvent* event)
{
    if (m_owner != nullptr)
        m_owner->setPopupShown(true);
    QComboBox::mousePressEvent(event);
}

void QtCustomComboBox::showPopup()
{
    // The listener may refill the items before they are listed.
    if (m_owner != nullptr && m_owner->isWindow())
        m_owner->eventProcessor()->comboPopupWillShow(m_owner);
    QComboBox::showPopup();
}

void QtCustomComboBox::hidePopup()
{
    if (m_owner != nullptr)
        m_owner->setPopupShown(false);
    QComboBox::hidePopup();
}

void QtCustomComboBox::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        if (m_owner == nullptr || !m_owner->paintButton(painter)) {
            painter.end();
            QComboBox::paintEvent(event);
            return;
        }
    }
    // The skinned button replaces the native frame and arrow.
    QWidget::paintEvent(event);
}

} // namespace Vivor::scl
