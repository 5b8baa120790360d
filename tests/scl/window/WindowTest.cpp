#include "scl/window/IWindow.h"

#include "WindowDoubles.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QScreen>
#include <QScrollArea>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

// The first widget loads the system's font configuration, and fontconfig
// keeps its caches until the process ends.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

using namespace Vivor::scl;
using windowdoubles::CTestForm;
using windowdoubles::CTestWindow;

namespace windowtest {

class WindowTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { windowdoubles::ensureApplication(); }
};

} // namespace windowtest

using windowtest::WindowTest;

TEST_F(WindowTest, QtDeletingTheObjectLeavesADeadWindow)
{
    auto* widget = new QWidget;
    CTestWindow window(widget, false);
    window.setDlgCtrlID(42);
    window.setTimer(1, 1000, true);
    ASSERT_TRUE(window.isWindow());
    EXPECT_EQ(window.dlgCtrlID(), 42);

    delete widget;
    EXPECT_FALSE(window.isWindow());
    EXPECT_EQ(window.dlgCtrlID(), -1);
    EXPECT_EQ(window.screen(), QGuiApplication::primaryScreen());
    // Only the timers go; nothing reaches the deleted widget.
    window.detach();
    EXPECT_EQ(window.findTimer(1), nullptr);
    window.destroyWindow();
}

TEST_F(WindowTest, OwnedObjectsAreDeletedWithTheWindowOthersSurvive)
{
    QPointer<QWidget> owned = new QWidget;
    QPointer<QWidget> borrowed = new QWidget;
    {
        CTestWindow owner(owned, true);
        CTestWindow user(borrowed, false);
    }
    EXPECT_TRUE(owned.isNull());
    ASSERT_FALSE(borrowed.isNull());
    EXPECT_EQ(IWindow::fromQObject(borrowed), nullptr);
    delete borrowed;
}

TEST_F(WindowTest, AttachMarksTheObjectAndDetachUnmarksIt)
{
    QWidget widget;
    CTestWindow window;
    window.attach(nullptr, true);
    EXPECT_FALSE(window.isWindow());

    window.attach(&widget);
    EXPECT_EQ(IWindow::fromQObject(&widget), &window);
    EXPECT_EQ(widget.objectName(), IWindow::objectNameFor(&widget));
    window.setCtrlTag("seat-3 ✓");
    EXPECT_EQ(window.ctrlTag(), qal::base::CStringUtf8("seat-3 ✓"));

    window.detach();
    EXPECT_FALSE(window.isWindow());
    EXPECT_EQ(IWindow::fromQObject(&widget), nullptr);
    EXPECT_FALSE(widget.property("sclObjAddress").isValid());

    // attachTo shares the other window's object without owning it.
    QPointer<QWidget> shared = new QWidget;
    {
        CTestWindow owner(shared, true);
        CTestWindow other;
        other.attachTo(owner);
        EXPECT_EQ(other.qObject(), shared.data());
        EXPECT_EQ(IWindow::fromQObject(shared), &other);
        other.detach();
        EXPECT_FALSE(shared.isNull());
    }
    EXPECT_TRUE(shared.isNull());
}

TEST_F(WindowTest, FromQObjectReadsOnlyAnAddressProperty)
{
    CTestWindow bound(new QWidget, true);
    QObject plain;
    QObject text;
    text.setProperty("sclObjAddress", QStringLiteral("0x1234"));
    QObject number;
    number.setProperty("sclObjAddress", 7);

    EXPECT_EQ(IWindow::fromQObject(nullptr), nullptr);
    EXPECT_EQ(IWindow::fromQObject(&plain), nullptr);
    EXPECT_EQ(IWindow::fromQObject(&text), nullptr);
    EXPECT_EQ(IWindow::fromQObject(&number), nullptr);
    EXPECT_EQ(IWindow::fromQObject(bound.qObject()), &bound);
}

TEST_F(WindowTest, ObjectNamesCarryTheObjectsAddressInUpperCaseHex)
{
    QWidget first;
    QWidget second;
    CTestWindow a(&first, false);
    CTestWindow b(&second, false);
    const QString expected =
        QStringLiteral("QAL") + QString::number(reinterpret_cast<quintptr>(&first), 16).toUpper();
    EXPECT_EQ(first.objectName(), expected);
    EXPECT_NE(first.objectName(), second.objectName());
    EXPECT_EQ(first.objectName().mid(3).toUpper(), first.objectName().mid(3));
    EXPECT_FALSE(first.objectName().mid(3).startsWith(QLatin1Char('0')));
}

TEST_F(WindowTest, DlgCtrlIDIsMinusOneUntilSet)
{
    CTestWindow unbound;
    EXPECT_EQ(unbound.dlgCtrlID(), -1);

    QWidget widget;
    CTestWindow window(&widget, false);
    EXPECT_EQ(window.dlgCtrlID(), -1);
    widget.setProperty("sclDlgCtrlID", QVariant());
    EXPECT_EQ(window.dlgCtrlID(), -1);
    window.setDlgCtrlID(0);
    EXPECT_EQ(window.dlgCtrlID(), 0);
    EXPECT_EQ(window.ctrlTag(), qal::base::CStringUtf8());
}

TEST_F(WindowTest, PostCreateWindowBindsAnOwnedObjectWithItsId)
{
    QPointer<QWidget> widget = new QWidget;
    {
        CTestWindow window;
        window.postCreateWindow(widget, 17);
        EXPECT_EQ(window.dlgCtrlID(), 17);
        EXPECT_EQ(IWindow::fromQObject(widget), &window);
        EXPECT_EQ(widget->objectName(), IWindow::objectNameFor(widget));
    }
    EXPECT_TRUE(widget.isNull());
}

TEST_F(WindowTest, ChildWindowsInChildOrderLookingThroughScrollAreas)
{
    QWidget parent;
    CTestWindow parentWindow(&parent, false);

    auto* first = new QWidget(&parent);
    CTestWindow firstWindow(first, false);
    new QWidget(&parent); // no window: skipped
    new QObject(&parent); // not a widget: skipped
    auto* area = new QScrollArea(&parent);
    auto* inner = new QWidget;
    area->setWidget(inner);
    CTestWindow innerWindow(inner, false);
    innerWindow.setDlgCtrlID(5);
    auto* last = new QWidget(&parent);
    CTestWindow lastWindow(last, false);
    lastWindow.setDlgCtrlID(5);

    const std::vector<IWindow*> expected = {&firstWindow, &innerWindow, &lastWindow};
    EXPECT_EQ(parentWindow.childWindows(), expected);
    EXPECT_EQ(parentWindow.childWindowByDlgCtrlID(5), &innerWindow);
    EXPECT_EQ(parentWindow.childWindowByDlgCtrlID(6), nullptr);
    EXPECT_TRUE(firstWindow.childWindows().empty());
}

TEST_F(WindowTest, ChildWindowsOfQuickItemsLookThroughScrollViews)
{
    QQuickItem root;
    CTestWindow rootWindow(&root, false);
    auto* item = new QQuickItem(&root);
    item->setParentItem(&root);
    CTestWindow itemWindow(item, false);
    auto* view = new QQuickItem(&root);
    view->setParentItem(&root);
    view->setObjectName(QStringLiteral("scrollView"));
    auto* content = new QQuickItem(view);
    content->setParentItem(view);
    view->setProperty("contentItem", QVariant::fromValue(static_cast<QObject*>(content)));
    // Binding renames an object, so the view itself stays unbound.
    CTestWindow contentWindow(content, false);

    const std::vector<IWindow*> expected = {&itemWindow, &contentWindow};
    EXPECT_EQ(rootWindow.childWindows(), expected);
}

TEST_F(WindowTest, SetClientSizeGrowsTheWindowByTheClientDifference)
{
    QWidget widget;
    CTestWindow window(&widget, false);
    widget.setGeometry(100, 100, 200, 150);
    window.frameExtra = 10;

    window.setClientSize(200, 150);
    EXPECT_TRUE(window.moves.empty());

    window.setClientSize(CSize(241, 163));
    ASSERT_EQ(window.moves.size(), 1u);
    EXPECT_EQ(window.moves.back(), CPosition(100, 100, 251, 173));

    widget.setGeometry(100, 100, 200, 150);
    window.fullScreen = true;
    window.setClientSize(CSize(241, 143));
    ASSERT_EQ(window.moves.size(), 2u);
    // Growth 41 and -7: the anchor moves by 20 and -3, halves toward zero.
    EXPECT_EQ(window.moves.back(), CPosition(80, 103, 251, 153));
}

TEST_F(WindowTest, GeometryHelpersKeepWhatTheyDoNotSet)
{
    QWidget widget;
    CTestWindow window(&widget, false);
    widget.setGeometry(10, 20, 30, 40);

    window.move(CPoint(5, 6));
    EXPECT_EQ(window.moves.back(), CPosition(5, 6, 30, 40));
    window.resize(70, 80);
    EXPECT_EQ(window.moves.back(), CPosition(5, 6, 70, 80));
    window.moveWindow(1, 2, 3, 4);
    EXPECT_EQ(window.moves.back(), CPosition(1, 2, 3, 4));

    CPosition client;
    window.clientRect(client);
    EXPECT_EQ(client, CPosition(0, 0, 3, 4));
}

TEST_F(WindowTest, DestroyWindowClosesChildFormsBeforeDeletingTheObject)
{
    QPointer<QWidget> parent = new QWidget;
    CTestWindow parentWindow(parent, true);
    auto* formWidget = new QWidget(parent);
    CTestForm form(formWidget, false);
    QPointer<QWidget> plainChild = new QWidget(parent);
    CTestWindow plainWindow(plainChild, true);

    bool parentAliveAtClose = false;
    form.onClose = [&] { parentAliveAtClose = !parent.isNull(); };
    parentWindow.destroyWindow();

    EXPECT_EQ(form.closedWith, std::vector<int>{-1});
    EXPECT_TRUE(parentAliveAtClose);
    EXPECT_TRUE(parent.isNull());
    EXPECT_TRUE(plainChild.isNull());
    EXPECT_FALSE(parentWindow.isWindow());
    EXPECT_FALSE(form.isWindow()); // deleted with its parent
}

TEST_F(WindowTest, DestroyWindowSurvivesAChildFormThatDeletesTheParent)
{
    QPointer<QWidget> parent = new QWidget;
    CTestWindow parentWindow(parent, true);
    CTestForm form(new QWidget(parent), false);
    form.onClose = [&] { delete parent.data(); };
    parentWindow.destroyWindow();
    EXPECT_TRUE(parent.isNull());
    EXPECT_FALSE(parentWindow.isWindow());
}

TEST_F(WindowTest, ParentsAreFoundThroughTheBackEnd)
{
    QWidget top;
    CTestForm form(&top, false);
    auto* middle = new QWidget(&top);
    CTestWindow middleWindow(middle, false);
    auto* leaf = new QWidget(middle);
    CTestWindow leafWindow(leaf, false);

    EXPECT_EQ(leafWindow.topLevelParent(), &form);
    EXPECT_EQ(leafWindow.parentTopLevelWindow(), &form);
    EXPECT_EQ(leafWindow.parentFormWindow(), &form);
    EXPECT_EQ(middleWindow.parentFormWindow(), &form);
    EXPECT_EQ(form.topLevelParent(), nullptr);
    EXPECT_EQ(form.parentFormWindow(), nullptr);
}

TEST_F(WindowTest, ScreenPrefersTheOwnerScreenProperty)
{
    QWidget widget;
    CTestWindow window(&widget, false);
    EXPECT_EQ(window.screen(), QGuiApplication::primaryScreen());
    widget.setProperty("ownerScreen", QVariant::fromValue(static_cast<QScreen*>(nullptr)));
    EXPECT_EQ(window.screen(), QGuiApplication::primaryScreen());
    widget.setProperty("ownerScreen", QVariant::fromValue(QGuiApplication::screens().back()));
    EXPECT_EQ(window.screen(), QGuiApplication::screens().back());
}

TEST_F(WindowTest, FocusWindowWalksUpToAVisibleWindow)
{
    QWidget top;
    CTestWindow topWindow(&top, false);
    auto* plain = new QWidget(&top);
    top.show();
    top.activateWindow();
    plain->setFocusPolicy(Qt::StrongFocus);
    plain->setFocus();
    QCoreApplication::processEvents();
    if (QGuiApplication::focusObject() != plain)
        GTEST_SKIP() << "the platform gave no focus";
    EXPECT_EQ(IWindow::focusWindow(), &topWindow);
    top.hide();
    EXPECT_EQ(IWindow::focusWindow(), nullptr);
}

TEST_F(WindowTest, TopLevelWindowsSkipsWindowsWithoutAWindowObject)
{
    QWidget widget;
    widget.show(); // its platform window carries no window object
    QWindow plainWindow;
    CTestWindow bound(&plainWindow, false);
    QWindow unbound;
    EXPECT_EQ(IWindow::topLevelWindows(), std::vector<IWindow*>{&bound});
}

TEST_F(WindowTest, WinCastsToTheWindowOfTheSameObject)
{
    CTestForm form(new QWidget, true);
    IForm* asForm = &form;
    EXPECT_EQ(WIN(asForm), static_cast<IWindow*>(&form));
    const IForm* constForm = &form;
    EXPECT_EQ(WIN(constForm), static_cast<const IWindow*>(&form));
    EXPECT_EQ(WIN(static_cast<IForm*>(nullptr)), nullptr);
}

using WindowDeathTest = WindowTest;

TEST_F(WindowDeathTest, ProgrammingErrorsStopTheProgram)
{
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    CTestWindow unbound;
    EXPECT_DEATH(unbound.qObject(), "qObject.*!m_window.isNull\\(\\)");
    EXPECT_DEATH(unbound.childWindows(), "childWindows.*isWindow\\(\\)");
    EXPECT_DEATH(unbound.postCreateWindow(nullptr, 1), "postCreateWindow.*m_window == nullptr && qObject != nullptr");

    QWidget widget;
    CTestWindow bound(&widget, false);
    EXPECT_DEATH(bound.postCreateWindow(new QWidget, 1), "postCreateWindow");

    struct NotAWindow : IForm
    {
        void setMenuBar(IMenu*) override {}
        void removeMenuBar() override {}
        CPosition frameRect() const override { return {}; }
        QObject* underlyingObject() const override { return nullptr; }
        void checkForScrollable(bool) override {}
        void resetScrollPosition() override {}
        QObject* createUnderlyingObject(IWindow*) override { return nullptr; }
        QtFormEventWatcherBase* createEventWatcher() override { return nullptr; }
    } notAWindow;
    EXPECT_DEATH(WIN(&notAWindow), "WIN.*obj == nullptr \\|\\| ptr != nullptr");
}

TEST_F(WindowTest, FontsArePushedOnlyInTheirState)
{
    enum class Setter { Normal, Hot, Down };
    struct Case
    {
        const char* name;
        Setter setter;
        bool hot;
        bool down;
        bool pushed;
    };
    const std::vector<Case> cases = {
        {"normal, idle", Setter::Normal, false, false, true},
        {"normal, hot", Setter::Normal, true, false, false},
        {"normal, down", Setter::Normal, false, true, false},
        {"hot, hot", Setter::Hot, true, false, true},
        {"hot, idle", Setter::Hot, false, false, false},
        {"down, down", Setter::Down, false, true, true},
        {"down, hot", Setter::Down, true, false, false},
    };
    const CFont font("Roboto", true, false, false, 0, 17.0, 0xff0000ffu, CScaling(), CScaling());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget widget;
        CTestWindow window(&widget, false);
        window.hot = c.hot;
        window.down = c.down;
        switch (c.setter) {
        case Setter::Normal:
            window.setFont(font);
            EXPECT_EQ(window.font().size(), 17.0);
            break;
        case Setter::Hot:
            window.setHotFont(font);
            EXPECT_EQ(window.hotFont().size(), 17.0);
            break;
        case Setter::Down:
            window.setDownFont(font);
            EXPECT_EQ(window.downFont().size(), 17.0);
            break;
        }
        ASSERT_EQ(window.appliedFonts.size(), c.pushed ? 1u : 0u);
        if (c.pushed) {
            EXPECT_EQ(window.appliedFonts[0], *font.qFont());
        }
        EXPECT_EQ(window.textStyleApplied, 1);
        EXPECT_EQ(window.invalidated, 1);
    }

    // A window without a Qt object only stores.
    CTestWindow unbound;
    unbound.setFont(font);
    unbound.setElideDisabled(true);
    unbound.setTextPaddings(1, 2, 3, 4);
    EXPECT_EQ(unbound.font().size(), 17.0);
    EXPECT_TRUE(unbound.isElideDisabled());
    EXPECT_EQ(unbound.textPaddings(), (CTextEdges{1, 2, 3, 4}));
    EXPECT_EQ(unbound.textStyleApplied, 0);

    QWidget widget;
    CTestWindow live(&widget, false);
    live.setElideDisabled(true);
    live.setTextPaddings(CTextEdges{1, 2, 3, 4});
    EXPECT_EQ(live.textStyleApplied, 2);
    EXPECT_EQ(live.invalidated, 2);
    EXPECT_TRUE(live.appliedFonts.empty());
}
