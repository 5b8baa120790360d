#pragma once

// A form behind a widget touch list for the list's tests: rows of text with
// a configurable count, columns and header, recording what the list tells
// it, and a fixture that shows the list on a real, exposed form widget.

#include "scl/touchlist/ITouchedListView.h"
#include "scl/widgets/touchlist/QtTouchedListObject.h"
#include "scl/widgets/touchlist/QtTouchedListScrollBar.h"
#include "scl/widgets/touchlist/QtTouchedListView.h"
#include "scl/widgets/touchlist/QtTouchedListViewCell.h"
#include "scl/widgets/touchlist/QtTouchedListViewPort.h"
#include "scl/widgets/touchlist/WidgetTouchedListView.h"

#include "scl/widgets/WidgetFixture.h"

#include <QCursor>
#include "support/QtEventWait.h"

#include <QEventLoop>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

namespace touchlistdoubles {

using namespace Vivor::scl;

class CRowsForm : public ITouchedListViewEvents
{
public:
    int listViewRowsCount(ITouchedListView* /*list*/) override { return count; }
    int listViewRowSubCellsCount(ITouchedListView* /*list*/) override { return columns; }
    void listViewCellData(ITouchedListView* /*list*/, int row, int subCell, bool selected,
                          CTouchedListViewCellData& data) override
    {
        ++dataCalls;
        if (CTouchedListViewCellItem* text = data.findItem("leftText"))
            text->text = qal::base::CStringUtf8(("Row " + std::to_string(row * columns + subCell)).c_str());
        if (CTouchedListViewCellItem* right = data.findItem("rightText"); right != nullptr && selected)
            right->text = "selected";
        if (row == embedRow)
            data.control = embedded;
    }
    void listViewSelectionChanged(ITouchedListView* /*list*/, int row, int subCell) override
    {
        reports.push_back("selection " + std::to_string(row) + "," + std::to_string(subCell));
    }
    void listViewCellClicked(ITouchedListView* /*list*/, int row, int subCell, const CPoint& point) override
    {
        reports.push_back("click " + std::to_string(row) + "," + std::to_string(subCell));
        lastClickPoint = point;
    }
    bool listViewCellTapAndHold(ITouchedListView* /*list*/, int row, int subCell, const CPoint& /*point*/) override
    {
        reports.push_back("hold " + std::to_string(row) + "," + std::to_string(subCell));
        return holdHandled;
    }
    bool listViewHasHeader(ITouchedListView* /*list*/) override { return header; }
    void listViewHeaderCellData(ITouchedListView* /*list*/, int column, CTouchedListViewHeaderCellData& data) override
    {
        if (CTouchedListViewCellItem* text = data.findItem("text"))
            text->text = qal::base::CStringUtf8(("Column " + std::to_string(column)).c_str());
    }
    void listViewWillReload(ITouchedListView* /*list*/) override { reports.emplace_back("will reload"); }
    void listViewDidReload(ITouchedListView* /*list*/) override { reports.emplace_back("did reload"); }

    int count = 10;
    int columns = 1;
    bool header = false;
    bool holdHandled = false;
    int embedRow = -1;
    IWindow* embedded = nullptr;
    int dataCalls = 0;
    CPoint lastClickPoint;
    std::vector<std::string> reports;
};

// Runs the events for that long: animations and timers go on meanwhile.
inline void runEventsFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

class CTouchListFixture : public widgetfixture::CWidgetFixture
{
protected:
    void SetUp() override
    {
        CWidgetFixture::SetUp();
        m_form.resize(400, 600);
    }

    // A list of rows 200 x `rowHeight` in a view of `width` x `height`.
    std::unique_ptr<CWidgetTouchedListView> makeList(int width = 200, int height = 500, int rowHeight = 50)
    {
        auto list = std::make_unique<CWidgetTouchedListView>(&m_rows, false);
        CTouchedListViewCellDesc& desc = list->cellDesc("");
        desc.size = CSize(width, rowHeight);
        desc.normalBackgroundColor = 0xFFF0F0F0u;
        desc.selectedBackgroundColor = 0xFFFFC080u;
        // Anchored at the middle of the left and the right edge.
        desc.findItemDesc("leftText")->position = CPosition(10, rowHeight / 2, 120, rowHeight, haLeft, vaMiddle);
        desc.findItemDesc("rightText")->position =
            CPosition(width - 10, rowHeight / 2, 80, rowHeight, haRight, vaMiddle);
        CTouchedListViewHeaderCellDesc& header = list->headerCellDesc("");
        header.size = CSize(width, 30);
        header.backgroundColor = 0xFF603010u;
        header.findItemDesc("text")->position = CPosition(10, 15, 180, 30, haLeft, vaMiddle);
        header.findItemDesc("text")->font = widgetfixture::roboto(10, 0xFFFFFFFFu);
        list->create(m_formWindow.get(), CPosition(0, 0, width, height), widgetfixture::roboto(11), 0, 42);
        return list;
    }

    void showForm()
    {
        m_form.show();
        ASSERT_TRUE(testsupport::runEventsUntil([this] { return m_form.isVisible(); }));
        QCoreApplication::processEvents();
    }

    static QtTouchedListViewCell* cellAt(QtTouchedListView* view, int index)
    {
        for (QtTouchedListViewCell* cell : view->sortedCells())
            if (cell->flatIndex() == index)
                return cell;
        return nullptr;
    }

    // Puts the cursor over a point of the list's scene.
    static void pointAt(QtTouchedListView* view, const QPointF& scenePoint)
    {
        QCursor::setPos(view->viewport()->mapToGlobal(view->mapFromScene(scenePoint)));
    }

    CRowsForm m_rows;
};

} // namespace touchlistdoubles
