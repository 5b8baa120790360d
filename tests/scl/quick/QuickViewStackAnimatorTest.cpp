#include "QuickFixture.h"

#include "scl/quick/QuickEngine.h"
#include "scl/quick/form/QuickForm.h"
#include "scl/quick/viewstack/QtQuickViewStackAnimator.h"
#include "scl/viewstack/IViewStackControllerEvents.h"
#include "scl/viewstack/ViewStackController.h"
#include "support/QtEventWait.h"

#include <QEasingCurve>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The quick view-stack animator under a real controller, with panels of a
// shown quick form as the stacked views: pushes and pops slide the arriving
// view, fades run 125 ms opacity animators, resizes happen at once, and no
// transition leaves the stack waiting for an animation that never comes.

namespace quickviewstackanimatortest {
namespace {

using namespace Vivor::scl;

QImage grabOf(QQuickWindow* window)
{
    quickfixture::processEvents();
    return window->grabWindow();
}

class CListener : public IViewStackControllerEvents
{
public:
    void viewStackWillShowView(CViewStackController*, IWindow* view, CViewStackItemInfo*, bool) override
    {
        log.push_back("will-show " + nameOf(view));
    }
    void viewStackWillHideView(CViewStackController*, IWindow* view, bool) override
    {
        log.push_back("will-hide " + nameOf(view));
    }
    void viewStackDidShowView(CViewStackController*, IWindow* view, CViewStackItemInfo*, bool) override
    {
        log.push_back("did-show " + nameOf(view));
    }
    void viewStackDidHideView(CViewStackController*, IWindow* view, bool) override
    {
        log.push_back("did-hide " + nameOf(view));
    }
    void viewStackWillRemoveView(CViewStackController*, IWindow* view, bool) override
    {
        log.push_back("will-resize " + nameOf(view));
    }
    void viewStackDidRemoveView(CViewStackController*, IWindow* view, bool) override
    {
        log.push_back("did-resize " + nameOf(view));
    }

    std::string nameOf(IWindow* view) const
    {
        for (const auto& [name, window] : names)
            if (window == view)
                return name;
        return "?";
    }

    std::vector<std::pair<std::string, IWindow*>> names;
    std::vector<std::string> log;
};

// A panel of the host filled with one colour, so that grabs tell which view
// shows.
std::unique_ptr<CQuickForm> colouredPanel(CQuickForm& host, const char* colour, bool visible)
{
    auto panel = std::make_unique<CQuickForm>();
    EXPECT_TRUE(panel->createPanel(&host));
    panel->moveWindow(CPosition(0, 0, 400, 300));
    QQmlComponent fill(quickEngine());
    fill.setData(QByteArray("import QtQuick 2.12\nRectangle { anchors.fill: parent; color: \"") + colour + "\" }",
                 QUrl());
    auto* rectangle = qobject_cast<QQuickItem*>(fill.create());
    EXPECT_NE(rectangle, nullptr);
    if (rectangle != nullptr) {
        rectangle->setParentItem(panel->qItem());
        rectangle->setParent(panel->qItem());
    }
    panel->setVisible(visible);
    return panel;
}

// The animators of a group: object name, target, duration, from, to,
// easing type.
struct CAnimatorValues
{
    std::string name;
    QQuickItem* target;
    int duration;
    double from;
    double to;
    int easing;

    bool operator==(const CAnimatorValues& other) const
    {
        return name == other.name && target == other.target && duration == other.duration && from == other.from
               && to == other.to && easing == other.easing;
    }
};

std::ostream& operator<<(std::ostream& out, const CAnimatorValues& values)
{
    return out << values.name << " " << values.duration << "ms " << values.from << "->" << values.to << " easing "
               << values.easing;
}

std::vector<CAnimatorValues> animatorsOf(QObject* group)
{
    std::vector<CAnimatorValues> found;
    if (group == nullptr)
        return found;
    for (QObject* child : group->children()) {
        found.push_back({child->objectName().toStdString(), child->property("target").value<QQuickItem*>(),
                         child->property("duration").toInt(), child->property("from").toDouble(),
                         child->property("to").toDouble(),
                         static_cast<int>(child->property("easing").value<QEasingCurve>().type())});
    }
    return found;
}

class QuickViewStackAnimatorTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { quickfixture::ensureQuickApplication(); }

    void SetUp() override
    {
        ASSERT_TRUE(m_host.createTopLevelForm(nullptr));
        m_host.moveWindow(0, 0, 400, 300);
        m_host.setVisible(true);
        m_root = colouredPanel(m_host, "#ff0000", true).release();
        m_controller = std::make_unique<CViewStackController>(m_root, nullptr, nullptr, nullptr, nullptr, false);
        m_controller->addEventsHandler(&m_listener);
        m_listener.names.emplace_back("root", m_root);
    }

    void TearDown() override
    {
        m_controller.reset();
        quickfixture::processEvents();
    }

    QtQuickViewStackAnimator* animator() const
    {
        return dynamic_cast<QtQuickViewStackAnimator*>(m_controller->animator());
    }

    bool waitForEnd() const
    {
        return testsupport::runEventsUntil([this] { return !m_controller->isAnimating(); }, 3000);
    }

    CQuickForm m_host;
    CQuickForm* m_root = nullptr;
    std::unique_ptr<CViewStackController> m_controller;
    CListener m_listener;
};

TEST_F(QuickViewStackAnimatorTest, APushSlidesTheArrivingViewInWhileTheLeavingOneIsHiddenAtItsEndPoint)
{
    CQuickForm* pushed = colouredPanel(m_host, "#0000ff", false).release();
    m_listener.names.emplace_back("pushed", pushed);
    m_controller->pushView(pushed, nullptr, true);

    ASSERT_NE(animator(), nullptr);
    EXPECT_EQ(animator()->windowingSubsystem(), wsQuick);
    ASSERT_TRUE(m_controller->isAnimating());
    // From the start: the leaving view hidden at its end point, the
    // arriving one at its target with the animators running it there.
    EXPECT_FALSE(m_root->qItem()->isVisible());
    EXPECT_EQ(m_root->windowRect(), CPosition(-400, 0, 400, 300));
    EXPECT_TRUE(pushed->qItem()->isVisible());
    const std::vector<CAnimatorValues> expected = {
        {"xAnimator", m_root->qItem(), 250, 0, -400, QEasingCurve::OutCubic},
        {"xAnimator", pushed->qItem(), 250, 400, 0, QEasingCurve::OutCubic},
    };
    EXPECT_EQ(animatorsOf(animator()->animation()), expected);
    EXPECT_EQ(animator()->animation()->objectName(), QStringLiteral("parallelAnimation"));

    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(m_listener.log,
              (std::vector<std::string>{"will-hide root", "will-show pushed", "did-hide root", "did-show pushed"}));
    EXPECT_EQ(pushed->windowRect(), CPosition(0, 0, 400, 300));
    // The covered view is back in place, hidden.
    EXPECT_EQ(m_root->windowRect(), CPosition(0, 0, 400, 300));
    EXPECT_FALSE(m_root->qItem()->isVisible());
    const QImage shown = grabOf(m_host.qWindow());
    quickfixture::keepGrab(shown, "viewstack-pushed");
    EXPECT_EQ(shown.pixelColor(200, 150), QColor(Qt::blue));

    m_listener.log.clear();
    QQuickItem* pushedItem = pushed->qItem();
    m_controller->popView(true);
    ASSERT_TRUE(m_controller->isAnimating());
    EXPECT_FALSE(pushedItem->isVisible());
    EXPECT_EQ(animatorsOf(animator()->animation()),
              (std::vector<CAnimatorValues>{{"xAnimator", pushedItem, 250, 0, 400, QEasingCurve::OutCubic},
                                            {"xAnimator", m_root->qItem(), 250, -400, 0, QEasingCurve::OutCubic}}));
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(m_listener.log,
              (std::vector<std::string>{"will-hide pushed", "will-show root", "did-hide pushed", "did-show root"}));
    const QImage back = grabOf(m_host.qWindow());
    quickfixture::keepGrab(back, "viewstack-popped");
    EXPECT_EQ(back.pixelColor(200, 150), QColor(Qt::red));
}

TEST_F(QuickViewStackAnimatorTest, FadesRunHalfTheDurationAndLeaveTheOpacityWhole)
{
    std::unique_ptr<CQuickForm> faded = colouredPanel(m_host, "#00ff00", false);
    m_listener.names.emplace_back("faded", faded.get());
    m_controller->fadeInView(faded.get(), nullptr);
    ASSERT_TRUE(m_controller->isAnimating());
    EXPECT_EQ(animatorsOf(animator()->animation()),
              (std::vector<CAnimatorValues>{{"opacityAnimator", faded->qItem(), 125, 0, 1, QEasingCurve::InSine}}));
    EXPECT_EQ(faded->qItem()->opacity(), 0.0);
    ASSERT_TRUE(waitForEnd());
    EXPECT_TRUE(faded->qItem()->isVisible());
    EXPECT_EQ(faded->qItem()->opacity(), 1.0);

    m_controller->fadeOutView(faded.get());
    EXPECT_EQ(animatorsOf(animator()->animation()),
              (std::vector<CAnimatorValues>{{"opacityAnimator", faded->qItem(), 125, 1, 0, QEasingCurve::InSine}}));
    ASSERT_TRUE(waitForEnd());
    EXPECT_FALSE(faded->qItem()->isVisible());
    EXPECT_EQ(faded->qItem()->opacity(), 1.0);
    EXPECT_EQ(m_listener.log, (std::vector<std::string>{"will-show faded", "did-show faded", "will-hide faded",
                                                        "did-hide faded"}));
}

TEST_F(QuickViewStackAnimatorTest, ATopLevelViewFadesInAtOnceAndTheStackGoesOn)
{
    CQuickForm window;
    ASSERT_TRUE(window.createTopLevelForm(nullptr));
    m_listener.names.emplace_back("window", &window);
    m_controller->fadeInView(&window, nullptr);
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(m_controller->isAnimating());
    EXPECT_EQ(animator()->animation(), nullptr);
    // Finished, not left waiting: the next fade runs.
    m_controller->fadeOutView(&window);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(m_listener.log, (std::vector<std::string>{"will-show window", "did-show window", "will-hide window",
                                                        "did-hide window"}));
}

TEST_F(QuickViewStackAnimatorTest, AResizeHappensAtOnceAndAPushAfterItStillRuns)
{
    CQuickForm* pushed = colouredPanel(m_host, "#0000ff", false).release();
    m_listener.names.emplace_back("pushed", pushed);
    m_controller->resizeView(m_root, CPosition(0, 0, 300, 200));
    EXPECT_EQ(m_root->windowRect(), CPosition(0, 0, 300, 200));
    EXPECT_FALSE(m_controller->isAnimating());
    EXPECT_FALSE(m_root->qItem()->property("isResizing").isValid());
    EXPECT_EQ(m_listener.log, (std::vector<std::string>{"will-resize root", "did-resize root"}));

    m_listener.log.clear();
    m_controller->pushView(pushed, nullptr, true);
    ASSERT_TRUE(m_controller->isAnimating());
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(m_listener.log,
              (std::vector<std::string>{"will-hide root", "will-show pushed", "did-hide root", "did-show pushed"}));
    // Resized again after the push: the stack is free for it.
    m_listener.log.clear();
    m_controller->resizeView(pushed, CPosition(10, 10, 200, 100));
    EXPECT_EQ(pushed->windowRect(), CPosition(10, 10, 200, 100));
    EXPECT_EQ(m_listener.log, (std::vector<std::string>{"will-resize pushed", "did-resize pushed"}));
}

TEST_F(QuickViewStackAnimatorTest, ATransitionEndedEarlyPutsTheViewsAtTheirEndPlaces)
{
    CQuickForm* pushed = colouredPanel(m_host, "#0000ff", false).release();
    m_listener.names.emplace_back("pushed", pushed);
    m_controller->pushView(pushed, nullptr, true);
    testsupport::runEventsUntil([] { return false; }, 60);
    ASSERT_TRUE(m_controller->isAnimating());
    // A slide finishes the running transition before it starts.
    m_controller->slideInView(m_root, CViewStackController::edgeLeft);
    EXPECT_EQ(pushed->qItem()->x(), 0.0);
    EXPECT_EQ(m_listener.log[3], "did-show pushed");
    ASSERT_TRUE(waitForEnd());
}

TEST_F(QuickViewStackAnimatorTest, SlidingAViewInRunsFromOutsideTheEdgeForTheFullDuration)
{
    std::unique_ptr<CQuickForm> slid = colouredPanel(m_host, "#00ff00", false);
    slid->moveWindow(CPosition(50, 0, 200, 300));
    m_listener.names.emplace_back("slid", slid.get());
    m_controller->slideInView(slid.get(), CViewStackController::edgeLeft);
    EXPECT_EQ(animatorsOf(animator()->animation()),
              (std::vector<CAnimatorValues>{{"xAnimator", slid->qItem(), 250, -200, 50, QEasingCurve::OutCubic}}));
    EXPECT_TRUE(slid->qItem()->isVisible());
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(slid->windowRect(), CPosition(50, 0, 200, 300));
    EXPECT_EQ(m_listener.log, (std::vector<std::string>{"will-show slid", "did-show slid"}));
}

struct CFactoryRow
{
    const char* name;
    QObject* (*factory)(QObject*);
    const char* objectName;
    const char* className;
};

TEST_F(QuickViewStackAnimatorTest, FactoriesMakeProgramOwnedChildrenOfTheirParents)
{
    const CFactoryRow rows[] = {
        {"parallel", &QtQuickViewStackAnimator::createParallelAnimationGroup, "parallelAnimation",
         "QQuickParallelAnimation"},
        {"sequential", &QtQuickViewStackAnimator::createSequentialAnimationGroup, "sequentialAnimation",
         "QQuickSequentialAnimation"},
        {"x", &QtQuickViewStackAnimator::createXAnimator, "xAnimator", "QQuickXAnimator"},
        {"y", &QtQuickViewStackAnimator::createYAnimator, "yAnimator", "QQuickYAnimator"},
        {"opacity", &QtQuickViewStackAnimator::createOpacityAnimator, "opacityAnimator", "QQuickOpacityAnimator"},
        {"number", &QtQuickViewStackAnimator::createNumberAnimation, "numberAnimation", "QQuickNumberAnimation"},
    };
    for (const CFactoryRow& row : rows) {
        SCOPED_TRACE(row.name);
        QObject* made = row.factory(m_root->qItem());
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->objectName(), QString::fromLatin1(row.objectName));
        EXPECT_TRUE(made->inherits(row.className));
        EXPECT_EQ(made->parent(), m_root->qItem());
        EXPECT_EQ(QQmlEngine::objectOwnership(made), QQmlEngine::CppOwnership);
        delete made;
    }

    // Groups take animations one by one.
    QObject* group = QtQuickViewStackAnimator::createSequentialAnimationGroup(m_host.qWindow());
    EXPECT_EQ(group->parent(), m_host.qWindow());
    QObject* first = QtQuickViewStackAnimator::createNumberAnimation(group);
    QObject* second = QtQuickViewStackAnimator::createNumberAnimation(group);
    EXPECT_TRUE(QtQuickViewStackAnimator::addAnimation(first, group));
    EXPECT_TRUE(QtQuickViewStackAnimator::addAnimation(second, group));
    EXPECT_FALSE(QtQuickViewStackAnimator::addAnimation(nullptr, group));
    EXPECT_FALSE(QtQuickViewStackAnimator::addAnimation(first, nullptr));
    const QQmlListReference animations(group, "animations");
    ASSERT_EQ(animations.count(), 2);
    EXPECT_EQ(animations.at(0), first);
    EXPECT_EQ(animations.at(1), second);
    delete group;

    QQuickItem* blur = QtQuickViewStackAnimator::createFastBlurItem(m_root->qItem());
    ASSERT_NE(blur, nullptr);
    EXPECT_EQ(blur->objectName(), QStringLiteral("fastBlur"));
    EXPECT_EQ(blur->parentItem(), m_root->qItem()->parentItem());
    EXPECT_EQ(blur->parent(), nullptr);
    EXPECT_EQ(blur->size(), m_root->qItem()->size());
    EXPECT_EQ(blur->property("source").value<QQuickItem*>(), m_root->qItem());
    delete blur;
}

TEST(QuickViewStackAnimatorDeathTest, AGroupNeedsAQuickWindowOrItemAsParent)
{
    quickfixture::ensureQuickApplication();
    // The QML engine runs threads of its own.
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    QObject plain;
    EXPECT_DEATH(QtQuickViewStackAnimator::createParallelAnimationGroup(&plain),
                 "qobject_cast<QQuickWindow \\*>\\( parentObject \\) != nullptr");
}

} // namespace
} // namespace quickviewstackanimatortest
