#include "PanelFixture.h"

#include <QCursor>
#include <QGuiApplication>

// Reporting a form that cannot be built: the error box over the right form,
// the close at once, through the event loop or after the answer, and the
// wait cursor of a running load kept.

namespace initerrortest {

using namespace panelfixture;
using Vivor::gui::IVivorDialog;
using Vivor::gui::IVivorPanel;

enum BoxOver { overNone, overOwnForm, overOwner };

struct CErrorRow
{
    const char* name;
    bool inPanel;
    bool closeNow;
    bool viaCloseDialog;
    // Where the box must stand; the focus form (closeNow on a top-level
    // form) is left to the platform.
    BoxOver box;
    bool closedAtOnce;
    bool closedByEventLoop;
    bool closedByAnswer;
};

class InitErrorTest : public CPanelTest
{
};

TEST_P(InitErrorTest, TheBoxStandsOverTheRightFormAndTheFormClosesAsAsked)
{
    const CErrorRow rows[] = {
        {"top-level, kept until answered", false, false, false, overOwnForm, false, false, true},
        {"top-level, kept, close flag ignored", false, false, true, overOwnForm, false, false, true},
        {"top-level, closed at once", false, true, false, overNone, true, true, true},
        {"top-level, closed from the event loop", false, true, true, overNone, false, true, true},
        {"panel, kept after the answer", true, false, false, overOwner, false, false, false},
        {"panel, closed at once", true, true, false, overOwner, true, true, true},
    };
    for (const CErrorRow& row : rows) {
        SCOPED_TRACE(row.name);
        dialogfixture::CRecordingHolder holder;
        IVivorDialog* dialog = nullptr;
        if (row.inPanel) {
            IVivorPanel* panel = addPanel("panel_sized", &holder);
            ASSERT_TRUE(isLive(panel));
            dialog = dialogOf(panel);
        } else {
            dialog = make(&holder, "/plain_dialog", row.name);
            ASSERT_TRUE(dialogfixture::openTopLevel(dialog));
        }
        Vivor::scl::IForm* ownForm = dialog->dialogForm();
        Vivor::scl::IForm* owner = m_owner->dialogForm();

        dialog->HandleInitError("The form cannot be built", row.closeNow, row.viaCloseDialog);

        if (row.box == overOwnForm) {
            EXPECT_TRUE(ownForm->hasPendingModalDialogs());
        }
        if (row.box == overOwner) {
            EXPECT_TRUE(owner->hasPendingModalDialogs());
        }
        if (row.box != overOwnForm && IVivorDialog::isVivorDialog(dialog)) {
            EXPECT_FALSE(ownForm->hasPendingModalDialogs());
        }
        EXPECT_EQ(holder.results.empty(), !row.closedAtOnce);

        dialogfixture::drainEvents();
        EXPECT_EQ(holder.results.empty(), !row.closedByEventLoop);

        // The user answers whatever box there is: over the form, its owner or
        // the focus form.
        if (IVivorDialog::isVivorDialog(dialog)) {
            ownForm->closeAllModalDialogs();
        }
        owner->closeAllModalDialogs();
        for (Vivor::scl::IWindow* window : Vivor::scl::IWindow::topLevelWindows()) {
            if (auto* form = dynamic_cast<Vivor::scl::IForm*>(window))
                form->closeAllModalDialogs();
        }
        if (row.closedByAnswer) {
            testsupport::runEventsUntil([&] { return !holder.results.empty(); }, 2000);
            EXPECT_EQ(firstResult(holder), -1);
        } else {
            dialogfixture::drainEvents();
            EXPECT_TRUE(holder.results.empty());
        }

        if (!row.inPanel && IVivorDialog::isVivorDialog(dialog))
            delete dialog;
    }
}

TEST_P(InitErrorTest, TheWaitCursorOfALoadIsSetAgainAfterTheBox)
{
    IVivorDialog* dialog = make(nullptr, "/plain_dialog", "cursor");
    ASSERT_TRUE(dialogfixture::openTopLevel(dialog));
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));

    dialog->HandleInitError("The form cannot be built", false, false);

    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    dialog->dialogForm()->closeAllModalDialogs();
    dialogfixture::drainEvents();
    while (QGuiApplication::overrideCursor() != nullptr)
        QGuiApplication::restoreOverrideCursor();
    if (IVivorDialog::isVivorDialog(dialog))
        delete dialog;
}

TEST_P(InitErrorTest, AFormWithoutAWindowReportsWithoutThrowing)
{
    std::unique_ptr<IVivorDialog> dialog(make(nullptr, "/plain_dialog", "windowless"));
    EXPECT_NO_THROW(dialog->HandleInitError("The form cannot be built", true, true));
    EXPECT_FALSE(dialog->hasLiveWindow());
}

INSTANTIATE_TEST_SUITE_P(BackEnds, InitErrorTest, dialogfixture::kBothBackEnds, dialogfixture::backEndName);

} // namespace initerrortest
