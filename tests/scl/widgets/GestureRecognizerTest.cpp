// Swipe recognition from mouse input: the recogniser fed directly with a
// clock the test moves, and the program's registered recogniser delivering
// gestures to a real widget that grabbed them.

#include "scl/widgets/QtGestureRecognizer.h"
#include "scl/widgets/QtSwipeGesture.h"
#include "scl/window/WindowDoubles.h"
#include "scl/widgets/SwipeTestClock.h"

#include <QApplication>
#include <QGestureEvent>
#include <QMouseEvent>
#include <QSwipeGesture>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>


namespace gesturerecognizertest {
namespace {

using Vivor::scl::QtGestureRecognizer;
using Vivor::scl::QtSwipeGesture;
using Result = QGestureRecognizer::Result;

QMouseEvent mouseEvent(QEvent::Type type, QPoint screen, Qt::MouseButton button, Qt::MouseButtons held)
{
    return QMouseEvent(type, QPointF(screen), QPointF(screen), QPointF(screen), button, held, Qt::NoModifier);
}

// A recogniser and its gesture, with the time in the test's hands. Qt sets
// the gesture's state from the results; the fixture does the same.
class SwipeFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        windowdoubles::ensureApplication();
        state = Qt::NoGesture;
        recognizer = std::make_unique<QtGestureRecognizer>([this] { return now; });
        gesture.reset(static_cast<QtSwipeGesture*>(recognizer->create(nullptr)));
    }

    Result feed(QEvent::Type type, QPoint screen, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent event = mouseEvent(type, screen, button, held);
        const Result result = recognizer->recognizeInState(gesture.get(), state, &event);
        followState(result);
        return result;
    }
    Result press(QPoint p) { return feed(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton); }
    Result move(QPoint p) { return feed(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton); }
    Result release(QPoint p) { return feed(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton); }

    // What Qt's gesture manager does with the results.
    void followState(Result result)
    {
        if (result & QGestureRecognizer::TriggerGesture)
            state = state == Qt::NoGesture ? Qt::GestureStarted : Qt::GestureUpdated;
        else if (result & QGestureRecognizer::FinishGesture)
            state = Qt::GestureFinished;
        else if (result & QGestureRecognizer::CancelGesture)
            state = Qt::GestureCanceled;
    }

    qint64 now = 1000;
    Qt::GestureState state = Qt::NoGesture;
    std::unique_ptr<QtGestureRecognizer> recognizer;
    std::unique_ptr<QtSwipeGesture> gesture;
};

TEST_F(SwipeFixture, RightAndDownSwipeFinishesWithBothDirections)
{
    EXPECT_EQ(press({100, 100}), QGestureRecognizer::MayBeGesture);
    EXPECT_TRUE(gesture->isTracking());
    now += 40;
    EXPECT_EQ(move({160, 130}), QGestureRecognizer::TriggerGesture);
    now += 40;
    EXPECT_EQ(move({230, 190}), QGestureRecognizer::TriggerGesture);
    EXPECT_EQ(gesture->horizontalDirection(), QSwipeGesture::Right);
    EXPECT_EQ(gesture->verticalDirection(), QSwipeGesture::Down);
    EXPECT_EQ(gesture->startPoint(), QPoint(100, 100));
    EXPECT_EQ(gesture->lastPoint(), QPoint(230, 190));
    // The line from (100, 100) to (230, 190) points down and right on the
    // screen: below the x axis in QLineF's counter-clockwise degrees.
    EXPECT_NEAR(gesture->swipeAngle(), QLineF(QPointF(100, 100), QPointF(230, 190)).angle(), 1e-9);
    EXPECT_GT(gesture->swipeAngle(), 270.0);
    // 1.0 * 0.9 + 60 / 40, then * 0.9 + 70 / 40.
    EXPECT_NEAR(gesture->velocity(), (0.9 + 1.5) * 0.9 + 1.75, 1e-9);
    EXPECT_EQ(gesture->property("horizontalDirection").toInt(), QSwipeGesture::Right);
    EXPECT_EQ(gesture->property("verticalDirection").toInt(), QSwipeGesture::Down);

    EXPECT_EQ(release({230, 190}), QGestureRecognizer::FinishGesture);
    EXPECT_FALSE(gesture->isTracking());
    EXPECT_FALSE(gesture->hasHotSpot());
}

TEST_F(SwipeFixture, StepsOfFiftyPixelsOrLessRecordNothing)
{
    press({100, 100});
    now += 30;
    ASSERT_EQ(move({160, 100}), QGestureRecognizer::TriggerGesture);
    const double velocity = gesture->velocity();
    const double angle = gesture->swipeAngle();

    // Exactly 50 on either axis, and both axes at 50 and -50 together.
    const std::vector<QPoint> small = {{210, 100}, {160, 150}, {110, 50}, {210, 150}, {160, 100}};
    for (const QPoint& to : small) {
        now += 100;
        SCOPED_TRACE(testing::Message() << to.x() << "," << to.y());
        EXPECT_EQ(move(to), QGestureRecognizer::TriggerGesture);
        EXPECT_EQ(gesture->lastPoint(), QPoint(160, 100));
        EXPECT_EQ(gesture->velocity(), velocity);
        EXPECT_EQ(gesture->swipeAngle(), angle);
        EXPECT_EQ(gesture->verticalDirection(), QSwipeGesture::NoDirection);
    }
    // Small steps do not restart the pause timer: 500 ms after the last
    // recorded step the next move cancels, however small.
    now += 1;
    EXPECT_EQ(move({161, 100}), QGestureRecognizer::CancelGesture);
}

TEST_F(SwipeFixture, SmallMovesBeforeAnyTriggerOnlyMayBeAGesture)
{
    press({100, 100});
    EXPECT_EQ(move({130, 120}), QGestureRecognizer::MayBeGesture);
    EXPECT_EQ(gesture->lastPoint(), QPoint(100, 100));
}

TEST_F(SwipeFixture, PauseLongerThanHalfASecondCancelsAtTheNextMove)
{
    // Rows: the pause after the last recorded step, and whether the next
    // move still counts.
    struct Row { qint64 pause; bool cancelled; };
    for (const Row& row : {Row{500, false}, Row{501, true}, Row{2000, true}}) {
        SCOPED_TRACE(row.pause);
        SetUp();
        press({100, 100});
        now += 20;
        ASSERT_EQ(move({200, 100}), QGestureRecognizer::TriggerGesture);
        now += row.pause;
        const Result result = move({300, 100});
        EXPECT_EQ(result, row.cancelled ? QGestureRecognizer::CancelGesture : QGestureRecognizer::TriggerGesture);
        EXPECT_EQ(gesture->isTracking(), !row.cancelled);
    }
}

TEST_F(SwipeFixture, RecordedStepAgainstATakenDirectionCancels)
{
    // Rows: two recorded steps (dx, dy each) and the expected second result.
    struct Row { const char* name; QPoint first; QPoint second; Result expected; };
    const std::vector<Row> rows = {
        {"down then up", {0, 60}, {0, -60}, QGestureRecognizer::CancelGesture},
        {"down then up by less than 7", {0, 60}, {60, -6}, QGestureRecognizer::TriggerGesture},
        {"down then up by 7", {0, 60}, {60, -7}, QGestureRecognizer::CancelGesture},
        {"right then left", {60, 0}, {-60, 0}, QGestureRecognizer::CancelGesture},
        {"right then left by less than 7", {60, 0}, {-6, 60}, QGestureRecognizer::TriggerGesture},
        {"right then on right", {60, 10}, {70, 10}, QGestureRecognizer::TriggerGesture},
        {"straight right then down", {60, 0}, {60, 60}, QGestureRecognizer::TriggerGesture},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SetUp();
        press({500, 500});
        now += 20;
        const QPoint first = QPoint(500, 500) + row.first;
        ASSERT_EQ(move(first), QGestureRecognizer::TriggerGesture);
        now += 20;
        EXPECT_EQ(move(first + row.second), row.expected);
    }
}

TEST_F(SwipeFixture, ReversedVerticalStepStoresTheNewDirection)
{
    press({0, 0});
    move({0, 60});
    ASSERT_EQ(gesture->verticalDirection(), QSwipeGesture::Down);
    // The cancelled step is still recorded, with its new direction.
    EXPECT_EQ(move({0, -10}), QGestureRecognizer::CancelGesture);
    EXPECT_EQ(gesture->verticalDirection(), QSwipeGesture::Up);
    EXPECT_EQ(gesture->lastPoint(), QPoint(0, -10));
}

TEST_F(SwipeFixture, OtherButtonsAndReleases)
{
    // A right press: ignored before a gesture began, cancels one that did.
    EXPECT_EQ(feed(QEvent::MouseButtonPress, {0, 0}, Qt::RightButton, Qt::RightButton), QGestureRecognizer::Ignore);
    press({0, 0});
    move({100, 0});
    ASSERT_EQ(state, Qt::GestureStarted);
    EXPECT_EQ(feed(QEvent::MouseButtonPress, {100, 0}, Qt::RightButton, Qt::LeftButton | Qt::RightButton),
              QGestureRecognizer::CancelGesture);

    // A move with another button held cancels while tracking.
    SetUp();
    press({0, 0});
    EXPECT_EQ(feed(QEvent::MouseMove, {100, 0}, Qt::NoButton, Qt::LeftButton | Qt::RightButton),
              QGestureRecognizer::CancelGesture);
    EXPECT_FALSE(gesture->isTracking());
    EXPECT_EQ(feed(QEvent::MouseMove, {200, 0}, Qt::NoButton, Qt::RightButton), QGestureRecognizer::Ignore);

    // A left release before anything was triggered cancels; a right
    // release is none of the swipe's business.
    SetUp();
    press({0, 0});
    EXPECT_EQ(feed(QEvent::MouseButtonRelease, {0, 0}, Qt::RightButton, Qt::LeftButton), QGestureRecognizer::Ignore);
    EXPECT_EQ(release({0, 0}), QGestureRecognizer::CancelGesture);

    // Other events are ignored.
    QEvent other(QEvent::Enter);
    EXPECT_EQ(recognizer->recognize(gesture.get(), nullptr, &other), QGestureRecognizer::Ignore);
}

TEST_F(SwipeFixture, FirstMoveWithoutPressStartsTracking)
{
    EXPECT_EQ(move({10, 10}), QGestureRecognizer::MayBeGesture);
    EXPECT_TRUE(gesture->isTracking());
    EXPECT_EQ(gesture->startPoint(), QPoint(10, 10));
    now += 10;
    EXPECT_EQ(move({10, 80}), QGestureRecognizer::TriggerGesture);
    EXPECT_EQ(gesture->verticalDirection(), QSwipeGesture::Down);
    EXPECT_EQ(gesture->horizontalDirection(), QSwipeGesture::NoDirection);
}

// A widget that grabbed the program's swipe type and keeps what it hears.
class SwipeTarget : public QWidget
{
public:
    struct Heard { Qt::GestureState state; int horizontal; int vertical; QPoint start; QPoint last; };

    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::Gesture) {
            auto* gestures = static_cast<QGestureEvent*>(event);
            if (auto* swipe = qobject_cast<QtSwipeGesture*>(gestures->gesture(type))) {
                heard.push_back({swipe->state(), swipe->horizontalDirection(), swipe->verticalDirection(),
                                 swipe->startPoint(), swipe->lastPoint()});
                gestures->accept(swipe);
            }
            return true;
        }
        return QWidget::event(event);
    }

    Qt::GestureType type = Qt::CustomGesture;
    std::vector<Heard> heard;
};

TEST(RegisteredSwipe, RealWidgetHearsAFinishedSwipe)
{
    windowdoubles::ensureApplication();
    const Qt::GestureType type = swipetestclock::registerSwipeRecognizer();
    qint64& programClock = swipetestclock::now();
    EXPECT_GT(int(type), int(Qt::CustomGesture));
    EXPECT_EQ(QtGestureRecognizer::registeredSwipeType(), type);

    SwipeTarget target;
    target.type = type;
    target.resize(400, 400);
    target.grabGesture(type);
    target.show();

    const auto send = [&target](QEvent::Type kind, QPoint local, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(kind, QPointF(local), QPointF(target.mapToGlobal(local)), button, held, Qt::NoModifier);
        QApplication::sendEvent(&target, &event);
    };
    send(QEvent::MouseButtonPress, {20, 20}, Qt::LeftButton, Qt::LeftButton);
    programClock += 30;
    send(QEvent::MouseMove, {90, 90}, Qt::NoButton, Qt::LeftButton);
    programClock += 30;
    send(QEvent::MouseMove, {200, 150}, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {200, 150}, Qt::LeftButton, Qt::NoButton);
    QCoreApplication::processEvents();

    ASSERT_FALSE(target.heard.empty());
    const SwipeTarget::Heard& last = target.heard.back();
    EXPECT_EQ(last.state, Qt::GestureFinished);
    EXPECT_EQ(last.horizontal, QSwipeGesture::Right);
    EXPECT_EQ(last.vertical, QSwipeGesture::Down);
    EXPECT_EQ(last.start, target.mapToGlobal(QPoint(20, 20)));
    EXPECT_EQ(last.last, target.mapToGlobal(QPoint(200, 150)));

    // A swipe that pauses too long is cancelled, not finished.
    target.heard.clear();
    send(QEvent::MouseButtonPress, {20, 20}, Qt::LeftButton, Qt::LeftButton);
    programClock += 30;
    send(QEvent::MouseMove, {90, 20}, Qt::NoButton, Qt::LeftButton);
    programClock += 600;
    send(QEvent::MouseMove, {200, 20}, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {200, 20}, Qt::LeftButton, Qt::NoButton);
    QCoreApplication::processEvents();
    ASSERT_FALSE(target.heard.empty());
    for (const SwipeTarget::Heard& heard : target.heard)
        EXPECT_NE(heard.state, Qt::GestureFinished);
    EXPECT_EQ(target.heard.back().state, Qt::GestureCanceled);
}

} // namespace
} // namespace gesturerecognizertest
