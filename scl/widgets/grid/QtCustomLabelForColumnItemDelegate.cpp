#include "scl/widgets/grid/QtCustomLabelForColumnItemDelegate.h"

#include "config/common/QtText.h"
#include "scl/text/LabelText.h"
#include "scl/widgets/SkinnedText.h"
#include "scl/widgets/grid/Grid.h"
#include "scl/widgets/grid/QtTableDataModel.h"

#include <QAbstractTextDocumentLayout>
#include <QHelpEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolTip>
#include <QAbstractItemView>

namespace Vivor::scl {

namespace {

void setBrushInAllGroups(QPalette& palette, QPalette::ColorRole role, const QBrush& brush)
{
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setBrush(group, role, brush);
}

} // namespace

std::vector<CGridIcon> resolveCellIcons(CGrid& grid, const QModelIndex& index)
{
    std::vector<CGridIcon> icons;
    if (index.model() == nullptr || index.column() < 0 || index.column() >= grid.columnCount())
        return icons;
    const QVariantList entries = index.data(gridIconsRole).toList();
    const qal::base::CStringUtf8& columnId = grid.column(index.column()).id;
    for (const QVariant& entry : entries) {
        const QVariantList pair = entry.toList();
        const QString id = pair.value(0).toString();
        if (id.isEmpty())
            continue;
        CGridIcon registered = grid.findIcon(fromQString(id));
        if (grid.listener() != nullptr)
            grid.listener()->gridPrepareCellIcon(&grid, index.row(), columnId, registered);
        const QString toolTip = pair.value(1).toString();
        icons.push_back(CGridIcon{fromQString(id), registered.image,
                                  toolTip.isEmpty() ? registered.toolTip : fromQString(toolTip)});
    }
    return icons;
}

std::vector<CGridIconPlace> placeCellIcons(const std::vector<CGridIcon>& icons, const QRect& cell, int alignment,
                                           int space)
{
    std::vector<CGridIconPlace> places;
    int offset = 0;
    for (const CGridIcon& icon : icons) {
        if (icon.image == nullptr || icon.image->isNull()) {
            places.push_back(CGridIconPlace{icon, QRect()});
            continue;
        }
        const int w = icon.image->width();
        const int h = icon.image->height();
        int x = 0;
        if (alignment == haCenter)
            x = cell.left() + (cell.right() - w - cell.left() + 1) / 2;
        else if (alignment == haLeft)
            x = cell.left() + offset + space;
        else
            x = cell.right() - w - offset - space;
        const int y = (cell.top() + cell.bottom()) / 2 - h / 2;
        places.push_back(CGridIconPlace{icon, QRect(x, y, w, h)});
        offset += w + space;
    }
    return places;
}

QtCustomLabelForColumnItemDelegate::QtCustomLabelForColumnItemDelegate(CGrid* grid, QObject* parent)
    : QItemDelegate(parent), m_grid(grid)
{
}

QtCustomLabelForColumnItemDelegate::~QtCustomLabelForColumnItemDelegate() = default;

std::vector<CGridIconPlace> QtCustomLabelForColumnItemDelegate::cellIconPlaces(const QModelIndex& index,
                                                                               const QRect& cell) const
{
    const std::vector<CGridIcon> icons = resolveCellIcons(*m_grid, index);
    return placeCellIcons(icons, cell, index.data(gridIconsAlignmentRole).toInt(), m_grid->spaceBetweenIcons());
}

void QtCustomLabelForColumnItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                               const QModelIndex& index) const
{
    if (!m_grid->isWindow()) {
        QItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem cell = option;
    const bool selected = (option.state & QStyle::State_Selected) != 0;
    if (selected) {
        if (m_grid->rowSelectionColor() != 0)
            setBrushInAllGroups(cell.palette, QPalette::Highlight, QBrush(colorFromValue(m_grid->rowSelectionColor())));
        if (m_grid->rowSelectionTextColor() != 0)
            setBrushInAllGroups(cell.palette, QPalette::HighlightedText,
                                QBrush(colorFromValue(m_grid->rowSelectionTextColor())));
    }
    const QPalette::ColorGroup group = (cell.state & QStyle::State_Enabled) == 0 ? QPalette::Disabled
                                     : (cell.state & QStyle::State_Active) != 0  ? QPalette::Active
                                                                                 : QPalette::Inactive;
    const QBrush highlight = cell.palette.brush(group, QPalette::Highlight);

    // Background.
    if (m_grid->hasColumnImages()) {
        const std::shared_ptr<CImage> image = m_grid->columnImage(index.column());
        if (selected)
            painter->fillRect(cell.rect, highlight);
        else if (image == nullptr || image->isNull())
            painter->fillRect(cell.rect, Qt::white);
        else
            image->paint(painter, CPosition(cell.rect.x(), cell.rect.y(), cell.rect.width(), cell.rect.height()));
    } else {
        const QVariant background = index.data(Qt::BackgroundRole);
        if (background.isValid() && !background.isNull())
            painter->fillRect(cell.rect, background.value<QBrush>());
        else if (index.row() % 2 == 1 && m_grid->hasOddRowColor())
            painter->fillRect(cell.rect, colorFromValue(m_grid->oddRowColor()));
        else if (index.row() % 2 == 0 && m_grid->hasEvenRowColor())
            painter->fillRect(cell.rect, colorFromValue(m_grid->evenRowColor()));
    }

    // Text.
    QStyleOptionViewItem textOption = cell;
    const int padding = m_grid->cellTextPadding();
    if (padding != -1) {
        if (selected)
            painter->fillRect(cell.rect, highlight);
        textOption.rect.adjust(padding, 0, -padding, 0);
    }
    textOption.state &= ~QStyle::State_HasFocus;
    const QString text = index.data(Qt::DisplayRole).toString();
    if (isRichText(text)) {
        paintRichText(painter, textOption, index, text, selected);
    } else if (m_grid->hasColumnImages()) {
        // Qt's own painting would fill the listener's background over the
        // column images and the white.
        const QStyleOptionViewItem shown = setOptions(index, textOption);
        painter->save();
        drawDisplay(painter, shown, shown.rect, text);
        drawFocus(painter, shown, shown.rect);
        painter->restore();
    } else {
        QItemDelegate::paint(painter, textOption, index);
    }

    // Icons.
    const std::vector<CGridIconPlace> places = cellIconPlaces(index, option.rect);
    for (const CGridIconPlace& place : places)
        if (place.icon.image != nullptr && !place.icon.image->isNull())
            place.icon.image->paint(painter, CPosition(place.rect.x(), place.rect.y(), place.rect.width(),
                                                       place.rect.height()));

    // The line above every row but the first.
    if (index.row() > 0 && m_grid->rowBorderLineColor() != 0) {
        painter->save();
        painter->setPen(colorFromValue(m_grid->rowBorderLineColor()));
        painter->drawLine(option.rect.topLeft(), option.rect.topRight());
        painter->restore();
    }
}

void QtCustomLabelForColumnItemDelegate::paintRichText(QPainter* painter, const QStyleOptionViewItem& option,
                                                       const QModelIndex& index, const QString& text,
                                                       bool selected) const
{
    QTextDocument document;
    document.setHtml(text);
    // A selected row shows in one colour.
    if (selected)
        document.setPlainText(document.toPlainText());
    document.setDefaultFont(index.data(Qt::FontRole).value<QFont>());

    QColor color;
    if (selected) {
        const bool active = (option.state & QStyle::State_Active) != 0;
        color = active ? option.palette.color(QPalette::Active, QPalette::HighlightedText)
                       : option.palette.color(QPalette::Inactive, QPalette::WindowText);
        if (m_grid->cellTextPadding() == -1)
            painter->fillRect(option.rect, option.palette.brush(active ? QPalette::Active : QPalette::Inactive,
                                                                QPalette::Highlight));
    } else {
        color = index.data(Qt::ForegroundRole).value<QBrush>().color();
    }
    QAbstractTextDocumentLayout::PaintContext context;
    context.cursorPosition = -1;
    setBrushInAllGroups(context.palette, QPalette::Text, QBrush(color));

    QRectF bounds;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        bounds = bounds.united(document.documentLayout()->blockBoundingRect(block));
    const QSize size = bounds.toRect().size();

    QRect rect = option.rect;
    const int margin = static_cast<int>(document.documentMargin());
    rect.setTop(rect.top() - margin);
    rect.setBottom(rect.bottom() - margin);
    const QVariant alignmentValue = index.data(Qt::TextAlignmentRole);
    if (alignmentValue.isValid()) {
        const auto alignment = static_cast<Qt::Alignment>(alignmentValue.toInt());
        if ((alignment & Qt::AlignTop) == 0) {
            if ((alignment & Qt::AlignVCenter) != 0)
                rect.setTop(rect.top() + (rect.bottom() - size.height() - rect.top() + 1) / 2);
            else
                rect.setTop(rect.bottom() - size.height() + 1);
        }
        if ((alignment & Qt::AlignLeft) == 0) {
            if ((alignment & Qt::AlignHCenter) != 0)
                rect.setLeft(rect.left() + (rect.right() - size.width() - rect.left() + 1) / 2);
            else
                rect.setLeft(rect.right() - size.width() + 1);
        }
    }
    painter->save();
    painter->translate(rect.left(), rect.top());
    painter->setClipRect(QRect(QPoint(0, 0), QPoint(rect.right() - rect.left(), rect.bottom() - rect.top())),
                         Qt::ReplaceClip);
    document.documentLayout()->draw(painter, context);
    painter->restore();
}

void QtCustomLabelForColumnItemDelegate::drawFocus(QPainter* painter, const QStyleOptionViewItem& option,
                                                   const QRect& rect) const
{
    if (m_grid->isDrawFocus())
        QItemDelegate::drawFocus(painter, option, rect);
}

bool QtCustomLabelForColumnItemDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                                   const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (m_grid->isWindow() && event != nullptr) {
        for (const CGridIconPlace& place : cellIconPlaces(index, option.rect)) {
            if (place.icon.image == nullptr || place.icon.image->isNull() || !place.rect.contains(event->pos()))
                continue;
            if (place.icon.toolTip.empty())
                break;
            QToolTip::showText(event->globalPos(), toQString(place.icon.toolTip), view);
            return true;
        }
    }
    return QAbstractItemDelegate::helpEvent(event, view, option, index);
}

} // namespace Vivor::scl
