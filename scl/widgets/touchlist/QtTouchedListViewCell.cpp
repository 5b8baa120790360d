#include "scl/widgets/touchlist/QtTouchedListViewCell.h"

#include "scl/control/IControl.h"
#include "scl/touchlist/ITouchedListView.h"
#include "scl/widgets/SkinnedText.h"
#include "scl/widgets/touchlist/QtTouchedListObject.h"
#include "scl/widgets/touchlist/QtTouchedListView.h"

#include "config/common/QtText.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsProxyWidget>
#include <QPainter>
#include <QSize>
#include <QVariant>
#include <QWidget>

namespace Vivor::scl {

namespace {

const char* const originalSizeProperty = "sclOriginalSize";

// The items of a cell or header over its background, into a cell `width`
// wide whose description is `descWidth` wide.
template <class Desc>
void paintItems(QPainter& painter, const CTouchedListViewCellItems& items, const Desc& desc, int width,
                const IWindow& measurer)
{
    for (const CTouchedListViewCellItem& item : items) {
        const CTouchedListViewItemDesc* itemDesc = desc.findItemDesc(item.name);
        if (itemDesc == nullptr)
            continue;
        const CPosition& position = itemDesc->position;
        if (!item.image.isNull()) {
            CPosition at = position;
            if (!at.widthGiven)
                at.width = item.image.width();
            if (!at.heightGiven)
                at.height = item.image.height();
            item.image.paint(&painter, at);
        }
        if (item.text.empty())
            continue;
        QRect rect = position.rect();
        const int extra = width - desc.size.width;
        if (extra != 0) {
            rect.setWidth(rect.width() + extra);
            if (position.hAlign == haRight)
                rect.translate(extra, 0);
            else if (position.hAlign == haCenter)
                rect.translate(extra / 2, 0);
        }
        QString text = toQString(item.text);
        if (itemDesc->capitalize)
            text = text.toUpper();
        CFont font = itemDesc->font;
        font.setColor(item.color);
        drawSkinnedText(text, font, rect, position.hAlign, position.vAlign, measurer, &CControlText::textSize,
                        painter, measurer.isElideDisabled());
    }
}

void paintBackground(QPainter& painter, const CImage& image, std::uint32_t color, int width, int height)
{
    if (image.isNull()) {
        painter.setPen(Qt::NoPen);
        painter.fillRect(QRect(0, 0, width, height), colorFromValue(color));
    } else {
        image.paint(&painter, CPosition(0, 0, width, height));
    }
}

} // namespace

QtTouchedListViewCell::QtTouchedListViewCell(const qal::base::CStringUtf8& descName, int index,
                                             QGraphicsItem* parent, QtTouchedListView* view)
    : QGraphicsObject(parent)
    , m_view(view)
    , m_descName(descName)
    , m_index(index)
{
    setFlags(QGraphicsItem::ItemClipsToShape | QGraphicsItem::ItemIsSelectable);
}

QtTouchedListViewCell::~QtTouchedListViewCell()
{
    detachControl();
}

const CTouchedListViewCellDesc& QtTouchedListViewCell::desc() const
{
    return m_view->list()->cellDesc(m_descName);
}

void QtTouchedListViewCell::setDescName(const qal::base::CStringUtf8& name)
{
    prepareGeometryChange();
    m_descName = name;
}

void QtTouchedListViewCell::setFlatIndex(int index)
{
    prepareGeometryChange();
    m_index = index;
}

void QtTouchedListViewCell::updatePosition()
{
    prepareGeometryChange();
    setPos(m_view->cellPosition(m_index));
}

QRectF QtTouchedListViewCell::boundingRect() const
{
    const CTouchedListViewCellDesc& d = desc();
    return QRectF(0, 0, m_view->cellWidth(ITouchedListView::subCellOf(m_index, m_view->columns()), d),
                  d.size.height);
}

const CTouchedListViewCellData& QtTouchedListViewCell::cellData()
{
    if (m_killed)
        return m_data;
    const int columns = m_view->columns();
    const bool selected = isSelected();
    CTouchedListViewCellData data = prepareCellData(desc(), selected);
    m_view->events()->listViewCellData(m_view->list(), ITouchedListView::gridRowOf(m_index, columns),
                                       ITouchedListView::subCellOf(m_index, columns), selected, data);
    m_data = std::move(data);
    return m_data;
}

void QtTouchedListViewCell::updateContent()
{
    const CTouchedListViewCellData& data = cellData();
    if (data.control != nullptr)
        attachControl(data.control);
    else
        detachControl();
}

void QtTouchedListViewCell::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/,
                                  QWidget* /*widget*/)
{
    const CTouchedListViewCellData& data = cellData();
    const CTouchedListViewCellDesc& d = desc();
    const bool selected = isSelected();
    const int columns = m_view->columns();
    const bool oddRow = ITouchedListView::gridRowOf(m_index, columns) % 2 == 1;
    const int variant = oddRow && d.backgroundImages.cols() >= 2 ? 1 : 0;
    CImage background = data.backgroundImage;
    bool fromDesc = false;
    if (background.isNull() && !d.backgroundImages.isEmpty()) {
        background = d.backgroundImages.imageAt(variant, 0);
        fromDesc = true;
    }
    const int width = m_view->cellWidth(ITouchedListView::subCellOf(m_index, columns), d);
    paintBackground(*painter, background, data.backgroundColor, width, d.size.height);
    if (fromDesc && selected && d.backgroundImages.rows() >= 2) {
        const double opacity = painter->opacity();
        painter->setOpacity(m_selectionOpacity);
        d.backgroundImages.imageAt(variant, 1).paint(painter, CPosition(0, 0, width, d.size.height));
        painter->setOpacity(opacity);
    }
    paintItems(*painter, data.items, d, width, *WIN(m_view->list()));
}

void QtTouchedListViewCell::setSelectionOpacity(double opacity)
{
    if (qFuzzyCompare(opacity, m_selectionOpacity))
        return;
    m_selectionOpacity = opacity;
    update();
    const CTouchedListViewCellDesc& d = desc();
    m_view->viewport()->repaint(QRect(pos().toPoint(), QSize(d.size.width, d.size.height)));
}

void QtTouchedListViewCell::kill()
{
    delete this;
}

void QtTouchedListViewCell::animationFinished()
{
    m_animating = false;
}

void QtTouchedListViewCell::makeTouched()
{
    if (!m_touched)
        return;
    m_view->clearCellLooks();
    setSelected(true);
}

void QtTouchedListViewCell::mousePressEvent(QGraphicsSceneMouseEvent* /*event*/) {}

void QtTouchedListViewCell::mouseReleaseEvent(QGraphicsSceneMouseEvent* /*event*/) {}

void QtTouchedListViewCell::attachControl(IWindow* control)
{
    auto* widget = control->isWindow() ? qobject_cast<QWidget*>(control->qObject()) : nullptr;
    if (widget == nullptr) {
        detachControl();
        return;
    }
    if (m_proxy != nullptr && m_proxy->widget() == widget)
        return;
    detachControl();

    QSize size = widget->property(originalSizeProperty).toSize();
    if (!widget->property(originalSizeProperty).isValid()) {
        const CPosition rect = control->windowRect();
        size = QSize(rect.width, rect.height);
        widget->setProperty(originalSizeProperty, size);
    }
    const CTouchedListViewCellDesc& d = desc();
    QPointF center(d.controlCenter.x, d.controlCenter.y);
    if (d.controlCenter.x == cellCenterMiddle && d.controlCenter.y == cellCenterMiddle)
        center = boundingRect().center();

    control->setVisible(false);
    widget->setParent(nullptr);
    widget->setAttribute(Qt::WA_NoSystemBackground);
    widget->setFixedSize(size);
    m_proxy = new QGraphicsProxyWidget(this);
    m_proxy->setWidget(widget);
    QEvent parentChange(QEvent::ParentChange);
    QCoreApplication::sendEvent(widget, &parentChange);
    control->moveWindow(CPosition(static_cast<int>(center.x()) - size.width() / 2,
                                  static_cast<int>(center.y()) - size.height() / 2, size.width(), size.height()));
    control->setVisible(true);
}

void QtTouchedListViewCell::detachControl()
{
    if (m_proxy == nullptr)
        return;
    QGraphicsProxyWidget* proxy = m_proxy;
    m_proxy = nullptr;
    if (m_view->listObject() != nullptr) {
        proxy->hide();
        QPointer<QWidget> widget = proxy->widget();
        if (widget != nullptr) {
            QEvent aboutToChange(QEvent::ParentAboutToChange);
            QCoreApplication::sendEvent(widget, &aboutToChange);
        }
        proxy->setWidget(nullptr);
        if (widget != nullptr) {
            QEvent parentChange(QEvent::ParentChange);
            QCoreApplication::sendEvent(widget, &parentChange);
        }
    }
    proxy->deleteLater();
}

QtTouchedListViewHeaderCell::QtTouchedListViewHeaderCell(const qal::base::CStringUtf8& descName, int column,
                                                         QtTouchedListView* view)
    : QtTouchedListViewCell(descName, column, nullptr, view)
{
}

void QtTouchedListViewHeaderCell::updatePosition()
{
    prepareGeometryChange();
    setPos(m_view->headerColumnWidth(0, m_descName) * (m_index % m_view->columns()), 0);
}

QRectF QtTouchedListViewHeaderCell::boundingRect() const
{
    const CTouchedListViewHeaderCellDesc& header =
        static_cast<const ITouchedListView*>(m_view->list())->headerCellDesc(m_descName);
    return QRectF(0, 0, m_view->headerColumnWidth(m_index, m_descName), header.size.height);
}

void QtTouchedListViewHeaderCell::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/,
                                        QWidget* /*widget*/)
{
    const CTouchedListViewHeaderCellDesc& header =
        static_cast<const ITouchedListView*>(m_view->list())->headerCellDesc(m_descName);
    CTouchedListViewHeaderCellData data = prepareHeaderCellData(header);
    m_view->events()->listViewHeaderCellData(m_view->list(), m_index, data);
    if (data.backgroundImage.isNull() && !header.backgroundImages.isEmpty())
        data.backgroundImage = header.backgroundImages.imageAt(0, 0);
    const int width = m_view->headerColumnWidth(m_index, m_descName);
    paintBackground(*painter, data.backgroundImage, data.backgroundColor, width, header.size.height);
    paintItems(*painter, data.items, header, width, *WIN(m_view->list()));
}

} // namespace Vivor::scl
