#include "scl/viewstack/ViewStackController.h"

#include "scl/buttons/IButton.h"
#include "scl/control/IControl.h"
#include "scl/static/IStatic.h"
#include "scl/viewstack/ViewStackFixture.h"
#include "scl/widgets/QtViewStackAnimatorBase.h"

#include <QPointer>

#include <gtest/gtest.h>

// The view stack over real widget panels and navigation controls: the order
// of its notifications, who is shown, what the navigation bar says and where
// its title goes, and what becomes of the views it lets go.

namespace viewstackcontrollertest {
namespace {

using namespace viewstackfixture;

class ViewStackControllerTest : public CViewStackFixture
{
protected:
    void SetUp() override
    {
        CViewStackFixture::SetUp();
        m_back.reset(IButton::createInstance(wsWidgets, &m_noClicks, false, false));
        m_back->create(m_hostWindow.get(), CPosition(0, 0, 60, 30), CStringUtf8(), CFont(), 0, 1, nullptr, nullptr);
        m_title.reset(IStatic::createInstance(wsWidgets));
        m_title->createStatic(m_hostWindow.get(), CPosition(20, 0, 200, 30), CStringUtf8(), CFont(), 0, 2);
        CTRL(m_title.get())->setPosition(titlePosition(haLeft));
        m_right.reset(IButton::createInstance(wsWidgets, &m_noClicks, false, false));
        m_right->create(m_hostWindow.get(), CPosition(260, 0, 60, 30), CStringUtf8(), CFont(), 0, 3, nullptr,
                        nullptr);
        WIN(m_back.get())->setVisible(false);
        WIN(m_right.get())->setVisible(false);
    }

    // A stack over a root panel with the navigation bar, listened to.
    std::unique_ptr<CViewStackController> makeStack(bool rootShowsBack = false)
    {
        m_root = makePanel("root");
        m_root->setVisible(true);
        auto stack = std::make_unique<CViewStackController>(m_root, info("root"), WIN(m_back.get()),
                                                            WIN(m_title.get()), WIN(m_right.get()), rootShowsBack);
        stack->addEventsHandler(&m_listener);
        return stack;
    }

    // As the skin gives it: with its width and height.
    static CPosition titlePosition(int hAlign)
    {
        CPosition position(20, 0, 200, 30, hAlign);
        position.widthGiven = true;
        position.heightGiven = true;
        return position;
    }

    std::string backText() const { return WIN(m_back.get())->text().c_str(); }
    std::string titleText() const { return WIN(m_title.get())->text().c_str(); }
    bool backShown() const { return WIN(m_back.get())->isVisible(); }

    std::unique_ptr<IButton> m_back;
    std::unique_ptr<IStatic> m_title;
    std::unique_ptr<IButton> m_right;
    CLoggedPanel* m_root = nullptr;
};

TEST_F(ViewStackControllerTest, ARootStackShowsItsTitleAndNoBackButton)
{
    auto stack = makeStack();
    EXPECT_EQ(titleText(), "ROOT.TITLE");
    EXPECT_FALSE(backShown());
    EXPECT_EQ(backText(), "");
    // The root is neither shown nor told.
    EXPECT_TRUE(m_log.empty());
    // The controller owns the root: its own close must not delete it.
    EXPECT_FALSE(m_root->isAutoDelete());
    EXPECT_EQ(stack->views(), std::vector<IWindow*>{m_root});
    EXPECT_NE(stack->itemInfo(0), nullptr);
    EXPECT_EQ(stack->itemInfo(1), nullptr);
    EXPECT_EQ(stack->itemInfo(-1), nullptr);
}

TEST_F(ViewStackControllerTest, ANonAnimatedPushHidesThePreviousViewAndTellsInOrder)
{
    auto stack = makeStack();
    CLoggedPanel* one = makePanel("one");
    one->setAutoDelete(true);
    CViewStackItemInfo* oneInfo = info("one");
    stack->pushView(one, oneInfo, false);

    EXPECT_EQ(m_log, (CLog{"willHide(root)", "willShow(one)", "didHide(root)", "didShow(one)"}));
    EXPECT_EQ(m_listener.infos["one"], oneInfo);
    EXPECT_FALSE(visible(m_root));
    EXPECT_TRUE(visible(one));
    EXPECT_FALSE(one->isAutoDelete());
    EXPECT_EQ(stack->views(), (std::vector<IWindow*>{m_root, one}));
    EXPECT_EQ(titleText(), "ONE.TITLE");
    // The back button names the page below; the right button shows its text.
    EXPECT_TRUE(backShown());
    EXPECT_EQ(backText(), "ROOT.BACK");
    EXPECT_TRUE(WIN(m_right.get())->isVisible());
    EXPECT_EQ(std::string(WIN(m_right.get())->text().c_str()), "ONE.RIGHT");
}

TEST_F(ViewStackControllerTest, ANonAnimatedPopShowsTheViewBelowAndDisposesOfTheTop)
{
    auto stack = makeStack();
    QPointer<QObject> oneWidget;
    CLoggedPanel* one = makePanel("one");
    oneWidget = one->qObject();
    stack->pushView(one, info("one"), false);
    m_log.clear();

    stack->popView(false);
    EXPECT_EQ(m_log, (CLog{"willHide(one)", "willShow(root)", "didHide(one)", "didShow(root)", "closed(one,-1)",
                           "deleted(one)"}));
    EXPECT_TRUE(oneWidget.isNull());
    EXPECT_TRUE(visible(m_root));
    EXPECT_FALSE(backShown());
    EXPECT_FALSE(WIN(m_right.get())->isVisible());
    EXPECT_EQ(titleText(), "ROOT.TITLE");

    // The root stays.
    m_log.clear();
    stack->popView(false);
    stack->popView(true);
    EXPECT_TRUE(m_log.empty());
    EXPECT_EQ(stack->views().size(), 1u);
}

TEST_F(ViewStackControllerTest, TheTitleMakesRoomForTheBackButtonByItsAlignment)
{
    struct Row
    {
        int hAlign;
        CPosition shifted;
    };
    // The back button is 60 wide: 70 to the right, or 70 narrower when
    // centred; an end-aligned title stays.
    const Row rows[] = {{haLeft, CPosition(90, 0, 200, 30, haLeft)},
                        {haCenter, CPosition(20, 0, 130, 30, haCenter)},
                        {haRight, CPosition(20, 0, 200, 30, haRight)}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hAlign);
        const CPosition design = titlePosition(row.hAlign);
        CTRL(m_title.get())->setPosition(design);
        auto stack = makeStack();
        stack->pushView(makePanel("one"), info("one"), false);
        EXPECT_TRUE(backShown());
        EXPECT_EQ(CTRL(m_title.get())->position(), row.shifted);
        stack->pushView(makePanel("two"), info("two"), false);
        EXPECT_EQ(CTRL(m_title.get())->position(), row.shifted);
        EXPECT_EQ(backText(), "ONE.BACK");

        stack->popToRootView(false);
        EXPECT_FALSE(backShown());
        EXPECT_EQ(CTRL(m_title.get())->position(), design);
    }
}

TEST_F(ViewStackControllerTest, ARootThatShowsBackKeepsTheBackButtonWithItsOwnText)
{
    auto stack = makeStack(true);
    EXPECT_TRUE(backShown());
    EXPECT_EQ(backText(), "ROOT.BACK");
    EXPECT_EQ(CTRL(m_title.get())->position(), CPosition(90, 0, 200, 30));
    stack->pushView(makePanel("one"), info("one"), false);
    stack->popView(false);
    EXPECT_TRUE(backShown());
    EXPECT_EQ(backText(), "ROOT.BACK");
}

TEST_F(ViewStackControllerTest, TheOnlyBackTextAppliesOnPushAndPopOnly)
{
    const CScopedOnlyBackText onlyBack("Back");
    auto stack = makeStack();
    CLoggedPanel* one = makePanel("one");
    stack->pushView(one, info("one"), false);
    EXPECT_EQ(backText(), "Back");
    stack->pushView(makePanel("two"), info("two"), false);
    EXPECT_EQ(backText(), "Back");
    stack->showTopView();
    EXPECT_EQ(backText(), "ONE.BACK");
    stack->pushView(makePanel("three"), info("three"), false);
    EXPECT_EQ(backText(), "Back");
    stack->popView(false);
    EXPECT_EQ(backText(), "Back");
    stack->popToView(one);
    EXPECT_EQ(backText(), "ROOT.BACK");
    stack->pushView(makePanel("two"), info("two"), false);
    stack->popToRootView(false);
    EXPECT_EQ(backText(), "");
}

TEST_F(ViewStackControllerTest, ABackButtonWithoutTextKeepsItsOwn)
{
    auto stack = makeStack();
    WIN(m_back.get())->setText(CStringUtf8("<"));
    stack->setBackButtonUseText(false);
    stack->pushView(makePanel("one"), info("one"), false);
    EXPECT_TRUE(backShown());
    EXPECT_EQ(backText(), "<");
}

TEST_F(ViewStackControllerTest, PopToRootTellsEachViewFromTheTopDown)
{
    auto stack = makeStack();
    for (const char* name : {"one", "two", "three"})
        stack->pushView(makePanel(name), info(name), false);
    m_log.clear();

    stack->popToRootView(false);
    EXPECT_EQ(m_log, (CLog{"willHide(three)", "didHide(three)", "closed(three,-1)", "deleted(three)",
                           "willHide(two)", "didHide(two)", "closed(two,-1)", "deleted(two)", "willHide(one)",
                           "willShow(root)", "didHide(one)", "closed(one,-1)", "deleted(one)", "didShow(root)"}));
    EXPECT_EQ(stack->views(), std::vector<IWindow*>{m_root});
    EXPECT_TRUE(visible(m_root));
    EXPECT_EQ(titleText(), "ROOT.TITLE");
}

TEST_F(ViewStackControllerTest, PopToViewStopsAtTheViewOrGoesDownToTheRoot)
{
    auto stack = makeStack();
    CLoggedPanel* one = makePanel("one");
    stack->pushView(one, info("one"), false);
    stack->pushView(makePanel("two"), info("two"), false);
    stack->pushView(makePanel("three"), info("three"), false);
    m_log.clear();

    stack->popToView(one);
    EXPECT_EQ(m_log, (CLog{"willHide(three)", "didHide(three)", "closed(three,-1)", "deleted(three)",
                           "willHide(two)", "willShow(one)", "didHide(two)", "closed(two,-1)", "deleted(two)",
                           "didShow(one)"}));
    EXPECT_TRUE(visible(one));
    EXPECT_EQ(titleText(), "ONE.TITLE");

    // The top itself: only shown and told again.
    m_log.clear();
    stack->popToView(one);
    EXPECT_EQ(m_log, CLog{"didShow(one)"});

    // A view that is not on the stack.
    CLoggedPanel* stranger = makePanel("stranger");
    m_log.clear();
    stack->popToView(stranger);
    EXPECT_EQ(m_log, (CLog{"willHide(one)", "didHide(one)", "closed(one,-1)", "deleted(one)", "didShow(root)"}));
    EXPECT_EQ(stack->views(), std::vector<IWindow*>{m_root});
    delete stranger;
}

TEST_F(ViewStackControllerTest, AListenerRemovedDuringANotificationIsNotCalled)
{
    struct CRemover : IViewStackControllerEvents
    {
        void viewStackWillHideView(CViewStackController* controller, IWindow*, bool) override
        {
            controller->removeEventsHandler(victim);
            controller->addEventsHandler(latecomer);
        }
        IViewStackControllerEvents* victim = nullptr;
        IViewStackControllerEvents* latecomer = nullptr;
    };
    auto stack = makeStack();
    CLog lateLog;
    CRecordingListener late(lateLog);
    late.names = m_listener.names;
    CRemover remover;
    remover.victim = &m_listener;
    remover.latecomer = &late;
    stack->removeEventsHandler(&m_listener);
    stack->addEventsHandler(&remover);
    stack->addEventsHandler(&m_listener);
    EXPECT_TRUE(stack->hasEventsHandler(&m_listener));

    CLoggedPanel* one = makePanel("one");
    late.names[one] = "one";
    stack->pushView(one, info("one"), false);
    EXPECT_EQ(m_log, CLog{});
    EXPECT_FALSE(stack->hasEventsHandler(&m_listener));
    // Added during the will-hide walk: heard from the next notification on.
    EXPECT_EQ(lateLog, (CLog{"willShow(one)", "didHide(root)", "didShow(one)"}));
}

TEST_F(ViewStackControllerTest, RemoveInsertAndReplaceChangeTheStackQuietly)
{
    auto stack = makeStack();
    CLoggedPanel* one = makePanel("one");
    CLoggedPanel* two = makePanel("two");
    stack->pushView(one, info("one"), false);
    stack->pushView(two, info("two"), false);
    m_log.clear();

    // Inserted below a view: hidden, not told.
    CLoggedPanel* between = makePanel("between");
    between->setVisible(true);
    stack->insertView(between, info("three"), two);
    EXPECT_EQ(stack->views(), (std::vector<IWindow*>{m_root, one, between, two}));
    EXPECT_FALSE(visible(between));
    EXPECT_TRUE(m_log.empty());

    // Replaced: the old view stays as it is and is no longer the stack's.
    CLoggedPanel* replacement = makePanel("replacement");
    stack->replaceView(between, replacement);
    EXPECT_EQ(stack->views(), (std::vector<IWindow*>{m_root, one, replacement, two}));
    EXPECT_TRUE(m_log.empty());
    delete between;
    m_log.clear();

    // Removing the root while others exist drops it silently.
    stack->removeView(m_root);
    EXPECT_EQ(m_log, (CLog{"closed(root,-1)", "deleted(root)"}));
    stack->removeView(replacement);
    EXPECT_EQ(stack->views(), (std::vector<IWindow*>{one, two}));
    // Removing the top is a pop.
    m_log.clear();
    stack->removeView(two);
    EXPECT_EQ(m_log, (CLog{"willHide(two)", "willShow(one)", "didHide(two)", "didShow(one)", "closed(two,-1)",
                           "deleted(two)"}));
    // The last view stays; a view not on the stack changes nothing.
    m_log.clear();
    stack->removeView(one);
    CLoggedPanel* stranger = makePanel("stranger");
    stack->insertView(makePanel("pushed"), info("one"), stranger);
    EXPECT_EQ(m_log, (CLog{"willHide(one)", "willShow(pushed)", "didHide(one)", "didShow(pushed)"}));
    delete stranger;
}

TEST_F(ViewStackControllerTest, AnEmptyRightTextHidesTheRightButton)
{
    auto stack = makeStack();
    stack->pushView(makePanel("one"), info("one"), false);
    EXPECT_TRUE(WIN(m_right.get())->isVisible());
    stack->pushView(makePanel("two"), new CViewStackItemInfo(&m_texts, CStringUtf8("two.title"),
                                                            CStringUtf8("two.back"), CStringUtf8()),
                    false);
    EXPECT_FALSE(WIN(m_right.get())->isVisible());
    EXPECT_EQ(std::string(WIN(m_right.get())->text().c_str()), "");
}

TEST_F(ViewStackControllerTest, HideTakesTheTopViewAndTheBarAway)
{
    auto stack = makeStack();
    stack->pushView(makePanel("one"), info("one"), false);
    m_log.clear();
    stack->hide();
    EXPECT_EQ(m_log, (CLog{"willHide(one)", "didHide(one)"}));
    EXPECT_FALSE(backShown());
    EXPECT_FALSE(WIN(m_title.get())->isVisible());
    EXPECT_FALSE(WIN(m_right.get())->isVisible());
    m_log.clear();
    stack->showTopView();
    EXPECT_EQ(m_log, (CLog{"willShow(one)", "didShow(one)"}));
    EXPECT_TRUE(WIN(m_title.get())->isVisible());
}

TEST_F(ViewStackControllerTest, HidingAStackWhoseTopWindowIsGoneStopsTheProgram)
{
    EXPECT_DEATH(
        {
            auto stack = makeStack();
            m_root->destroyWindow();
            stack->hide();
        },
        "topView->isWindow\\(\\)");
}

TEST_F(ViewStackControllerTest, TitlesDoubleAmpersandsAndTakeTheirArgumentsInTurn)
{
    CViewStackItemInfo item(&m_texts, CStringUtf8("amp.title"), CStringUtf8(), CStringUtf8());
    EXPECT_EQ(std::string(item.title().c_str()), "Tom && Jerry: %1 of %1");
    item.m_titleArgs = {CStringUtf8("3"), CStringUtf8("7")};
    // The first argument fills every "%1"; the second finds none left.
    EXPECT_EQ(std::string(item.title().c_str()), "Tom && Jerry: 3 of 3");
    EXPECT_EQ(std::string(item.backText().c_str()), "");
}

TEST_F(ViewStackControllerTest, ClearDisposesOfEveryViewWithoutTellingAnyone)
{
    auto stack = makeStack();
    stack->pushView(makePanel("one"), info("one"), false);
    m_log.clear();
    stack->clear();
    EXPECT_EQ(m_log, (CLog{"closed(one,-1)", "deleted(one)", "closed(root,-1)", "deleted(root)"}));
    EXPECT_TRUE(stack->views().empty());
}

// An animator of the other toolkit: only what the controller asks of it.
class CQuickDouble : public QtViewStackAnimatorBase
{
public:
    using QtViewStackAnimatorBase::QtViewStackAnimatorBase;
    WindowingSubsystem windowingSubsystem() const override { return wsQuick; }
    void start() override {}

protected:
    void addFadeAnimation(bool, IWindow*) override {}
    void addOpacityAnimation(bool) override {}
    void addResizeAnimation(const CPosition&) override {}
    void addStackAnimations(IWindow*, IWindow*, const CPoint&, const CPoint&) override {}
    void addSlideAnimation(IWindow*, bool, bool, bool, const CPoint&, const CPoint&) override {}
    void stop() override {}
};

TEST_F(ViewStackControllerTest, TheAnimatorFollowsTheViewsToolkitAndTheDurationOverride)
{
    CViewStackController::AnimatorFactory::setMaker(
        wsQuick, [](CViewStackController* controller) { return new CQuickDouble(controller); });
    CViewStackController stack;
    CLoggedPanel* panel = makePanel("panel");

    struct Row
    {
        int duration;
        int expected;
    };
    for (const Row row : {Row{-1, 200}, Row{0, 200}, Row{500, 500}}) {
        SCOPED_TRACE(row.duration);
        CViewStackController single;
        single.setAnimationDuration(row.duration);
        single.slideInView(panel, CViewStackController::edgeLeft);
        ASSERT_NE(single.animator(), nullptr);
        EXPECT_EQ(single.animator()->duration(), row.expected);
    }

    stack.slideInView(panel, CViewStackController::edgeLeft);
    QPointer<QtViewStackAnimatorBase> widgets = stack.animator();
    ASSERT_FALSE(widgets.isNull());
    EXPECT_EQ(widgets->windowingSubsystem(), wsWidgets);
    ASSERT_TRUE(waitForAnimationEnd(stack));

    // A quick view replaces the animator.
    QWidget quickHost;
    windowdoubles::CTestWindow quickView(new QWidget(&quickHost), true);
    quickView.subsystem = wsQuick;
    stack.slideInView(&quickView, CViewStackController::edgeLeft);
    EXPECT_TRUE(widgets.isNull());
    ASSERT_NE(stack.animator(), nullptr);
    EXPECT_EQ(stack.animator()->windowingSubsystem(), wsQuick);
    stack.animator()->finishNow();
    CViewStackController::AnimatorFactory::setMaker(wsQuick, {});
    delete panel;
}

} // namespace
} // namespace viewstackcontrollertest
