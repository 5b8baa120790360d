#include "ModalTestSupport.h"

#include "game/text/StringBundle.h"
#include "scl/widgets/WidgetCheckBox.h"

#include <QPointer>

// Showing a form as a window-modal dialog, over the modal window that is up
// over its parent, and the warning a form gives for a value it cannot take.

namespace showformtest {
namespace {

using namespace Vivor::scl;
using modaltest::CModalFixture;

using Str = qal::base::CStringUtf8;

// A form that tells when it is deleted.
class CTrackedForm : public CWidgetForm
{
public:
    explicit CTrackedForm(bool* deleted) : m_deleted(deleted) {}
    ~CTrackedForm() override { *m_deleted = true; }

private:
    bool* m_deleted;
};

class CNoEvents : public ICheckBoxEvents
{
public:
    void checkBoxChecked(ICheckBox* /*checkBox*/) override {}
};

class ShowFormTest : public CModalFixture
{
};

TEST_F(ShowFormTest, AFormWithoutAWindowDeletesItselfOnlyWhenAutoDeleting)
{
    for (const bool autoDelete : {true, false}) {
        bool deleted = false;
        auto* form = new CTrackedForm(&deleted);
        form->setAutoDelete(autoDelete);
        form->showForm();
        EXPECT_EQ(deleted, autoDelete) << autoDelete;
        if (!deleted) {
            EXPECT_FALSE(form->isWindow());
            delete form;
        }
    }
}

TEST_F(ShowFormTest, ALiveFormIsShownAsAWindowModalDialogOverItsModalParent)
{
    enum Kind { kDialog, kTopLevel };
    struct Case
    {
        Kind kind;
        // Another dialog of the main form is running when the form is shown.
        bool modalUp;
    };
    const Case cases[] = {{kDialog, false}, {kTopLevel, false}, {kDialog, true}, {kTopLevel, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", modal up " << c.modalUp);
        CWidgetForm running;
        if (c.modalUp) {
            running.doModalAsync(&m_main, [](int, bool) {});
            ASSERT_EQ(QApplication::activeModalWidget(), running.widget());
        }

        CWidgetForm form;
        if (c.kind == kDialog)
            ASSERT_TRUE(form.createDialog(&m_main));
        else
            ASSERT_TRUE(form.createTopLevelForm(&m_main));
        ASSERT_FALSE(form.widget()->isVisible());
        QWidget* const expectedParent = c.modalUp ? running.widget() : m_main.widget();

        form.showForm();
        QWidget* widget = form.widget();
        EXPECT_TRUE(widget->isVisible());
        EXPECT_EQ(widget->windowModality(), Qt::WindowModal);
        EXPECT_EQ(widget->windowType(), Qt::Dialog);
        EXPECT_TRUE(widget->isWindow());
        EXPECT_EQ(widget->parentWidget(), expectedParent);
        EXPECT_EQ(form.parentWindow(true), IWindow::fromQObject(expectedParent));

        form.destroyWindow();
        if (c.modalUp) {
            QPointer<QWidget> runningWidget = running.widget();
            running.endModal(0);
            EXPECT_TRUE(modaltest::runLoopUntil([&runningWidget] { return runningWidget.isNull(); }));
        }
    }
}

TEST_F(ShowFormTest, AnIncorrectValueFocusesItsControlAndWarnsWithoutWaiting)
{
    const char* const warningText = "That value cannot be used here.";
    const QString warning = QString::fromUtf8(warningText);
    Vivor::defaultStringBundle().setText("error-message.dialog-data.incorrect-value-entered", Str(warningText));

    struct Case
    {
        int controlId;
        // Index of the check box that holds the focus afterwards.
        int focused;
    };
    // 99 names no control: the focus stays where it was, the warning comes.
    const Case cases[] = {{41, 1}, {99, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.controlId);
        CWidgetForm dialog;
        ASSERT_TRUE(dialog.createDialog(&m_main));
        dialog.setText(Str("Seat options"));
        CNoEvents events;
        CWidgetCheckBox first(&events);
        CWidgetCheckBox second(&events);
        first.create(&dialog, CPosition(10, 10, 120, 20, haLeft, vaTop), Str("Top up"), CFont(), 0, 40, nullptr);
        second.create(&dialog, CPosition(10, 40, 120, 20, haLeft, vaTop), Str("Sit out"), CFont(), 0, 41, nullptr);
        QWidget* const checks[] = {first.widget(), second.widget()};
        dialog.showForm();
        first.setFocus();
        ASSERT_EQ(dialog.widget()->focusWidget(), checks[0]);

        QPointer<QMessageBox> shownBox;
        QString caption;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QWidget* boxParent = nullptr;
        int buttons = 0;
        QString checkBoxText;
        modaltest::CBoxAnswer answer(warning, [&](QMessageBox* box) {
            shownBox = box;
            caption = box->windowTitle();
            icon = box->icon();
            boxParent = box->parentWidget();
            buttons = box->buttons().size();
            checkBoxText = box->checkBox() != nullptr ? box->checkBox()->text() : QString();
            modaltest::clickButton(box, QMessageBox::Ok);
        });

        dialog.reportIncorrectValue(c.controlId);
        // The box is up but nothing waited for it; the focus went first.
        EXPECT_FALSE(answer.done);
        EXPECT_TRUE(dialog.hasPendingModalDialogs());
        EXPECT_EQ(dialog.widget()->focusWidget(), checks[c.focused]);

        EXPECT_TRUE(modaltest::runLoopUntil([&] { return answer.done && shownBox.isNull(); }));
        EXPECT_EQ(caption, QStringLiteral("Seat options"));
        EXPECT_EQ(icon, QMessageBox::Warning);
        EXPECT_EQ(boxParent, dialog.widget());
        EXPECT_EQ(buttons, 1);
        EXPECT_TRUE(checkBoxText.isEmpty());
        EXPECT_FALSE(dialog.hasPendingModalDialogs());
        EXPECT_EQ(cursorShape(), Qt::CrossCursor);
    }
}

} // namespace
} // namespace showformtest
