// The window manager side of forms on Linux: the window delegate that fixes
// the size and takes the minimize and maximize buttons off a form that does
// not keep its design aspect, and showing a form without activating it.

#include "scl/widgets/NativeWindowBridge.h"

#include "scl/window/WindowDoubles.h"
#include "support/QtEventWait.h"

#include <QApplication>
#include <QMainWindow>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>


namespace nativewindowbridgetest {
namespace {

using namespace Vivor::scl;

constexpr Qt::WindowFlags minMax = Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;

class DelegateFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        windowdoubles::ensureApplication();
        window = std::make_unique<QMainWindow>();
        window->resize(320, 240);
        window->setMinimumSize(100, 80);
    }

    // Made on the window's first show, as the form's event watcher does.
    void showWithDelegate()
    {
        window->show();
        delegate = std::make_unique<CFormWindowDelegate>(window.get(), [this] { return keepsAspect; });
    }

    bool keepsAspect = false;
    std::unique_ptr<QMainWindow> window;
    std::unique_ptr<CFormWindowDelegate> delegate;
};

TEST_F(DelegateFixture, FormWithoutDesignAspectIsFixedAndLosesMinimizeAndMaximize)
{
    ASSERT_EQ(window->windowFlags() & minMax, minMax);
    showWithDelegate();
    EXPECT_EQ(window->minimumSize(), QSize(320, 240));
    EXPECT_EQ(window->maximumSize(), QSize(320, 240));
    EXPECT_EQ(window->windowFlags() & minMax, Qt::WindowFlags());
    // The title and the close button stay.
    EXPECT_TRUE(window->windowFlags() & Qt::WindowTitleHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowCloseButtonHint);
    // The native window carries the same hints; the window was not
    // re-created or hidden for it.
    ASSERT_NE(window->windowHandle(), nullptr);
    EXPECT_EQ(window->windowHandle()->flags() & minMax, Qt::WindowFlags());
    EXPECT_EQ(window->windowHandle()->minimumSize(), QSize(320, 240));
    EXPECT_EQ(window->windowHandle()->maximumSize(), QSize(320, 240));
    EXPECT_TRUE(window->isVisible());

    // The window manager reads the size hints of the native window: equal
    // smallest and largest sizes leave nothing to drag. (Without a window
    // manager nothing enforces them, so a drag cannot be played here.)
}

TEST_F(DelegateFixture, ProgramStillResizesAFixedWindow)
{
    showWithDelegate();
    resizeWidget(window.get(), QSize(500, 260));
    EXPECT_EQ(window->size(), QSize(500, 260));
    EXPECT_EQ(window->minimumSize(), QSize(500, 260));
    EXPECT_EQ(window->maximumSize(), QSize(500, 260));

    // A window the delegate let go, and any other widget, just resize.
    keepsAspect = true;
    delegate->update();
    resizeWidget(window.get(), QSize(50, 40));
    EXPECT_EQ(window->size(), QSize(100, 80));
    QWidget child(window.get());
    resizeWidget(&child, QSize(30, 20));
    EXPECT_EQ(child.size(), QSize(30, 20));
}

TEST_F(DelegateFixture, FormKeepingDesignAspectStaysResizable)
{
    keepsAspect = true;
    showWithDelegate();
    EXPECT_EQ(window->minimumSize(), QSize(100, 80));
    EXPECT_EQ(window->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    EXPECT_EQ(window->windowFlags() & minMax, minMax);
    EXPECT_FALSE(window->windowFlags() & Qt::CustomizeWindowHint);
    ASSERT_NE(window->windowHandle(), nullptr);
    EXPECT_EQ(window->windowHandle()->minimumSize(), QSize(100, 80));
    EXPECT_EQ(window->windowHandle()->flags() & minMax, minMax);
}

TEST_F(DelegateFixture, FlagSetLaterPutsBackWhatWasChanged)
{
    const Qt::WindowFlags before = window->windowFlags();
    showWithDelegate();
    ASSERT_EQ(window->maximumSize(), QSize(320, 240));

    keepsAspect = true;
    delegate->update();
    EXPECT_EQ(window->windowFlags(), before);
    EXPECT_EQ(window->minimumSize(), QSize(100, 80));
    EXPECT_EQ(window->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));

    // And cleared again: fixed at the size it has now.
    window->resize(400, 300);
    keepsAspect = false;
    delegate->update();
    EXPECT_EQ(window->minimumSize(), QSize(400, 300));
    EXPECT_EQ(window->maximumSize(), QSize(400, 300));
}

TEST_F(DelegateFixture, UpdatesAgainOnTheNextPassAndOutlivesItsWindow)
{
    showWithDelegate();
    // Something puts the buttons back before the event loop runs again.
    window->overrideWindowFlags(window->windowFlags() | minMax);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->windowFlags() & minMax, Qt::WindowFlags());

    window.reset();
    delegate->update();
}

TEST(ShowWithoutActivating, MarksTheFormOnlyWhenAnotherWindowKeepsTheFocus)
{
    windowdoubles::ensureApplication();
    QWidget focused;
    focused.resize(200, 100);
    focused.show();
    focused.activateWindow();
    ASSERT_TRUE(testsupport::runEventsUntil([&focused] { return QApplication::activeWindow() == &focused; }));
    ASSERT_EQ(QGuiApplication::applicationState(), Qt::ApplicationActive);
    windowdoubles::CTestWindow focusedWindow(&focused, false);

    QWidget other;
    other.resize(50, 50);
    windowdoubles::CTestWindow otherWindow(&other, false);

    // Rows: the parent window given, and whether the form is marked.
    struct Row { const char* name; IWindow* parent; int subsystem; bool marked; };
    const Row rows[] = {
        {"no parent", nullptr, wsWidgets, true},
        {"parent not focused", &otherWindow, wsWidgets, true},
        {"parent is the active window", &focusedWindow, wsWidgets, false},
        {"Qt Quick form", nullptr, wsQuick, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QWidget form;
        showWithoutActivating(row.parent, &form, row.subsystem);
        EXPECT_EQ(form.testAttribute(Qt::WA_ShowWithoutActivating), row.marked);
    }

    // What the window system then does with a marked window is its own:
    // without a window manager no shown window takes the focus, and the
    // offscreen platform activates every window it shows, marked or not.
}

} // namespace
} // namespace nativewindowbridgetest
