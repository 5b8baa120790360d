#include "scl/widgets/QtCustomLabel.h"
#include "scl/widgets/WidgetForm.h"

#include "scl/menus/IMenu.h"
#include "scl/menus/IMenuItem.h"
#include "scl/widgets/GrabOutput.h"
#include "scl/widgets/WidgetControl.h"
#include "scl/widgets/WidgetBackEnd.h"
#include "scl/widgets/WidgetWindow.h"
#include "scl/window/WindowDoubles.h"
#include "support/QtEventWait.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

// The widget form over real widgets: its three kinds of native widget, its
// looks, the scroll area of panels that do not fit and its dialog's close
// rules.

namespace widgetformtest {
namespace {

using namespace Vivor::scl;

// A dialog form whose data exchange and close check the test decides.
class CCheckedForm : public CWidgetForm
{
public:
    bool updateData(bool save) override
    {
        exchanges.push_back(save);
        return save ? dataValid : true;
    }
    bool canClose(int) override { return allowClose; }
    void formClosed(int result) override
    {
        closed.push_back(result);
        CWidgetForm::formClosed(result);
    }

    bool dataValid = true;
    bool allowClose = true;
    std::vector<bool> exchanges;
    std::vector<int> closed;
};

class WidgetFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        windowdoubles::ensureApplication();
        registerWidgetBackEnd();
    }
};

TEST_F(WidgetFormTest, EachKindGetsItsNativeWidget)
{
    CWidgetForm main;
    ASSERT_TRUE(main.createTopLevelForm(nullptr));
    QMainWindow* mainWindow = main.qForm();
    ASSERT_NE(mainWindow, nullptr);
    // The central label is the widget static's label; it fills the client
    // area, lets the mouse through and keeps its id after the temporary
    // control let it go.
    auto* central = qobject_cast<QtCustomLabel*>(mainWindow->centralWidget());
    ASSERT_NE(central, nullptr);
    EXPECT_EQ(central->property("sclDlgCtrlID").toInt(), -10);
    EXPECT_TRUE(central->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(central->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    EXPECT_EQ(IWindow::fromQObject(central), nullptr);
    EXPECT_EQ(central->focusPolicy() & Qt::TabFocus, 0);

    CWidgetForm dialog;
    ASSERT_TRUE(dialog.createDialog(&main));
    EXPECT_NE(qobject_cast<QtCustomDialog*>(dialog.qDialog()), nullptr);
    EXPECT_EQ(dialog.qDialog()->parentWidget(), mainWindow);

    CWidgetForm panel;
    ASSERT_TRUE(panel.createPanel(&main));
    ASSERT_NE(panel.qPanel(), nullptr);
    EXPECT_TRUE(panel.qPanel()->isFlat());

    // A dialog opened from the panel belongs to the main window.
    CWidgetForm fromPanel;
    ASSERT_TRUE(fromPanel.createDialog(&panel));
    EXPECT_EQ(fromPanel.qDialog()->parentWidget(), mainWindow);

    // The factory makes widget forms.
    std::unique_ptr<IForm> made(IForm::createInstance(wsWidgets));
    EXPECT_NE(dynamic_cast<CWidgetForm*>(made.get()), nullptr);
    EXPECT_EQ(IForm::createInstance(7), nullptr);
}

TEST_F(WidgetFormTest, AskingForAnotherKindOrAPanelWithoutParentStopsTheProgram)
{
    EXPECT_DEATH(
        {
            CWidgetForm dialog;
            dialog.createDialog(nullptr);
            dialog.qForm();
        },
        "m_isDialog == false && m_isPanel == false");
    EXPECT_DEATH(
        {
            CWidgetForm panel;
            panel.createPanel(nullptr);
        },
        "qOwnerWidget != nullptr");
}

TEST_F(WidgetFormTest, FormsAreBlackPanelsAndBorderlessFormsTransparent)
{
    CWidgetForm main;
    ASSERT_TRUE(main.createTopLevelForm(nullptr));
    const QString name = main.widget()->objectName();
    EXPECT_TRUE(main.widget()->styleSheet().endsWith(QStringLiteral(";background-color: black; }")))
        << main.widget()->styleSheet().toStdString();
    EXPECT_TRUE(main.widget()->styleSheet().startsWith(QStringLiteral("*#") + name + QStringLiteral(" { color: ")));

    CWidgetForm panel;
    ASSERT_TRUE(panel.createPanel(&main));
    EXPECT_TRUE(panel.widget()->styleSheet().endsWith(QStringLiteral(";background-color: transparent; border: none; }")))
        << panel.widget()->styleSheet().toStdString();

    main.setBorderless();
    EXPECT_EQ(static_cast<int>(main.windowFlags()), 10243);
    EXPECT_TRUE(main.widget()->styleSheet().endsWith(QStringLiteral(";background-color: transparent; }")))
        << main.widget()->styleSheet().toStdString();
}

TEST_F(WidgetFormTest, FixedFlagsOnWidgetForms)
{
    CWidgetForm main;
    ASSERT_TRUE(main.createTopLevelForm(nullptr));
    main.setWindowFlags(main.windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    const unsigned before = static_cast<unsigned>(main.windowFlags());
    main.applyFixedWindowFlags();
    EXPECT_EQ(static_cast<unsigned>(main.windowFlags()), (before & 0x7ffe7fffu) | 0x100u);

    CWidgetForm dialog;
    ASSERT_TRUE(dialog.createDialog(&main));
    dialog.setBorderless();
    dialog.applyFixedWindowFlags();
    EXPECT_EQ(static_cast<unsigned>(dialog.windowFlags()), 10243u & 0x7ffe3fffu);
}

// A panel at x in a 300 x 200 parent, 100 px wide.
struct ScrollRow
{
    const char* name;
    int x;
    int y;
    bool scrollArea;
};

TEST_F(WidgetFormTest, PanelsThatDoNotFitTheirParentGetAScrollArea)
{
    const ScrollRow rows[] = {
        {"inside", 10, 10, false},
        {"2 px over the right edge", 202, 10, false},
        {"3 px over the right edge", 203, 10, true},
        {"3 px over the bottom", 10, 103, true},
        {"entirely right of the parent", 300, 10, false},
        {"entirely below the parent", 10, 200, false},
    };
    for (const ScrollRow& row : rows) {
        SCOPED_TRACE(row.name);
        CWidgetForm main;
        ASSERT_TRUE(main.createDialog(nullptr));
        main.widget()->resize(300, 200);
        CWidgetForm panel;
        ASSERT_TRUE(panel.createPanel(&main));
        panel.moveWindow(CPosition(row.x, row.y, 100, 100));
        panel.checkForScrollable(false);
        EXPECT_EQ(panel.scrollArea() != nullptr, row.scrollArea);
        EXPECT_EQ(panel.underlyingObject() != nullptr, row.scrollArea);
        if (row.scrollArea) {
            QScrollArea* area = panel.scrollArea();
            EXPECT_EQ(area->widget(), panel.widget());
            EXPECT_EQ(area->geometry(), QRect(row.x, row.y, 300 - row.x, 200 - row.y));
            EXPECT_EQ(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
            EXPECT_EQ(panel.parentWindow(), static_cast<IWindow*>(&main));
            EXPECT_EQ(panel.frameRect(), CPosition(area->frameGeometry()));
        }
    }
}

TEST_F(WidgetFormTest, APanelMovedOutsideLosesItsScrollAreaAndIsGivenBack)
{
    CWidgetForm main;
    ASSERT_TRUE(main.createDialog(nullptr));
    main.widget()->resize(300, 200);
    CWidgetForm panel;
    ASSERT_TRUE(panel.createPanel(&main));
    panel.moveWindow(CPosition(250, 10, 100, 100));
    panel.checkForScrollable(true);
    QPointer<QScrollArea> area = panel.scrollArea();
    ASSERT_FALSE(area.isNull());
    // Scroll bars asked for: Qt's own policies stay.
    EXPECT_EQ(area->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);

    // Moving goes to the scroll area; a new size resizes both.
    panel.moveWindow(CPosition(320, 10, 120, 100));
    EXPECT_EQ(area->pos(), QPoint(320, 10));
    EXPECT_EQ(area->width(), 50 + 20);
    EXPECT_EQ(panel.widget()->width(), 120);

    panel.checkForScrollable(true);
    EXPECT_TRUE(area.isNull());
    EXPECT_EQ(panel.widget()->parentWidget(), main.widget());
}

TEST_F(WidgetFormTest, ResettingTheScrollPositionCentresTheBarsAndClosingGivesThePanelBack)
{
    CWidgetForm main;
    ASSERT_TRUE(main.createDialog(nullptr));
    main.widget()->resize(300, 200);
    CWidgetForm panel;
    ASSERT_TRUE(panel.createPanel(&main));
    panel.moveWindow(CPosition(0, 0, 400, 200));
    panel.checkForScrollable(true);
    QPointer<QScrollArea> area = panel.scrollArea();
    ASSERT_FALSE(area.isNull());
    area->horizontalScrollBar()->setRange(0, 101);
    panel.resetScrollPosition();
    EXPECT_EQ(area->horizontalScrollBar()->value(), 50);
    EXPECT_EQ(area->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    panel.formClosed(0);
    EXPECT_TRUE(area.isNull());
    EXPECT_EQ(panel.widget()->parentWidget(), main.widget());
}

TEST_F(WidgetFormTest, TopLevelFormsAndDialogsNeverScroll)
{
    CWidgetForm main;
    ASSERT_TRUE(main.createTopLevelForm(nullptr));
    main.moveWindow(CPosition(-500, -500, 4000, 4000));
    main.checkForScrollable(false);
    EXPECT_EQ(main.scrollArea(), nullptr);
}

TEST_F(WidgetFormTest, AnAcceptedDialogWhoseDataIsInvalidStaysOpen)
{
    CCheckedForm form;
    ASSERT_TRUE(form.createDialog(nullptr));
    QDialog* dialog = form.qDialog();
    dialog->show();
    form.dataValid = false;
    dialog->accept();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(form.closed.empty());
    EXPECT_EQ(form.exchanges, (std::vector<bool>{false, true}));

    // A refused close keeps it too.
    form.dataValid = true;
    form.allowClose = false;
    dialog->reject();
    EXPECT_TRUE(dialog->isVisible());

    form.allowClose = true;
    std::vector<int> results;
    form.setModalCallback([&results](int result, bool) { results.push_back(result); });
    dialog->accept();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(form.closed, std::vector<int>{1});
    EXPECT_EQ(results, std::vector<int>{1});
    // The finished dialog's window goes on the next turn of the loop.
    EXPECT_TRUE(testsupport::runEventsUntil([&form] { return !form.isWindow(); }));
}

TEST_F(WidgetFormTest, WithOneScreenNoOwnerScreenIsStored)
{
    ASSERT_EQ(QGuiApplication::screens().size(), 1);
    CWidgetForm main;
    ASSERT_TRUE(main.createTopLevelForm(nullptr));
    EXPECT_FALSE(main.widget()->property("ownerScreen").isValid());
    CWidgetForm dialog;
    ASSERT_TRUE(dialog.createDialog(&main));
    EXPECT_FALSE(dialog.widget()->property("ownerScreen").isValid());
}

// A form of the Qt Quick back end over a plain QWindow, as far as the widget
// form looks at its owner.
class CQuickOwnerForm : public windowdoubles::CTestForm
{
public:
    CQuickOwnerForm(QWindow* window) : CTestForm(window, false), m_qwindow(window) { subsystem = wsQuick; }

    IWindow* parentWindow(bool) const override { return nullptr; }
    CPosition windowRect() const override { return CPosition(m_qwindow->frameGeometry()); }
    CPosition clientRect() const override { return CPosition(0, 0, m_qwindow->width(), m_qwindow->height()); }

private:
    QWindow* m_qwindow;
};

TEST_F(WidgetFormTest, AWindowOwnedByAQuickWindowTakesItAsTransientParentWhenFirstShown)
{
    QWindow owner;
    owner.setGeometry(100, 100, 400, 300);
    owner.create();
    CQuickOwnerForm ownerForm(&owner);

    CWidgetForm form;
    ASSERT_TRUE(form.createTopLevelForm(&ownerForm));
    EXPECT_EQ(form.widget()->parentWidget(), nullptr);
    EXPECT_EQ(form.widget()->property("ownerWindow").value<QWindow*>(), &owner);

    form.setVisible(true);
    ASSERT_NE(form.widget()->windowHandle(), nullptr);
    EXPECT_EQ(form.widget()->windowHandle()->transientParent(), &owner);
    EXPECT_FALSE(form.widget()->property("ownerWindow").isValid());
    EXPECT_TRUE(form.widget()->isVisible());
}

TEST_F(WidgetFormTest, AMenuBarMovesTheControlsDownAndGoesBackToItsMenu)
{
    CWidgetForm form;
    ASSERT_TRUE(form.createTopLevelForm(nullptr));
    form.widget()->resize(300, 200);
    CWidgetControl control;
    auto* child = new QWidget(form.widget());
    control.postCreateWindow(child, 4);
    control.setPosition(CPosition(10, 10, 50, 20));

    std::unique_ptr<IMenu> menu(IMenu::createInstance(wsWidgets, true));
    ASSERT_NE(menu, nullptr);
    menu->appendMenuItem(IMenuItem::createInstance(wsWidgets, "File", 1, "", false));
    form.setMenuBar(menu.get());
    const int height = form.topInset();
    ASSERT_GT(height, 0);
    EXPECT_EQ(form.qForm()->menuWidget(), menu->qObject());
    EXPECT_FALSE(menu->ownsQObject());
    EXPECT_EQ(menu->eventsHandler(), static_cast<IMenuEvents*>(&form));
    EXPECT_EQ(child->y(), 10 + height);

    form.removeMenuBar();
    EXPECT_EQ(form.qForm()->menuWidget(), nullptr);
    ASSERT_TRUE(menu->hasQObject());
    EXPECT_EQ(menu->qObject()->parent(), nullptr);
    EXPECT_TRUE(menu->ownsQObject());
    EXPECT_EQ(menu->eventsHandler(), nullptr);
    EXPECT_EQ(form.topInset(), 0);
    EXPECT_EQ(child->y(), 10);
    // Without a background the form keeps its size.
    EXPECT_EQ(form.widget()->size(), QSize(300, 200));
    // Nothing to remove twice.
    form.removeMenuBar();
}

TEST_F(WidgetFormTest, ActivationLetsTheNativeWindowFindTheForm)
{
    CWidgetForm main;
    ASSERT_TRUE(main.createTopLevelForm(nullptr));
    main.setVisible(true);
    ASSERT_NE(main.widget()->windowHandle(), nullptr);
    EXPECT_EQ(IWindow::fromQObject(main.widget()->windowHandle()), nullptr);
    main.formActivated(true, true);
    EXPECT_EQ(IWindow::fromQObject(main.widget()->windowHandle()), static_cast<IWindow*>(&main));
    EXPECT_EQ(main.topInset(), 0);
    widgetgrabs::keepGrab(main.grabImage(), "widget-form");
}

} // namespace
} // namespace widgetformtest
