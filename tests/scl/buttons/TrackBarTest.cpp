// Track bars over a real QSlider: the factory, the image strips and the
// thumb row drawn in each state, reports of the player's moves only, the
// natural size, and re-creation that keeps range, steps and value.

#include "scl/buttons/CheckBoxDoubles.h"

#include <QCursor>
#include <QImage>

#include <gtest/gtest.h>

#include <memory>

using namespace buttondoubles;

namespace trackbartest {
namespace {

CImage solid(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(qRgb(40, 40, 160));
    CImage result;
    result.setPixmap(QPixmap::fromImage(image));
    return result;
}

} // namespace

class TrackBarTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ensureApplication(); }
    void SetUp() override { QCursor::setPos(-500, -500); }

    std::unique_ptr<CTestTrackBar> makeBar(const CPosition& position, std::uint32_t style = 0)
    {
        auto bar = std::make_unique<CTestTrackBar>(&listener);
        bar->create(&parent, position, style, 9, false);
        return bar;
    }

    QWidget parentWidget;
    CTestWindow parent{&parentWidget, false};
    CTrackCounter listener;
};

} // namespace trackbartest

using namespace trackbartest;

TEST_F(TrackBarTest, TheFactoryBuildsTheRegisteredBackEndsOnly)
{
    ITrackBar::Factory::setMaker(wsWidgets, [](ITrackBarEvents* events) { return new CTestTrackBar(events); });
    ITrackBar::Factory::setMaker(wsQuick, [](ITrackBarEvents* events) {
        auto* bar = new CTestTrackBar(events);
        bar->subsystem = wsQuick;
        return bar;
    });
    std::unique_ptr<ITrackBar> widget(ITrackBar::createInstance(0, &listener));
    std::unique_ptr<ITrackBar> quick(ITrackBar::createInstance(1, &listener));
    ASSERT_NE(widget.get(), nullptr);
    ASSERT_NE(quick.get(), nullptr);
    EXPECT_EQ(WIN(widget.get())->windowingSubsystem(), wsWidgets);
    EXPECT_EQ(WIN(quick.get())->windowingSubsystem(), wsQuick);
    EXPECT_EQ(ITrackBar::createInstance(2, &listener), nullptr);
    ITrackBar::Factory::setMaker(wsWidgets, nullptr);
    ITrackBar::Factory::setMaker(wsQuick, nullptr);

    EXPECT_DEATH(CTestTrackBar(nullptr), "ITrackBar.*m_eventProcessor != nullptr");
}

TEST_F(TrackBarTest, TheHotBitGivesTheThumbASecondRow)
{
    EXPECT_EQ(ITrackBar::trackImageCount(), 1);
    EXPECT_EQ(ITrackBar::progressImageCount(), 1);
    EXPECT_EQ(ITrackBar::thumbImageCount(0), 1);
    EXPECT_EQ(ITrackBar::thumbImageCount(csHasHot | csHasHotAlso), 2);
    EXPECT_EQ(ITrackBar::thumbImageCount(csHasDisabled), 1);

    for (const std::uint32_t style : {0u, static_cast<std::uint32_t>(csHasHot)}) {
        CTestTrackBar bar(&listener);
        bar.createWithImages(&parent, CPosition(0, 0, 0, 0), style, 1, true, solid(120, 8), solid(12, 24));
        EXPECT_EQ(bar.m_images.rows(), 1);
        EXPECT_EQ(bar.thumbImages().rows(), style == 0 ? 1 : 2);
        EXPECT_EQ(bar.thumbImages().cellHeight(), style == 0 ? 24 : 12);
        EXPECT_FALSE(bar.isDefaultDrawing());
        EXPECT_EQ(bar.position().size(), CSize(120, 8));
        EXPECT_TRUE(bar.createFlag());
    }
}

TEST_F(TrackBarTest, TheThumbShowsItsRow)
{
    struct Row
    {
        const char* name;
        int state;
        std::uint32_t style;
        CStateImage shown;
    };
    const std::vector<Row> rows = {
        {"normal", stEnabled, csHasHot, {0, 255}},
        {"hot", stEnabled | stHot, csHasHot, {1, 255}},
        {"hot without a hot image", stEnabled | stHot, 0, {0, 255}},
        {"held", stEnabled | stPressed, csHasHot, {0, 255}},
        {"disabled", stDisabled, csHasHot, {0, disabledOpacity}},
        {"disabled under the cursor", stDisabled | stHot, csHasHot, {1, disabledOpacity}},
    };
    for (const Row& row : rows) {
        const CStateImage shown = trackBarThumbStateImage(row.state, row.style);
        EXPECT_EQ(shown.row, row.shown.row) << row.name;
        EXPECT_EQ(shown.opacity, row.shown.opacity) << row.name;
        EXPECT_LT(shown.row, ITrackBar::thumbImageCount(row.style)) << row.name;
    }
}

TEST_F(TrackBarTest, OnlyThePlayersMovesReport)
{
    auto bar = makeBar(CPosition(0, 0, 200, 20));
    bar->setMinimum(10);
    bar->setMaximum(50);
    bar->setSingleStep(5);
    bar->setPageStep(20);
    bar->setValue(30);
    bar->setSliderDown(false);
    EXPECT_TRUE(listener.values.empty());
    EXPECT_TRUE(listener.released.empty());
    EXPECT_EQ(bar->value(), 30);
    EXPECT_EQ(bar->controlState(), stEnabled);

    // The player holds the thumb, moves it a step and lets it go.
    bar->slider()->setSliderDown(true);
    EXPECT_EQ(bar->controlState(), stEnabled | stPressed);
    bar->slider()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    bar->slider()->setSliderDown(false);
    ASSERT_EQ(listener.values.size(), 1u);
    EXPECT_EQ(listener.values[0], std::make_pair(static_cast<ITrackBar*>(bar.get()), 35));
    ASSERT_EQ(listener.released.size(), 1u);
    EXPECT_EQ(listener.released[0], bar.get());
    EXPECT_EQ(bar->controlState(), stEnabled);
}

TEST_F(TrackBarTest, ReCreatingKeepsRangeStepsAndValueWithoutAReport)
{
    struct Row
    {
        const char* name;
        int minimum;
        int maximum;
        int single;
        int page;
        int value;
    };
    const std::vector<Row> rows = {
        {"above the new slider's range", 200, 300, 5, 25, 250},
        {"below it", -50, -10, 2, 8, -20},
        {"the new slider's own values", 0, 99, 1, 10, 0},
        {"a bet slider", 20, 2000, 20, 200, 1980},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto bar = makeBar(CPosition(0, 0, 200, 20));
        bar->setMaximum(row.maximum);
        bar->setMinimum(row.minimum);
        bar->setSingleStep(row.single);
        bar->setPageStep(row.page);
        bar->setValue(row.value);
        bar->enableWindow(false);
        listener.values.clear();

        bar->recreate(csNoTabStop);
        ASSERT_TRUE(bar->isWindow());
        EXPECT_EQ(bar->minimum(), row.minimum);
        EXPECT_EQ(bar->maximum(), row.maximum);
        EXPECT_EQ(bar->singleStep(), row.single);
        EXPECT_EQ(bar->pageStep(), row.page);
        EXPECT_EQ(bar->value(), row.value);
        EXPECT_FALSE(bar->isWindowEnabled());
        EXPECT_EQ(bar->dlgCtrlID(), 9);
        EXPECT_TRUE(listener.values.empty());
    }

    // A track bar that never had a Qt object restores nothing: the new
    // slider keeps the values it starts with.
    CTestTrackBar unborn(&listener);
    SavedParams saved = unborn.destroyAndSaveParams(0);
    EXPECT_TRUE(saved.empty());
    auto* slider = new QSlider(Qt::Horizontal, &parentWidget);
    slider->setRange(3, 7);
    slider->setValue(5);
    unborn.setDefaultDrawing(true);
    unborn.postCreateControlAndRestoreParams(slider, 2, saved);
    EXPECT_EQ(unborn.minimum(), 3);
    EXPECT_EQ(unborn.maximum(), 7);
    EXPECT_EQ(unborn.value(), 5);
}

TEST_F(TrackBarTest, TheNaturalSizeIsTheTrackImage)
{
    auto native = makeBar(CPosition(0, 0, 150, 18));
    EXPECT_TRUE(native->isDefaultDrawing());
    EXPECT_EQ(native->slider()->size(), QSize(150, 18));

    QWidget formWidget;
    CTestForm form(&formWidget, false);
    form.design = CSize(100, 100);
    form.scalingSize = CSize(300, 100);
    CTestTrackBar scaled(&listener);
    scaled.setScaling(CScaling(CScaling::Keep, CScaling::Keep, CScaling::Proportional, CScaling::Keep));
    scaled.createWithImages(&form, CPosition(), 0, 1, false, solid(100, 10), solid(10, 10));
    EXPECT_EQ(scaled.position().size(), CSize(300, 10));
}

TEST_F(TrackBarTest, ImagesAndDefaultDrawingMustAgree)
{
    auto bar = makeBar(CPosition(0, 0, 150, 18));
    bar->m_images.loadImage(solid(100, 10), 1, 1);
    CSize size;
    EXPECT_DEATH(bar->getControlSize(size), "getControlSize.*m_images.isEmpty\\(\\) == ");

    CTestTrackBar imaged(&listener);
    imaged.createWithImages(&parent, CPosition(), 0, 1, false, solid(100, 10), solid(10, 10));
    imaged.m_images.clear();
    EXPECT_DEATH(imaged.getControlSize(size), "getControlSize");
}

TEST_F(TrackBarTest, AVerticalBarBuildsAVerticalSlider)
{
    CTestTrackBar bar(&listener);
    bar.setVertical(true);
    bar.create(&parent, CPosition(0, 0, 20, 200), 0, 1, false);
    EXPECT_EQ(bar.slider()->orientation(), Qt::Vertical);
    EXPECT_FALSE(bar.createFlag());
}
