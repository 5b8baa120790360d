#include "scl/window/FormDoubles.h"
#include "scl/window/WindowDoubles.h"

#include "ModalTestSupport.h"

#include <QEventLoop>
#include <QTimer>

// The modal run of a form on the Qt Quick subsystem: a nested event loop
// kept in the form's "modalEventLoop" property until the dialog's result
// comes, with the form's auto-delete flag held off meanwhile.

namespace quickmodalruntest {
namespace {

using namespace Vivor::scl;
using formdoubles::CTestLogicForm;

class QuickModalRunTest : public testing::Test
{
protected:
    void SetUp() override { windowdoubles::ensureApplication(); }
};

TEST_F(QuickModalRunTest, TheNestedLoopEndsWithTheDialogsResult)
{
    CTestLogicForm form;
    form.subsystem = wsQuick;
    form.setAutoDelete(true);
    bool loopSet = false;
    bool autoDeleteDuringRun = true;
    QTimer::singleShot(10, [&form, &loopSet, &autoDeleteDuringRun] {
        loopSet = qobject_cast<QEventLoop*>(form.qObject()->property("modalEventLoop").value<QObject*>()) != nullptr;
        autoDeleteDuringRun = form.isAutoDelete();
        // What the quick dialog's watcher reports when the dialog closed.
        form.onModalDialogFinished(form.qObject(), 4);
    });
    EXPECT_EQ(form.doModal(nullptr), 4);
    EXPECT_TRUE(form.isAutoDelete());
    // A form on the stack: its window goes on the next turn, the form stays.
    form.setAutoDelete(false);
    EXPECT_TRUE(loopSet);
    EXPECT_FALSE(autoDeleteDuringRun);
    EXPECT_TRUE(form.isDialog());
    EXPECT_TRUE(modaltest::runLoopUntil([&form] { return !form.isWindow(); }));
}

TEST_F(QuickModalRunTest, WithoutADialogTheRunReturnsAtOnceWithoutALoop)
{
    CTestLogicForm form;
    form.subsystem = wsQuick;
    form.failCreation = true;
    bool timerRan = false;
    QTimer::singleShot(0, [&timerRan] { timerRan = true; });
    EXPECT_EQ(form.doModal(nullptr), 0);
    // No loop ran: the pending timer has not fired.
    EXPECT_FALSE(timerRan);
    QCoreApplication::processEvents();
}

} // namespace
} // namespace quickmodalruntest
