// The QML touch list with 10,000 rows, as the widgets list's benchmark
// measures it: the model reset of a reload that changes the row count, the
// first frame drawn after it, a reload that keeps the count, and one scroll
// step of 30 pixels with the frame it needs. Frames are drawn by grabbing
// the window with the software scene graph, which includes reading the
// pixels back.

#include "TouchListBenchRows.h"

#include "scl/quick/QuickBackEnd.h"
#include "scl/quick/QuickWindow.h"
#include "scl/quick/touchlist/QtQuickListView.h"
#include "scl/quick/touchlist/QuickTouchedListView.h"
#include "scl/touchlist/ITouchedListView.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

using namespace Vivor::scl;

namespace {

using touchlistbench::benchRows;
using touchlistbench::CBenchRows;

// A 400 x 600 window with a list of 60-high rows.
struct CBenchList
{
    CBenchList()
    {
        window.resize(400, 600);
        window.show();
        host = std::make_unique<CQuickWindow>(&window, false);
        list = std::make_unique<CQuickTouchedListView>(&rows, false);
        touchlistbench::describeBenchCell(list->cellDesc(""));
        list->create(host.get(), CPosition(0, 0, 400, 600), CFont(), 0, 1);
        QCoreApplication::processEvents();
    }

    QQuickItem* listView() const { return list->listWrapper()->listViewItem(); }
    void frame() { benchmark::DoNotOptimize(window.grabWindow()); }

    QQuickWindow window;
    std::unique_ptr<CQuickWindow> host;
    CBenchRows rows;
    std::unique_ptr<CQuickTouchedListView> list;
};

void BM_QuickListModelReset(benchmark::State& state)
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
    state.counters["lines"] = bench.listView()->property("count").toDouble();
}
BENCHMARK(BM_QuickListModelReset)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_QuickListFirstFrame(benchmark::State& state)
{
    CBenchList bench;
    for (auto _ : state) {
        state.PauseTiming();
        bench.rows.count = 0;
        bench.list->reloadAll();
        bench.frame();
        bench.rows.count = benchRows;
        bench.list->reloadAll();
        state.ResumeTiming();
        bench.frame();
    }
}
BENCHMARK(BM_QuickListFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_QuickListReloadAgain(benchmark::State& state)
{
    CBenchList bench;
    bench.rows.count = benchRows;
    bench.list->reloadAll();
    bench.rows.dataCalls = 0;
    for (auto _ : state)
        bench.list->reloadAll();
    state.counters["cells prepared"] =
        benchmark::Counter(static_cast<double>(bench.rows.dataCalls), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_QuickListReloadAgain)->Unit(benchmark::kMicrosecond);

// One step of 30 pixels and the frame it needs; back up at the end.
void BM_QuickListScrollStep(benchmark::State& state)
{
    CBenchList bench;
    bench.rows.count = benchRows;
    bench.list->reloadAll();
    bench.frame();
    QQuickItem* listView = bench.listView();
    const qreal end = listView->property("contentHeight").toReal() - listView->height();
    qreal step = 30;
    bench.rows.dataCalls = 0;
    for (auto _ : state) {
        qreal y = listView->property("contentY").toReal() + step;
        if (y >= end || y <= 0)
            step = -step;
        listView->setProperty("contentY", y);
        bench.frame();
    }
    state.counters["cells prepared"] =
        benchmark::Counter(static_cast<double>(bench.rows.dataCalls), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_QuickListScrollStep)->Unit(benchmark::kMicrosecond);

// The frame alone, without moving the content.
void BM_QuickListFrame(benchmark::State& state)
{
    CBenchList bench;
    bench.rows.count = benchRows;
    bench.list->reloadAll();
    for (auto _ : state)
        bench.frame();
}
BENCHMARK(BM_QuickListFrame)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // Drawn with the software scene graph, offscreen where there is no
    // display (there a frame is drawn but its pixels read back empty),
    // unless the caller chose otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication application(argc, argv);
    registerQuickBackEnd();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
