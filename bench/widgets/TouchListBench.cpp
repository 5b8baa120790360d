// A graphics-view touch list of 10,000 rows: how long a reload takes (the
// first one, which makes every cell, and a later one, which binds the cells
// again), and how long one wheel step takes to scroll and draw a frame.

#include "TouchListBenchRows.h"

#include "scl/touchlist/ITouchedListView.h"
#include "scl/widgets/WidgetBackEnd.h"
#include "scl/widgets/WidgetWindow.h"
#include "scl/widgets/touchlist/QtTouchedListObject.h"
#include "scl/widgets/touchlist/QtTouchedListView.h"
#include "scl/widgets/touchlist/QtTouchedListViewPort.h"
#include "scl/widgets/touchlist/WidgetTouchedListView.h"

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

using namespace Vivor::scl;

namespace {

using touchlistbench::benchRows;
using touchlistbench::CBenchRows;

// A 400 x 600 form with a list of 60-high rows.
struct CBenchList
{
    CBenchList()
    {
        form.resize(400, 600);
        formWindow = std::make_unique<CWidgetWindow>(&form, false);
        list = std::make_unique<CWidgetTouchedListView>(&rows, false);
        touchlistbench::describeBenchCell(list->cellDesc(""));
        list->create(formWindow.get(), CPosition(0, 0, 400, 600), CFont(), 0, 1);
        form.show();
        QCoreApplication::processEvents();
    }

    QtTouchedListView* view() const { return list->listView(); }

    QWidget form;
    std::unique_ptr<CWidgetWindow> formWindow;
    CBenchRows rows;
    std::unique_ptr<CWidgetTouchedListView> list;
};

void BM_TouchListFirstReload(benchmark::State& state)
{
    CBenchList bench;
    for (auto _ : state) {
        state.PauseTiming();
        bench.rows.count = 0;
        bench.list->reloadAll();
        bench.rows.count = benchRows;
        state.ResumeTiming();
        bench.list->reloadAll();
    }
    state.counters["cells"] = static_cast<double>(bench.view()->sortedCells().size());
}
BENCHMARK(BM_TouchListFirstReload)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_TouchListReloadAgain(benchmark::State& state)
{
    CBenchList bench;
    bench.rows.count = benchRows;
    bench.list->reloadAll();
    for (auto _ : state)
        bench.list->reloadAll();
}
BENCHMARK(BM_TouchListReloadAgain)->Unit(benchmark::kMillisecond)->Iterations(10);

// One wheel notch (30 px) and the frame it needs, painted on the shown view.
void BM_TouchListScrollStep(benchmark::State& state)
{
    CBenchList bench;
    bench.rows.count = benchRows;
    bench.list->reloadAll();
    QtTouchedListView* view = bench.view();
    const QPoint inside(200, 300);
    int delta = -120;
    bench.rows.dataCalls = 0;
    for (auto _ : state) {
        QWheelEvent wheel(inside, view->viewport()->mapToGlobal(inside), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &wheel);
        // Back up at the end of the content.
        if (view->listObject()->port()->pos().y() <= -(view->contentHeight() - view->height()))
            delta = 120;
        else if (view->listObject()->port()->pos().y() >= 0)
            delta = -120;
        view->viewport()->repaint();
    }
    state.counters["cells drawn"] =
        benchmark::Counter(static_cast<double>(bench.rows.dataCalls), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TouchListScrollStep)->Unit(benchmark::kMicrosecond);

// The frame alone, without moving the content.
void BM_TouchListFrame(benchmark::State& state)
{
    CBenchList bench;
    bench.rows.count = benchRows;
    bench.list->reloadAll();
    QtTouchedListView* view = bench.view();
    bench.rows.dataCalls = 0;
    for (auto _ : state)
        view->viewport()->repaint();
    state.counters["cells drawn"] =
        benchmark::Counter(static_cast<double>(bench.rows.dataCalls), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TouchListFrame)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    registerWidgetBackEnd();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
