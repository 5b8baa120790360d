#include "scl/quick/QtQuickComboBox.h"

#include "scl/quick/QuickComboBox.h"

#include <QColor>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

namespace Vivor::scl {

QtQuickComboBox::QtQuickComboBox(CQuickComboBox* owner) : QtQuickControl(owner), m_comboBox(owner)
{
    // Handed to the item, never given to it.
    QQmlEngine::setObjectOwnership(&m_model, QQmlEngine::CppOwnership);
}

QtQuickComboBox::~QtQuickComboBox() = default;

bool QtQuickComboBox::createItem(QObject* parent)
{
    if (!QtQuickControl::createItem(parent) || !createItemFromComponent(parent))
        return false;
    item()->setProperty("textRole", QStringLiteral("display"));
    return true;
}

void QtQuickComboBox::updateItem()
{
    QQuickItem* combo = item();
    const CImageMatrix& images = m_comboBox->m_images;
    if (combo == nullptr || m_comboBox->isDefaultDrawing() || images.isEmpty())
        return;
    const CQuickComboBox::SStateRow shown = m_comboBox->stateRow();
    combo->setOpacity(shown.opacity);
    QQuickItem* background = backgroundItem();
    if (background == nullptr)
        return;
    // A matrix without the row shows the normal one.
    const int row = shown.row < images.rows() ? shown.row : 0;
    setItemImage(background, images.imageAt(0, row), QByteArray::number(row));
}

QVariant QtQuickComboBox::listColor(std::uint32_t color)
{
    if (color == 0)
        return QVariant();
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF), static_cast<int>((color >> 24) & 0xFF));
}

QObject* QtQuickComboBox::dataModel()
{
    return &m_model;
}

QVariant QtQuickComboBox::popupListBgColor() const
{
    return listColor(m_comboBox->popupListBgColor());
}

QVariant QtQuickComboBox::popupListBorderColor() const
{
    return listColor(m_comboBox->popupListBorderColor());
}

QVariant QtQuickComboBox::popupListTextColor() const
{
    return listColor(m_comboBox->popupListTextColor());
}

QVariant QtQuickComboBox::popupListSelectionColor() const
{
    return listColor(m_comboBox->popupListSelectionColor());
}

QVariant QtQuickComboBox::popupListSelectionTextColor() const
{
    return listColor(m_comboBox->popupListSelectionTextColor());
}

QVariant QtQuickComboBox::popupListPressedColor() const
{
    return listColor(m_comboBox->popupListPressedColor());
}

void QtQuickComboBox::onSelChanged(int index)
{
    if (item() == nullptr)
        return;
    // The listener may delete the box, and this wrapper with it.
    const QPointer<QQuickItem> alive(item());
    m_comboBox->notifySelectionChanged(index);
    if (alive != nullptr)
        updateItem();
}

void QtQuickComboBox::onAccepted(const QString& text)
{
    m_model.append(text, 0);
}

void QtQuickComboBox::onPopupWillShow()
{
    if (item() == nullptr)
        return;
    const QPointer<QQuickItem> alive(item());
    m_comboBox->notifyPopupWillShow();
    if (alive != nullptr)
        updateItem();
}

void QtQuickComboBox::onPopupDidShow()
{
    if (item() != nullptr)
        m_comboBox->setPopupShown(true);
}

void QtQuickComboBox::onPopupDidHide()
{
    if (item() != nullptr)
        m_comboBox->setPopupShown(false);
}

void QtQuickComboBox::onMouseEnter()
{
    if (item() != nullptr)
        updateItem();
}

void QtQuickComboBox::onMouseLeave()
{
    if (item() != nullptr)
        updateItem();
}

} // namespace Vivor::scl
