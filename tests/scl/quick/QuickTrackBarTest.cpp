// The quick track bar in a real QQuickWindow: its getters and setters over
// the QML slider, the step buttons under real mouse events and timers, and
// the track, fill and handle images as a grab shows them.

#include "QuickFixture.h"

#include "scl/images/Image.h"
#include "scl/quick/QuickTrackBar.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QPainter>
#include <QPixmap>
#include <QQuickItem>
#include <QUrl>

#include <memory>
#include <vector>

namespace quicktrackbartest {
namespace {

using Vivor::scl::CImage;
using Vivor::scl::CPosition;
using Vivor::scl::CQuickTrackBar;
using Vivor::scl::ITrackBar;

class CListener : public Vivor::scl::ITrackBarEvents
{
public:
    void trackBarValueChanged(ITrackBar*, int value) override { values.push_back(value); }
    void trackBarReleased(ITrackBar*) override { ++releases; }
    std::vector<int> values;
    int releases = 0;
};

// A strip of one column whose rows have the given colours.
CImage strip(int width, int height, const std::vector<QColor>& rows)
{
    QPixmap pixmap(width, height * static_cast<int>(rows.size()));
    QPainter painter(&pixmap);
    for (std::size_t row = 0; row < rows.size(); ++row)
        painter.fillRect(0, height * static_cast<int>(row), width, height, rows[row]);
    painter.end();
    CImage image;
    image.setPixmap(pixmap);
    return image;
}

class QuickTrackBarTest : public quickfixture::CQuickFixture
{
protected:
    // A slider at (20, 20) of 300 x 40 over 0 to 100 at `value`, step 1.
    std::unique_ptr<ITrackBar> makeSlider(std::uint32_t style, bool buttons, int value, bool withImages = false)
    {
        std::unique_ptr<ITrackBar> slider(ITrackBar::createInstance(Vivor::scl::wsQuick, &m_listener));
        EXPECT_NE(dynamic_cast<CQuickTrackBar*>(slider.get()), nullptr);
        if (withImages) {
            slider->progressImages().loadImage(strip(300, 40, {QColor(255, 0, 0)}), 1, 1);
            slider->createWithImages(m_hostWindow.get(), CPosition(20, 20, 300, 40), style, 3, buttons,
                                     strip(300, 40, {QColor(0, 0, 255)}),
                                     (style & 0x8) != 0 ? strip(20, 20, {QColor(0, 255, 0), QColor(255, 255, 0)})
                                                        : strip(20, 20, {QColor(0, 255, 0)}));
        } else {
            slider->create(m_hostWindow.get(), CPosition(20, 20, 300, 40), style, 3, buttons);
        }
        if (!Vivor::scl::WIN(slider.get())->isWindow())
            return slider;
        slider->setMinimum(0);
        slider->setMaximum(100);
        slider->setSingleStep(1);
        slider->setValue(value);
        quickfixture::processEvents();
        return slider;
    }

    static QQuickItem* itemOf(ITrackBar* slider) { return dynamic_cast<CQuickTrackBar*>(slider)->item(); }

    CListener m_listener;
};

TEST_F(QuickTrackBarTest, GettersRoundHalvesAwayFromZeroAndThePageStepIsTheSingleStep)
{
    std::unique_ptr<ITrackBar> slider = makeSlider(0, false, 0);
    QQuickItem* item = itemOf(slider.get());
    ASSERT_NE(item, nullptr);
    struct SRow
    {
        const char* property;
        double raw;
        int (ITrackBar::*getter)() const;
        int expected;
    };
    const SRow rows[] = {
        {"to", 2.5, &ITrackBar::maximum, 3},
        {"from", -2.5, &ITrackBar::minimum, -3},
        {"stepSize", 2.4, &ITrackBar::singleStep, 2},
        {"stepSize", 2.5, &ITrackBar::pageStep, 3},
    };
    for (const SRow& row : rows) {
        item->setProperty(row.property, row.raw);
        EXPECT_EQ((slider.get()->*row.getter)(), row.expected) << row.property << " " << row.raw;
    }
    item->setProperty("to", 10.0);
    item->setProperty("from", -10.0);
    item->setProperty("value", -2.5);
    EXPECT_EQ(slider->value(), -3);

    slider->setPageStep(7);
    EXPECT_EQ(slider->singleStep(), 7);
    EXPECT_EQ(item->property("stepSize").toReal(), 7.0);
    // The owner's writes are not the player's moves.
    slider->setValue(4);
    EXPECT_TRUE(m_listener.values.empty());
}

TEST_F(QuickTrackBarTest, ARecreatedSliderKeepsItsRangeStepAndValue)
{
    std::unique_ptr<ITrackBar> slider = makeSlider(0, false, 40);
    slider->setMinimum(10);
    slider->setMaximum(60);
    slider->setSingleStep(5);
    slider->create(m_hostWindow.get(), CPosition(20, 20, 300, 40), 0x8, 3, false);
    ASSERT_NE(itemOf(slider.get()), nullptr);
    EXPECT_EQ(slider->minimum(), 10);
    EXPECT_EQ(slider->maximum(), 60);
    EXPECT_EQ(slider->singleStep(), 5);
    EXPECT_EQ(slider->value(), 40);
    EXPECT_EQ(dynamic_cast<CQuickTrackBar*>(slider.get())->style(), 0x8u);
}

TEST_F(QuickTrackBarTest, AHeldStepButtonStepsAtOnceAndEvery100MsUntilReleased)
{
    std::unique_ptr<ITrackBar> slider = makeSlider(0, true, 50);
    ASSERT_NE(itemOf(slider.get()), nullptr);
    EXPECT_TRUE(itemOf(slider.get())->property("hasButtons").toBool());

    // 3 pixels from the left edge: the minus button.
    QElapsedTimer held;
    held.start();
    quickfixture::sendMouse(m_host.get(), QEvent::MouseButtonPress, QPoint(23, 40));
    // The first step comes at once, before the timer's first interval.
    ASSERT_TRUE(quickfixture::waitUntil([this] { return !m_listener.values.empty(); }, 1000));
    EXPECT_LT(held.elapsed(), 90);
    EXPECT_EQ(m_listener.values.front(), 49);
    ASSERT_TRUE(quickfixture::waitUntil([this] { return m_listener.values.size() >= 4; }, 3000));
    // Three intervals of 100 ms at least for the next three steps.
    EXPECT_GE(held.elapsed(), 290);
    quickfixture::sendMouse(m_host.get(), QEvent::MouseButtonRelease, QPoint(23, 40));
    const std::size_t reported = m_listener.values.size();
    for (std::size_t i = 0; i < reported; ++i)
        EXPECT_EQ(m_listener.values[i], 49 - static_cast<int>(i));
    EXPECT_EQ(slider->value(), 50 - static_cast<int>(reported));

    // Nothing more once released.
    QElapsedTimer timer;
    timer.start();
    quickfixture::waitUntil([&timer] { return timer.elapsed() > 300; }, 1000);
    EXPECT_EQ(m_listener.values.size(), reported);

    // The plus button at the right end.
    m_listener.values.clear();
    quickfixture::sendMouse(m_host.get(), QEvent::MouseButtonPress, QPoint(318, 40));
    ASSERT_TRUE(quickfixture::waitUntil([this] { return !m_listener.values.empty(); }, 1000));
    quickfixture::sendMouse(m_host.get(), QEvent::MouseButtonRelease, QPoint(318, 40));
    quickfixture::processEvents();
    ASSERT_EQ(m_listener.values.size(), 1u);
    EXPECT_EQ(m_listener.values.front(), 51 - static_cast<int>(reported));
}

TEST_F(QuickTrackBarTest, APressBetweenTheButtonsOrWithoutButtonsMovesTheHandle)
{
    for (const bool buttons : {true, false}) {
        m_listener.values.clear();
        std::unique_ptr<ITrackBar> slider = makeSlider(0, buttons, 10);
        // Three quarters along the track; a press at the left end moves too
        // when there are no buttons.
        quickfixture::sendMouse(m_host.get(), QEvent::MouseButtonPress, QPoint(20 + 225, 40));
        quickfixture::sendMouse(m_host.get(), QEvent::MouseButtonRelease, QPoint(20 + 225, 40));
        EXPECT_NEAR(slider->value(), 75, 3) << buttons;
        ASSERT_FALSE(m_listener.values.empty()) << buttons;
        EXPECT_EQ(m_listener.values.back(), slider->value());
        if (!buttons) {
            quickfixture::sendMouse(m_host.get(), QEvent::MouseButtonPress, QPoint(23, 40));
            quickfixture::sendMouse(m_host.get(), QEvent::MouseButtonRelease, QPoint(23, 40));
            EXPECT_LE(slider->value(), 3);
        }
    }
}

TEST_F(QuickTrackBarTest, TheFillCoversTheTrackFromItsStartToTheHandlesCentre)
{
    std::unique_ptr<ITrackBar> slider = makeSlider(0, false, 0, true);
    QQuickItem* item = itemOf(slider.get());
    ASSERT_NE(item, nullptr);
    QImage grab = grabHost();
    quickfixture::keepGrab(grab, "quick-slider-at-0");
    // At the start: the plain track, the handle at the left end.
    EXPECT_TRUE(quickfixture::near(grab.pixelColor(100, 25), QColor(0, 0, 255)));
    EXPECT_TRUE(quickfixture::near(grab.pixelColor(300, 25), QColor(0, 0, 255)));
    EXPECT_TRUE(quickfixture::near(grab.pixelColor(30, 40), QColor(0, 255, 0)));

    slider->setValue(50);
    grab = grabHost();
    quickfixture::keepGrab(grab, "quick-slider-at-50");
    QQuickItem* handle = qobject_cast<QQuickItem*>(item->property("handle").value<QObject*>());
    ASSERT_NE(handle, nullptr);
    const int centre = qRound(handle->x() + handle->width() / 2);
    EXPECT_EQ(centre, 150);
    EXPECT_TRUE(quickfixture::near(grab.pixelColor(20 + 60, 25), QColor(255, 0, 0)));
    EXPECT_TRUE(quickfixture::near(grab.pixelColor(20 + 200, 25), QColor(0, 0, 255)));
    EXPECT_TRUE(quickfixture::near(grab.pixelColor(20 + centre, 40), QColor(0, 255, 0)));
}

TEST_F(QuickTrackBarTest, HoveringAHotStyledSliderSwitchesOnlyTheHandle)
{
    std::unique_ptr<ITrackBar> slider = makeSlider(0x8, false, 50, true);
    QQuickItem* item = itemOf(slider.get());
    ASSERT_NE(item, nullptr);
    QQuickItem* handle = qobject_cast<QQuickItem*>(item->property("handle").value<QObject*>());
    QQuickItem* background = qobject_cast<QQuickItem*>(item->property("background").value<QObject*>());
    ASSERT_NE(handle, nullptr);
    ASSERT_NE(background, nullptr);
    EXPECT_TRUE(handle->property("source").toUrl().toString().endsWith(QStringLiteral("/100")));

    QCursor::setPos(m_host->mapToGlobal(QPoint(170, 40)));
    ASSERT_TRUE(quickfixture::waitUntil([&] {
        return (dynamic_cast<CQuickTrackBar*>(slider.get())->controlState() & Vivor::scl::stHot) != 0;
    }));
    dynamic_cast<CQuickTrackBar*>(slider.get())->repaint();
    EXPECT_TRUE(handle->property("source").toUrl().toString().endsWith(QStringLiteral("/101")));
    EXPECT_TRUE(background->property("source").toUrl().toString().endsWith(QStringLiteral("/0")));
    const QImage grab = grabHost();
    quickfixture::keepGrab(grab, "quick-slider-hover");
    EXPECT_TRUE(quickfixture::near(grab.pixelColor(20 + 150, 40), QColor(255, 255, 0)));
    QCursor::setPos(-500, -500);
}

TEST_F(QuickTrackBarTest, WithoutImagesTheSliderKeepsItsItemsEmpty)
{
    std::unique_ptr<ITrackBar> slider = makeSlider(0, false, 30);
    auto* control = dynamic_cast<CQuickTrackBar*>(slider.get());
    EXPECT_TRUE(control->isDefaultDrawing());
    control->enableWindow(false);
    QQuickItem* item = itemOf(slider.get());
    EXPECT_EQ(item->opacity(), 1.0);
    QQuickItem* background = qobject_cast<QQuickItem*>(item->property("background").value<QObject*>());
    EXPECT_TRUE(background->property("source").toUrl().isEmpty());
}

TEST_F(QuickTrackBarTest, ADisabledSkinnedSliderIsDimmedAndPaddingsComeFromTheTextPaddings)
{
    std::unique_ptr<ITrackBar> slider = makeSlider(0, false, 30, true);
    auto* control = dynamic_cast<CQuickTrackBar*>(slider.get());
    control->enableWindow(false);
    EXPECT_NEAR(control->item()->opacity(), 144.0 / 255.0, 1e-6);
    control->enableWindow(true);
    EXPECT_EQ(control->item()->opacity(), 1.0);

    control->setTextPaddings(4, 3, 2, 1);
    EXPECT_EQ(control->item()->property("leftPadding").toReal(), 4.0);
    EXPECT_EQ(control->item()->property("topPadding").toReal(), 3.0);
    EXPECT_EQ(control->item()->property("rightPadding").toReal(), 2.0);
    EXPECT_EQ(control->item()->property("bottomPadding").toReal(), 1.0);
    EXPECT_TRUE(control->styleSheet().isEmpty());
}

} // namespace
} // namespace quicktrackbartest
