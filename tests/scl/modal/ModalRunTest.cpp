#include "ModalTestSupport.h"

#include "scl/widgets/WidgetCheckBox.h"

#include <QCheckBox>
#include <QDialog>
#include <QPointer>

#include <vector>

// Modal runs of dialog forms on a real event loop: blocking runs ended by
// timers, one inside another, asynchronous runs with their check box and
// auto-deleting forms.

namespace modalruntest {
namespace {

using namespace Vivor::scl;
using modaltest::CModalFixture;

using Str = qal::base::CStringUtf8;

// A dialog form that tells when it is deleted.
class CTrackedDialog : public CWidgetForm
{
public:
    explicit CTrackedDialog(bool* deleted = nullptr) : m_deleted(deleted) {}
    ~CTrackedDialog() override
    {
        if (m_deleted != nullptr)
            *m_deleted = true;
    }

private:
    bool* m_deleted;
};

// A form for which no window can be made.
class CNoWindowForm : public CTrackedDialog
{
public:
    using CTrackedDialog::CTrackedDialog;
    QObject* createUnderlyingObject(IWindow*) override { return nullptr; }
};

class CNoEvents : public ICheckBoxEvents
{
public:
    void checkBoxChecked(ICheckBox* /*checkBox*/) override {}
};

// Ends the form's run with the result once its dialog is shown.
void endWhenShown(CWidgetForm& form, int result)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, &form, result] {
        if (!form.isWindow() || !form.widget()->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        form.endModal(result);
    });
    timer->start();
}

class ModalRunTest : public CModalFixture
{
};

TEST_F(ModalRunTest, ABlockingRunReturnsTheResultAndDestroysTheDialogsWindow)
{
    CTrackedDialog dialog;
    bool shownModal = false;
    QTimer::singleShot(0, [&] {
        shownModal = dialog.isWindow() && dialog.widget()->isModal()
                     && QApplication::activeModalWidget() == dialog.widget();
    });
    endWhenShown(dialog, 7);
    EXPECT_EQ(dialog.doModal(&m_main), 7);
    EXPECT_TRUE(shownModal);
    EXPECT_FALSE(dialog.isWindow());
    EXPECT_TRUE(dialog.isDialog());
}

TEST_F(ModalRunTest, ARunStartedInsideAnotherEndsFirstAndTheOuterGoesOn)
{
    CTrackedDialog outer;
    CTrackedDialog inner;
    std::vector<int> order;
    QTimer::singleShot(10, [&] {
        endWhenShown(inner, 3);
        order.push_back(inner.doModal(&m_main));
        endWhenShown(outer, 5);
    });
    order.push_back(outer.doModal(&m_main));
    EXPECT_EQ(order, (std::vector<int>{3, 5}));
    EXPECT_FALSE(outer.isWindow());
    EXPECT_FALSE(inner.isWindow());
}

TEST_F(ModalRunTest, AnInnerDialogIsPutOverTheModalDialogThatIsUp)
{
    CTrackedDialog outer;
    CTrackedDialog inner;
    QWidget* outerWidget = nullptr;
    QWidget* innerParent = nullptr;
    QTimer::singleShot(10, [&] {
        outerWidget = outer.widget();
        QTimer::singleShot(10, [&] {
            innerParent = inner.widget()->parentWidget();
            inner.endModal(1);
        });
        inner.doModal(&m_main);
        outer.endModal(2);
    });
    EXPECT_EQ(outer.doModal(&m_main), 2);
    EXPECT_NE(outerWidget, nullptr);
    EXPECT_EQ(innerParent, outerWidget);
}

TEST_F(ModalRunTest, AnAsyncRunReportsTheResultAndItsCheckBoxThenGoesOnTheNextTurn)
{
    CTrackedDialog dialog;
    ASSERT_TRUE(dialog.createDialog(&m_main));
    CNoEvents events;
    CWidgetCheckBox check(&events);
    check.create(&dialog, CPosition(10, 10, 80, 20, haLeft, vaTop), Str("Again"), CFont(), 0, 40, nullptr);
    auto* box = qobject_cast<QAbstractButton*>(check.widget());
    ASSERT_NE(box, nullptr);
    box->setChecked(true);

    std::vector<std::pair<int, bool>> calls;
    dialog.doModalAsync(&m_main, [&calls](int result, bool checked) { calls.emplace_back(result, checked); });
    EXPECT_TRUE(dialog.widget()->isVisible());
    EXPECT_TRUE(dialog.widget()->testAttribute(Qt::WA_ShowModal));
    QPointer<QWidget> widget = dialog.widget();
    QTimer::singleShot(10, [&dialog] { dialog.endModal(9); });
    EXPECT_TRUE(modaltest::runLoopUntil([&widget] { return widget.isNull(); }));
    EXPECT_EQ(calls, (std::vector<std::pair<int, bool>>{{9, true}}));
    EXPECT_FALSE(dialog.isWindow());
}

TEST_F(ModalRunTest, AnAutoDeleteFormDeletesItselfAfterItsAsyncRun)
{
    bool deleted = false;
    auto* dialog = new CTrackedDialog(&deleted);
    dialog->setAutoDelete(true);
    int result = -1;
    dialog->doModalAsync(&m_main, [&result](int value, bool) { result = value; });
    QTimer::singleShot(10, [dialog] { dialog->endModal(4); });
    EXPECT_TRUE(modaltest::runLoopUntil([&deleted] { return deleted; }));
    EXPECT_EQ(result, 4);
}

TEST_F(ModalRunTest, WithoutADialogTheRunsEndAtOnce)
{
    CNoWindowForm blocking;
    EXPECT_EQ(blocking.doModal(&m_main), 0);

    bool deleted = false;
    auto* asyncForm = new CNoWindowForm(&deleted);
    asyncForm->setAutoDelete(true);
    std::vector<std::pair<int, bool>> calls;
    asyncForm->doModalAsync(&m_main, [&calls](int result, bool checked) { calls.emplace_back(result, checked); });
    EXPECT_EQ(calls, (std::vector<std::pair<int, bool>>{{0, false}}));
    EXPECT_TRUE(deleted);
}

TEST_F(ModalRunTest, AMessageBoxFromInsideARunGoesOverTheDialog)
{
    CTrackedDialog dialog;
    QWidget* boxParent = nullptr;
    int boxResult = -1;
    QTimer::singleShot(10, [&] {
        modaltest::CBoxAnswer answer(QStringLiteral("Inside"), [&](QMessageBox* box) {
            boxParent = box->parentWidget();
            modaltest::clickButton(box, QMessageBox::Ok);
        });
        // Asked of the main form: its window has the dialog up over it.
        boxResult = m_main.informationBox(Str("Inside"), Str());
        dialog.endModal(6);
    });
    EXPECT_EQ(dialog.doModal(&m_main), 6);
    EXPECT_EQ(boxResult, QMessageBox::Ok);
    EXPECT_NE(boxParent, nullptr);
    EXPECT_NE(boxParent, m_main.widget());
}

} // namespace
} // namespace modalruntest
