#include "gui/timebars/RoundedTimeBar.h"
#include "gui/timebars/TimeBar.h"

#include "gui/skinsmanager/SkinsManager.h"
#include "support/GuiApplication.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace timebartest {
namespace {

using qal::base::CStringUtf8;
using namespace Vivor::gui;
using Vivor::scl::CImage;
using Vivor::scl::CImageWithPoint;
using Vivor::scl::CPoint;
using Vivor::scl::CPosition;

const QRgb kRed = qRgb(255, 0, 0);
const QRgb kBlue = qRgb(0, 0, 255);
const QRgb kGreen = qRgb(0, 255, 0);

CImage solidImage(int width, int height, QRgb colour)
{
    QPixmap pixmap(width, height);
    pixmap.fill(QColor(colour));
    CImage image;
    image.setPixmap(pixmap);
    return image;
}

// Rows of the given colours, one column.
CImage rowsImage(int width, int rowHeight, const std::vector<QRgb>& colours)
{
    QImage image(width, rowHeight * static_cast<int>(colours.size()), QImage::Format_ARGB32);
    for (std::size_t row = 0; row < colours.size(); ++row) {
        for (int y = 0; y < rowHeight; ++y) {
            for (int x = 0; x < width; ++x)
                image.setPixel(x, static_cast<int>(row) * rowHeight + y, colours[row]);
        }
    }
    CImage result;
    result.setPixmap(QPixmap::fromImage(image));
    return result;
}

// With CLIENT_TIMEBAR_RENDER_DIR set, composed bars are written there as
// PNG files for a look.
void saveForLook(const CImage& image, const std::string& name)
{
    const QString folder = qEnvironmentVariable("CLIENT_TIMEBAR_RENDER_DIR");
    if (!folder.isEmpty() && !image.isNull())
        image.pixmap().save(folder + QLatin1Char('/') + QString::fromStdString(name) + QStringLiteral(".png"), "PNG");
}

QRgb pixelAt(const CImage& image, int x, int y)
{
    return image.pixmap().toImage().pixel(x, y);
}

// Images need the application before they are made.
struct CApplication
{
    CApplication() { testsupport::ensureGuiApplication("gui_tests"); }
};

class TimeBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_skin.strings().setText("dlg.table.tablegraphics.player.turn-seconds", "%1 sec");
    }

    CApplication m_application;
    CSkinsManagerBase m_skin{"TimeBarTestSkin", "res.xml"};
    Vivor::scl::CGraphicsText m_text;
    CImageWithPoint m_textImage;
};

TEST_F(TimeBarTest, TimeTextIsSecondsBelowAMinuteThenMinutesAndSeconds)
{
    struct Row
    {
        int timeLeft;
        const char* text;
    };
    const Row rows[] = {
        {0, "0 sec"}, {999, "0 sec"}, {59999, "59 sec"}, {60000, "1:00"}, {125000, "2:05"}, {600000, "10:00"},
    };
    CTimeBar bar;
    for (const Row& row : rows) {
        bar.setTimeLeft(row.timeLeft);
        EXPECT_EQ(bar.timeText(m_skin), CStringUtf8(row.text)) << row.timeLeft;
    }
}

TEST_F(TimeBarTest, StraightBarDrawsTheShareOfItsImageThatIsLeft)
{
    struct Row
    {
        int timeLeft;
        int totalTime;
        int redWidth; // of the 100 px bar
    };
    const Row rows[] = {
        {333, 1000, 33}, {335, 1000, 34}, {1000, 1000, 100}, {1500, 1000, 100}, {0, 1000, 0}, {500, 0, 0},
    };
    for (const Row& row : rows) {
        CTimeBar bar;
        bar.backgroundImage() = solidImage(120, 20, kBlue);
        bar.barImages().loadImage(solidImage(100, 10, kRed), 1, 1);
        bar.barPosition() = CPosition(10, 5, 0, 0);
        bar.setTimeLeft(row.timeLeft);
        bar.setTotalTime(row.totalTime);
        CImageWithPoint image;
        bar.draw(m_skin, image, m_text, m_textImage);
        saveForLook(image, "straight-" + std::to_string(row.timeLeft) + "-of-" + std::to_string(row.totalTime));

        ASSERT_EQ(image.width(), 120) << row.timeLeft;
        ASSERT_EQ(image.height(), 20);
        EXPECT_EQ(image.point(), CPoint(0, 0));
        if (row.redWidth > 0) {
            EXPECT_EQ(pixelAt(image, 10 + row.redWidth - 1, 8), kRed) << row.timeLeft;
        }
        if (row.redWidth < 100) {
            EXPECT_EQ(pixelAt(image, 10 + row.redWidth, 8), kBlue) << row.timeLeft;
        }
        EXPECT_EQ(pixelAt(image, 5, 8), kBlue);
        // Widths the skin left open come from the images.
        EXPECT_EQ(bar.barPosition().width, 100);
        EXPECT_EQ(bar.backgroundPosition().width, 120);
    }
}

TEST_F(TimeBarTest, ComposedImageCoversBackgroundAndBarFromTheBackgroundAnchor)
{
    CTimeBar bar;
    bar.backgroundImage() = solidImage(50, 20, kBlue);
    bar.backgroundPosition() = CPosition(100, 200, 0, 0);
    bar.barImages().loadImage(solidImage(60, 10, kRed), 1, 1);
    bar.barPosition() = CPosition(130, 215, 0, 0);
    bar.setTimeLeft(1000);
    bar.setTotalTime(1000);

    EXPECT_EQ(bar.contentRect(), CPosition(100, 200, 90, 25));
    CImageWithPoint image;
    bar.draw(m_skin, image, m_text, m_textImage);
    EXPECT_EQ(image.point(), CPoint(100, 200));
    ASSERT_EQ(image.width(), 90);
    ASSERT_EQ(image.height(), 25);
    EXPECT_EQ(pixelAt(image, 29, 16), kBlue);
    EXPECT_EQ(pixelAt(image, 30, 16), kRed);
    EXPECT_EQ(pixelAt(image, 89, 24), kRed);
    EXPECT_EQ(qAlpha(pixelAt(image, 60, 2)), 0);
}

TEST_F(TimeBarTest, TimeTextAndItsImageAreHandedOutOnlyWhenShown)
{
    CTimeBar bar;
    bar.barImages().loadImage(solidImage(100, 10, kRed), 1, 1);
    bar.textImage() = solidImage(30, 12, kGreen);
    bar.textImagePosition() = CPosition(70, 40, 0, 0, Vivor::scl::haCenter, Vivor::scl::vaTop);
    bar.textPosition() = CPosition(5, 6, 40, 12);
    bar.setTimeLeft(42000);
    bar.setTotalTime(60000);
    CImageWithPoint image;
    m_text.setText("stale");

    bar.draw(m_skin, image, m_text, m_textImage);
    CStringUtf8 text;
    m_text.getText(text);
    EXPECT_TRUE(text.empty());
    EXPECT_TRUE(m_textImage.isNull());

    bar.setTextShown(true);
    bar.draw(m_skin, image, m_text, m_textImage);
    m_text.getText(text);
    EXPECT_EQ(text, CStringUtf8("42 sec"));
    EXPECT_EQ(m_text.position().topLeft(), CPoint(5, 6));
    EXPECT_EQ(m_textImage.width(), 30);
    // The text image's width comes from the image, so the centred anchor
    // moves left by half of it.
    EXPECT_EQ(m_textImage.point(), CPoint(55, 40));
}

TEST_F(TimeBarTest, RoundedBarSweepsItsRangeInSteps)
{
    struct Row
    {
        double range;
        double step;
        int timeLeft;
        int totalTime;
        double swept;
    };
    const Row rows[] = {
        {0, 0, 5000, 10000, 180},      {400, 0, 5000, 10000, 180},   {-5, 0, 7500, 10000, 90},
        {180, 0, 5000, 10000, 90},     {360, 30, 9000, 10000, 30},   {360, 30, 8900, 10000, 30},
        {360, 30, 8000, 10000, 60},    {360, 0, 9000, 10000, 36},    {360, 30, 10000, 10000, 0},
    };
    for (const Row& row : rows) {
        CRoundedTimeBar bar(row.range, 0, row.step);
        bar.setTimeLeft(row.timeLeft);
        bar.setTotalTime(row.totalTime);
        EXPECT_DOUBLE_EQ(bar.sweptAngle(), row.swept) << row.range << " " << row.step << " " << row.timeLeft;
    }
}

TEST_F(TimeBarTest, SectorPolygonPassesTheCornersInSweepOrder)
{
    const CRoundedTimeBar fromTwoHundred(360, 200, 0);
    const QPolygon wide = fromTwoHundred.sectorPolygon(100, 100, CPoint(0, 0), 300);
    const QPolygon expected(QVector<QPoint>{QPoint(50, 50), QPoint(0, 32), QPoint(0, 0), QPoint(100, 0),
                                            QPoint(100, 100), QPoint(0, 100), QPoint(0, 92), QPoint(50, 50)});
    EXPECT_EQ(wide, expected);

    // -90 is 270: the quarter from 12 to 3 o'clock passes the corner at 315.
    const CRoundedTimeBar fromTop(360, -90, 0);
    const QPolygon quarter = fromTop.sectorPolygon(100, 100, CPoint(7, 9), 90);
    const QPolygon expectedQuarter(
        QVector<QPoint>{QPoint(57, 59), QPoint(57, 9), QPoint(107, 9), QPoint(107, 59), QPoint(57, 59)});
    EXPECT_EQ(quarter, expectedQuarter);
}

TEST_F(TimeBarTest, RoundedBarCutsTheSweptSectorAndSwitchesToTheWarningRow)
{
    struct Row
    {
        int timeLeft;
        QRgb colour;     // of the bar left standing
        bool topRightCut; // the 12 to 3 o'clock quarter is gone
    };
    // Divisor 6 of 30000: the warning row from 5000 down.
    const Row rows[] = {
        {30000, kRed, false}, {22500, kRed, true}, {5001, kRed, true}, {5000, kGreen, true}, {2500, kGreen, true},
    };
    for (const Row& row : rows) {
        CRoundedTimeBar bar(360, 270, 0);
        bar.barImages().loadImage(rowsImage(100, 100, {kRed, kGreen}), 1, 2);
        bar.setWarningDivisor(6);
        bar.setTotalTime(30000);
        bar.setTimeLeft(row.timeLeft);
        CImageWithPoint image;
        bar.draw(m_skin, image, m_text, m_textImage);
        saveForLook(image, "rounded-" + std::to_string(row.timeLeft));
        ASSERT_EQ(image.width(), 100) << row.timeLeft;
        // Just left of 12 o'clock stays until the sweep nears its end.
        EXPECT_EQ(pixelAt(image, 40, 15), row.colour) << row.timeLeft;
        EXPECT_EQ(qAlpha(pixelAt(image, 75, 25)) == 0, row.topRightCut) << row.timeLeft;
    }
}

TEST_F(TimeBarTest, RoundedBarWithoutTimeOrImagesHandsOutNothing)
{
    struct Row
    {
        int timeLeft;
        int totalTime;
        bool withImages;
        bool barDrawn;
    };
    const Row rows[] = {
        {0, 0, true, false}, {-1, 1000, true, false}, {500, 1000, false, false},
        {0, 1000, true, true}, // the background alone
    };
    for (const Row& row : rows) {
        CRoundedTimeBar bar(360, 0, 0);
        bar.backgroundImage() = solidImage(100, 100, kBlue);
        if (row.withImages)
            bar.barImages().loadImage(solidImage(100, 100, kRed), 1, 1);
        bar.setTextShown(true);
        bar.setTimeLeft(row.timeLeft);
        bar.setTotalTime(row.totalTime);
        CImageWithPoint image;
        m_text.setText("stale");
        bar.draw(m_skin, image, m_text, m_textImage);
        CStringUtf8 text;
        m_text.getText(text);
        if (!row.barDrawn) {
            EXPECT_TRUE(image.isNull()) << row.timeLeft;
            EXPECT_TRUE(text.empty()) << row.timeLeft;
        } else {
            ASSERT_FALSE(image.isNull());
            EXPECT_EQ(pixelAt(image, 50, 50), kBlue);
            EXPECT_EQ(text, CStringUtf8("0 sec"));
        }
    }
}

TEST_F(TimeBarTest, SingleRowRoundedBarKeepsItsRowInTheWarningPhase)
{
    CRoundedTimeBar bar(360, 0, 0);
    bar.barImages().loadImage(solidImage(40, 40, kRed), 1, 1);
    bar.setWarningDivisor(6);
    bar.setTotalTime(30000);
    bar.setTimeLeft(30000);
    CImageWithPoint image;
    bar.draw(m_skin, image, m_text, m_textImage);
    EXPECT_EQ(pixelAt(image, 20, 20), kRed);
    bar.setTimeLeft(1000);
    bar.draw(m_skin, image, m_text, m_textImage);
    // 348 degrees are cut clockwise from 3 o'clock: a sliver above it stays.
    EXPECT_EQ(pixelAt(image, 38, 19), kRed);
    EXPECT_EQ(qAlpha(pixelAt(image, 10, 20)), 0);
}

} // namespace
} // namespace timebartest
