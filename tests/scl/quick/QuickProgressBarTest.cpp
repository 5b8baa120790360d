// The quick progress bar in a real QQuickWindow: getters over the QML bar,
// the background and the fill cut to the value's share as a grab shows
// them, the value's text in its format, and re-creation.

#include "QuickFixture.h"

#include "scl/images/Image.h"
#include "scl/quick/QuickProgressBar.h"

#include <QPainter>
#include <QPixmap>
#include <QQuickItem>
#include <QUrl>

#include <memory>
#include <vector>

namespace quickprogressbartest {
namespace {

using Vivor::scl::CFont;
using Vivor::scl::CImage;
using Vivor::scl::CPosition;
using Vivor::scl::CQuickProgressBar;
using Vivor::scl::IProgressBar;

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

CFont roboto()
{
    CFont font;
    font.setFace("Roboto");
    font.setSize(12);
    return font;
}

class QuickProgressBarTest : public quickfixture::CQuickFixture
{
protected:
    // A bar at (20, 20) of 200 x 30 with a strip of the rows' colours (none:
    // no images).
    std::unique_ptr<IProgressBar> makeBar(const std::vector<QColor>& rows, int orientation = 1)
    {
        std::unique_ptr<IProgressBar> bar(IProgressBar::createInstance(Vivor::scl::wsQuick, orientation));
        EXPECT_NE(dynamic_cast<CQuickProgressBar*>(bar.get()), nullptr);
        if (!rows.empty())
            bar->m_images.loadImage(strip(200, 30, rows), 1, static_cast<unsigned>(rows.size()));
        bar->create(m_hostWindow.get(), CPosition(20, 20, 200, 30), roboto(), 0, 4);
        quickfixture::processEvents();
        return bar;
    }

    static CQuickProgressBar* control(IProgressBar* bar) { return dynamic_cast<CQuickProgressBar*>(bar); }
    static QQuickItem* part(IProgressBar* bar, const char* property)
    {
        return qobject_cast<QQuickItem*>(control(bar)->item()->property(property).value<QObject*>());
    }
};

TEST_F(QuickProgressBarTest, ANewBarRunsFrom0To100At0AndGettersTruncate)
{
    std::unique_ptr<IProgressBar> bar = makeBar({});
    ASSERT_NE(control(bar.get())->item(), nullptr);
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 100);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_FALSE(bar->isTextVisible());

    QQuickItem* item = control(bar.get())->item();
    item->setProperty("value", 2.9);
    EXPECT_EQ(bar->value(), 2);
    item->setProperty("from", -2.9);
    EXPECT_EQ(bar->minimum(), -2);
}

TEST_F(QuickProgressBarTest, TheValuesTextFollowsTheFormat)
{
    struct SRow
    {
        const char* format;
        int value;
        const char* shown;
    };
    const SRow rows[] = {
        {"%1%%", 42, "42%"},
        {"Loaded %1 of 100", 7, "Loaded 7 of 100"},
        {"%x%1", 5, "x5"},
        {"%1%", 9, "9"},
        {"Fish && %1", 3, "Fish & 3"},
    };
    std::unique_ptr<IProgressBar> bar = makeBar({QColor(255, 0, 0)});
    bar->setTextVisible(true);
    QQuickItem* text = part(bar.get(), "textItem");
    ASSERT_NE(text, nullptr);
    for (const SRow& row : rows) {
        bar->setValue(row.value);
        bar->setFormat(row.format);
        EXPECT_EQ(text->property("text").toString(), QString::fromUtf8(row.shown)) << row.format;
    }
    bar->setFormat("%1%%");
    bar->setValue(64);
    EXPECT_EQ(text->property("text").toString(), QStringLiteral("64%"));
    const QImage grab = grabHost();
    quickfixture::keepGrab(grab, "quick-progress-text");
    // The text shows over the fill: dark pixels where the value's text stands.
    const int inked = quickfixture::countPixels(
        grab, QRect(90, 20, 60, 30), [](const QColor& c) { return c.red() < 90 && c.green() < 90 && c.blue() < 90; });
    EXPECT_GT(inked, 20);
}

TEST_F(QuickProgressBarTest, AOneRowStripIsTheFillAloneCutToTheShare)
{
    std::unique_ptr<IProgressBar> bar = makeBar({QColor(255, 0, 0)});
    bar->setValue(25);
    QQuickItem* content = part(bar.get(), "contentItem");
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->width(), 50.0);
    EXPECT_EQ(content->height(), 30.0);
    EXPECT_TRUE(content->property("source").toUrl().toString().endsWith(QStringLiteral("/100")));
    EXPECT_TRUE(part(bar.get(), "background")->property("source").toUrl().isEmpty());

    const QImage grab = grabHost();
    quickfixture::keepGrab(grab, "quick-progress-one-row");
    EXPECT_TRUE(quickfixture::near(grab.pixelColor(20 + 25, 35), QColor(255, 0, 0)));
    EXPECT_TRUE(quickfixture::near(grab.pixelColor(20 + 100, 35), QColor(255, 255, 255)));
}

TEST_F(QuickProgressBarTest, ATwoRowStripShowsRow0BehindTheFillOfRow1)
{
    struct SRow
    {
        int orientation;
        int value;
        QSize fill;
        QPoint filled;
        QPoint empty;
    };
    const SRow rows[] = {
        {1, 50, QSize(100, 30), QPoint(20 + 60, 35), QPoint(20 + 150, 35)},
        {1, 100, QSize(200, 30), QPoint(20 + 190, 35), QPoint(-1, -1)},
        {0, 50, QSize(200, 15), QPoint(20 + 100, 20 + 5), QPoint(20 + 100, 20 + 25)},
    };
    for (const SRow& row : rows) {
        std::unique_ptr<IProgressBar> bar = makeBar({QColor(0, 0, 255), QColor(0, 255, 0)}, row.orientation);
        bar->setValue(row.value);
        QQuickItem* content = part(bar.get(), "contentItem");
        EXPECT_EQ(QSize(int(content->width()), int(content->height())), row.fill) << row.orientation;
        EXPECT_TRUE(content->property("source").toUrl().toString().endsWith(QStringLiteral("/101")));
        const QString background = part(bar.get(), "background")->property("source").toUrl().toString();
        EXPECT_TRUE(background.endsWith(QStringLiteral("/0")));
        const QImage grab = grabHost();
        quickfixture::keepGrab(grab, "quick-progress-two-rows");
        EXPECT_TRUE(quickfixture::near(grab.pixelColor(row.filled), QColor(0, 255, 0))) << row.orientation;
        if (row.empty.x() >= 0) {
            EXPECT_TRUE(quickfixture::near(grab.pixelColor(row.empty), QColor(0, 0, 255))) << row.orientation;
        }
    }
}

TEST_F(QuickProgressBarTest, AnEmptyRangeOrAZeroValueDrawsNoFill)
{
    struct SRow
    {
        int minimum;
        int maximum;
        int value;
    };
    const SRow rows[] = {{0, 100, 0}, {50, 50, 50}, {0, 0, 0}};
    std::unique_ptr<IProgressBar> bar = makeBar({QColor(0, 0, 255), QColor(0, 255, 0)});
    for (const SRow& row : rows) {
        bar->setValue(30);
        bar->setMinimum(row.minimum);
        bar->setMaximum(row.maximum);
        bar->setValue(row.value);
        QQuickItem* content = part(bar.get(), "contentItem");
        EXPECT_EQ(content->width(), 0.0) << row.minimum << ".." << row.maximum;
        EXPECT_TRUE(content->property("source").toUrl().isEmpty()) << row.minimum << ".." << row.maximum;
        const QImage grab = grabHost();
        EXPECT_EQ(quickfixture::countPixels(grab, QRect(20, 20, 200, 30),
                                            [](const QColor& c) { return quickfixture::near(c, QColor(0, 255, 0)); }),
                  0);
    }
}

TEST_F(QuickProgressBarTest, ARebuiltBarKeepsItsRangeValueAndTextVisibility)
{
    std::unique_ptr<IProgressBar> bar = makeBar({QColor(255, 0, 0)});
    bar->setMaximum(200);
    bar->setValue(70);
    bar->setTextVisible(true);
    bar->create(m_hostWindow.get(), CPosition(20, 20, 200, 30), roboto(), 0, 4);
    ASSERT_NE(control(bar.get())->item(), nullptr);
    EXPECT_EQ(bar->maximum(), 200);
    EXPECT_EQ(bar->value(), 70);
    EXPECT_TRUE(bar->isTextVisible());
    EXPECT_EQ(part(bar.get(), "textItem")->property("text").toString(), QStringLiteral("70%"));
    EXPECT_EQ(part(bar.get(), "contentItem")->width(), 70.0);
}

TEST_F(QuickProgressBarTest, TheTextTakesTheBarsColourAndADisabledBarIsDimmed)
{
    std::unique_ptr<IProgressBar> bar = makeBar({QColor(255, 0, 0)});
    CFont font = roboto();
    font.setColor(0xFF00FF00u); // opaque green
    control(bar.get())->setFont(font);
    EXPECT_EQ(part(bar.get(), "textItem")->property("color").value<QColor>(), QColor(0, 255, 0));
    control(bar.get())->enableWindow(false);
    EXPECT_NEAR(control(bar.get())->item()->opacity(), 144.0 / 255.0, 1e-6);
}

} // namespace
} // namespace quickprogressbartest
