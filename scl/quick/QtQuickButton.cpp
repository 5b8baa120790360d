#include "scl/quick/QtQuickButton.h"

#include "scl/quick/QuickButton.h"

#include <QQuickItem>

namespace Vivor::scl {

QtQuickButton::QtQuickButton(CQuickButton* owner) : QtQuickControl(owner), m_button(owner) {}

QtQuickButton::~QtQuickButton() = default;

bool QtQuickButton::createItem(QObject* parent)
{
    return QtQuickControl::createItem(parent) && createItemFromComponent(parent);
}

void QtQuickButton::updateItem()
{
    QQuickItem* button = item();
    const CImageMatrix& images = m_button->m_images;
    if (button == nullptr || m_button->isDefaultDrawing() || images.isEmpty())
        return;
    const CStateImage shown = m_button->shownStateImage();
    button->setOpacity(shown.opacity / 255.0);

    QQuickItem* background = backgroundItem();
    if (background == nullptr)
        return;
    const int row = shown.row < images.rows() ? shown.row : 0;
    setItemImage(background, images.imageAt(0, row), QByteArray::number(row));

    const CImageMatrix& icons = m_button->iconImages();
    auto* indicator = qobject_cast<QQuickItem*>(button->property("indicator").value<QObject*>());
    if (icons.isEmpty() || indicator == nullptr)
        return;
    const int iconRow = row < icons.rows() ? row : 0;
    const CImage& icon = icons.imageAt(0, iconRow);
    setItemImage(indicator, icon, QByteArrayLiteral("i_") + QByteArray::number(iconRow));
    const CPosition& at = m_button->iconPosition();
    const CPoint corner = at.topLeft();
    const QRectF bounds = button->boundingRect();
    indicator->setPosition(QPointF(corner.x + bounds.x(), corner.y + bounds.y()));
    indicator->setSize(QSizeF(at.width > 0 ? at.width : icon.width(), at.height > 0 ? at.height : icon.height()));
}

void QtQuickButton::onClicked()
{
    if (item() != nullptr)
        m_button->itemClicked();
}

void QtQuickButton::onPressed()
{
    if (item() != nullptr)
        m_button->itemPressed();
}

void QtQuickButton::onReleased()
{
    if (item() != nullptr)
        m_button->applyTextStyle();
}

void QtQuickButton::onCanceled()
{
    if (item() != nullptr)
        m_button->applyTextStyle();
}

void QtQuickButton::onMouseEnter()
{
    if (item() != nullptr)
        m_button->applyTextStyle();
}

void QtQuickButton::onMouseLeave()
{
    if (item() != nullptr)
        m_button->applyTextStyle();
}

} // namespace Vivor::scl
