#include "gui/table/ForegroundQueue.h"

#include "config/common/VivorConfiguration.h"
#include "scl/window/WindowDoubles.h"
#include "support/QtEventWait.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

// The queue over real top-level windows on a real event loop: windows are
// activated and raised for real, and the queue's calls to the window
// operations are recorded on the way through.

namespace foregroundqueuetest {
namespace {

using Vivor::gui::CForegroundQueue;
using windowdoubles::CTestForm;

// A table window: a shown top-level widget and the form bound to it.
struct CTableWindow
{
    explicit CTableWindow(const char* name)
    {
        auto* widget = new QWidget;
        widget->setWindowTitle(name);
        widget->resize(240, 120);
        form = std::make_unique<CTestForm>(widget, true);
        widget->show();
    }

    QWidget* widget() const { return form->widget(); }
    bool isActive() const { return widget() != nullptr && QApplication::activeWindow() == widget(); }
    // Destroys the window without popping it, as a crash of a table would.
    void destroyWidget() { delete form->widget(); }

    std::unique_ptr<CTestForm> form;
};

bool activate(const CTableWindow& window)
{
    window.widget()->activateWindow();
    window.widget()->raise();
    return testsupport::runEventsUntil([&window] { return window.isActive(); }, 5000);
}

void runEventsFor(int ms)
{
    testsupport::runEventsUntil([] { return false; }, ms);
}

// The real queue, with every window operation it asks for recorded.
class CRecordingQueue : public CForegroundQueue
{
public:
    ~CRecordingQueue() = default;

    std::vector<std::string> calls;

    // The window base names the Qt objects it binds; the tests name windows
    // by their titles.
    static std::string nameOf(QObject* window)
    {
        auto* widget = qobject_cast<QWidget*>(window);
        return widget != nullptr ? widget->windowTitle().toStdString() : "?";
    }

    std::vector<std::string> callsOf(const std::string& kind) const
    {
        std::vector<std::string> found;
        for (const std::string& call : calls)
            if (call.rfind(kind + " ", 0) == 0)
                found.push_back(call);
        return found;
    }

protected:
    void bringWindowToFront(QObject* window, bool activate) override
    {
        calls.push_back("front " + nameOf(window) + (activate ? "" : " quietly"));
        CForegroundQueue::bringWindowToFront(window, activate);
    }
    void requestWindowAttention(QObject* window) override
    {
        calls.push_back("attention " + nameOf(window));
        CForegroundQueue::requestWindowAttention(window);
    }
};

class ForegroundQueueTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        windowdoubles::ensureApplication();
        setDelay(0);
    }
    void TearDown() override { setDelay(0); }

    static void setDelay(unsigned ms)
    {
        Vivor::common::CVivorConfiguration::instance().m_bringTableToFrontAfterMilliseconds = ms;
    }

    CRecordingQueue queue;
};

using Calls = std::vector<std::string>;

TEST_F(ForegroundQueueTest, ActiveFirstWindowPushedAgainRaisesNothing)
{
    CTableWindow a("A");
    ASSERT_TRUE(activate(a));
    queue.push(a.form.get());
    queue.push(a.form.get());
    runEventsFor(100);
    EXPECT_EQ(queue.calls, Calls{});
    EXPECT_EQ(queue.size(), 1);
    EXPECT_EQ(queue.frontForm(), a.form.get());
}

TEST_F(ForegroundQueueTest, WindowAskingWhileAnotherIsActiveWaitsForItsPopWhenThereIsNoDelay)
{
    CTableWindow a("A");
    CTableWindow b("B");
    ASSERT_TRUE(activate(a));
    queue.push(a.form.get());
    queue.push(b.form.get());
    EXPECT_EQ(queue.calls, Calls{"attention B"});
    // No timer: B stays behind however long A is worked in.
    runEventsFor(300);
    EXPECT_EQ(queue.calls, Calls{"attention B"});
    EXPECT_TRUE(a.isActive());

    queue.pop(a.form.get());
    EXPECT_EQ(queue.callsOf("front"), Calls{"front B"});
    EXPECT_TRUE(testsupport::runEventsUntil([&b] { return b.isActive(); }));
    EXPECT_EQ(queue.size(), 1);
    EXPECT_EQ(queue.frontForm(), b.form.get());
}

TEST_F(ForegroundQueueTest, WaitingWindowComesForwardOnceAfterTheDelay)
{
    setDelay(80);
    CTableWindow a("A");
    CTableWindow c("C");
    ASSERT_TRUE(activate(a));
    queue.push(a.form.get());
    queue.push(c.form.get());
    // A second push while the timer runs asks again but starts no second timer.
    queue.push(c.form.get());
    EXPECT_EQ(queue.calls, (Calls{"attention C", "attention C"}));

    EXPECT_TRUE(testsupport::runEventsUntil([&c] { return c.isActive(); }));
    runEventsFor(300);
    EXPECT_EQ(queue.callsOf("front"), Calls{"front C"});
    // The entry stays queued after its timer fired.
    EXPECT_EQ(queue.size(), 2);
    EXPECT_EQ(queue.frontForm(), a.form.get());
}

TEST_F(ForegroundQueueTest, PoppingHandsTheFrontToTheNextQueuedWindow)
{
    struct Row
    {
        const char* activeWindow;
        const char* popped;
        Calls fronts;
        int left;
    };
    // A, B and C queued in that order.
    const std::vector<Row> rows = {
        {"A", "A", {"front B"}, 2},   // the active window hands over to the one after it
        {"C", "C", {"front A"}, 2},   // the last one wraps round to the first
        {"A", "B", {}, 2},            // a window that is not active hands over nothing
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("active ") + row.activeWindow + ", popped " + row.popped);
        CRecordingQueue rowQueue;
        CTableWindow a("A");
        CTableWindow b("B");
        CTableWindow c("C");
        std::map<std::string, CTableWindow*> byName = {{"A", &a}, {"B", &b}, {"C", &c}};
        ASSERT_TRUE(activate(a));
        rowQueue.push(a.form.get());
        rowQueue.push(b.form.get());
        rowQueue.push(c.form.get());
        ASSERT_TRUE(activate(*byName[row.activeWindow]));
        rowQueue.calls.clear();

        rowQueue.pop(byName[row.popped]->form.get());
        EXPECT_EQ(rowQueue.callsOf("front"), row.fronts);
        EXPECT_EQ(rowQueue.size(), row.left);
        if (!row.fronts.empty()) {
            CTableWindow* raised = byName[row.fronts.front().substr(6)];
            EXPECT_TRUE(testsupport::runEventsUntil([raised] { return raised->isActive(); }));
        }
    }
}

TEST_F(ForegroundQueueTest, PoppingTheOnlyWindowRaisesNothing)
{
    CTableWindow a("A");
    ASSERT_TRUE(activate(a));
    queue.push(a.form.get());
    queue.pop(a.form.get());
    EXPECT_EQ(queue.calls, Calls{});
    EXPECT_EQ(queue.size(), 0);
    EXPECT_EQ(queue.frontForm(), nullptr);
}

TEST_F(ForegroundQueueTest, PopOfAnUnqueuedWindowRaisesTheHeadOnlyWhenNoQueuedWindowIsActive)
{
    CTableWindow a("A");
    CTableWindow b("B");
    CTableWindow lobby("Lobby");
    ASSERT_TRUE(activate(a));
    queue.push(a.form.get());
    queue.push(b.form.get());
    queue.calls.clear();

    // A queued window is active: nothing happens.
    queue.pop(lobby.form.get());
    EXPECT_EQ(queue.calls, Calls{});

    // The player works in a window that is not queued: the head comes forward.
    ASSERT_TRUE(activate(lobby));
    queue.pop(lobby.form.get());
    EXPECT_EQ(queue.callsOf("front"), Calls{"front A"});
    EXPECT_TRUE(testsupport::runEventsUntil([&a] { return a.isActive(); }));
    EXPECT_EQ(queue.size(), 2);
}

TEST_F(ForegroundQueueTest, WithoutActivationWindowsComeForwardQuietlyAndNeverAskForAttention)
{
    CTableWindow lobby("Lobby");
    CTableWindow a("A");
    ASSERT_TRUE(activate(lobby));
    queue.setActivateWindows(false);
    queue.push(a.form.get());
    runEventsFor(100);
    EXPECT_EQ(queue.calls, Calls{"front A quietly"});
}

TEST_F(ForegroundQueueTest, DestroyedWindowsBringNothingForwardAndLeaveAtTheNextPop)
{
    setDelay(60);
    CTableWindow a("A");
    CTableWindow b("B");
    CTableWindow c("C");
    ASSERT_TRUE(activate(a));
    queue.push(a.form.get());
    queue.push(b.form.get());
    queue.push(c.form.get());
    queue.calls.clear();

    // B's timer fires after B is gone: nothing comes forward for it.
    b.destroyWidget();
    // C's fires too and C comes forward, so both timers have run.
    EXPECT_TRUE(testsupport::runEventsUntil([&c] { return c.isActive(); }));
    runEventsFor(200);
    EXPECT_EQ(queue.callsOf("front"), Calls{"front C"});
    EXPECT_EQ(queue.size(), 3);

    // The head is gone: no front form.
    a.destroyWidget();
    EXPECT_EQ(queue.frontForm(), nullptr);
    // Popping a window that is not queued drops the dead entries, then
    // finds C active and raises nothing.
    queue.calls.clear();
    CTableWindow other("Other");
    queue.pop(other.form.get());
    EXPECT_EQ(queue.size(), 1);
    EXPECT_EQ(queue.calls, Calls{});
    EXPECT_EQ(queue.frontForm(), c.form.get());
}

TEST_F(ForegroundQueueTest, NoFormAndFormsWithoutWindowChangeNothing)
{
    CTableWindow a("A");
    ASSERT_TRUE(activate(a));
    queue.push(a.form.get());
    queue.push(nullptr);
    queue.pop(nullptr);
    CTableWindow gone("Gone");
    gone.destroyWidget();
    queue.push(gone.form.get());
    queue.pop(gone.form.get());
    EXPECT_EQ(queue.calls, Calls{});
    EXPECT_EQ(queue.size(), 1);
    EXPECT_EQ(queue.frontForm(), a.form.get());
}

TEST_F(ForegroundQueueTest, TheProcessQueueBringsTableWindowsForward)
{
    CForegroundQueue& processQueue = CForegroundQueue::instance();
    EXPECT_EQ(&processQueue, &CForegroundQueue::instance());
    EXPECT_TRUE(processQueue.activateWindows());

    CTableWindow lobby("Lobby");
    CTableWindow a("A");
    CTableWindow b("B");
    ASSERT_TRUE(activate(lobby));
    processQueue.push(a.form.get());
    EXPECT_TRUE(testsupport::runEventsUntil([&a] { return a.isActive(); }));
    processQueue.push(b.form.get());
    runEventsFor(200);
    EXPECT_TRUE(a.isActive());
    EXPECT_EQ(processQueue.frontForm(), a.form.get());

    processQueue.pop(a.form.get());
    EXPECT_TRUE(testsupport::runEventsUntil([&b] { return b.isActive(); }));
    EXPECT_EQ(processQueue.frontForm(), b.form.get());
    processQueue.pop(b.form.get());
    EXPECT_EQ(processQueue.frontForm(), nullptr);
}

} // namespace
} // namespace foregroundqueuetest
