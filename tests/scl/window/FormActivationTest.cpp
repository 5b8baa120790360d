#include "scl/window/IForm.h"

#include "scl/window/WindowDoubles.h"
#include "support/QtEventWait.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

// The forms' default activation operations over real top-level widgets on a
// real event loop.

namespace formactivationtest {
namespace {

using windowdoubles::CTestForm;

std::unique_ptr<CTestForm> makeForm(const char* title)
{
    auto* widget = new QWidget;
    widget->setWindowTitle(title);
    widget->resize(200, 100);
    auto form = std::make_unique<CTestForm>(widget, true);
    return form;
}

bool becomesActive(QWidget* widget)
{
    return testsupport::runEventsUntil([widget] { return QApplication::activeWindow() == widget; });
}

// Without a window manager a shown window is not activated by itself.
bool activate(QWidget* widget)
{
    widget->activateWindow();
    return becomesActive(widget);
}

class FormActivationTest : public ::testing::Test
{
protected:
    void SetUp() override { windowdoubles::ensureApplication(); }
};

TEST_F(FormActivationTest, RaiseShowsRestoresAndActivatesTheTopLevelWindow)
{
    auto a = makeForm("A");
    auto b = makeForm("B");
    auto* child = new QWidget(b->widget());
    CTestForm panel(child, false);
    panel.setPanelKind(true);
    b->widget()->showMinimized();
    a->widget()->show();
    ASSERT_TRUE(activate(a->widget()));
    EXPECT_FALSE(b->isActive(false));

    // A panel inside B raises B, the window that holds it.
    panel.raiseOverParent();
    EXPECT_FALSE(b->widget()->isMinimized());
    EXPECT_TRUE(becomesActive(b->widget()));
    EXPECT_TRUE(panel.isActive(false));
    EXPECT_TRUE(b->isActive(false));
    EXPECT_FALSE(a->isActive(false));

    // A window never shown is shown.
    auto hidden = makeForm("Hidden");
    hidden->raiseOverParent();
    EXPECT_TRUE(hidden->widget()->isVisible());
    EXPECT_TRUE(becomesActive(hidden->widget()));
    // Asking for attention while active changes nothing.
    hidden->requestAttention(true);
    EXPECT_TRUE(hidden->isActive(false));
}

TEST_F(FormActivationTest, ModalWidgetsCountAsTheFormOnlyWhenAskedAndMessageBoxesOnlyForTheirOwnForm)
{
    auto a = makeForm("A");
    auto b = makeForm("B");
    a->widget()->show();
    b->widget()->show();
    ASSERT_TRUE(activate(b->widget()));

    auto* box = new QMessageBox(QMessageBox::Information, "B says", "text", QMessageBox::Ok, b->widget());
    box->setWindowModality(Qt::ApplicationModal);
    box->show();
    ASSERT_TRUE(activate(box));
    EXPECT_TRUE(b->isActive(true));
    EXPECT_FALSE(a->isActive(true));
    EXPECT_FALSE(b->isActive(false));
    delete box;

    QDialog dialog(b->widget());
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    ASSERT_TRUE(activate(&dialog));
    EXPECT_TRUE(a->isActive(true));
    EXPECT_TRUE(b->isActive(true));
    EXPECT_FALSE(a->isActive(false));
}

TEST_F(FormActivationTest, FormWithoutWindowIsNeverActiveAndIgnoresRequests)
{
    auto a = makeForm("A");
    a->widget()->show();
    ASSERT_TRUE(activate(a->widget()));
    delete a->widget();
    EXPECT_FALSE(a->isActive(false));
    EXPECT_FALSE(a->isActive(true));
    a->raiseOverParent();
    a->requestAttention(true);
    a->requestAttention(false);
}

} // namespace
} // namespace formactivationtest
