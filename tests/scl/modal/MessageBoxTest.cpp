#include "ModalTestSupport.h"

#include "scl/control/ControlFactory.h"
#include "scl/widgets/QtCustomMessageBox.h"
#include "scl/window/MessageBoxFormData.h"

#include <QCheckBox>
#include <QPointer>
#include <QPushButton>

#include <memory>
#include <optional>
#include <vector>

// Message boxes on a real event loop: blocking ones answered by timers,
// nested ones, asynchronous ones with their check box, boxes of no form,
// and the pending list that closes them.

namespace messageboxtest {
namespace {

using namespace Vivor::scl;
using modaltest::CBoxAnswer;
using modaltest::CModalFixture;
using modaltest::clickButton;
using modaltest::findBox;

using Str = qal::base::CStringUtf8;

struct CResult
{
    int result = -100;
    bool checked = false;
    int calls = 0;
};

IForm::ModalCallback recordInto(CResult& out)
{
    return [&out](int result, bool checked) {
        out.result = result;
        out.checked = checked;
        ++out.calls;
    };
}

// Widget forms counted, for boxes of no form.
int g_liveForms = 0;

class CCountedForm : public CWidgetForm
{
public:
    CCountedForm() { ++g_liveForms; }
    ~CCountedForm() override { --g_liveForms; }
};

class MessageBoxTest : public CModalFixture
{
};

TEST_F(MessageBoxTest, BlockingBoxAnswersTheClickedButtonAndWritesTheCheckStateOnlyForThePositiveOne)
{
    struct Case
    {
        bool question;
        QMessageBox::StandardButton click;
        int expected;
        bool written;
    };
    const Case cases[] = {
        {true, QMessageBox::Yes, QMessageBox::Yes, true},
        {true, QMessageBox::No, QMessageBox::No, false},
        {false, QMessageBox::Ok, QMessageBox::Ok, true},
    };
    for (const Case& c : cases) {
        bool checked = false;
        Qt::CursorShape shapeWhileUp = Qt::BitmapCursor;
        CBoxAnswer answer(QStringLiteral("Sure?"), [&](QMessageBox* box) {
            shapeWhileUp = cursorShape();
            EXPECT_EQ(box->parentWidget(), m_main.widget());
            EXPECT_EQ(box->windowModality(), Qt::WindowModal);
            EXPECT_EQ(box->defaultButton(), box->button(c.question ? QMessageBox::Yes : QMessageBox::Ok));
            EXPECT_TRUE(m_main.hasPendingModalDialogs());
            box->checkBox()->setChecked(true);
            clickButton(box, c.click);
        });
        const int result = m_main.messageBox(c.question ? IForm::mbiQuestion : IForm::mbiInformation, Str("Sure?"),
                                             Str("Title"), c.question, false, Str("Remember"), &checked, Str(),
                                             Str());
        EXPECT_TRUE(answer.done);
        EXPECT_EQ(result, c.expected);
        EXPECT_EQ(checked, c.written);
        EXPECT_EQ(shapeWhileUp, Qt::ArrowCursor);
        EXPECT_EQ(cursorShape(), Qt::CrossCursor);
        EXPECT_FALSE(m_main.hasPendingModalDialogs());
    }
}

TEST_F(MessageBoxTest, ButtonTextsReplaceTheToolkitsOnlyWhenGiven)
{
    CBoxAnswer answer(QStringLiteral("Leave?"), [](QMessageBox* box) {
        EXPECT_EQ(box->button(QMessageBox::Yes)->text(), QStringLiteral("Leave"));
        EXPECT_FALSE(box->button(QMessageBox::No)->text().isEmpty());
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Table"));
        EXPECT_EQ(box->icon(), QMessageBox::Question);
        EXPECT_EQ(box->checkBox(), nullptr);
        EXPECT_FALSE(box->windowFlags() & Qt::WindowContextHelpButtonHint);
        clickButton(box, QMessageBox::Yes);
    });
    EXPECT_TRUE(m_main.askQuestion(Str("Leave?"), Str("Table"), Str("Leave"), Str()));
}

TEST_F(MessageBoxTest, ClosingTheBoxCountsAsItsEscapeButtonAndDeletingItAsNoOrCancel)
{
    struct Case
    {
        bool question;
        bool deleteIt;
        int expected;
    };
    const Case cases[] = {
        {true, false, QMessageBox::No},
        {false, false, QMessageBox::Ok},
        {true, true, QMessageBox::No},
        {false, true, QMessageBox::Cancel},
    };
    for (const Case& c : cases) {
        bool checked = false;
        CBoxAnswer answer(QStringLiteral("Gone?"), [&c](QMessageBox* box) {
            if (c.deleteIt)
                delete box;
            else
                box->close();
        });
        const int result = m_main.messageBox(IForm::mbiWarning, Str("Gone?"), Str(), c.question, false,
                                             Str("Remember"), &checked, Str(), Str());
        EXPECT_EQ(result, c.expected) << c.question << c.deleteIt;
        EXPECT_FALSE(checked);
        EXPECT_FALSE(m_main.hasPendingModalDialogs());
        EXPECT_EQ(cursorShape(), Qt::CrossCursor);
    }
}

TEST_F(MessageBoxTest, ABoxOpenedWhileAnotherWaitsGoesOverItAndBothAnswerInTurn)
{
    std::vector<QString> order;
    int inner = -1;
    CBoxAnswer outerAnswer(QStringLiteral("Outer"), [&](QMessageBox* outer) {
        CBoxAnswer innerAnswer(QStringLiteral("Inner"), [&](QMessageBox* box) {
            // The waiting outer box is the modal widget over the form: the
            // inner one is put over it.
            EXPECT_EQ(box->parentWidget(), outer);
            order.push_back(QStringLiteral("inner up"));
            clickButton(box, QMessageBox::No);
        });
        inner = m_main.messageBox(IForm::mbiQuestion, Str("Inner"), Str(), true, false, Str(), nullptr, Str(), Str());
        order.push_back(QStringLiteral("inner done"));
        EXPECT_EQ(cursorShape(), Qt::ArrowCursor);
        clickButton(outer, QMessageBox::Yes);
    });
    const int outer =
        m_main.messageBox(IForm::mbiQuestion, Str("Outer"), Str(), true, false, Str(), nullptr, Str(), Str());
    EXPECT_EQ(inner, QMessageBox::No);
    EXPECT_EQ(outer, QMessageBox::Yes);
    EXPECT_EQ(order, (std::vector<QString>{QStringLiteral("inner up"), QStringLiteral("inner done")}));
    EXPECT_FALSE(m_main.hasPendingModalDialogs());
}

TEST_F(MessageBoxTest, AsyncBoxHandsOnItsResultAndTheCheckBoxsRealState)
{
    struct Case
    {
        bool question;
        bool initial;
        bool tick;
        QMessageBox::StandardButton click;
        int result;
        bool checked;
    };
    const Case cases[] = {
        {true, false, true, QMessageBox::Yes, 1, true},
        {true, false, true, QMessageBox::No, 0, true},
        {true, true, false, QMessageBox::Yes, 1, true},
        {false, true, true, QMessageBox::Ok, 1, false},
    };
    for (const Case& c : cases) {
        CResult got;
        QPointer<QMessageBox> shown;
        if (c.question)
            m_main.showQuestionBox(Str("Fold?"), Str(), Str("Auto fold"), c.initial, recordInto(got));
        else
            m_main.showInformationBox(Str("Fold?"), Str(), Str("Auto fold"), c.initial, recordInto(got));
        shown = findBox(QStringLiteral("Fold?"));
        ASSERT_FALSE(shown.isNull());
        EXPECT_EQ(shown->checkBox()->isChecked(), c.initial);
        EXPECT_TRUE(shown->testAttribute(Qt::WA_DeleteOnClose));
        EXPECT_EQ(cursorShape(), Qt::ArrowCursor);
        EXPECT_EQ(got.calls, 0);
        if (c.tick)
            shown->checkBox()->toggle();
        clickButton(shown, c.click);
        EXPECT_EQ(got.calls, 1);
        EXPECT_EQ(got.result, c.result);
        EXPECT_EQ(got.checked, c.checked);
        EXPECT_EQ(cursorShape(), Qt::CrossCursor);
        EXPECT_FALSE(m_main.hasPendingModalDialogs());
        // Deleted on close, with its watcher.
        EXPECT_TRUE(modaltest::runLoopUntil([&shown] { return shown.isNull(); }));
    }
}

TEST_F(MessageBoxTest, AsyncBoxAnsweredByATimerWhileTheLoopRuns)
{
    CResult got;
    m_main.showWarningBox(Str("Timed"), Str(), recordInto(got));
    QTimer::singleShot(20, [] { clickButton(findBox(QStringLiteral("Timed")), QMessageBox::Ok); });
    EXPECT_TRUE(modaltest::runLoopUntil([&got] { return got.calls == 1; }));
    EXPECT_EQ(got.result, 1);
    EXPECT_FALSE(got.checked);
}

TEST_F(MessageBoxTest, CloseAllClosesEveryPendingBoxAndCallsEachCallbackOnceInOrder)
{
    std::vector<std::pair<int, int>> calls;
    auto record = [&calls](int which) {
        return [&calls, which](int result, bool checked) { calls.emplace_back(which, result * 10 + int(checked)); };
    };
    m_main.showQuestionBox(Str("First"), Str(), Str("Tick"), true, record(1));
    m_main.showErrorBox(Str("Second"), Str(), record(2));
    QPointer<QMessageBox> first = findBox(QStringLiteral("First"));
    QPointer<QMessageBox> second = findBox(QStringLiteral("Second"));
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(m_main.hasPendingModalDialogs());
    m_main.closeAllModalDialogs();
    EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{1, 0}, {2, 0}}));
    EXPECT_FALSE(m_main.hasPendingModalDialogs());
    EXPECT_TRUE(modaltest::runLoopUntil([&] { return first.isNull() && second.isNull(); }));
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(MessageBoxTest, CloseFirstEndsTheOldestBoxThroughItsOwnCompletion)
{
    CResult a;
    CResult b;
    m_main.showQuestionBox(Str("A"), Str(), recordInto(a));
    m_main.showQuestionBox(Str("B"), Str(), recordInto(b));
    m_main.closeFirstModalDialog();
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(a.result, 0);
    EXPECT_EQ(b.calls, 0);
    EXPECT_TRUE(m_main.hasPendingModalDialogs());
    m_main.closeFirstModalDialog();
    EXPECT_EQ(b.calls, 1);
    EXPECT_FALSE(m_main.hasPendingModalDialogs());
    m_main.closeFirstModalDialog();
    EXPECT_EQ(a.calls + b.calls, 2);
}

TEST_F(MessageBoxTest, CloseFirstEndsAWaitingBlockingBox)
{
    CBoxAnswer poll(QStringLiteral("Wait"), [this](QMessageBox*) { m_main.closeFirstModalDialog(); });
    const int result = m_main.messageBox(IForm::mbiQuestion, Str("Wait"), Str(), true, false, Str(), nullptr, Str(),
                                         Str());
    EXPECT_NE(result, QMessageBox::Yes);
    EXPECT_FALSE(m_main.hasPendingModalDialogs());
}

TEST_F(MessageBoxTest, RegisteredDialogsAreListedOnceAndClosed)
{
    QDialog modal(m_main.widget());
    modal.setWindowModality(Qt::WindowModal);
    modal.show();
    QWidget plain;
    plain.show();
    m_main.registerModalDialog(&modal);
    m_main.registerModalDialog(&modal);
    m_main.registerModalDialog(&plain);
    m_main.unregisterModalDialog(&plain);
    m_main.registerModalDialog(&plain);
    m_main.closeFirstModalDialog();
    EXPECT_FALSE(modal.isVisible());
    EXPECT_EQ(modal.result(), 0);
    EXPECT_TRUE(plain.isVisible());
    m_main.closeFirstModalDialog();
    EXPECT_FALSE(plain.isVisible());
    EXPECT_FALSE(m_main.hasPendingModalDialogs());
}

TEST_F(MessageBoxTest, ABoxOfNoFormIsApplicationModalAndLeavesNoFormBehind)
{
    CControlFactory<IForm>::setMaker(wsWidgets, []() -> IForm* { return new CCountedForm; });
    CResult got;
    IForm::showDetachedQuestionBox(Str("Alone"), Str(), Str("Tick"), false, recordInto(got));
    EXPECT_EQ(g_liveForms, 1);
    QPointer<QMessageBox> box = findBox(QStringLiteral("Alone"));
    ASSERT_FALSE(box.isNull());
    EXPECT_NE(qobject_cast<QtCustomMessageBox*>(box.data()), nullptr);
    EXPECT_EQ(box->parentWidget(), nullptr);
    EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
    box->checkBox()->setChecked(true);
    clickButton(box, QMessageBox::Yes);
    EXPECT_EQ(got.calls, 1);
    EXPECT_EQ(got.result, 1);
    EXPECT_TRUE(got.checked);
    EXPECT_EQ(g_liveForms, 0);
    EXPECT_TRUE(modaltest::runLoopUntil([&box] { return box.isNull(); }));
}

TEST_F(MessageBoxTest, ABoxOfNoFormDeletedUnansweredStillTakesItsCursorAndFormAway)
{
    CControlFactory<IForm>::setMaker(wsWidgets, []() -> IForm* { return new CCountedForm; });
    CResult got;
    IForm::showDetachedErrorBox(Str("Dropped"), Str(), recordInto(got));
    delete findBox(QStringLiteral("Dropped"));
    EXPECT_EQ(got.calls, 0);
    EXPECT_EQ(g_liveForms, 0);
}

TEST_F(MessageBoxTest, ABoxWhoseFormWindowGoesReportsNothingAndTakesItsCursorBack)
{
    CWidgetForm owner;
    ASSERT_TRUE(owner.createTopLevelForm(nullptr));
    owner.setVisible(true);
    CResult got;
    owner.showInformationBox(Str("Orphan"), Str(), recordInto(got));
    QPointer<QMessageBox> box = findBox(QStringLiteral("Orphan"));
    ASSERT_FALSE(box.isNull());
    EXPECT_EQ(box->parentWidget(), owner.widget());
    owner.destroyWindow();
    EXPECT_TRUE(box.isNull());
    EXPECT_EQ(got.calls, 0);
}

TEST_F(MessageBoxTest, ANonLiveFormsBoxIsNotDeletedWithItsForm)
{
    // A form without a window that the caller owns: the box is application
    // modal, and the caller's form survives it.
    CWidgetForm notShown;
    CResult got;
    notShown.showInformationBox(Str("Early"), Str(), recordInto(got));
    QMessageBox* box = findBox(QStringLiteral("Early"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
    clickButton(box, QMessageBox::Ok);
    EXPECT_EQ(got.calls, 1);
    EXPECT_FALSE(notShown.hasPendingModalDialogs());
}

TEST_F(MessageBoxTest, ABoxOutlivingItsWindowlessFormStillAnswersItsCallback)
{
    // The caller deletes its window-less form while the box is open; the
    // box answers later without reaching back into the form.
    auto notShown = std::make_unique<CWidgetForm>();
    CResult got;
    notShown->showInformationBox(Str("Outlives"), Str(), recordInto(got));
    QPointer<QMessageBox> box = findBox(QStringLiteral("Outlives"));
    ASSERT_FALSE(box.isNull());
    notShown.reset();
    clickButton(box, QMessageBox::Ok);
    EXPECT_EQ(got.calls, 1);
    EXPECT_EQ(got.result, 1);
    EXPECT_TRUE(modaltest::runLoopUntil([&box] { return box.isNull(); }));
}

TEST(MessageBoxFormDataTest, ATextWithoutLineFeedGetsOne)
{
    const CMessageBoxFormData plain(1, Str("Hello"), Str("C"), false, Str(), true, Str(), Str());
    EXPECT_STREQ(plain.m_text.c_str(), "Hello\n");
    EXPECT_TRUE(plain.checkState());
    EXPECT_TRUE(plain.m_images.isEmpty());
    const CMessageBoxFormData lines(1, Str("a\nb"), Str(), true, Str(), false, Str(), Str());
    EXPECT_STREQ(lines.m_text.c_str(), "a\nb");
}

} // namespace
} // namespace messageboxtest
