#pragma once

// The read-only table of the desktop dialogs: rows selected whole, a
// clickable header that sorts through the listener, skinned header sections,
// per-column alignment, colours and background images, and small icons in
// the cells. The grid keeps only its columns, its looks and its icons; the
// rows belong to the listener (IGridEvents).

#include "scl/graphics/Gradient.h"
#include "scl/images/ImageMatrix.h"
#include "scl/static/ControlBitmap.h"
#include "scl/widgets/WidgetControl.h"
#include "scl/widgets/grid/GridEvents.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Vivor::scl {

class QtCustomHeaderView;
class QtCustomTableView;
class QtTableDataModel;

class CGrid : public CWidgetControl, public CControlBitmap
{
public:
    // The listener is not owned and must outlive the grid.
    explicit CGrid(IGridEvents* listener);
    ~CGrid() override;

    CGrid(const CGrid&) = delete;
    CGrid& operator=(const CGrid&) = delete;

    // Builds the table, its header, model and cell painter under the
    // parent's widget in place of any earlier ones; the selected row and the
    // header height of a grid built again survive.
    void create(IWindow* parent, const CPosition& position, const CFont& headerFont, const CFont& font,
                std::uint32_t style, int dlgCtrlID);

    // Columns: only ever appended; an id that names none has index -1.
    void addColumn(const qal::base::CStringUtf8& title, const qal::base::CStringUtf8& id, int width, int alignment,
                   int iconsAlignment, std::uint32_t textColor, bool bold);
    void setColumnTitle(const qal::base::CStringUtf8& id, const qal::base::CStringUtf8& title);
    qal::base::CStringUtf8 columnTitle(const qal::base::CStringUtf8& id) const;
    std::vector<qal::base::CStringUtf8> columnIds() const;
    int columnIndex(const qal::base::CStringUtf8& id) const;
    int columnCount() const { return static_cast<int>(m_columns.size()); }
    // A column by index; the index must lie within the columns.
    const CGridColumn& column(int index) const { return m_columns.at(static_cast<std::size_t>(index)); }
    // The header section's current width.
    int columnWidth(int index) const;
    int columnWidth(const qal::base::CStringUtf8& id) const;
    // The stored design width; throws std::out_of_range for no such column.
    int designColumnWidth(int index) const;
    int designColumnWidth(const qal::base::CStringUtf8& id) const;
    void setColumnWidth(int index, int width);
    void setColumnWidth(const qal::base::CStringUtf8& id, int width);
    void setDesignColumnWidth(int index, int width);
    void setDesignColumnWidth(const qal::base::CStringUtf8& id, int width);
    // 2 (right) for no such column.
    int columnAlignment(const qal::base::CStringUtf8& id) const;
    // The font's colour for no such column.
    std::uint32_t columnTextColor(const qal::base::CStringUtf8& id) const;
    std::shared_ptr<CImage> columnImage(int index) const;
    void setColumnImage(int index, std::shared_ptr<CImage> image);
    bool hasColumnImages() const { return !m_columnImages.empty(); }

    // Rows and selection; the grid's own changes are not reported.
    int rowCount() const;
    int selectedRow() const;
    void selectRow(int row);
    void clearSelection();
    void scrollToRow(int row);
    // Where the cell's text is drawn, in the grid's coordinates.
    CPosition cellTextRect(int row, const qal::base::CStringUtf8& columnId) const;

    // Sorting and reloading.
    void setSortColumn(const qal::base::CStringUtf8& id, bool ascending);
    void reloadData();
    void reloadData(bool /*unused*/) { reloadData(); }
    const qal::base::CStringUtf8& sortColumnId() const { return m_sortColumnId; }
    // The header's click stores the new sort column and order; nothing else.
    void setSortColumnFromHeader(const qal::base::CStringUtf8& id, bool ascending)
    {
        m_sortColumnId = id;
        m_sortAscending = ascending;
    }
    bool isSortAscending() const { return m_sortAscending; }
    bool isSortIndicatorShown() const;
    void setSortIndicatorShown(bool shown);

    // Header and rows.
    const CFont& headerFont() const { return m_headerFont; }
    void setHeaderFont(const CFont& font);
    void setHeaderVisible(bool visible);
    void setHeaderHeight(int height);
    void applyHeaderHeight(int height);
    int headerHeight() const;
    int designHeaderHeight() const { return m_designHeaderHeight; }
    void setRowHeight(int height);
    void applyRowHeight(int height);
    int rowHeight() const;
    int designRowHeight() const { return m_designRowHeight; }
    int headerTextPadding() const { return m_headerTextPadding; }
    void setHeaderTextPadding(int padding);
    int cellTextPadding() const { return m_cellTextPadding; }
    void setCellTextPadding(int padding);
    int spaceBetweenIcons() const { return m_spaceBetweenIcons; }
    void setSpaceBetweenIcons(int space);
    std::uint32_t rowSelectionColor() const { return m_rowSelectionColor; }
    void setRowSelectionColor(std::uint32_t color);
    std::uint32_t rowSelectionTextColor() const { return m_rowSelectionTextColor; }
    void setRowSelectionTextColor(std::uint32_t color);
    std::uint32_t rowBorderLineColor() const { return m_rowBorderLineColor; }
    void setRowBorderLineColor(std::uint32_t color);
    // Takes ownership; the previous gradient goes.
    void setHeaderGradient(std::unique_ptr<CGradient> gradient);
    // The gradient header sheet, when a gradient with stops is set.
    bool applyHeaderGradient();

    // Icons drawn in cells, looked up by id.
    void addIcon(const CGridIcon& icon);
    // An empty record with a null image when there is none.
    CGridIcon findIcon(const qal::base::CStringUtf8& id) const;
    void clearIcons();

    // Looks the skin fills in directly.
    CImage& headerBackground() { return m_headerBackground; }
    const CImage& headerBackground() const { return m_headerBackground; }
    // Row 0 the pressed section, row 1 the section under the mouse; one
    // column for all sections or one per section.
    CImageMatrix& headerFaces() { return m_headerFaces; }
    const CImageMatrix& headerFaces() const { return m_headerFaces; }
    CImageMatrix& headerSeparator() { return m_headerSeparator; }
    const CImageMatrix& headerSeparator() const { return m_headerSeparator; }
    // Cell (0, 0) ascending, (0, 1) descending.
    CImageMatrix& sortArrows() { return m_sortArrows; }
    const CImageMatrix& sortArrows() const { return m_sortArrows; }
    bool isSectionSeparatorEnabled() const { return m_sectionSeparatorEnabled; }
    void setSectionSeparatorEnabled(bool enabled) { m_sectionSeparatorEnabled = enabled; }
    bool hasBackgroundColor() const { return m_hasBackgroundColor; }
    std::uint32_t backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(std::uint32_t color);
    bool hasOddRowColor() const { return m_hasOddRowColor; }
    std::uint32_t oddRowColor() const { return m_oddRowColor; }
    void setOddRowColor(std::uint32_t color);
    bool hasEvenRowColor() const { return m_hasEvenRowColor; }
    std::uint32_t evenRowColor() const { return m_evenRowColor; }
    void setEvenRowColor(std::uint32_t color);
    // The rows go back to the table's own colours.
    void clearOddRowColor();
    void clearEvenRowColor();
    bool isDrawFocus() const { return m_drawFocus; }
    void setDrawFocus(bool drawFocus) { m_drawFocus = drawFocus; }
    bool isToolTipsEnabled() const { return m_toolTipsEnabled; }
    void setToolTipsEnabled(bool enabled) { m_toolTipsEnabled = enabled; }
    bool isKeepColumnsWidth() const { return m_keepColumnsWidth; }
    void setKeepColumnsWidth(bool keep) { m_keepColumnsWidth = keep; }

    IGridEvents* listener() const { return m_listener; }
    QtCustomTableView* tableView() const;
    QtCustomHeaderView* header() const;
    QtTableDataModel* model() const { return m_model; }

    // The control's parts.
    void updatePosition() override;
    SavedParams destroyAndSaveParams(std::uint32_t newStyle) override;
    void postCreateControlAndRestoreParams(QObject* object, int dlgCtrlID, SavedParams& savedParams) override;
    void setFont(const CFont& font) override;
    void destroyWindow() override;
    // The text colour rule with the grid's background colour, closed.
    QString textColorStyleSheet() const override;
    void applyTextStyle() override;
    void relayoutContents(const CSize& design, const CSize& target, bool alternate) override;

private:
    void applyHeaderStyleSheet();
    void fixHeaderHeight(int height);
    int fontPixelSize() const;
    int sectionWidthOf(int index) const;
    CGridColumn* findColumn(const qal::base::CStringUtf8& id);
    const CGridColumn* findColumn(const qal::base::CStringUtf8& id) const;

    std::vector<CGridColumn> m_columns;
    CFont m_headerFont;
    qal::base::CStringUtf8 m_sortColumnId;
    bool m_sortAscending = true;
    bool m_keepColumnsWidth = false;
    std::map<int, std::shared_ptr<CImage>> m_columnImages;
    std::vector<CGridIcon> m_icons;
    int m_spaceBetweenIcons = 0;
    int m_headerTextPadding = 5;
    int m_cellTextPadding = 5;
    CImage m_headerBackground;
    CImageMatrix m_headerFaces;
    CImageMatrix m_headerSeparator;
    std::unique_ptr<CGradient> m_headerGradient;
    bool m_sectionSeparatorEnabled = true;
    CImageMatrix m_sortArrows;
    std::uint32_t m_backgroundColor = 0;
    bool m_hasBackgroundColor = false;
    std::uint32_t m_oddRowColor = 0;
    std::uint32_t m_evenRowColor = 0;
    bool m_hasOddRowColor = false;
    bool m_hasEvenRowColor = false;
    std::uint32_t m_rowSelectionColor = 0;
    std::uint32_t m_rowSelectionTextColor = 0;
    std::uint32_t m_rowBorderLineColor = 0;
    bool m_drawFocus = true;
    bool m_toolTipsEnabled = true;
    IGridEvents* m_listener;
    int m_designHeaderHeight = 0;
    int m_designRowHeight = 0;
    QtTableDataModel* m_model = nullptr;
    // The row a grid built again selects at its first reload.
    int m_restoredSelectedRow = -1;
};

} // namespace Vivor::scl
