// The progress bar's shared logic over the real widget bar: the factory, the
// image rows, the state of a new bar, the state a re-created bar keeps, and
// the natural size from the images.

#include "scl/progress/IProgressBar.h"
#include "scl/widgets/QtCustomProgressBar.h"
#include "scl/widgets/WidgetProgressBar.h"

#include "scl/widgets/WidgetFixture.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Vivor::scl;
using qal::base::CStringUtf8;

namespace progressbartest {

using widgetfixture::roboto;
using widgetfixture::stateStrip;

class ProgressBarTest : public widgetfixture::CWidgetFixture
{
protected:
    std::unique_ptr<IProgressBar> makeBar(const CPosition& position, int orientation = pbHorizontal)
    {
        std::unique_ptr<IProgressBar> made(IProgressBar::createInstance(wsWidgets, orientation));
        made->create(m_formWindow.get(), position, roboto(9), 0, 7);
        return made;
    }

    static QProgressBar* qtBar(IProgressBar* bar) { return qobject_cast<QProgressBar*>(WIN(bar)->qObject()); }
};

} // namespace progressbartest

using namespace progressbartest;

TEST_F(ProgressBarTest, TheFactoryBuildsWidgetBarsOnly)
{
    std::unique_ptr<IProgressBar> widgetBar(IProgressBar::createInstance(wsWidgets, pbVertical));
    ASSERT_NE(widgetBar, nullptr);
    EXPECT_NE(dynamic_cast<CWidgetProgressBar*>(widgetBar.get()), nullptr);
    EXPECT_EQ(widgetBar->orientation(), pbVertical);
    EXPECT_EQ(widgetBar->format(), CStringUtf8("%1%%"));
    EXPECT_FALSE(WIN(widgetBar.get())->isWindow());

    EXPECT_EQ(IProgressBar::createInstance(2, pbHorizontal), nullptr);
    EXPECT_EQ(IProgressBar::createInstance(-1, pbHorizontal), nullptr);
}

TEST_F(ProgressBarTest, ImageRows)
{
    EXPECT_EQ(IProgressBar::imageRows(0x4000), 1);
    EXPECT_EQ(IProgressBar::imageRows(0x4000 | 0x8 | 0x20), 1);
    EXPECT_EQ(IProgressBar::imageRows(0), 2);
    EXPECT_EQ(IProgressBar::imageRows(0x8 | 0x20), 2);
}

TEST_F(ProgressBarTest, ANewBarRunsFromZeroToHundredAtZeroWithItsTextHidden)
{
    auto bar = makeBar(CPosition(10, 20, 120, 16), pbVertical);
    QProgressBar* qt = qtBar(bar.get());
    ASSERT_NE(qobject_cast<QtCustomProgressBar*>(qt), nullptr);
    EXPECT_EQ(qt->parentWidget(), &m_form);
    EXPECT_EQ(WIN(bar.get())->dlgCtrlID(), 7);
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 100);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_FALSE(bar->isTextVisible());
    EXPECT_EQ(qt->orientation(), Qt::Vertical);
    EXPECT_EQ(qt->geometry(), QRect(10, 20, 120, 16));
    EXPECT_EQ(qt->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    EXPECT_EQ(qt->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    EXPECT_TRUE(CTRL(bar.get())->isDefaultDrawing());
}

TEST_F(ProgressBarTest, TheBarIsAlignedAsItsPosition)
{
    struct Row
    {
        int hAlign;
        int vAlign;
        Qt::Alignment want;
    };
    const Row rows[] = {
        {haLeft, vaTop, Qt::AlignLeft | Qt::AlignTop},
        {haCenter, vaMiddle, Qt::AlignHCenter | Qt::AlignVCenter},
        {haRight, vaBottom, Qt::AlignRight | Qt::AlignBottom},
    };
    for (const Row& row : rows) {
        auto bar = makeBar(CPosition(150, 100, 100, 10, row.hAlign, row.vAlign));
        EXPECT_EQ(qtBar(bar.get())->alignment(), row.want) << row.hAlign << "," << row.vAlign;
    }
}

TEST_F(ProgressBarTest, OrientationFollowsTheCode)
{
    auto bar = makeBar(CPosition(0, 0, 100, 10));
    EXPECT_EQ(qtBar(bar.get())->orientation(), Qt::Horizontal);
    bar->setOrientation(pbVertical);
    EXPECT_EQ(qtBar(bar.get())->orientation(), Qt::Vertical);
    EXPECT_EQ(bar->orientation(), pbVertical);
    // Any code but 1 is vertical.
    bar->setOrientation(7);
    EXPECT_EQ(qtBar(bar.get())->orientation(), Qt::Vertical);
    bar->setOrientation(pbHorizontal);
    EXPECT_EQ(qtBar(bar.get())->orientation(), Qt::Horizontal);
}

TEST_F(ProgressBarTest, ARecreatedBarKeepsItsRangeValueAndText)
{
    struct Row
    {
        const char* name;
        int minimum;
        int maximum;
        int value;
        bool textVisible;
    };
    const Row rows[] = {
        {"text shown, a range of its own", 10, 50, 35, true},
        {"text hidden, the value at the end", 0, 100, 100, false},
        {"a negative range", -20, -5, -7, true},
    };
    for (const Row& row : rows) {
        auto bar = makeBar(CPosition(10, 10, 100, 12));
        bar->setMinimum(row.minimum);
        bar->setMaximum(row.maximum);
        bar->setValue(row.value);
        bar->setTextVisible(row.textVisible);
        bar->setFormat(CStringUtf8("%1 of 50"));
        WIN(bar.get())->enableWindow(false);

        QPointer<QObject> old = WIN(bar.get())->qObject();
        bar->create(m_formWindow.get(), CPosition(20, 30, 140, 14), roboto(9), 0x4000, 8);
        EXPECT_TRUE(old.isNull()) << row.name;
        ASSERT_TRUE(WIN(bar.get())->isWindow()) << row.name;
        EXPECT_EQ(bar->minimum(), row.minimum) << row.name;
        EXPECT_EQ(bar->maximum(), row.maximum) << row.name;
        EXPECT_EQ(bar->value(), row.value) << row.name;
        EXPECT_EQ(bar->isTextVisible(), row.textVisible) << row.name;
        // The control's own values come back as well.
        EXPECT_FALSE(WIN(bar.get())->isWindowEnabled()) << row.name;
        EXPECT_EQ(CTRL(bar.get())->style(), 0x4000u) << row.name;
        EXPECT_EQ(qtBar(bar.get())->geometry(), QRect(20, 30, 140, 14)) << row.name;
        EXPECT_EQ(bar->format(), CStringUtf8("%1 of 50")) << row.name;
    }
}

TEST_F(ProgressBarTest, ABarDestroyedBeforeItsNextCreationStartsAfresh)
{
    auto bar = makeBar(CPosition(10, 10, 100, 12));
    bar->setMaximum(10);
    bar->setValue(5);
    bar->setTextVisible(true);
    WIN(bar.get())->destroyWindow();
    bar->create(m_formWindow.get(), CPosition(10, 10, 100, 12), roboto(9), 0, 7);
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 100);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_FALSE(bar->isTextVisible());
}

TEST_F(ProgressBarTest, TheNaturalSizeIsTheImageCell)
{
    struct Row
    {
        const char* name;
        CPosition position;
        QSize want;
    };
    CPosition widthOnly(5, 5, 90, 0);
    widthOnly.widthGiven = true;
    CPosition bothGiven(5, 5, 90, 8);
    bothGiven.widthGiven = true;
    bothGiven.heightGiven = true;
    const Row rows[] = {
        {"nothing given", CPosition(5, 5, 0, 0), QSize(60, 12)},
        {"the width given", widthOnly, QSize(90, 12)},
        {"both given", bothGiven, QSize(90, 8)},
    };
    for (const Row& row : rows) {
        CWidgetProgressBar bar(pbHorizontal);
        bar.m_images.loadImage(stateStrip(2, 60, 12), 1, 2);
        bar.create(m_formWindow.get(), row.position, roboto(9), 0, 3);
        EXPECT_FALSE(bar.isDefaultDrawing()) << row.name;
        CSize size;
        EXPECT_TRUE(bar.getControlSize(size)) << row.name;
        EXPECT_EQ(QSize(size.width, size.height), row.want) << row.name;
        EXPECT_EQ(bar.widget()->size(), row.want) << row.name;
    }

    // Drawn by the toolkit: the position's own size.
    CWidgetProgressBar plain(pbHorizontal);
    plain.create(m_formWindow.get(), CPosition(5, 5, 70, 9), roboto(9), 0, 3);
    CSize size;
    EXPECT_TRUE(plain.getControlSize(size));
    EXPECT_EQ(QSize(size.width, size.height), QSize(70, 9));
}

TEST_F(ProgressBarTest, ImagesWithoutTheDefaultDrawingFlagStopTheProgram)
{
    CWidgetProgressBar bar(pbHorizontal);
    bar.create(m_formWindow.get(), CPosition(5, 5, 70, 9), roboto(9), 0, 3);
    bar.m_images.loadImage(stateStrip(2, 60, 12), 1, 2);
    CSize size;
    EXPECT_DEATH(bar.getControlSize(size), "m_images.isEmpty\\(\\) == TControlImpl::isDefaultDrawing\\(\\)");
}
