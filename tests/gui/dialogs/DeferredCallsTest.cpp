// The binding's deferred calls, closing and form events over both back ends,
// in real windows: batches and their order, calls that delete their dialog
// or throw, a destroyed window, closing with a message box open, modal runs,
// the auto-release after a close and the shortcuts.

#include "DialogFixture.h"

#include "gui/dialogs/DialogAppHooks.h"
#include "support/LogCapture.h"

#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdexcept>

namespace deferredcallstest {

using namespace dialogfixture;
using Vivor::gui::IVivorDialog;
using Vivor::scl::IForm;

class DeferredCallsTest : public CDialogTest
{
};

// Calls posted together run in posting order in one batch; a call posted
// while the batch runs waits for a later batch.
TEST_P(DeferredCallsTest, ABatchRunsInOrderAndCallsPostedMeanwhileRunLater)
{
    IVivorDialog* dialog = make();
    ASSERT_TRUE(openTopLevel(dialog));
    std::vector<std::string> order;
    dialog->postDeferredCall([&] { order.push_back("a"); }, true);
    dialog->postDeferredCall(
        [&] {
            order.push_back("b");
            dialog->postDeferredCall([&] { order.push_back("c"); }, false);
        },
        false);
    dialog->postDeferredCall([&] { order.push_back("d"); }, true);
    // Never inside the post.
    EXPECT_TRUE(order.empty());
    ASSERT_TRUE(testsupport::runEventsUntil([&] { return order.size() == 4; }));
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "d", "c"}));
    EXPECT_FALSE(dialog->hasDeferredCalls());
    delete dialog;
}

// A call that deletes its dialog ends the batch: the calls after it never
// run (and nothing touches the deleted dialog).
TEST_P(DeferredCallsTest, ACallThatDeletesTheDialogDropsTheRestOfItsBatch)
{
    IVivorDialog* dialog = make();
    ASSERT_TRUE(openTopLevel(dialog));
    std::vector<std::string> order;
    dialog->postDeferredCall([&] { order.push_back("first"); }, true);
    dialog->postDeferredCall(
        [&order, dialog] {
            order.push_back("delete");
            delete dialog;
        },
        false);
    dialog->postDeferredCall([&] { order.push_back("after"); }, false);
    ASSERT_TRUE(testsupport::runEventsUntil([&] { return m_probe.destroyed == 1; }));
    drainEvents();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "delete"}));
    EXPECT_FALSE(IVivorDialog::isVivorDialog(dialog));
}

// A call that throws is reported in the log and the rest of its batch runs;
// one that deletes the dialog and then throws still ends the batch.
TEST_P(DeferredCallsTest, AThrowingCallIsLoggedAndTheRegistryIsCheckedBeforeTheRest)
{
    qal::test::CLogCapture::configureAll();
    IVivorDialog* dialog = make();
    ASSERT_TRUE(openTopLevel(dialog));
    std::vector<std::string> order;
    dialog->postDeferredCall([] { throw std::runtime_error("no table"); }, false);
    dialog->postDeferredCall([&] { order.push_back("after the throw"); }, false);
    ASSERT_TRUE(testsupport::runEventsUntil([&] { return order.size() == 1; }));
    const auto lines = qal::test::CLogCapture::records("GUI.VivorDialog");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, "ERROR");
    EXPECT_EQ(lines[0].message, "A deferred call failed: no table");

    dialog->postDeferredCall(
        [dialog] {
            delete dialog;
            throw std::logic_error("gone");
        },
        false);
    dialog->postDeferredCall([&] { order.push_back("never"); }, false);
    ASSERT_TRUE(testsupport::runEventsUntil([&] { return m_probe.destroyed == 1; }));
    drainEvents();
    EXPECT_EQ(order, (std::vector<std::string>{"after the throw"}));
    EXPECT_EQ(qal::test::CLogCapture::records("GUI.VivorDialog").size(), 2u);
}

// Once the window is destroyed, calls that need it are dropped; the others
// still run.
TEST_P(DeferredCallsTest, CallsThatNeedTheWindowAreDroppedOnceItIsDestroyed)
{
    IVivorDialog* dialog = make();
    ASSERT_TRUE(openTopLevel(dialog));
    std::vector<std::string> order;
    dialog->postDeferredCall([&] { order.push_back("queued, needs window"); }, true);
    dialog->postDeferredCall([&] { order.push_back("queued, no window needed"); }, false);
    dialog->dialogWindow()->destroyWindow();
    dialog->postDeferredCall([&] { order.push_back("posted after, needs window"); }, true);
    dialog->postDeferredCall([&] { order.push_back("posted after, no window needed"); }, false);
    ASSERT_TRUE(testsupport::runEventsUntil([&] { return order.size() == 2; }));
    drainEvents();
    EXPECT_EQ(order, (std::vector<std::string>{"queued, no window needed", "posted after, no window needed"}));
    delete dialog;
}

// Destroying a dialog with calls queued runs none of them, later or ever.
TEST_P(DeferredCallsTest, DestroyingADialogWithQueuedCallsRunsNoneOfThem)
{
    IVivorDialog* dialog = make();
    ASSERT_TRUE(openTopLevel(dialog));
    int runs = 0;
    dialog->postDeferredCall([&] { ++runs; }, false);
    dialog->postDeferredCall([&] { ++runs; }, true);
    delete dialog;
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < 100)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(runs, 0);
}

// A form closed from a button goes through the event loop, tells its holder
// the result and releases itself.
TEST_P(DeferredCallsTest, ClosingATopLevelFormUnregistersItWithTheResultAndReleasesIt)
{
    CRecordingHolder holder;
    IVivorDialog* dialog = make(&holder, "/test_dialog", "closing");
    ASSERT_TRUE(openTopLevel(dialog));
    dialog->closeDialog(7);
    // Never synchronously.
    EXPECT_TRUE(dialog->dialogWindow()->isVisible());
    EXPECT_EQ(holder.findVivorDialog("closing", false), dialog);
    ASSERT_TRUE(testsupport::runEventsUntil([&] { return m_probe.destroyed == 1; }));
    ASSERT_FALSE(holder.results.empty());
    EXPECT_EQ(holder.results.front(), 7);
    EXPECT_TRUE(holder.vivorDialogs().empty());
}

// With a message box up, the box is closed and the form hidden first; the
// form closes on a later pass and the holder gets the given result, not the
// box's.
TEST_P(DeferredCallsTest, CloseDialogWithAMessageBoxOpenClosesTheBoxFirst)
{
    CRecordingHolder holder;
    IVivorDialog* dialog = make(&holder, "/test_dialog", "boxed");
    ASSERT_TRUE(openTopLevel(dialog));
    IForm* form = dialog->dialogForm();
    int boxAnswers = 0;
    int boxResult = -100;
    form->showInformationBox("Table closed", "Lobby", [&](int result, bool) {
        ++boxAnswers;
        boxResult = result;
    });
    ASSERT_TRUE(form->hasPendingModalDialogs());

    dialog->closeDialog(3);
    EXPECT_FALSE(form->hasPendingModalDialogs());
    EXPECT_FALSE(dialog->dialogWindow()->isVisible());
    EXPECT_EQ(boxAnswers, 1);
    EXPECT_EQ(boxResult, 0);
    EXPECT_TRUE(holder.results.empty());

    ASSERT_TRUE(testsupport::runEventsUntil([&] { return m_probe.destroyed == 1; }));
    drainEvents();
    ASSERT_FALSE(holder.results.empty());
    EXPECT_EQ(holder.results.front(), 3);
    EXPECT_EQ(boxAnswers, 1);
}

// A hidden form with a box still up closes once: the box is ended and the
// close is not posted again and again.
TEST_P(DeferredCallsTest, AHiddenFormWithABoxUpClosesOnce)
{
    CRecordingHolder holder;
    IVivorDialog* dialog = make(&holder, "/test_dialog", "hidden");
    ASSERT_TRUE(openTopLevel(dialog));
    IForm* form = dialog->dialogForm();
    int boxAnswers = 0;
    form->showWarningBox("Connection lost", "Lobby", [&](int, bool) { ++boxAnswers; });
    dialog->dialogWindow()->setVisible(false);
    dialog->closeDialog(4);
    ASSERT_TRUE(testsupport::runEventsUntil([&] { return m_probe.destroyed == 1; }));
    drainEvents();
    EXPECT_EQ(boxAnswers, 1);
    ASSERT_FALSE(holder.results.empty());
    EXPECT_EQ(holder.results.front(), 4);
}

// A modal dialog ends its run with the given result and is left to whoever
// ran it.
TEST_P(DeferredCallsTest, CloseDialogEndsAModalRunWithTheResultAndKeepsTheDialog)
{
    IVivorDialog* owner = make(nullptr, "/test_dialog", "owner");
    ASSERT_TRUE(openTopLevel(owner));
    CProbe modalProbe;
    IVivorDialog* dialog = makeDialog(backEnd(), m_model, nullptr, "/test_dialog", "modal", &modalProbe);
    QTimer::singleShot(0, [dialog] { dialog->closeDialog(9); });
    // A run that nothing ends stops after a while with a result the test rejects.
    QTimer::singleShot(10000, [dialog] {
        if (IVivorDialog::isVivorDialog(dialog) && dialog->hasLiveWindow())
            dialog->dialogForm()->endModal(-7);
    });
    EXPECT_EQ(dialog->dialogForm()->doModal(owner->dialogForm()), 9);
    drainEvents();
    EXPECT_TRUE(IVivorDialog::isVivorDialog(dialog));
    EXPECT_EQ(modalProbe.destroyed, 0);
    delete dialog;
    delete owner;
}

// Escape closes with 0 only when the form asks for it, whatever modifiers
// are held.
TEST_P(DeferredCallsTest, EscapeClosesWithZeroOnlyWhenTheFormAsksForIt)
{
    struct Row
    {
        bool closeOnEscape;
        Qt::KeyboardModifiers modifiers;
        bool closes;
    };
    const Row rows[] = {
        {false, Qt::NoModifier, false},
        {true, Qt::NoModifier, true},
        {true, Qt::ShiftModifier, true},
        {true, Qt::ControlModifier, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.modifiers) + (row.closeOnEscape ? 1000 : 0));
        CRecordingHolder holder;
        CProbe probe;
        IVivorDialog* dialog = makeDialog(backEnd(), m_model, &holder, "/test_dialog", "escape", &probe);
        ASSERT_TRUE(openTopLevel(dialog));
        setCloseOnEscape(dialog, row.closeOnEscape);
        EXPECT_EQ(dialog->dialogForm()->shortcutPressed(Qt::Key_Escape, row.modifiers, ""), row.closes);
        if (row.closes) {
            ASSERT_TRUE(testsupport::runEventsUntil([&] { return probe.destroyed == 1; }));
            ASSERT_FALSE(holder.results.empty());
            EXPECT_EQ(holder.results.front(), 0);
        } else {
            drainEvents();
            EXPECT_TRUE(dialog->dialogWindow()->isVisible());
            delete dialog;
        }
    }
}

class CRecordingHooks : public Vivor::gui::IDialogAppHooks
{
public:
    void reloadContentAfterUpdate() override { events.push_back("reload content"); }
    void dialogActivated() override { events.push_back("activated"); }
    std::vector<std::string> events;
};

// Control+F12 switches the orientation (0 counts as landscape); Control+F5
// reloads the content, then the dialog.
TEST_P(DeferredCallsTest, ControlShortcutsSwitchTheOrientationAndReload)
{
    CRecordingHooks hooks;
    Vivor::gui::setDialogAppHooks(&hooks);
    IVivorDialog* dialog = make();
    ASSERT_TRUE(openTopLevel(dialog));
    IForm* form = dialog->dialogForm();
    struct Row
    {
        int stored;
        int applied;
    };
    for (const Row& row : {Row{0, 1}, Row{1, 2}, Row{2, 1}}) {
        form->setUserValue(row.stored);
        m_probe.orientations.clear();
        EXPECT_TRUE(form->shortcutPressed(Qt::Key_F12, Qt::ControlModifier, ""));
        EXPECT_EQ(m_probe.orientations, std::vector<int>{row.applied});
    }
    form->setUserValue(0);
    // Not with another modifier.
    m_probe.orientations.clear();
    EXPECT_FALSE(form->shortcutPressed(Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier, ""));
    EXPECT_TRUE(m_probe.orientations.empty());

    const int loads = m_probe.loadSkinCalls;
    EXPECT_TRUE(form->shortcutPressed(Qt::Key_F5, Qt::ControlModifier, ""));
    EXPECT_EQ(hooks.events, std::vector<std::string>{"reload content"});
    EXPECT_EQ(m_probe.loadSkinCalls, loads + 1);
    EXPECT_TRUE(dialog->dialogWindow()->isVisible());
    Vivor::gui::setDialogAppHooks(nullptr);
    delete dialog;
}

// Activation refreshes the controls and runs the application's hook from
// the event loop.
TEST_P(DeferredCallsTest, ActivationRefreshesTheControlsAndRunsTheHookLater)
{
    CRecordingHooks hooks;
    Vivor::gui::setDialogAppHooks(&hooks);
    IVivorDialog* dialog = make();
    ASSERT_TRUE(openTopLevel(dialog));
    drainEvents();
    hooks.events.clear();
    const int before = m_probe.enableCalls;
    dialog->dialogForm()->formActivated(true, true);
    EXPECT_EQ(m_probe.enableCalls, before + 1);
    EXPECT_TRUE(hooks.events.empty());
    ASSERT_TRUE(testsupport::runEventsUntil([&] { return !hooks.events.empty(); }));
    EXPECT_EQ(hooks.events, std::vector<std::string>{"activated"});

    // A deactivation refreshes only.
    hooks.events.clear();
    dialog->dialogForm()->formActivated(false, false);
    EXPECT_EQ(m_probe.enableCalls, before + 2);
    drainEvents();
    EXPECT_TRUE(hooks.events.empty());
    Vivor::gui::setDialogAppHooks(nullptr);
    delete dialog;
}

INSTANTIATE_TEST_SUITE_P(BackEnds, DeferredCallsTest, kBothBackEnds, backEndName);

} // namespace deferredcallstest
