// The soft fade of views on a real widget and a real event loop: a fade of
// its own runs 150 ms and frees its animation; one that joins a group waits
// for the group.

#include "scl/widgets/FadeEffect.h"

#include "scl/window/WindowDoubles.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QParallelAnimationGroup>
#include <QPointer>
#include <QPropertyAnimation>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Vivor::scl;

namespace fadeeffecttest {

void runEventLoop(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

class FadeEffectTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { windowdoubles::ensureApplication(); }
};

} // namespace fadeeffecttest

using namespace fadeeffecttest;

TEST_F(FadeEffectTest, AFadeOfItsOwnRunsAtOnceOverItsTimeAndFreesItself)
{
    QWidget widget;
    widget.resize(40, 40);
    QtCustomGraphicsOpacityEffect* effect = createFadeEffect(nullptr, 0.0, 1.0);
    widget.setGraphicsEffect(effect);
    EXPECT_DOUBLE_EQ(effect->opacity(), 1.0);

    QPointer<QPropertyAnimation> fade = effect->findChild<QPropertyAnimation*>();
    ASSERT_FALSE(fade.isNull());
    EXPECT_EQ(fade->state(), QAbstractAnimation::Running);
    EXPECT_EQ(fade->duration(), 150);
    EXPECT_EQ(fade->easingCurve().type(), QEasingCurve::InSine);
    EXPECT_EQ(fade->propertyName(), QByteArray("opacity"));

    // Half way the opacity has left its start but is not at its end yet.
    runEventLoop(75);
    EXPECT_LT(effect->opacity(), 1.0);
    EXPECT_GT(effect->opacity(), 0.0);

    QElapsedTimer waited;
    waited.start();
    while (!fade.isNull() && waited.elapsed() < 2000)
        runEventLoop(10);
    EXPECT_TRUE(fade.isNull()) << "the fade's animation was not freed";
    EXPECT_DOUBLE_EQ(effect->opacity(), 0.0);
    // The effect stays on its widget.
    EXPECT_EQ(widget.graphicsEffect(), effect);
}

TEST_F(FadeEffectTest, AFadeInAGroupWaitsForTheGroup)
{
    QWidget widget;
    QParallelAnimationGroup group;
    QtCustomGraphicsOpacityEffect* effect = createFadeEffect(&group, 1.0, 0.25);
    widget.setGraphicsEffect(effect);

    ASSERT_EQ(group.animationCount(), 1);
    auto* fade = qobject_cast<QPropertyAnimation*>(group.animationAt(0));
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->targetObject(), effect);
    EXPECT_EQ(fade->state(), QAbstractAnimation::Stopped);
    EXPECT_EQ(group.duration(), 150);

    runEventLoop(30);
    EXPECT_DOUBLE_EQ(effect->opacity(), 0.25);

    QEventLoop loop;
    QObject::connect(&group, &QAbstractAnimation::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(2000, &loop, &QEventLoop::quit);
    group.start();
    loop.exec();
    EXPECT_EQ(group.state(), QAbstractAnimation::Stopped);
    EXPECT_DOUBLE_EQ(effect->opacity(), 1.0);
}

TEST_F(FadeEffectTest, AWidgetDeletedMidFadeTakesTheFadeAlong)
{
    QPointer<QPropertyAnimation> fade;
    {
        QWidget widget;
        QtCustomGraphicsOpacityEffect* effect = createFadeEffect(nullptr, 0.0, 1.0);
        widget.setGraphicsEffect(effect);
        fade = effect->findChild<QPropertyAnimation*>();
        ASSERT_FALSE(fade.isNull());
        runEventLoop(20);
    }
    EXPECT_TRUE(fade.isNull());
    // Nothing runs on the deleted effect afterwards (the sanitizer build
    // would catch it).
    runEventLoop(200);
}
