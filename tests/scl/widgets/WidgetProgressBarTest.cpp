// The widget progress bar painting the skin's images on a real widget: the
// filled columns or rows sampled from grabs, the empty range, a single-row
// image, the value text in the library's format, and Qt's own look without
// images.

#include "scl/widgets/QtCustomProgressBar.h"
#include "scl/widgets/WidgetProgressBar.h"

#include "scl/widgets/GrabOutput.h"
#include "scl/widgets/WidgetFixture.h"

#include <QImage>

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace Vivor::scl;
using qal::base::CStringUtf8;

namespace widgetprogressbartest {

using widgetfixture::roboto;
using widgetfixture::shownAt;
using widgetfixture::stateStrip;

// Row 0 of the strips is the background (red), row 1 the fill (green).
constexpr int backgroundRow = 0;
constexpr int fillRow = 1;

class WidgetProgressBarTest : public widgetfixture::CWidgetFixture
{
protected:
    std::unique_ptr<CWidgetProgressBar> makeBar(int width, int height, int orientation = pbHorizontal, int rows = 2)
    {
        auto bar = std::make_unique<CWidgetProgressBar>(orientation);
        bar->m_images.loadImage(stateStrip(rows, width, height), 1, static_cast<unsigned>(rows));
        bar->create(m_formWindow.get(), CPosition(0, 0, width, height), roboto(9, 0xFF000000u), rows == 1 ? 0x4000 : 0,
                    5);
        return bar;
    }

    // The row shown along the bar: "F" fill, "B" background, "." nothing,
    // "?" anything else; one letter per pixel along the middle line.
    static std::string along(const QImage& grab, bool horizontal)
    {
        std::string shown;
        const int length = horizontal ? grab.width() : grab.height();
        for (int i = 0; i < length; ++i) {
            const int x = horizontal ? i : grab.width() / 2;
            const int y = horizontal ? grab.height() / 2 : i;
            const widgetfixture::CShown at = shownAt(grab, x, y, 2);
            shown += at.alpha == 0 ? '.' : at.row == fillRow ? 'F' : at.row == backgroundRow ? 'B' : '?';
        }
        return shown;
    }

    static std::string run(char c, int count) { return std::string(static_cast<std::size_t>(count), c); }
};

} // namespace widgetprogressbartest

using namespace widgetprogressbartest;

TEST_F(WidgetProgressBarTest, TheFillCoversTheValuesShareOfTheBar)
{
    struct Row
    {
        const char* name;
        int orientation;
        int minimum;
        int maximum;
        int value;
        int filled;
    };
    const Row rows[] = {
        {"a quarter of 200 px", pbHorizontal, 0, 100, 25, 50},
        {"the value at the minimum", pbHorizontal, 0, 100, 0, 0},
        {"the value at the maximum", pbHorizontal, 0, 100, 100, 200},
        {"a range that does not start at 0", pbHorizontal, 50, 150, 75, 50},
        {"a third rounds down", pbHorizontal, 0, 3, 1, 66},
        {"an empty range", pbHorizontal, 40, 40, 40, 0},
        {"vertical, from the top", pbVertical, 0, 100, 25, 50},
        {"vertical at the maximum", pbVertical, 0, 100, 100, 200},
    };
    for (const Row& row : rows) {
        const bool horizontal = row.orientation == pbHorizontal;
        auto bar = horizontal ? makeBar(200, 20) : makeBar(20, 200, pbVertical);
        bar->setMinimum(row.minimum);
        bar->setMaximum(row.maximum);
        bar->setValue(row.value);
        const QImage grab = bar->widget()->grab().toImage();
        ASSERT_EQ(grab.size(), horizontal ? QSize(200, 20) : QSize(20, 200)) << row.name;
        EXPECT_EQ(along(grab, horizontal), run('F', row.filled) + run('B', 200 - row.filled)) << row.name;
        if (row.value == 25 && horizontal)
            widgetgrabs::keepGrab(grab, "progress-25");
    }
}

TEST_F(WidgetProgressBarTest, AQuarterFillsColumnsZeroToFortyNineOnEveryLine)
{
    auto bar = makeBar(200, 20);
    bar->setValue(25);
    const QImage grab = bar->widget()->grab().toImage();
    for (int y : {0, 9, 19}) {
        EXPECT_EQ(shownAt(grab, 0, y, 2).row, fillRow) << y;
        EXPECT_EQ(shownAt(grab, 49, y, 2).row, fillRow) << y;
        EXPECT_EQ(shownAt(grab, 50, y, 2).row, backgroundRow) << y;
        EXPECT_EQ(shownAt(grab, 199, y, 2).row, backgroundRow) << y;
    }
}

TEST_F(WidgetProgressBarTest, ASingleImageIsTheFillWithoutBackground)
{
    auto bar = makeBar(200, 20, pbHorizontal, 1);
    bar->setValue(40);
    bar->widget()->setAttribute(Qt::WA_NoSystemBackground);
    QImage grab(200, 20, QImage::Format_ARGB32_Premultiplied);
    grab.fill(Qt::transparent);
    bar->widget()->render(&grab, QPoint(), QRegion(), QWidget::DrawChildren);
    // Row 0 of a one-row strip is its fill.
    std::string shown;
    for (int x = 0; x < 200; ++x) {
        const widgetfixture::CShown at = shownAt(grab, x, 10, 1);
        shown += at.alpha == 0 ? '.' : at.row == 0 ? 'F' : '?';
    }
    EXPECT_EQ(shown, run('F', 80) + run('.', 120));
}

TEST_F(WidgetProgressBarTest, TheTextShowsOnlyWhenVisible)
{
    auto bar = makeBar(200, 20);
    bar->setValue(42);
    const QImage hidden = bar->widget()->grab().toImage();
    EXPECT_EQ(along(hidden, true), run('F', 84) + run('B', 116));

    bar->setTextVisible(true);
    const QImage shown = bar->widget()->grab().toImage();
    widgetgrabs::keepGrab(shown, "progress-42-text");
    // Black text in the middle of the bar, nothing of it at the ends.
    int dark = 0;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 200; ++x) {
            const QColor c = shown.pixelColor(x, y);
            if (c.red() < 100 && c.green() < 100 && c.blue() < 100)
                ++dark;
        }
    }
    EXPECT_GT(dark, 20);
    for (int x : {0, 1, 198, 199})
        EXPECT_NE(shownAt(shown, x, 10, 2).row, -1) << x;
    EXPECT_EQ(along(shown, true).substr(0, 60), run('F', 60));
}

TEST_F(WidgetProgressBarTest, TheTextFormat)
{
    struct Row
    {
        const char* format;
        int value;
        const char* want;
    };
    const Row rows[] = {
        {"%1%%", 42, "42%"},
        {"%1%%", 0, "0%"},
        {"%1", -7, "-7"},
        {"%1 of %1", 3, "3 of 3"},
        {"100%% %x", 5, "100% x"},
        {"%", 5, "%"},
        {"done", 5, "done"},
        {"", 5, ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(progressText(QString::fromUtf8(row.format), row.value), QString::fromUtf8(row.want)) << row.format;
}

TEST_F(WidgetProgressBarTest, WithoutImagesQtDrawsTheBarAndItsText)
{
    auto bar = std::make_unique<CWidgetProgressBar>(pbHorizontal);
    bar->create(m_formWindow.get(), CPosition(0, 0, 200, 20), roboto(9), 0, 5);
    ASSERT_TRUE(bar->isDefaultDrawing());
    bar->setValue(42);
    bar->setTextVisible(true);
    bar->setFormat(CStringUtf8("%1%%"));
    // Qt knows only its own placeholders.
    EXPECT_EQ(bar->bar()->format(), QStringLiteral("%1%%"));
    EXPECT_EQ(bar->bar()->text(), QStringLiteral("%1%%"));
    bar->setFormat(CStringUtf8("%p%"));
    EXPECT_EQ(bar->bar()->text(), QStringLiteral("42%"));
    const QImage grab = bar->widget()->grab().toImage();
    widgetgrabs::keepGrab(grab, "progress-default");
    EXPECT_EQ(grab.size(), QSize(200, 20));
}

TEST_F(WidgetProgressBarTest, ABarWhoseControlIsGonePaintsItself)
{
    QPointer<QtCustomProgressBar> qtBar;
    {
        CWidgetProgressBar bar(pbHorizontal);
        bar.m_images.loadImage(stateStrip(2, 200, 20), 1, 2);
        bar.create(m_formWindow.get(), CPosition(0, 0, 200, 20), roboto(9), 0, 5);
        qtBar = qobject_cast<QtCustomProgressBar*>(bar.widget());
        ASSERT_FALSE(qtBar.isNull());
        WIN(&bar)->detach();
    }
    ASSERT_FALSE(qtBar.isNull());
    qtBar->setValue(30);
    EXPECT_FALSE(qtBar->grab().isNull());
    delete qtBar.data();
}
