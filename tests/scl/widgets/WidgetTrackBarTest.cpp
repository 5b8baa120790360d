// The widgets back end's track bar on a real slider: silent setters,
// reported moves, the jump to a click, end zones stepping while held, the
// handle style sheets and the groove, fill and handle images.

#include "scl/timers/Timer.h"
#include "scl/trackbar/ITrackBar.h"
#include "scl/widgets/QtCustomSlider.h"
#include "scl/widgets/SkinnedText.h"
#include "scl/widgets/WidgetTrackBar.h"

#include "GrabOutput.h"
#include "WidgetFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QSlider>

#include <memory>
#include <vector>

using namespace Vivor::scl;

namespace widgettrackbartest {
namespace {

using widgetfixture::mouse;

class CRecordingEvents : public ITrackBarEvents
{
public:
    void trackBarValueChanged(ITrackBar*, int value) override { values.push_back(value); }
    void trackBarReleased(ITrackBar*) override { ++releases; }

    std::vector<int> values;
    int releases = 0;
};

// Runs the event loop for the time given.
void runFor(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

class WidgetTrackBarTest : public widgetfixture::CWidgetFixture
{
protected:
    // A 200 x 30 bar over 0..1000 at 500, page step 50.
    std::unique_ptr<CWidgetTrackBar> makeBar(bool endZones, bool withImages = false)
    {
        auto bar = std::make_unique<CWidgetTrackBar>(&m_events);
        if (withImages) {
            // A red groove, a green fill under the whole bar and a blue
            // 20 x 30 handle.
            bar->m_images.loadImage(CImage(200, 30, colorValue(widgetfixture::rowColors[0])), 1, 1);
            bar->progressImages().loadImage(CImage(200, 30, colorValue(widgetfixture::rowColors[1])), 1, 1);
            bar->thumbImages().loadImage(CImage(20, 30, colorValue(widgetfixture::rowColors[2])), 1, 1);
        }
        bar->create(m_formWindow.get(), CPosition(20, 20, 200, 30), 0, 5, endZones);
        bar->setMinimum(0);
        bar->setMaximum(1000);
        bar->setPageStep(50);
        bar->setValue(500);
        return bar;
    }

    CRecordingEvents m_events;
};

TEST_F(WidgetTrackBarTest, ComesFromTheFactoryAndSettersStaySilent)
{
    std::unique_ptr<ITrackBar> made(ITrackBar::createInstance(wsWidgets, &m_events));
    EXPECT_NE(dynamic_cast<CWidgetTrackBar*>(made.get()), nullptr);

    auto bar = makeBar(false);
    EXPECT_NE(qobject_cast<QtCustomSlider*>(bar->slider()), nullptr);
    EXPECT_EQ(bar->slider()->orientation(), Qt::Horizontal);
    EXPECT_TRUE(bar->isDefaultDrawing());
    EXPECT_EQ(bar->slider()->geometry(), QRect(20, 20, 200, 30));
    bar->setSingleStep(5);
    bar->setSliderDown(true);
    bar->setSliderDown(false);
    EXPECT_EQ(bar->value(), 500);
    EXPECT_EQ(bar->pageStep(), 50);
    EXPECT_EQ(bar->singleStep(), 5);
    EXPECT_TRUE(m_events.values.empty());
    EXPECT_EQ(m_events.releases, 0);

    // Re-created with another style, it keeps its range and value.
    bar->create(m_formWindow.get(), CPosition(20, 20, 200, 30), 0, 5, false);
    EXPECT_EQ(bar->maximum(), 1000);
    EXPECT_EQ(bar->value(), 500);
    EXPECT_TRUE(m_events.values.empty());
}

TEST_F(WidgetTrackBarTest, AClickPutsTheHandleThereAndIsReported)
{
    auto bar = makeBar(true);
    QSlider* slider = bar->slider();
    mouse(slider, QEvent::MouseButtonPress, QPoint(100, 15));
    ASSERT_FALSE(m_events.values.empty());
    EXPECT_NEAR(bar->value(), 500, 60);
    mouse(slider, QEvent::MouseButtonRelease, QPoint(100, 15));
    EXPECT_EQ(m_events.releases, 1);
    EXPECT_EQ(m_events.values.back(), bar->value());

    // Without end zones a press near the end is an ordinary one too.
    auto plain = makeBar(false);
    m_events.values.clear();
    mouse(plain->slider(), QEvent::MouseButtonPress, QPoint(10, 15));
    mouse(plain->slider(), QEvent::MouseButtonRelease, QPoint(10, 15));
    EXPECT_LT(plain->value(), 100);
    EXPECT_EQ(qobject_cast<QtCustomSlider*>(plain->slider())->findTimer(QtCustomSlider::stepTimerId), nullptr);
}

TEST_F(WidgetTrackBarTest, EndZonesStepAtOnceThenEveryHundredMillisecondsUntilRelease)
{
    auto bar = makeBar(true);
    auto* slider = qobject_cast<QtCustomSlider*>(bar->slider());
    ASSERT_NE(slider, nullptr);

    mouse(slider, QEvent::MouseButtonPress, QPoint(10, 15));
    EXPECT_EQ(m_events.values, std::vector<int>{450});
    const CTimer* timer = slider->findTimer(QtCustomSlider::stepTimerId);
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isRepeating());
    EXPECT_EQ(timer->intervalMs(), 100);

    QElapsedTimer clock;
    clock.start();
    runFor(350);
    // A tick per full 100 ms at most; a busy machine may run fewer, but at
    // least one comes in 350 ms.
    EXPECT_GE(m_events.values.size(), 2u);
    EXPECT_LE(m_events.values.size(), static_cast<std::size_t>(1 + clock.elapsed() / 100));
    for (std::size_t i = 0; i < m_events.values.size(); ++i)
        EXPECT_EQ(m_events.values[i], 450 - 50 * static_cast<int>(i));

    mouse(slider, QEvent::MouseButtonRelease, QPoint(10, 15));
    EXPECT_EQ(slider->findTimer(QtCustomSlider::stepTimerId), nullptr);
    const std::size_t stepped = m_events.values.size();
    runFor(250);
    EXPECT_EQ(m_events.values.size(), stepped);
}

TEST_F(WidgetTrackBarTest, TheZoneEdgesAreHalfTheHeightFromEitherEnd)
{
    struct Row
    {
        int x;
        int firstValue;
        bool stepping;
    };
    // Half of 30 is 15: 15 is still the lower zone, 185 the upper one.
    const Row rows[] = {{0, 450, true}, {15, 450, true}, {185, 550, true}, {199, 550, true}, {16, -1, false},
                        {184, -1, false}};
    for (const Row& row : rows) {
        auto bar = makeBar(true);
        auto* slider = qobject_cast<QtCustomSlider*>(bar->slider());
        m_events.values.clear();
        mouse(slider, QEvent::MouseButtonPress, QPoint(row.x, 15));
        EXPECT_EQ(slider->findTimer(QtCustomSlider::stepTimerId) != nullptr, row.stepping) << row.x;
        if (row.stepping) {
            EXPECT_EQ(m_events.values, std::vector<int>{row.firstValue}) << row.x;
        } else {
            EXPECT_TRUE(m_events.values.empty() || m_events.values[0] != 450) << row.x;
        }
        mouse(slider, QEvent::MouseButtonRelease, QPoint(row.x, 15));
    }

    // Only the left button steps.
    auto bar = makeBar(true);
    auto* slider = qobject_cast<QtCustomSlider*>(bar->slider());
    mouse(slider, QEvent::MouseButtonPress, QPoint(5, 15), Qt::RightButton);
    EXPECT_EQ(slider->findTimer(QtCustomSlider::stepTimerId), nullptr);
    mouse(slider, QEvent::MouseButtonRelease, QPoint(5, 15), Qt::RightButton);
}

TEST_F(WidgetTrackBarTest, TheHandleSheetFollowsTheHandleImageAndPaddings)
{
    auto none = makeBar(false);
    none->slider()->setStyleSheet(QStringLiteral("QSlider { margin: 1px; }"));
    EXPECT_EQ(none->textColorStyleSheet(), QString());
    none->applyTextStyle();
    EXPECT_EQ(none->slider()->styleSheet(), QStringLiteral("QSlider { margin: 1px; }"));

    auto bar = makeBar(false, true);
    bar->setTextPaddings(CTextEdges{1, 2, 3, 4});
    EXPECT_EQ(bar->textColorStyleSheet(),
              QStringLiteral("QSlider::groove:horizontal { border: 1px solid #808080; } QSlider::handle:horizontal "
                             "{  border: 1px solid #808080;  width: 20px;  margin-left: 1px;  margin-top: 2px;  "
                             "margin-right: 3px;  margin-bottom: 4px; }"));

    CRecordingEvents events;
    CWidgetTrackBar vertical(&events);
    vertical.setVertical(true);
    vertical.thumbImages().loadImage(widgetfixture::stateStrip(2, 30, 12), 1, 2);
    vertical.create(m_formWindow.get(), CPosition(0, 0, 30, 200), 0, 6, false);
    EXPECT_EQ(vertical.slider()->orientation(), Qt::Vertical);
    EXPECT_EQ(vertical.textColorStyleSheet(),
              QStringLiteral("QSlider::groove:vertical { border: 1px solid #808080; } QSlider::handle:vertical { "
                             "border: 1px solid #808080; height: 12px; margin-left: 0px; margin-top: 0px; "
                             "margin-right: 0px; margin-bottom: 0px; }"));
}

TEST_F(WidgetTrackBarTest, TheFillShowsUpToTheMiddleOfTheHandle)
{
    auto bar = makeBar(false, true);
    EXPECT_FALSE(bar->isDefaultDrawing());
    bar->setValue(300);
    QSlider* slider = bar->slider();
    const QImage grab = slider->grab().toImage();
    widgetgrabs::keepGrab(grab, "track-bar");

    // The handle is where the slider's style puts it for 300 of 1000.
    int handleLeft = -1;
    for (int x = 0; x < grab.width(); ++x) {
        if (widgetfixture::shownAt(grab, x, 15, 3).row == 2) {
            handleLeft = x;
            break;
        }
    }
    ASSERT_GT(handleLeft, 20);
    const int handleRight = handleLeft + 19;
    // Fill (row 1, green) before the handle, groove (row 0, red) after it.
    EXPECT_EQ(widgetfixture::shownAt(grab, 2, 15, 3).row, 1);
    EXPECT_EQ(widgetfixture::shownAt(grab, handleLeft - 2, 15, 3).row, 1);
    EXPECT_EQ(widgetfixture::shownAt(grab, handleRight + 2, 15, 3).row, 0);
    EXPECT_EQ(widgetfixture::shownAt(grab, 197, 15, 3).row, 0);

    bar->enableWindow(false);
    const QImage dimmed = slider->grab().toImage();
    widgetgrabs::keepGrab(dimmed, "track-bar-disabled");
    // Drawn at 144/255 over the widget's light background: the red groove
    // turns pink.
    const QColor pink = dimmed.pixelColor(197, 15);
    EXPECT_GT(pink.red(), 240);
    EXPECT_GT(pink.green(), 90);
    EXPECT_LT(pink.green(), 125);
}

} // namespace
} // namespace widgettrackbartest
