#pragma once

// The form behind a quick touch list in the list's tests: a scripted events
// source (cell count, cells per line, header, what each cell shows) that
// records what the list tells it, mouse input sent to a real QQuickWindow,
// and look-ups of the list's QML elements by name.

#include "scl/quick/touchlist/QtQuickListView.h"
#include "scl/quick/touchlist/QuickTouchedListView.h"
#include "QuickFixture.h"
#include "scl/touchlist/ITouchedListView.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace quicklistdoubles {

using namespace Vivor::scl;

class CScriptedRows : public ITouchedListViewEvents
{
public:
    using Filler = std::function<void(int row, int subCell, bool selected, CTouchedListViewCellData& data)>;

    int listViewRowsCount(ITouchedListView* /*list*/) override
    {
        ++countCalls;
        return count;
    }
    int listViewRowSubCellsCount(ITouchedListView* /*list*/) override { return columns; }
    qal::base::CStringUtf8 listViewCellDescName(ITouchedListView* /*list*/, int row, int subCell) override
    {
        const auto named = descNames.find(row * std::max(columns, 1) + subCell);
        return named != descNames.end() ? qal::base::CStringUtf8(named->second.c_str()) : qal::base::CStringUtf8();
    }
    void listViewCellData(ITouchedListView* /*list*/, int row, int subCell, bool selected,
                          CTouchedListViewCellData& data) override
    {
        ++dataCalls[row];
        if (fill) {
            fill(row, subCell, selected, data);
            return;
        }
        if (CTouchedListViewCellItem* text = data.findItem("leftText"))
            text->text = qal::base::CStringUtf8(("Row " + std::to_string(row) + "." + std::to_string(subCell)).c_str());
    }
    void listViewSelectionChanged(ITouchedListView* /*list*/, int row, int subCell) override
    {
        reports.push_back("selection " + std::to_string(row) + "," + std::to_string(subCell));
    }
    void listViewCellClicked(ITouchedListView* /*list*/, int row, int subCell, const CPoint& point) override
    {
        reports.push_back("click " + std::to_string(row) + "," + std::to_string(subCell));
        lastPoint = point;
    }
    bool listViewCellTapAndHold(ITouchedListView* /*list*/, int row, int subCell, const CPoint& point) override
    {
        reports.push_back("hold " + std::to_string(row) + "," + std::to_string(subCell));
        lastPoint = point;
        return holdHandled;
    }
    bool listViewHasHeader(ITouchedListView* /*list*/) override { return header; }
    void listViewHeaderCellData(ITouchedListView* /*list*/, int column, CTouchedListViewHeaderCellData& data) override
    {
        if (CTouchedListViewCellItem* text = data.findItem("text"))
            text->text = qal::base::CStringUtf8(("Column " + std::to_string(column)).c_str());
        if (headerFill)
            headerFill(column, data);
    }
    void listViewHeaderCellClicked(ITouchedListView* /*list*/, int column) override
    {
        reports.push_back("header click " + std::to_string(column));
    }
    void listViewWillReload(ITouchedListView* /*list*/) override { reports.emplace_back("will reload"); }
    void listViewDidReload(ITouchedListView* /*list*/) override { reports.emplace_back("did reload"); }
    void listViewRefreshRequested(ITouchedListView* /*list*/) override { reports.emplace_back("refresh"); }

    int count = 10;
    int columns = 1;
    bool header = false;
    bool holdHandled = false;
    Filler fill;
    std::function<void(int column, CTouchedListViewHeaderCellData& data)> headerFill;
    // Flat index -> description name.
    std::map<int, std::string> descNames;
    int countCalls = 0;
    std::map<int, int> dataCalls;
    CPoint lastPoint;
    std::vector<std::string> reports;
};

// Runs the events for that long: timers and animations go on meanwhile.
inline void runEventsFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the events until the condition holds, at most the time given.
inline bool runEventsUntil(const std::function<bool()>& done, int milliseconds = 3000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > milliseconds)
            return false;
        runEventsFor(5);
    }
    return true;
}

// Mouse input as the window system would deliver it, with time stamps that
// move on as the real clock does.
class CMouseScript
{
public:
    explicit CMouseScript(QQuickWindow* window) : m_window(window) { m_clock.start(); }

    void press(QPointF at, Qt::MouseButton button = Qt::LeftButton) { send(QEvent::MouseButtonPress, at, button, button); }
    void move(QPointF to) { send(QEvent::MouseMove, to, Qt::NoButton, m_buttons); }
    void release(QPointF at) { send(QEvent::MouseButtonRelease, at, m_lastButton, Qt::NoButton); }
    // A drag in steps of a few pixels, each after a short pause.
    void drag(QPointF from, QPointF to, int steps = 12)
    {
        for (int i = 1; i <= steps; ++i) {
            runEventsFor(8);
            move(from + (to - from) * (static_cast<qreal>(i) / steps));
        }
    }

private:
    void send(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        if (type == QEvent::MouseButtonPress)
            m_lastButton = button;
        m_buttons = buttons;
        QMouseEvent event(type, at, m_window->mapToGlobal(at.toPoint()), button, buttons, Qt::NoModifier);
        event.setTimestamp(static_cast<ulong>(m_clock.elapsed()) + 1000);
        QCoreApplication::sendEvent(m_window, &event);
    }

    QQuickWindow* m_window;
    QElapsedTimer m_clock;
    Qt::MouseButton m_lastButton = Qt::NoButton;
    Qt::MouseButtons m_buttons = Qt::NoButton;
};

// The items of that name in the visual tree under the root.
inline void collectItems(QQuickItem* root, const QString& name, std::vector<QQuickItem*>& found)
{
    for (QQuickItem* child : root->childItems()) {
        if (child->objectName() == name)
            found.push_back(child);
        collectItems(child, name, found);
    }
}

inline std::vector<QQuickItem*> itemsNamed(QQuickItem* root, const char* name)
{
    std::vector<QQuickItem*> found;
    if (root != nullptr)
        collectItems(root, QString::fromLatin1(name), found);
    return found;
}

// The "cell" items of the list's line delegates, by (line, sub-cell).
inline std::map<std::pair<int, int>, QQuickItem*> cellsOf(QQuickItem* listView)
{
    std::map<std::pair<int, int>, QQuickItem*> cells;
    for (QQuickItem* cell : itemsNamed(listView, "cell")) {
        QQuickItem* line = cell;
        while (line != nullptr && line->objectName() != QLatin1String("row"))
            line = line->parentItem();
        if (line == nullptr)
            continue;
        const int subCell = cell->property("subCell").toInt();
        cells[{line->property("modelIndex").toInt(), subCell}] = cell;
    }
    return cells;
}

// The items of a cell's items repeater, in order.
inline QQuickItem* cellItem(QQuickItem* cell, int index)
{
    QVariant result;
    QMetaObject::invokeMethod(cell, "cellItemAt", Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, index));
    return qobject_cast<QQuickItem*>(result.value<QObject*>());
}

// Whether some pixel of the rectangle is close to the colour: drawn text
// is antialiased, so its ink is looked for, not matched exactly.
inline bool hasInk(const QImage& image, const QRect& rect, const QColor& ink)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - ink.red()) < 40 && std::abs(pixel.green() - ink.green()) < 40
                && std::abs(pixel.blue() - ink.blue()) < 40)
                return true;
        }
    return false;
}

inline QObject* named(QObject* parent, const char* name)
{
    return parent != nullptr ? parent->findChild<QObject*>(QString::fromLatin1(name)) : nullptr;
}

} // namespace quicklistdoubles

namespace quicklistdoubles {

// The host window made 400 x 600, and a list on it made by makeList.
class CQuickListFixture : public quickfixture::CQuickFixture
{
protected:
    void SetUp() override
    {
        CQuickFixture::SetUp();
        m_host->resize(400, 600);
        quickfixture::processEvents();
        m_window = m_host.get();
    }

    void TearDown() override
    {
        m_list.reset();
        CQuickFixture::TearDown();
    }

    // A list of `width` x `height` with cells of `width / columns` x
    // `rowHeight`, a text item at the left of each cell and a header of 40.
    CQuickTouchedListView* makeList(int width = 400, int height = 400, int rowHeight = 50)
    {
        m_list.reset();
        m_list = std::make_unique<CQuickTouchedListView>(&m_rows, false);
        CTouchedListViewCellDesc& desc = m_list->cellDesc("");
        desc.size = CSize(width / std::max(m_rows.columns, 1), rowHeight);
        desc.normalBackgroundColor = 0xFFF0F0F0u;
        desc.selectedBackgroundColor = 0xFF80C0FFu;
        CTouchedListViewItemDesc* left = desc.findItemDesc("leftText");
        left->position = CPosition(10, rowHeight / 2, 100, 20, haLeft, vaMiddle);
        left->position.widthGiven = left->position.heightGiven = true;
        CTouchedListViewHeaderCellDesc& header = m_list->headerCellDesc("");
        header.size = CSize(width / std::max(m_rows.columns, 1), 40);
        header.backgroundColor = 0xFF203040u;
        m_list->create(m_hostWindow.get(), CPosition(0, 0, width, height), CFont(), 0, 7);
        return m_list.get();
    }

    QtQuickListView* wrapper() const { return m_list->listWrapper(); }
    QQuickItem* listView() const { return wrapper()->listViewItem(); }
    qreal listProperty(const char* name) const { return listView()->property(name).toReal(); }

    // The window as drawn after the pending changes.
    QImage grab()
    {
        runEventsFor(20);
        return m_window->grabWindow();
    }

    CScriptedRows m_rows;
    QQuickWindow* m_window = nullptr;
    std::unique_ptr<CQuickTouchedListView> m_list;
};

} // namespace quicklistdoubles
