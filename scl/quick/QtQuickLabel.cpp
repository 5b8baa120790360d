#include "scl/quick/QtQuickLabel.h"

#include "config/common/QtText.h"
#include "scl/buttons/StateImages.h"
#include "scl/control/IControl.h"
#include "scl/hyperlink/IHyperLink.h"
#include "scl/hyperlink/IInfoTip.h"
#include "scl/static/IStatic.h"
#include "scl/widgets/SkinnedText.h"

#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QQuickItem>
#include <QToolTip>
#include <QUrl>

namespace Vivor::scl {

namespace {

QObject* objectProperty(const QObject* object, const char* name)
{
    return object != nullptr ? object->property(name).value<QObject*>() : nullptr;
}

// Drops the item held in the property: the property lets go of it first, so
// that nothing keeps pointing at it.
void deleteHeldItem(QObject* object, const char* name)
{
    QObject* held = objectProperty(object, name);
    if (held == nullptr)
        return;
    object->setProperty(name, QVariant::fromValue<QQuickItem*>(nullptr));
    delete held;
}

void hideImage(QObject* image, bool detach = false)
{
    if (image == nullptr)
        return;
    image->setProperty("visible", false);
    image->setProperty("source", QUrl());
    if (detach) {
        if (auto* imageItem = qobject_cast<QQuickItem*>(image))
            imageItem->setParentItem(nullptr);
    }
}

// The Qt cursor shapes the link label shows.
constexpr int kArrowCursor = 0;
constexpr int kPointingHandCursor = 13;

} // namespace

QtQuickLabel::QtQuickLabel(IControl* owner)
    : QtQuickControl(owner), m_isLink(dynamic_cast<IHyperLink*>(owner) != nullptr)
{
}

QtQuickLabel::~QtQuickLabel() = default;

bool QtQuickLabel::createItem(QObject* parent)
{
    if (!QtQuickControl::createItem(parent) || !createItemFromComponent(parent))
        return false;
    QQuickItem* label = item();
    if (dynamic_cast<IInfoTip*>(owner()) != nullptr) {
        deleteHeldItem(label, "background");
        deleteHeldItem(label, "animatedBackground");
        if (auto* balloon = qobject_cast<QQuickItem*>(objectProperty(label, "coloredBackground"))) {
            balloon->setParentItem(label);
            balloon->setZ(-10);
            balloon->setVisible(true);
        }
    } else {
        deleteHeldItem(label, "coloredBackground");
    }
    return true;
}

void QtQuickLabel::updateItem()
{
    QQuickItem* label = item();
    if (label == nullptr)
        return;
    IControl* control = owner();
    const bool disabled = (control->controlState() & stDisabled) != 0;
    label->setOpacity(disabled ? disabledOpacity / 255.0 : 1.0);

    if (dynamic_cast<IInfoTip*>(control) != nullptr) {
        QObject* balloon = objectProperty(label, "coloredBackground");
        if (balloon == nullptr)
            return;
        balloon->setProperty("color", QToolTip::palette().color(QPalette::Current, QPalette::ToolTipBase));
        if (QObject* border = objectProperty(balloon, "border"))
            border->setProperty("color", colorFromValue(WIN(control)->font().color()));
        return;
    }
    if (auto* shown = dynamic_cast<IStatic*>(control))
        updateBackground(*shown);
}

void QtQuickLabel::updateBackground(IStatic& label)
{
    const CImageMatrix& images = label.m_images;
    if (images.isEmpty())
        return;
    QQuickItem* labelItem = item();
    QObject* still = backgroundItem();
    QObject* animated = objectProperty(labelItem, "animatedBackground");
    const int column = label.imageColumn();
    const int row = label.imageRow();
    const bool inside = column >= 0 && column < images.cols() && row >= 0 && row < images.rows();
    const CImage cell = inside ? shownCell(label, images.imageAt(column, row)) : CImage();

    if (cell.isNull()) {
        hideImage(still);
        hideImage(animated);
        return;
    }
    if (cell.isDeferred()) {
        hideImage(still);
        auto* animatedItem = qobject_cast<QQuickItem*>(animated);
        if (animatedItem == nullptr)
            return;
        const QUrl address = QUrl::fromLocalFile(toQString(cell.resolvedFileName()));
        const QUrl current = animatedItem->property("source").toUrl();
        // The same file keeps its animation running.
        if (current.isValid() && current.path() == address.path())
            return;
        animatedItem->setProperty("source", QUrl());
        animatedItem->setParentItem(labelItem);
        animatedItem->setZ(-10);
        animatedItem->setProperty("source", address);
        animatedItem->setVisible(true);
        return;
    }
    hideImage(animated, true);
    setItemImage(still, cell, QByteArrayLiteral("bg"));
    if (still != nullptr)
        still->setProperty("visible", true);
}

CImage QtQuickLabel::shownCell(IStatic& label, const CImage& image) const
{
    if (image.isNull() || image.isDeferred() || label.isScaleImageToFit())
        return fittedImage(image);
    const CPosition client = WIN(&label)->clientRect();
    const CPosition target = label.cellRect();
    if (client.width <= 0 || client.height <= 0 || (target.width == client.width && target.height == client.height))
        return fittedImage(image);
    // Cut short by its parent: the cell at its own size, clipped to the item.
    QPixmap canvas(client.width, client.height);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    if (target.width != image.width() || target.height != image.height())
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    image.paint(&painter, CPosition(target.x - client.x, target.y - client.y, target.width, target.height));
    painter.end();
    CImage shown;
    shown.setPixmap(canvas);
    return shown;
}

void QtQuickLabel::onLinkClicked(const QString& link)
{
    if (item() == nullptr)
        return;
    if (m_isLink) {
        dynamic_cast<IHyperLink*>(owner())->linkClicked();
        return;
    }
    auto* label = dynamic_cast<IStatic*>(owner());
    IStaticEvents* events = label != nullptr ? label->listener() : nullptr;
    if (events != nullptr && events->labelLinkActivated(label, fromQString(link)))
        return;
    IHyperLink::openInBrowser(QUrl(link, QUrl::TolerantMode));
}

void QtQuickLabel::onMouseEnter()
{
    hoverLink(true);
}

void QtQuickLabel::onMouseLeave()
{
    hoverLink(false);
}

void QtQuickLabel::hoverLink(bool entered)
{
    if (!m_isLink || item() == nullptr)
        return;
    dynamic_cast<IHyperLink*>(owner())->updateHoverState();
    if (auto* area = item()->findChild<QObject*>(QStringLiteral("mouseArea")))
        area->setProperty("cursorShape", entered ? kPointingHandCursor : kArrowCursor);
}

void QtQuickLabel::onMousePress()
{
    if (item() == nullptr)
        return;
    if (auto* label = dynamic_cast<IStatic*>(owner()))
        label->fireLabelClicked();
}

void QtQuickLabel::onMouseRelease() {}

} // namespace Vivor::scl
