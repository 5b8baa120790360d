#include "scl/widgets/ListBox.h"

#include "config/common/QtText.h"
#include "scl/control/SavedItems.h"
#include "scl/widgets/QtCustomListBox.h"
#include "scl/widgets/SkinnedText.h"

#include <QApplication>
#include <QSignalBlocker>

#include <utility>
#include <vector>

using qal::base::CStringUtf8;

namespace Vivor::scl {

namespace {

// The text the first row of an item shows when it keeps to the physical left
// of a mirrored list: Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter.
constexpr int physicalLeftAlignment = 145;
// The height of an item without a background image.
constexpr int plainItemHeight = 30;

} // namespace

CListBox::CListBox(IListBoxEvents* eventProcessor) : m_eventProcessor(eventProcessor)
{
    if (m_eventProcessor == nullptr)
        qt_assert_x("CListBox", "m_eventProcessor != NULL", __FILE__, __LINE__);
}

CListBox::~CListBox() = default;

QListWidget* CListBox::listWidget() const
{
    return qobject_cast<QListWidget*>(widget());
}

QListWidgetItem* CListBox::itemAt(int row) const
{
    const QListWidget* list = listWidget();
    return list != nullptr ? list->item(row) : nullptr;
}

void CListBox::create(IWindow* parent, const CPosition& position, const CFont& font, std::uint32_t style,
                      int dlgCtrlID)
{
    SavedParams saved = destroyAndSaveParams(style);
    auto* made = new QtCustomListBox(this, widgetOf(parent));
    m_ownerLink.link(made);
    postCreateControlAndRestoreParams(made, dlgCtrlID, saved);
    if (!isWindow())
        return;
    made->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (m_rightToLeft)
        made->setLayoutDirection(Qt::RightToLeft);
    setFont(font);
    setPosition(position);
    made->setItemDelegate(new QtCustomListBoxItemDelegate(made));
    made->setSelectionMode(QAbstractItemView::SingleSelection);
}

void CListBox::setItemBackground(QListWidgetItem* item, bool current) const
{
    if (item == nullptr || m_itemBackgrounds.isEmpty())
        return;
    const int row = current && m_itemBackgrounds.rows() >= 2 ? 1 : 0;
    item->setData(Qt::BackgroundRole, QBrush(m_itemBackgrounds.imageAt(0, row).pixmap()));
}

void CListBox::addItem(const CStringUtf8& text, std::int64_t data)
{
    QListWidget* list = listWidget();
    if (list == nullptr)
        return;
    const QSignalBlocker blocker(list);
    auto* item = new QListWidgetItem(toQString(text), list);
    item->setData(Qt::UserRole, QVariant::fromValue<qint64>(data));
    item->setData(Qt::FontRole, *m_itemFont.qFont());
    setItemBackground(item, false);
    item->setData(Qt::ForegroundRole, QBrush(colorFromValue(m_itemFont.color())));
    if (m_rightToLeft && QApplication::layoutDirection() != Qt::RightToLeft)
        item->setData(Qt::TextAlignmentRole, physicalLeftAlignment);
    // Each item is as high as its background image, so the image fits it.
    const int height = m_itemBackgrounds.isEmpty() ? plainItemHeight : m_itemBackgrounds.imageAt(0, 0).height();
    item->setSizeHint(QSize(qMax(0, item->sizeHint().width()), height));
}

void CListBox::clear()
{
    QListWidget* list = listWidget();
    if (list == nullptr)
        return;
    const QSignalBlocker blocker(list);
    list->clear();
}

int CListBox::count() const
{
    const QListWidget* list = listWidget();
    return list != nullptr ? list->count() : 0;
}

bool CListBox::hasSelection() const
{
    const QListWidget* list = listWidget();
    return list != nullptr && !list->selectedItems().isEmpty();
}

int CListBox::currentRow() const
{
    const QListWidget* list = listWidget();
    return list != nullptr ? list->currentRow() : -1;
}

void CListBox::setCurrentRow(int row)
{
    if (QListWidget* list = listWidget())
        list->setCurrentRow(row);
}

void CListBox::clearSelection()
{
    QListWidget* list = listWidget();
    if (list == nullptr)
        return;
    const QList<QListWidgetItem*> selected = list->selectedItems();
    list->clearSelection();
    for (QListWidgetItem* item : selected)
        setItemBackground(item, false);
}

CStringUtf8 CListBox::itemText(int row) const
{
    const QListWidgetItem* item = itemAt(row);
    return item != nullptr ? fromQString(item->text()) : CStringUtf8();
}

void CListBox::setItemText(int row, const CStringUtf8& text)
{
    if (QListWidgetItem* item = itemAt(row))
        item->setText(toQString(text));
}

std::int64_t CListBox::itemData(int row) const
{
    const QListWidgetItem* item = itemAt(row);
    return item != nullptr ? item->data(Qt::UserRole).toLongLong() : 0;
}

void CListBox::setItemData(int row, std::int64_t data)
{
    if (QListWidgetItem* item = itemAt(row))
        item->setData(Qt::UserRole, QVariant::fromValue<qint64>(data));
}

void CListBox::setItemIcon(int row, int k)
{
    QListWidgetItem* item = itemAt(row);
    if (item == nullptr || k < 0 || k >= m_itemImages.cols() || m_itemImages.rows() < 1)
        return;
    item->setIcon(QIcon(m_itemImages.imageAt(k, 0).pixmap()));
}

void CListBox::sortItems(bool ascending)
{
    if (QListWidget* list = listWidget())
        list->sortItems(ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void CListBox::removeItemWidget(int row)
{
    QListWidget* list = listWidget();
    QListWidgetItem* item = itemAt(row);
    if (item == nullptr)
        return;
    const QSignalBlocker blocker(list);
    list->setItemWidget(item, nullptr);
}

void CListBox::setTransparentBackground(bool transparent)
{
    if (transparent == m_transparentBackground)
        return;
    m_transparentBackground = transparent;
    if (isWindow())
        applyStyleSheet();
}

void CListBox::setBorderless(bool borderless)
{
    if (borderless == m_borderless)
        return;
    m_borderless = borderless;
    if (isWindow())
        applyStyleSheet();
}

void CListBox::setRightToLeft(bool rightToLeft)
{
    if (rightToLeft == m_rightToLeft)
        return;
    m_rightToLeft = rightToLeft;
    if (QListWidget* list = listWidget())
        list->setLayoutDirection(rightToLeft ? Qt::RightToLeft : QApplication::layoutDirection());
}

void CListBox::onCurrentItemChanged(QListWidgetItem* current, QListWidgetItem* previous)
{
    const QListWidget* list = listWidget();
    if (list == nullptr)
        return;
    int row = -1;
    if (current != nullptr) {
        row = list->row(current);
        setItemBackground(current, true);
    }
    if (previous != nullptr)
        setItemBackground(previous, false);
    m_eventProcessor->listBoxCurrentRowChanged(this, row);
}

void CListBox::onRowClicked(QListWidgetItem* item)
{
    const QListWidget* list = listWidget();
    if (list == nullptr)
        return;
    m_eventProcessor->listBoxRowClicked(this, list->row(item));
}

QString CListBox::textColorStyleSheet() const
{
    QString sheet = CWidgetControl::textColorStyleSheet();
    if (m_transparentBackground)
        sheet += QStringLiteral("background-color: transparent; ");
    if (m_borderless)
        sheet += QStringLiteral("border: none; ");
    return sheet + QStringLiteral("}");
}

bool CListBox::getControlSize(CSize& size)
{
    size.width = m_position.width;
    size.height = m_position.height >= 1 ? m_position.height : (isWindow() ? windowRect().height : 0);
    return true;
}

SavedParams CListBox::destroyAndSaveParams(std::uint32_t newStyle)
{
    const bool hadWindow = listWidget() != nullptr;
    CSavedItems items;
    if (hadWindow)
        items = savedItemsOf(*this, currentRow());
    SavedParams saved = CWidgetControl::destroyAndSaveParams(newStyle);
    if (hadWindow && !saved.empty())
        pushFrontSavedItems(saved, std::move(items));
    return saved;
}

void CListBox::postCreateControlAndRestoreParams(QObject* object, int dlgCtrlID, SavedParams& savedParams)
{
    if (savedParams.empty()) {
        CWidgetControl::postCreateControlAndRestoreParams(object, dlgCtrlID, savedParams);
        return;
    }
    const CSavedItems items = takeFrontSavedItems(savedParams);
    CWidgetControl::postCreateControlAndRestoreParams(object, dlgCtrlID, savedParams);
    restoreSavedItems(
        *this, items, [this] { return currentRow(); }, [this](int row) { setCurrentRow(row); });
}

} // namespace Vivor::scl
