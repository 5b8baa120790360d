#include "scl/widgets/QtViewStackAnimator.h"

#include "scl/buttons/IButton.h"
#include "scl/viewstack/ViewStackFixture.h"
#include "scl/widgets/FadeEffect.h"
#include "scl/widgets/FadingPixmapItem.h"
#include "scl/widgets/GrabOutput.h"

#include <QCalendarWidget>
#include <QGraphicsEffect>
#include <QGraphicsOpacityEffect>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QMainWindow>
#include <QParallelAnimationGroup>
#include <QPointer>
#include <QPropertyAnimation>
#include <QVBoxLayout>

#include <gtest/gtest.h>

// The widget animator on real panels: where views start and end, how long
// each kind of animation takes, and the state every view is left in.

namespace viewstackanimatortest {
namespace {

using namespace viewstackfixture;

struct CMove
{
    QObject* target;
    QByteArray property;
    QVariant start;
    QVariant end;
    int duration;
};

// The animations of the prepared or running group.
std::vector<CMove> movesOf(const CViewStackController& controller)
{
    std::vector<CMove> moves;
    auto* group = controller.animator() != nullptr
                      ? qobject_cast<QParallelAnimationGroup*>(controller.animator()->animation())
                      : nullptr;
    if (group == nullptr)
        return moves;
    for (int i = 0; i < group->animationCount(); ++i) {
        auto* animation = qobject_cast<QPropertyAnimation*>(group->animationAt(i));
        if (animation != nullptr)
            moves.push_back({animation->targetObject(), animation->propertyName(), animation->startValue(),
                             animation->endValue(), animation->duration()});
    }
    return moves;
}

QPoint posOf(IWindow* view)
{
    return qobject_cast<QWidget*>(view->qObject())->pos();
}

class ViewStackAnimatorTest : public CViewStackFixture
{
protected:
    // A root panel over the whole host, listened to.
    std::unique_ptr<CViewStackController> makeStack()
    {
        m_root = makePanel("root");
        m_root->moveWindow(CPosition(0, 0, 320, 400));
        m_root->setVisible(true);
        auto stack =
            std::make_unique<CViewStackController>(m_root, info("root"), nullptr, nullptr, nullptr, false);
        stack->addEventsHandler(&m_listener);
        return stack;
    }

    CLoggedPanel* m_root = nullptr;
};

TEST_F(ViewStackAnimatorTest, APushSlidesTheNewViewInFromTheRight)
{
    auto stack = makeStack();
    CLoggedPanel* one = makePanel("one");
    one->moveWindow(CPosition(0, 0, 320, 400));
    stack->pushView(one, info("one"), true);

    // Placed one width to the right and shown before the animation runs.
    EXPECT_TRUE(stack->isAnimating());
    EXPECT_EQ(posOf(one), QPoint(320, 0));
    EXPECT_TRUE(visible(one));
    const std::vector<CMove> moves = movesOf(*stack);
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0].target, m_root->qObject());
    EXPECT_EQ(moves[0].end.toPoint(), QPoint(-320, 0));
    EXPECT_EQ(moves[1].target, one->qObject());
    EXPECT_EQ(moves[1].start.toPoint(), QPoint(320, 0));
    EXPECT_EQ(moves[1].end.toPoint(), QPoint(0, 0));
    for (const CMove& move : moves) {
        EXPECT_EQ(move.property, QByteArray("pos"));
        EXPECT_EQ(move.duration, 200);
    }
    EXPECT_EQ(m_log, (CLog{"willHide(root,animated)", "willShow(one,animated)"}));

    ASSERT_TRUE(waitForAnimationEnd(*stack));
    EXPECT_EQ(m_log, (CLog{"willHide(root,animated)", "willShow(one,animated)", "didHide(root,animated)",
                           "didShow(one,animated)"}));
    EXPECT_EQ(m_listener.infos["one"], stack->itemInfo(1));
    // The covered view is hidden and back where it stood.
    EXPECT_FALSE(visible(m_root));
    EXPECT_EQ(posOf(m_root), QPoint(0, 0));
    EXPECT_EQ(posOf(one), QPoint(0, 0));
    EXPECT_EQ(stack->animator()->animation(), nullptr);
}

TEST_F(ViewStackAnimatorTest, AnAnimatedPushWhileOneRunsClosesAndDeletesTheView)
{
    auto stack = makeStack();
    stack->pushView(makePanel("one"), info("one"), true);
    ASSERT_TRUE(stack->isAnimating());
    m_log.clear();

    CLoggedPanel* refused = makePanel("refused");
    QPointer<QObject> refusedWidget = refused->qObject();
    stack->pushView(refused, info("two"), true);
    EXPECT_EQ(m_log, (CLog{"closed(refused,-1)", "deleted(refused)"}));
    EXPECT_TRUE(refusedWidget.isNull());
    EXPECT_EQ(stack->views().size(), 2u);

    // An animated pop is ignored meanwhile.
    stack->popView(true);
    EXPECT_EQ(stack->views().size(), 2u);
    ASSERT_TRUE(waitForAnimationEnd(*stack));
}

TEST_F(ViewStackAnimatorTest, APopRevealsTheViewBelowFromTheLeftAndDisposesOfTheTop)
{
    auto stack = makeStack();
    CLoggedPanel* one = makePanel("one");
    one->moveWindow(CPosition(0, 0, 320, 400));
    stack->pushView(one, info("one"), false);
    m_log.clear();

    stack->popView(true);
    EXPECT_TRUE(visible(m_root));
    EXPECT_EQ(posOf(m_root), QPoint(-320, 0));
    const std::vector<CMove> moves = movesOf(*stack);
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0].target, one->qObject());
    EXPECT_EQ(moves[0].end.toPoint(), QPoint(320, 0));
    EXPECT_EQ(moves[1].end.toPoint(), QPoint(0, 0));

    ASSERT_TRUE(waitForAnimationEnd(*stack));
    EXPECT_EQ(m_log, (CLog{"willHide(one,animated)", "willShow(root,animated)", "didHide(one,animated)",
                           "closed(one,-1)", "deleted(one)", "didShow(root,animated)"}));
    EXPECT_EQ(posOf(m_root), QPoint(0, 0));
}

TEST_F(ViewStackAnimatorTest, FinishingAtOnceLeavesTheViewsWhereTheAnimationEnds)
{
    auto stack = makeStack();
    CLoggedPanel* one = makePanel("one");
    one->moveWindow(CPosition(0, 0, 320, 400));
    stack->pushView(one, info("one"), true);
    ASSERT_TRUE(stack->isAnimating());

    // popToView finishes the running push first.
    stack->popToView(one);
    EXPECT_FALSE(stack->isAnimating());
    EXPECT_EQ(posOf(one), QPoint(0, 0));
    EXPECT_EQ(posOf(m_root), QPoint(0, 0));
    EXPECT_FALSE(visible(m_root));
    EXPECT_TRUE(visible(one));
}

TEST_F(ViewStackAnimatorTest, AnimatedPopToRootSlidesStraightDownToTheRoot)
{
    auto stack = makeStack();
    for (const char* name : {"one", "two"})
        stack->pushView(makePanel(name), info(name), false);
    m_log.clear();
    stack->popToRootView(true);
    ASSERT_TRUE(waitForAnimationEnd(*stack));
    EXPECT_EQ(m_log, (CLog{"willHide(one)", "didHide(one)", "closed(one,-1)", "deleted(one)",
                           "willHide(two,animated)", "willShow(root,animated)", "didHide(two,animated)",
                           "closed(two,-1)", "deleted(two)", "didShow(root,animated)"}));
}

TEST_F(ViewStackAnimatorTest, SlideDurationsFollowTheDirectionAndTheKindOfView)
{
    IButton* control = IButton::createInstance(wsWidgets, &m_noClicks, false, false);
    control->create(m_hostWindow.get(), CPosition(10, 10, 60, 30), CStringUtf8(), CFont(), 0, 9, nullptr, nullptr);
    m_listener.names[WIN(control)] = "control";
    CLoggedPanel* panel = makePanel("panel");

    struct Row
    {
        const char* what;
        IWindow* view;
        bool show;
        int edges;
        int override;
        int duration;
    };
    const Row rows[] = {
        {"horizontal panel", panel, true, CViewStackController::edgeRight, -1, 400},
        {"vertical panel out", panel, false, CViewStackController::edgeBottom, -1, 300},
        {"vertical panel in", panel, true, CViewStackController::edgeTop, -1, 200},
        {"horizontal control", WIN(control), true, CViewStackController::edgeLeft, -1, 1200},
        {"vertical control in", WIN(control), true, CViewStackController::edgeBottom, -1, 600},
        {"horizontal panel, 500", panel, true, CViewStackController::edgeLeft, 500, 1000},
        {"vertical panel out, 500", panel, false, CViewStackController::edgeTop, 500, 750},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CViewStackController single;
        single.setAnimationDuration(row.override);
        if (row.show)
            single.slideInView(row.view, row.edges);
        else
            single.slideOutView(row.view, row.edges);
        const std::vector<CMove> moves = movesOf(single);
        ASSERT_EQ(moves.size(), 1u);
        EXPECT_EQ(moves[0].duration, row.duration);
        EXPECT_EQ(moves[0].property, QByteArray("pos"));
    }
    delete control;
    delete panel;
}

TEST_F(ViewStackAnimatorTest, SlidePathsFollowTheEdges)
{
    CLoggedPanel* panel = makePanel("panel");
    panel->moveWindow(CPosition(20, 40, 100, 60));
    struct Row
    {
        bool show;
        int edges;
        QPoint start;
        QPoint end;
    };
    // The host is 320 x 480.
    const Row rows[] = {
        {true, 8, QPoint(20, 480), QPoint(20, 40)},   {true, 11, QPoint(20, 480), QPoint(20, 40)},
        {true, 3, QPoint(20, 40), QPoint(20, 40)},    {true, 0, QPoint(20, 40), QPoint(20, 40)},
        {true, 4, QPoint(20, -60), QPoint(20, 40)},   {true, 2, QPoint(320, 40), QPoint(20, 40)},
        {false, 1, QPoint(20, 40), QPoint(-100, 40)}, {false, 9, QPoint(20, 40), QPoint(-100, 480)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.edges);
        CViewStackController single;
        single.addEventsHandler(&m_listener);
        m_log.clear();
        panel->setVisible(!row.show);
        if (row.show)
            single.slideInView(panel, row.edges);
        else
            single.slideOutView(panel, row.edges);
        EXPECT_EQ(posOf(panel), row.start);
        EXPECT_TRUE(visible(panel));
        const std::vector<CMove> moves = movesOf(single);
        ASSERT_EQ(moves.size(), 1u);
        EXPECT_EQ(moves[0].start.toPoint(), row.start);
        EXPECT_EQ(moves[0].end.toPoint(), row.end);
        EXPECT_EQ(panel->qObject()->property("originalPos").toPoint(), QPoint(20, 40));
        ASSERT_TRUE(waitForAnimationEnd(single));

        // Home again either way; a slid-out view is hidden.
        EXPECT_EQ(posOf(panel), QPoint(20, 40));
        EXPECT_EQ(visible(panel), row.show);
        EXPECT_FALSE(panel->qObject()->property("slideInOut").isValid());
        EXPECT_FALSE(panel->qObject()->property("originalPos").isValid());
        EXPECT_EQ(m_log, (row.show ? CLog{"willShow(panel,animated)", "didShow(panel,animated)"}
                                   : CLog{"willHide(panel,animated)", "didHide(panel,animated)"}));
    }
    delete panel;
}

TEST_F(ViewStackAnimatorTest, SlidesPreparedTogetherRunInOneGroup)
{
    CLoggedPanel* first = makePanel("first");
    CLoggedPanel* second = makePanel("second");
    CViewStackController single;
    single.addEventsHandler(&m_listener);
    single.slideInViews({first, second}, CViewStackController::edgeBottom, false);
    // The same view again adds nothing; nothing runs until started.
    single.slideInViews({first}, CViewStackController::edgeBottom, false);
    EXPECT_FALSE(single.isAnimating());
    EXPECT_EQ(movesOf(single).size(), 2u);
    single.slideInView(second, CViewStackController::edgeBottom);
    EXPECT_FALSE(single.isAnimating());
    single.animator()->start();
    EXPECT_TRUE(single.isAnimating());
    ASSERT_TRUE(waitForAnimationEnd(single));
    EXPECT_EQ(m_log, (CLog{"willShow(first,animated)", "willShow(second,animated)", "willShow(first,animated)",
                           "willShow(second,animated)", "didShow(first,animated)", "didShow(second,animated)"}));
    delete first;
    delete second;
}

TEST_F(ViewStackAnimatorTest, AResizeTakesHalfTheDurationAndReportsAsARemoval)
{
    CLoggedPanel* panel = makePanel("panel");
    panel->moveWindow(CPosition(10, 20, 100, 50));
    panel->setVisible(true);
    CViewStackController single;
    single.addEventsHandler(&m_listener);
    single.resizeView(panel, CPosition(30, 20, 200, 80));
    const std::vector<CMove> moves = movesOf(single);
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0].property, QByteArray("pos"));
    EXPECT_EQ(moves[0].end.toPoint(), QPoint(30, 20));
    EXPECT_EQ(moves[1].property, QByteArray("size"));
    EXPECT_EQ(moves[1].start.toSize(), QSize(100, 50));
    EXPECT_EQ(moves[1].end.toSize(), QSize(200, 80));
    for (const CMove& move : moves)
        EXPECT_EQ(move.duration, 100);
    ASSERT_TRUE(waitForAnimationEnd(single));
    EXPECT_EQ(m_log, (CLog{"willResize(panel,animated)", "didResize(panel,animated)"}));
    EXPECT_EQ(qobject_cast<QWidget*>(panel->qObject())->geometry(), QRect(30, 20, 200, 80));

    // In place: only the size animates. The resize marker is gone, so a push
    // of the view is reported as a show.
    single.resizeView(panel, CPosition(30, 20, 120, 80));
    EXPECT_EQ(movesOf(single).size(), 1u);
    single.animator()->finishNow();
    EXPECT_FALSE(panel->qObject()->property("isResizing").toBool());
    delete panel;
}

TEST_F(ViewStackAnimatorTest, AnOpacityFadeGivesEachPaintingPartItsOwnEffect)
{
    CLoggedPanel* panel = makePanel("panel");
    auto* panelWidget = qobject_cast<QWidget*>(panel->qObject());
    auto* layout = new QVBoxLayout(panelWidget);
    auto* calendar = new QCalendarWidget(panelWidget);
    auto* scene = new QGraphicsScene(panelWidget);
    auto* graphics = new QGraphicsView(scene, panelWidget);
    layout->addWidget(calendar);
    layout->addWidget(graphics);

    CViewStackController single;
    single.addEventsHandler(&m_listener);
    single.setViewVisibleAnimated(panel, true);
    EXPECT_TRUE(visible(panel));
    EXPECT_EQ(panel->qObject()->property("slideInOut").toBool(), true);

    std::vector<QWidget*> faded{panelWidget, graphics->viewport()};
    QWidget* calendarView = calendar->findChild<QWidget*>(QStringLiteral("qt_calendar_calendarview"));
    ASSERT_NE(calendarView, nullptr);
    for (QWidget* child : calendar->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        faded.push_back(child);
    for (QWidget* child : calendarView->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        faded.push_back(child);
    std::set<QGraphicsEffect*> effects;
    for (QWidget* widget : faded) {
        auto* effect = qobject_cast<QtCustomGraphicsOpacityEffect*>(widget->graphicsEffect());
        ASSERT_NE(effect, nullptr) << widget->metaObject()->className();
        effects.insert(effect);
    }
    EXPECT_EQ(effects.size(), faded.size());
    const std::vector<CMove> moves = movesOf(single);
    ASSERT_EQ(moves.size(), faded.size());
    for (const CMove& move : moves) {
        EXPECT_EQ(move.duration, 150);
        EXPECT_EQ(move.start.toDouble(), 0.0);
        EXPECT_EQ(move.end.toDouble(), 1.0);
    }

    ASSERT_TRUE(waitForAnimationEnd(single));
    for (QWidget* widget : faded)
        EXPECT_EQ(widget->graphicsEffect(), nullptr);
    EXPECT_FALSE(panel->qObject()->property("slideInOut").isValid());

    // Hiding the same way ends hidden.
    single.setViewVisibleAnimated(panel, false);
    ASSERT_TRUE(waitForAnimationEnd(single));
    EXPECT_FALSE(visible(panel));
    EXPECT_EQ(panelWidget->graphicsEffect(), nullptr);
    EXPECT_EQ(m_log, (CLog{"willShow(panel,animated)", "didShow(panel,animated)", "willHide(panel,animated)",
                           "didHide(panel,animated)"}));
    delete panel;
}

TEST_F(ViewStackAnimatorTest, AFadeTakesOffOnlyItsOwnEffects)
{
    CLoggedPanel* panel = makePanel("panel");
    auto* panelWidget = qobject_cast<QWidget*>(panel->qObject());
    auto* layout = new QVBoxLayout(panelWidget);
    auto* calendar = new QCalendarWidget(panelWidget);
    layout->addWidget(calendar);
    QWidget* calendarView = calendar->findChild<QWidget*>(QStringLiteral("qt_calendar_calendarview"));
    ASSERT_NE(calendarView, nullptr);

    CViewStackController single;
    single.setViewVisibleAnimated(panel, true);
    ASSERT_NE(qobject_cast<QtCustomGraphicsOpacityEffect*>(calendarView->graphicsEffect()), nullptr);
    // Effects of other owners put on the parts while the fade runs.
    QPointer<QGraphicsEffect> colorize = new QGraphicsColorizeEffect();
    panelWidget->setGraphicsEffect(colorize);
    QPointer<QGraphicsEffect> opacity = new QGraphicsOpacityEffect();
    calendarView->setGraphicsEffect(opacity);

    single.animator()->finishNow();
    EXPECT_TRUE(visible(panel));
    ASSERT_FALSE(colorize.isNull());
    EXPECT_EQ(panelWidget->graphicsEffect(), colorize.data());
    ASSERT_FALSE(opacity.isNull());
    EXPECT_EQ(calendarView->graphicsEffect(), opacity.data());
    for (QWidget* child : calendar->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child != calendarView) {
            EXPECT_EQ(child->graphicsEffect(), nullptr) << child->metaObject()->className();
        }
    }
    delete panel;
}

TEST_F(ViewStackAnimatorTest, FadingOutAPanelShowsItsPictureOverWhatItCovers)
{
    // A yellow host with a panel carrying a red label.
    m_host.setAutoFillBackground(true);
    QPalette palette = m_host.palette();
    palette.setColor(QPalette::Window, Qt::yellow);
    m_host.setPalette(palette);
    CLoggedPanel* panel = makePanel("panel");
    panel->moveWindow(CPosition(40, 60, 200, 100));
    auto* panelWidget = qobject_cast<QWidget*>(panel->qObject());
    auto* label = new QLabel(panelWidget);
    label->setGeometry(10, 10, 50, 30);
    label->setAutoFillBackground(true);
    QPalette red = label->palette();
    red.setColor(QPalette::Window, Qt::red);
    label->setPalette(red);
    panel->setVisible(true);

    CViewStackController single;
    single.addEventsHandler(&m_listener);
    single.fadeOutView(panel);
    auto* animator = qobject_cast<QtViewStackAnimator*>(single.animator());
    ASSERT_NE(animator, nullptr);
    QPointer<QGraphicsView> overlay = animator->overlay();
    ASSERT_FALSE(overlay.isNull());

    // The panel is hidden at once; the overlay stands at its place.
    EXPECT_FALSE(visible(panel));
    EXPECT_EQ(overlay->parentWidget(), &m_host);
    EXPECT_EQ(overlay->geometry(), QRect(40, 60, 200, 100));
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(overlay->property("fadeInOut").toBool(), false);
    const std::vector<CMove> moves = movesOf(single);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].property, QByteArray("opacity"));
    EXPECT_EQ(moves[0].duration, 200);
    EXPECT_EQ(moves[0].start.toDouble(), 1.0);
    EXPECT_EQ(moves[0].end.toDouble(), 0.0);

    // The back layer is the host's background, the front the panel's picture.
    QList<QGraphicsItem*> items = overlay->scene()->items(Qt::AscendingOrder);
    ASSERT_EQ(items.size(), 2);
    const QImage back = static_cast<CFadingPixmapItem*>(items[0])->pixmap().toImage();
    const QImage front = static_cast<CFadingPixmapItem*>(items[1])->pixmap().toImage();
    EXPECT_EQ(items[0]->zValue(), 1.0);
    EXPECT_EQ(items[1]->zValue(), 100.0);
    EXPECT_EQ(back.pixelColor(100, 80), QColor(Qt::yellow));
    // The flat panel paints nothing of its own there.
    EXPECT_EQ(front.pixelColor(100, 80).alpha(), 0);
    EXPECT_EQ(front.pixelColor(20, 20), QColor(Qt::red));
    widgetgrabs::keepGrab(overlay->grab().toImage(), "viewstack_fade_out_start");

    ASSERT_TRUE(waitForAnimationEnd(single));
    EXPECT_TRUE(overlay.isNull());
    EXPECT_FALSE(visible(panel));
    EXPECT_EQ(m_log, (CLog{"willHide(panel,animated)", "didHide(panel,animated)"}));
    widgetgrabs::keepGrab(m_host.grab().toImage(), "viewstack_fade_out_end");

    // Fading in: the panel stays hidden under the overlay until the end.
    m_log.clear();
    single.fadeInView(panel, nullptr);
    ASSERT_FALSE(animator->overlay() == nullptr);
    EXPECT_FALSE(visible(panel));
    EXPECT_EQ(animator->overlay()->property("fadeInOut").toBool(), true);
    ASSERT_TRUE(waitForAnimationEnd(single));
    EXPECT_TRUE(visible(panel));
    EXPECT_EQ(animator->overlay(), nullptr);
    EXPECT_EQ(m_log, (CLog{"willShow(panel,animated)", "didShow(panel,animated)"}));
    delete panel;
}

TEST_F(ViewStackAnimatorTest, FadingInOverASiblingPaintsTheSiblingsChainBehind)
{
    QPalette palette = m_host.palette();
    palette.setColor(QPalette::Window, Qt::yellow);
    m_host.setPalette(palette);
    m_host.setAutoFillBackground(true);
    CLoggedPanel* shown = makePanel("shown");
    shown->moveWindow(CPosition(0, 0, 320, 400));
    shown->setVisible(true);
    CLoggedPanel* coming = makePanel("coming");
    coming->moveWindow(CPosition(20, 30, 200, 100));

    // The sibling is not an ancestor of the fading view; its picture is
    // taken where the view will stand.
    CViewStackController single;
    single.addEventsHandler(&m_listener);
    single.fadeInView(coming, shown);
    auto* animator = qobject_cast<QtViewStackAnimator*>(single.animator());
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(animator->overlay(), nullptr);
    EXPECT_EQ(animator->overlay()->geometry(), QRect(20, 30, 200, 100));
    QList<QGraphicsItem*> items = animator->overlay()->scene()->items(Qt::AscendingOrder);
    ASSERT_EQ(items.size(), 2);
    const QImage back = static_cast<CFadingPixmapItem*>(items[0])->pixmap().toImage();
    EXPECT_EQ(back.size(), QSize(200, 100));
    EXPECT_EQ(back.pixelColor(100, 50), QColor(Qt::yellow));
    EXPECT_EQ(items[1]->opacity(), 0.0);
    EXPECT_FALSE(visible(coming));

    ASSERT_TRUE(waitForAnimationEnd(single));
    EXPECT_TRUE(visible(coming));
    EXPECT_EQ(m_log, (CLog{"willShow(coming,animated)", "didShow(coming,animated)"}));
    delete shown;
    delete coming;
}

TEST_F(ViewStackAnimatorTest, AMainWindowFadeTakesThreeTimesAsLongOrNoneWithoutAnotherView)
{
    CLog& log = m_log;
    CLoggedPanel dummy("dummy", log);
    CWidgetForm main;
    ASSERT_TRUE(main.createTopLevelForm(nullptr));
    main.moveWindow(CPosition(0, 0, 200, 150));
    m_listener.names[&main] = "main";

    CViewStackController single;
    single.addEventsHandler(&m_listener);
    // Without another view it is shown at once.
    single.fadeInView(&main, nullptr);
    EXPECT_TRUE(visible(&main));
    EXPECT_FALSE(single.isAnimating());
    EXPECT_EQ(m_log, (CLog{"willShow(main,animated)", "didShow(main,animated)"}));

    m_log.clear();
    main.setVisible(false);
    single.fadeInView(&main, m_hostWindow.get());
    auto* animator = qobject_cast<QtViewStackAnimator*>(single.animator());
    ASSERT_NE(animator->overlay(), nullptr);
    EXPECT_EQ(animator->overlay()->parentWidget(), main.qObject());
    EXPECT_TRUE(visible(&main));
    const std::vector<CMove> moves = movesOf(single);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].duration, 600);
    ASSERT_TRUE(waitForAnimationEnd(single));
    EXPECT_EQ(m_log, (CLog{"willShow(main,animated)", "didShow(main,animated)"}));
    main.destroyWindow();
}

TEST_F(ViewStackAnimatorTest, DeletingTheControllerFinishesARunningAnimation)
{
    auto stack = makeStack();
    stack->pushView(makePanel("one"), info("one"), false);
    stack->popView(true);
    ASSERT_TRUE(stack->isAnimating());
    m_log.clear();
    stack.reset();
    // Listeners are dropped first; the popped view and then the rest go.
    EXPECT_EQ(m_log, (CLog{"closed(one,-1)", "deleted(one)", "closed(root,-1)", "deleted(root)"}));
}

} // namespace
} // namespace viewstackanimatortest
