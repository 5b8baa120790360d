#pragma once

// The wrapper of the QML touch list. It builds the list item, gives its
// ListView the line model, answers the delegates' questions about lines and
// cells, fills each cell's elements from the cell descriptions and the cell
// data of the list's events processor, keeps the selection, turns touches
// into reports to the events processor, and reloads, refreshes and scrolls
// the list. Serves the quick list control and the QML list of the widgets
// back end alike. GUI thread only.
//
// Cells are grouped in lines of the events processor's cells per line; a
// line is a row of cells in a vertical list and a column of cells in a
// horizontal one. The selection is a flat index, line * cells per line +
// place in the line.

#include "scl/quick/QtQuickControl.h"

#include "base/strings/StringUtf8.h"
#include "scl/geometry/Position.h"
#include "scl/images/Image.h"

#include <QPointer>
#include <QString>
#include <QTimer>

namespace Vivor::scl {

class CFont;
class ITouchedListView;
class ITouchedListViewEvents;
class QtQuickListViewModel;

class QtQuickListView : public QtQuickControl
{
    Q_OBJECT

public:
    // The list is both the control the item belongs to and the source of
    // everything shown.
    QtQuickListView(IControl* owner, ITouchedListView* list);
    ~QtQuickListView() override;

    bool createItem(QObject* parent) override;
    // Re-prepares the visible cells.
    void updateItem() override;

    // Asks the events processor for the cell count; a change of the count or
    // the orientation resets the model (the scroll position is kept where the
    // content still allows), else the visible cells are prepared again.
    void reloadData();
    // Re-prepares the visible lines and up to one and a half screens of
    // lines above them.
    void refreshVisibleCells();
    // The start of the content, the header (when there is one) in view.
    void scrollToTop();
    void updateBackground();
    void clearBackground();
    // The ListView of the item; none without an item.
    QQuickItem* listViewItem() const;
    ITouchedListView* list() const { return m_list; }
    // Cells per line, as the events processor gives it now (at least 1).
    int cellsPerLine() const;
    // The pending touch action of the timer: the press highlight, a click,
    // a header click or a delayed clear.
    QTimer& timer() { return m_timer; }

    Q_INVOKABLE int selectedIndex() const { return m_selectedIndex; }
    Q_INVOKABLE void setSelectedIndex(int index);
    Q_INVOKABLE void clearSelection();
    // Fades the selected cell's selection out, then selects the index; at
    // once when no selected cell is shown.
    Q_INVOKABLE void clearSelectionAnimated(int postSelectedIndex = -1);
    Q_INVOKABLE void clearSelectionDelayed();
    // Made on the first call; the wrapper owns it.
    Q_INVOKABLE QObject* model();
    Q_INVOKABLE int rowSubCellsCount(int line) const;
    Q_INVOKABLE int colSubCellsCount(int line) const;
    Q_INVOKABLE int cellDataItemsCount(int line, int subCell) const;
    Q_INVOKABLE int headerCellsCount() const;
    Q_INVOKABLE int headerCellDataItemsCount(int column) const;
    // Fill the cell's elements; the empty result lets a QML binding call
    // them when the delegate is made.
    Q_INVOKABLE QString prepareCell(QObject* cell, int line, int subCell);
    Q_INVOKABLE QString prepareHeaderCell(QObject* headerCell, int column, bool pressed);
    Q_INVOKABLE void generateRefreshEvent();
    Q_INVOKABLE void onCellPressed(QObject* cell, qreal x, qreal y, int line, int subCell);
    Q_INVOKABLE void onCellClicked(QObject* cell, qreal x, qreal y, int line, int subCell);
    Q_INVOKABLE bool onCellTapAndHold(QObject* cell, qreal x, qreal y, int line, int subCell);
    Q_INVOKABLE void onHeaderCellClicked(QObject* headerCell, int column);
    Q_INVOKABLE void onScrollingStarted();
    Q_INVOKABLE void onScrollingEnded();

    // Shows the image in the image element under the key "<keyText>-<a>-<b>"
    // at the position (a size left open taken from the image, scaled with
    // the form); an empty image or no element hides it and drops the key.
    // The rectangle shown, empty when nothing is.
    CPosition applyCellImage(int a, int b, const QByteArray& keyText, const CImage& image,
                             const CPosition& position, QObject* element);
    // Writes the text into the text element with the font and colour at the
    // position (a size left open measured for a plain text). The rectangle
    // shown, empty for an empty text or no element.
    CPosition applyCellText(QObject* element, const qal::base::CStringUtf8& text, const CFont& font,
                            std::uint32_t color, const CPosition& position);
    static QByteArray cellPixmapKey(const QByteArray& keyText, int a, int b);

private slots:
    void onTimerFired();

private:
    enum TimerAction : int { taClearSelection = 1, taPressHighlight = 2, taCellClick = 3, taHeaderClick = 4 };

    ITouchedListViewEvents* events() const;
    QtQuickListViewModel* listModel();
    int lineCount();
    bool isHorizontal() const;
    void prepareLine(int line, QQuickItem* lineItem);
    QObject* selectedCellAnimator() const;
    void startTimer(int action, int interval);
    // Lays the items of a prepared cell out: each item's element gets the
    // bounds of its image and text.
    template <class Data, class Desc>
    void applyCellItems(QQuickItem* cell, const Data& data, const Desc& desc, const char* keyText, int a, int b);

    ITouchedListView* m_list;
    QPointer<QtQuickListViewModel> m_model;
    int m_selectedIndex = -1;
    QTimer m_timer;
};

} // namespace Vivor::scl
