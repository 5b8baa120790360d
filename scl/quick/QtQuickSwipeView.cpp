#include "scl/quick/QtQuickSwipeView.h"

#include "scl/buttons/StateImages.h"
#include "scl/images/ScreenDensity.h"
#include "scl/quick/QuickSwipeView.h"

#include <QQuickItem>
#include <QUrl>

namespace Vivor::scl {

QtQuickSwipeView::QtQuickSwipeView(CQuickSwipeView* owner) : QtQuickControl(owner), m_view(owner) {}

QtQuickSwipeView::~QtQuickSwipeView()
{
    disconnect(this, nullptr, this, nullptr);
}

bool QtQuickSwipeView::createItem(QObject* parent)
{
    if (!QtQuickControl::createItem(parent) || !createItemFromComponent(parent))
        return false;
    QQuickItem* root = item();
    auto* view = root->findChild<QQuickItem*>(QStringLiteral("view"));
    auto* indicator = root->findChild<QQuickItem*>(QStringLiteral("pageIndicator"));
    m_viewItem = view != nullptr ? view : root;
    m_pageIndicatorItem = indicator != nullptr ? indicator : root;
    return true;
}

void QtQuickSwipeView::updateItem()
{
    QQuickItem* root = item();
    if (root == nullptr || m_view->isDefaultDrawing())
        return;
    const bool disabled = (m_view->controlState() & stDisabled) != 0;
    root->setOpacity(disabled ? disabledOpacity / 255.0 : 1.0);

    QQuickItem* background = backgroundItem();
    if (background == nullptr)
        return;
    const CImageMatrix& images = m_view->m_images;
    if (images.isEmpty()) {
        background->setProperty("source", QUrl());
    } else {
        const int column = m_view->imageColumn();
        const int row = m_view->imageRow();
        const bool inside = column >= 0 && column < images.cols() && row >= 0 && row < images.rows();
        setItemImage(background, inside ? fittedImage(images.imageAt(column, row)) : CImage(),
                     QByteArrayLiteral("bg"));
    }
    updateIndicatorDots();
}

void QtQuickSwipeView::updateIndicatorDots()
{
    const CImageMatrix& dots = m_view->secondImages();
    if (m_pageIndicatorItem == nullptr || dots.isEmpty() || dots.rows() < 2)
        return;
    auto* content = qobject_cast<QQuickItem*>(m_pageIndicatorItem->property("contentItem").value<QObject*>());
    if (content == nullptr)
        return;
    const bool sized = isHighDensityScreen();
    const QSizeF cellSize(dots.cellWidth(), dots.cellHeight());
    const auto show = [&](QQuickItem* delegate, const char* name, int row, const QByteArray& key) {
        auto* image = delegate->findChild<QQuickItem*>(QString::fromLatin1(name));
        if (image == nullptr)
            return;
        setItemImage(image, dots.imageAt(0, row), key);
        if (sized)
            image->setSize(cellSize);
    };
    for (QQuickItem* child : content->childItems()) {
        const QVariant count = child->property("count");
        if (!count.isValid())
            continue;
        for (int index = 0; index < count.toInt(); ++index) {
            QQuickItem* delegate = nullptr;
            if (!QMetaObject::invokeMethod(child, "itemAt", Qt::DirectConnection,
                                           Q_RETURN_ARG(QQuickItem*, delegate), Q_ARG(int, index)) ||
                delegate == nullptr)
                continue;
            show(delegate, "inactiveImage", 0, QByteArrayLiteral("inactive"));
            show(delegate, "activeImage", 1, QByteArrayLiteral("active"));
        }
    }
}

} // namespace Vivor::scl
