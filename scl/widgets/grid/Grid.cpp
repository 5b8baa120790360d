#include "scl/widgets/grid/Grid.h"

#include "config/common/QtText.h"
#include "scl/images/FitImagesToPosition.h"
#include "scl/widgets/CustomScrollBars.h"
#include "scl/widgets/StyleSheetColor.h"
#include "scl/widgets/grid/QtCustomHeaderView.h"
#include "scl/widgets/grid/QtCustomLabelForColumnItemDelegate.h"
#include "scl/widgets/grid/QtCustomTableView.h"
#include "scl/widgets/grid/QtTableDataModel.h"
#include "scl/window/FormControlRelayout.h"

#include <QFontMetrics>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QSignalBlocker>

#include <stdexcept>
#include <utility>

using qal::base::CStringUtf8;

namespace Vivor::scl {

namespace {

// The library's unique object name, which style sheets select the part by.
void giveLibraryName(QObject* object)
{
    object->setObjectName(IWindow::objectNameFor(object));
}

// Sets the sheet only when it differs: every set makes Qt restyle the
// widget.
void setStyleSheetOnce(QWidget* widget, const QString& sheet)
{
    if (widget->styleSheet() != sheet)
        widget->setStyleSheet(sheet);
}

Qt::SortOrder sortOrderOf(bool ascending)
{
    return ascending ? Qt::AscendingOrder : Qt::DescendingOrder;
}

} // namespace

CGrid::CGrid(IGridEvents* listener) : m_listener(listener) {}

CGrid::~CGrid()
{
    CGrid::destroyWindow();
    releaseImages();
}

void CGrid::create(IWindow* parent, const CPosition& position, const CFont& headerFont, const CFont& font,
                   std::uint32_t style, int dlgCtrlID)
{
    SavedParams saved = destroyAndSaveParams(style);

    auto* view = new QtCustomTableView(this, widgetOf(parent));
    auto* headerView = new QtCustomHeaderView(view, this);
    view->setHorizontalHeader(headerView);
    giveLibraryName(headerView);
    giveLibraryName(view->verticalScrollBar());
    giveLibraryName(view->horizontalScrollBar());

    QHeaderView* rows = view->verticalHeader();
    // Heights and widths are the skin's and the listener's, not bounded by
    // the style's minimum section size.
    rows->setMinimumSectionSize(1);
    headerView->setMinimumSectionSize(1);
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->hide();
    headerView->setHighlightSections(false);
    headerView->setStretchLastSection(true);

    view->setWordWrap(false);
    view->setTabKeyNavigation(false);
    view->setShowGrid(false);
    view->setFrameStyle(0);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);

    postCreateControlAndRestoreParams(view, dlgCtrlID, saved);
    if ((style & csNoTabStop) != 0)
        view->setFocusPolicy(Qt::NoFocus);
    view->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    setHeaderFont(headerFont);
    setFont(font);
    setPosition(position);
    if (m_headerTextPadding != -1)
        applyHeaderStyleSheet();

    // Nothing reaches the form while the model goes in.
    IGridEvents* listener = std::exchange(m_listener, nullptr);
    m_model = new QtTableDataModel(this);
    m_model->setPendingSelectedRow(std::exchange(m_restoredSelectedRow, -1));
    view->setModel(m_model);
    view->setItemDelegate(new QtCustomLabelForColumnItemDelegate(this, view));
    m_listener = listener;
}

QtCustomTableView* CGrid::tableView() const
{
    return qobject_cast<QtCustomTableView*>(widget());
}

QtCustomHeaderView* CGrid::header() const
{
    QtCustomTableView* view = tableView();
    return view != nullptr ? qobject_cast<QtCustomHeaderView*>(view->horizontalHeader()) : nullptr;
}

// Columns.

CGridColumn* CGrid::findColumn(const CStringUtf8& id)
{
    const int index = columnIndex(id);
    return index < 0 ? nullptr : &m_columns[static_cast<std::size_t>(index)];
}

const CGridColumn* CGrid::findColumn(const CStringUtf8& id) const
{
    const int index = columnIndex(id);
    return index < 0 ? nullptr : &m_columns[static_cast<std::size_t>(index)];
}

int CGrid::sectionWidthOf(int index) const
{
    return m_columns[static_cast<std::size_t>(index)].width;
}

void CGrid::addColumn(const CStringUtf8& title, const CStringUtf8& id, int width, int alignment, int iconsAlignment,
                      std::uint32_t textColor, bool bold)
{
    m_columns.push_back(CGridColumn{title, id, width, alignment, iconsAlignment, textColor, bold});
    setColumnWidth(columnCount() - 1, width);
    if (m_sortColumnId.empty())
        m_sortColumnId = id;
    if (QtCustomTableView* view = tableView())
        view->setMouseTracking(m_listener != nullptr && m_listener->gridWantsMouseTracking(this));
}

void CGrid::setColumnTitle(const CStringUtf8& id, const CStringUtf8& title)
{
    const int index = columnIndex(id);
    if (index < 0)
        return;
    m_columns[static_cast<std::size_t>(index)].title = title;
    setColumnWidth(index, sectionWidthOf(index));
    if (QtCustomHeaderView* headerView = header())
        headerView->viewport()->update();
}

CStringUtf8 CGrid::columnTitle(const CStringUtf8& id) const
{
    const CGridColumn* found = findColumn(id);
    return found != nullptr ? found->title : CStringUtf8();
}

std::vector<CStringUtf8> CGrid::columnIds() const
{
    std::vector<CStringUtf8> ids;
    ids.reserve(m_columns.size());
    for (const CGridColumn& each : m_columns)
        ids.push_back(each.id);
    return ids;
}

int CGrid::columnIndex(const CStringUtf8& id) const
{
    for (std::size_t i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].id == id)
            return static_cast<int>(i);
    return -1;
}

int CGrid::columnWidth(int index) const
{
    QtCustomHeaderView* headerView = header();
    return headerView != nullptr ? headerView->sectionSize(index) : 0;
}

int CGrid::columnWidth(const CStringUtf8& id) const
{
    return columnWidth(columnIndex(id));
}

int CGrid::designColumnWidth(int index) const
{
    if (index < 0 || index >= columnCount())
        throw std::out_of_range("no grid column at that index");
    return sectionWidthOf(index);
}

int CGrid::designColumnWidth(const CStringUtf8& id) const
{
    const CGridColumn* found = findColumn(id);
    if (found == nullptr)
        throw std::out_of_range("no grid column with that id");
    return found->width;
}

void CGrid::setColumnWidth(int index, int width)
{
    QtCustomTableView* view = tableView();
    QtCustomHeaderView* headerView = header();
    if (headerView == nullptr || index < 0 || index >= headerView->count())
        return;
    const QSignalBlocker blocker(view);
    headerView->resizeSection(index, width);
}

void CGrid::setColumnWidth(const CStringUtf8& id, int width)
{
    setColumnWidth(columnIndex(id), width);
}

void CGrid::setDesignColumnWidth(int index, int width)
{
    if (index >= 0 && index < columnCount())
        m_columns[static_cast<std::size_t>(index)].width = width;
}

void CGrid::setDesignColumnWidth(const CStringUtf8& id, int width)
{
    setDesignColumnWidth(columnIndex(id), width);
}

int CGrid::columnAlignment(const CStringUtf8& id) const
{
    const CGridColumn* found = findColumn(id);
    return found != nullptr ? found->alignment : haRight;
}

std::uint32_t CGrid::columnTextColor(const CStringUtf8& id) const
{
    const CGridColumn* found = findColumn(id);
    return found != nullptr ? found->textColor : font().color();
}

std::shared_ptr<CImage> CGrid::columnImage(int index) const
{
    const auto found = m_columnImages.find(index);
    return found != m_columnImages.end() ? found->second : nullptr;
}

void CGrid::setColumnImage(int index, std::shared_ptr<CImage> image)
{
    m_columnImages[index] = std::move(image);
    if (isWindow())
        invalidate();
}

// Rows and selection.

int CGrid::rowCount() const
{
    return m_listener != nullptr ? m_listener->gridRowsCount(const_cast<CGrid*>(this)) : 0;
}

int CGrid::selectedRow() const
{
    QtCustomTableView* view = tableView();
    if (view == nullptr || view->selectionModel() == nullptr)
        return -1;
    // The ranges, not selectedRows(): after the listener dropped rows, and
    // before the reset, the selected row may lie beyond the model's rows.
    const QItemSelection selection = view->selectionModel()->selection();
    return selection.isEmpty() || !selection.first().isValid() ? -1 : selection.first().top();
}

void CGrid::selectRow(int row)
{
    QtCustomTableView* view = tableView();
    if (view == nullptr || view->selectionModel() == nullptr || row == selectedRow())
        return;
    {
        const QSignalBlocker viewBlocker(view);
        const QSignalBlocker selectionBlocker(view->selectionModel());
        if (row < 0)
            view->clearSelection();
        else
            view->selectRow(row);
    }
    // The view hears nothing of a change made with the signals blocked.
    view->viewport()->update();
}

void CGrid::clearSelection()
{
    selectRow(-1);
}

void CGrid::scrollToRow(int row)
{
    QtCustomTableView* view = tableView();
    if (view == nullptr || m_model == nullptr)
        return;
    const QSignalBlocker blocker(view);
    view->scrollTo(m_model->index(row, 0), QAbstractItemView::EnsureVisible);
}

CPosition CGrid::cellTextRect(int row, const CStringUtf8& columnId) const
{
    QtCustomTableView* view = tableView();
    QtCustomHeaderView* headerView = header();
    const int index = columnIndex(columnId);
    if (view == nullptr || headerView == nullptr || index < 0)
        return CPosition();
    auto* self = const_cast<CGrid*>(this);
    CPosition rect = clientRect();
    for (int i = 0; i < index; ++i)
        rect.x += headerView->sectionSize(i);
    rect.width = headerView->sectionSize(index);
    if (!headerView->isHidden())
        rect.y += headerView->frameGeometry().height();
    const int defaultHeight = view->verticalHeader()->defaultSectionSize();
    if (m_listener != nullptr && m_listener->gridHasRowHeights(self)) {
        auto heightOf = [&](int r) {
            const int h = m_listener->gridRowHeight(self, r, defaultHeight);
            return h < 0 ? defaultHeight : h;
        };
        for (int i = 0; i < row; ++i)
            rect.y += heightOf(i);
        rect.height = heightOf(row);
    } else {
        rect.y += row * defaultHeight - 1;
        rect.height = defaultHeight;
    }
    if (m_listener == nullptr)
        return rect;

    CFont cellFont = font();
    cellFont.setBold(m_columns[static_cast<std::size_t>(index)].bold);
    cellFont = m_listener->gridCellFont(self, row, index, cellFont);
    const CStringUtf8 text = m_listener->gridCellText(self, row, columnId);
    const CSize size = textSize(text, rect.width, &cellFont);
    const int alignment = m_columns[static_cast<std::size_t>(index)].alignment;
    int dx = 0;
    if (alignment == haRight)
        dx = rect.width - size.width;
    else if (alignment != haLeft)
        dx = (rect.width - size.width) / 2;
    const int dy = (rect.height - size.height) / 2;
    return CPosition(rect.x + dx, rect.y + dy, std::min(size.width, rect.width), std::min(size.height, rect.height));
}

// Sorting and reloading.

void CGrid::setSortColumn(const CStringUtf8& id, bool ascending)
{
    m_sortColumnId = id;
    m_sortAscending = ascending;
    clearSelection();
    reloadData();
}

void CGrid::reloadData()
{
    if (!isWindow() || m_model == nullptr)
        return;
    QtCustomHeaderView* headerView = header();
    if (!m_sortColumnId.empty() && m_listener != nullptr && m_listener->gridIsSortable(this)
        && headerView != nullptr) {
        const int index = columnIndex(m_sortColumnId);
        if (headerView->isSortIndicatorShown()) {
            m_model->sort(index, sortOrderOf(m_sortAscending));
            return;
        }
        if (index < 0)
            return;
        const Qt::SortOrder order = sortOrderOf(m_sortAscending);
        if (headerView->sortIndicatorSection() == index && headerView->sortIndicatorOrder() == order)
            // An indicator already in place sends no signal: sort here.
            m_model->sort(index, order);
        else
            headerView->setSortIndicator(index, order);
        headerView->setSortIndicatorShown(true);
        return;
    }
    m_model->reset();
    if (headerView != nullptr)
        headerView->setSortIndicatorShown(false);
}

bool CGrid::isSortIndicatorShown() const
{
    QtCustomHeaderView* headerView = header();
    return headerView != nullptr && headerView->isSortIndicatorShown();
}

void CGrid::setSortIndicatorShown(bool shown)
{
    if (QtCustomHeaderView* headerView = header())
        headerView->setSortIndicatorShown(shown);
}

// Header and rows.

int CGrid::fontPixelSize() const
{
    return font().qFont()->pixelSize();
}

void CGrid::setHeaderFont(const CFont& headerFont)
{
    m_headerFont = headerFont;
    QtCustomHeaderView* headerView = header();
    if (headerView == nullptr)
        return;
    // Set on the widget itself so that the header keeps its own style sheet.
    headerView->setFont(*m_headerFont.qFont());
    headerView->viewport()->update();
    applyTextStyle();
}

void CGrid::setHeaderVisible(bool visible)
{
    QtCustomHeaderView* headerView = header();
    if (headerView == nullptr || headerView->isHidden() != visible)
        return;
    if (visible) {
        headerView->show();
        headerView->setSectionResizeMode(QHeaderView::Interactive);
    } else {
        headerView->setSectionResizeMode(QHeaderView::Fixed);
        headerView->hide();
    }
    applyTextStyle();
}

void CGrid::fixHeaderHeight(int height)
{
    header()->setFixedHeight(height);
    applyTextStyle();
}

void CGrid::setHeaderHeight(int height)
{
    m_designHeaderHeight = height;
    if (height > 0)
        applyHeaderHeight(height);
}

void CGrid::applyHeaderHeight(int height)
{
    if (header() != nullptr && height >= fontPixelSize())
        fixHeaderHeight(height);
}

int CGrid::headerHeight() const
{
    QtCustomHeaderView* headerView = header();
    return headerView != nullptr ? headerView->height() : 0;
}

void CGrid::setRowHeight(int height)
{
    m_designRowHeight = height;
    if (height > 0)
        applyRowHeight(height);
}

void CGrid::applyRowHeight(int height)
{
    if (QtCustomTableView* view = tableView())
        view->verticalHeader()->setDefaultSectionSize(height);
}

int CGrid::rowHeight() const
{
    QtCustomTableView* view = tableView();
    return view != nullptr ? view->verticalHeader()->defaultSectionSize() : 0;
}

void CGrid::setHeaderTextPadding(int padding)
{
    if (padding == m_headerTextPadding)
        return;
    m_headerTextPadding = padding;
    if (!isWindow())
        return;
    if (padding == -1)
        header()->setStyleSheet(QString());
    else
        applyHeaderStyleSheet();
    applyTextStyle();
    invalidate();
}

void CGrid::setCellTextPadding(int padding)
{
    if (padding == m_cellTextPadding)
        return;
    m_cellTextPadding = padding;
    if (isWindow())
        invalidate();
}

void CGrid::setSpaceBetweenIcons(int space)
{
    if (space == m_spaceBetweenIcons)
        return;
    m_spaceBetweenIcons = space;
    if (isWindow())
        invalidate();
}

void CGrid::setRowSelectionColor(std::uint32_t color)
{
    m_rowSelectionColor = color;
    if (isWindow())
        invalidate();
}

void CGrid::setRowSelectionTextColor(std::uint32_t color)
{
    m_rowSelectionTextColor = color;
    if (isWindow())
        invalidate();
}

void CGrid::setRowBorderLineColor(std::uint32_t color)
{
    m_rowBorderLineColor = color;
    if (isWindow())
        invalidate();
}

void CGrid::setBackgroundColor(std::uint32_t color)
{
    m_backgroundColor = color;
    m_hasBackgroundColor = true;
    if (isWindow())
        applyTextStyle();
}

void CGrid::setOddRowColor(std::uint32_t color)
{
    m_oddRowColor = color;
    m_hasOddRowColor = true;
    if (isWindow())
        invalidate();
}

void CGrid::setEvenRowColor(std::uint32_t color)
{
    m_evenRowColor = color;
    m_hasEvenRowColor = true;
    if (isWindow())
        invalidate();
}

void CGrid::clearOddRowColor()
{
    m_hasOddRowColor = false;
    if (isWindow())
        invalidate();
}

void CGrid::clearEvenRowColor()
{
    m_hasEvenRowColor = false;
    if (isWindow())
        invalidate();
}

void CGrid::setHeaderGradient(std::unique_ptr<CGradient> gradient)
{
    m_headerGradient = std::move(gradient);
}

void CGrid::applyHeaderStyleSheet()
{
    QtCustomHeaderView* headerView = header();
    const QString name = headerView->objectName();
    QString background;
    if (!m_headerBackground.isNull()) {
        const QImage image = m_headerBackground.pixmap().toImage();
        const QColor middle = image.pixelColor(image.width() / 2, image.height() / 2);
        background = QStringLiteral("*#%1 { background: %2; }")
                         .arg(name, QString::asprintf("#%02X%02X%02X%02X", middle.alpha(), middle.red(),
                                                      middle.green(), middle.blue()));
    }
    const QString padding = QString::number(m_headerTextPadding);
    headerView->setStyleSheet(
        QStringLiteral("*#%1::section { border: default;padding-left: %2px;padding-right: %3px; }%4")
            .arg(name, padding, padding, background));
}

bool CGrid::applyHeaderGradient()
{
    QtCustomHeaderView* headerView = header();
    if (m_headerGradient == nullptr || !m_headerGradient->hasStops() || headerView == nullptr)
        return false;
    QString sheet = QStringLiteral("*#%1::section { background-color: %2;border: none;%3")
                        .arg(headerView->objectName(), toQString(m_headerGradient->styleSheet()),
                             m_sectionSeparatorEnabled ? QStringLiteral("border-left: 1px solid #b9b9b9;")
                                                       : QString());
    if (m_headerTextPadding != -1) {
        const QString padding = QString::number(m_headerTextPadding);
        sheet += QStringLiteral("padding-left: %1px;padding-right: %2px;").arg(padding, padding);
    }
    sheet += QStringLiteral(" }");
    headerView->setStyleSheet(sheet);
    applyTextStyle();
    return true;
}

// Icons.

void CGrid::addIcon(const CGridIcon& icon)
{
    m_icons.push_back(icon);
}

CGridIcon CGrid::findIcon(const CStringUtf8& id) const
{
    for (const CGridIcon& icon : m_icons)
        if (icon.id == id)
            return icon;
    return CGridIcon{id, std::make_shared<CImage>(), CStringUtf8()};
}

void CGrid::clearIcons()
{
    m_icons.clear();
}

// The control's parts.

void CGrid::updatePosition()
{
    CWidgetControl::updatePosition();
    fitImagesToPosition(m_images, m_position);
}

SavedParams CGrid::destroyAndSaveParams(std::uint32_t newStyle)
{
    const bool live = isWindow();
    int row = -1;
    int height = 0;
    if (live) {
        row = selectedRow();
        if (m_model != nullptr)
            m_model->setPendingSelectedRow(row);
        height = headerHeight();
    }
    SavedParams saved = CWidgetControl::destroyAndSaveParams(newStyle);
    if (live) {
        // The resource loader adds them again.
        m_columns.clear();
        m_columnImages.clear();
        m_icons.clear();
    }
    if (!saved.empty()) {
        saved.push_front(height);
        saved.push_front(row);
    }
    return saved;
}

void CGrid::postCreateControlAndRestoreParams(QObject* object, int dlgCtrlID, SavedParams& savedParams)
{
    int row = -1;
    int height = 24;
    if (!savedParams.empty()) {
        row = takeFrontSavedParam<int>(savedParams);
        height = takeFrontSavedParam<int>(savedParams);
    }
    CWidgetControl::postCreateControlAndRestoreParams(object, dlgCtrlID, savedParams);
    // The model that held the selected row went with the old window; the
    // new one takes it over at its first reload.
    if (m_model != nullptr) {
        if (row != selectedRow())
            selectRow(row);
    } else {
        m_restoredSelectedRow = row;
    }
    QtCustomHeaderView* headerView = header();
    if (headerView == nullptr)
        return;
    if (height != headerView->height() && height >= fontPixelSize())
        fixHeaderHeight(height);
    if (*m_headerFont.qFont() != headerView->font())
        setHeaderFont(m_headerFont);
}

void CGrid::setFont(const CFont& newFont)
{
    CWidgetControl::setFont(newFont);
    QtCustomTableView* view = tableView();
    if (view != nullptr && m_designRowHeight <= 0)
        view->verticalHeader()->setDefaultSectionSize(static_cast<int>(font().size() * 0.5 + fontPixelSize()));
}

void CGrid::destroyWindow()
{
    CWidgetControl::destroyWindow();
    delete m_model;
    m_model = nullptr;
}

// The header font, header and row heights and column widths follow the
// form; each from its design value.
void CGrid::relayoutContents(const CSize& design, const CSize& target, bool alternate)
{
    const CScaler controlScaler(design, target, alternate ? altScaling() : scaling());
    const CScaling& fontRule = alternate ? font().altScaling() : font().scaling();
    const CScaler fontScaler(design, target, fontRule);
    const auto isProportional = [](std::int32_t mode) { return mode == CScaling::Proportional; };

    if (isProportional(fontRule.heightMode)) {
        CFont scaledHeaderFont = headerFont();
        scaleFont(scaledHeaderFont, fontRule, fontScaler);
        if (scaledHeaderFont.size() != headerFont().size())
            setHeaderFont(scaledHeaderFont);
    }

    const CScaling& headerRule = alternate ? headerFont().altScaling() : headerFont().scaling();
    if (designHeaderHeight() > 0 && isProportional(headerRule.heightMode)) {
        const int height = CScaler(design, target, headerRule).scaleY(designHeaderHeight());
        if (height != headerHeight())
            applyHeaderHeight(height);
    }

    if (designRowHeight() > 0 && isProportional(fontRule.heightMode)) {
        const int height = fontScaler.scaleY(designRowHeight());
        if (height != rowHeight())
            applyRowHeight(height);
    }

    if (isProportional(controlScaler.scaling().widthMode)) {
        for (int i = 0; i < columnCount(); ++i) {
            const int width = controlScaler.scaleX(designColumnWidth(i));
            if (width != columnWidth(i))
                setColumnWidth(i, width);
        }
    }
}

QString CGrid::textColorStyleSheet() const
{
    const QString background
        = m_hasBackgroundColor ? colorStyleText(m_backgroundColor) : QStringLiteral("#ffffff");
    return CWidgetControl::textColorStyleSheet() + QStringLiteral("background-color: %1; }").arg(background);
}

void CGrid::applyTextStyle()
{
    CWidgetControl::applyTextStyle();
    QtCustomTableView* view = tableView();
    if (view == nullptr || !customScrollBarsEnabled())
        return;
    if (QScrollBar* bar = view->verticalScrollBar()) {
        QtCustomHeaderView* headerView = header();
        const int top = headerView != nullptr && !headerView->isHidden() ? headerView->frameGeometry().height() : 0;
        setStyleSheetOnce(bar, QString::fromLatin1(verticalScrollBarStyleSheet)
                                   .arg(bar->objectName(), QStringLiteral("transparent"), QString::number(top)));
    }
    if (QScrollBar* bar = view->horizontalScrollBar()) {
        setStyleSheetOnce(bar, QString::fromLatin1(horizontalScrollBarStyleSheet)
                                   .arg(bar->objectName(), QStringLiteral("transparent")));
    }
}

} // namespace Vivor::scl
