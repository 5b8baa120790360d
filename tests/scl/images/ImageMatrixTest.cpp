#include "scl/images/ImageFont.h"
#include "scl/images/ImageMatrix.h"

#include "scl/images/ImageTestSupport.h"

#include <QColor>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Vivor::scl;
using qal::base::CStringUtf8;

namespace imagematrixtest {
namespace {

using imagetest::fromImage;
using imagetest::pixelAt;
using imagetest::ScreenRatio;
using imagetest::utf8;



// A strip of equal columns in the given colours.
QImage strip(int width, int height, const std::vector<QRgb>& colours)
{
    QImage image(width, height, QImage::Format_ARGB32);
    const int columns = static_cast<int>(colours.size());
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            image.setPixel(x, y, colours[static_cast<std::size_t>(std::min(x * columns / width, columns - 1))]);
    return image;
}


const QRgb kRed = qRgb(255, 0, 0);
const QRgb kGreen = qRgb(0, 255, 0);
const QRgb kBlue = qRgb(0, 0, 255);

} // namespace

class ImageMatrixTest : public imagetest::CImageFolderTest
{
};

TEST_F(ImageMatrixTest, StripFromAFileCutIntoColumns)
{
    ASSERT_TRUE(strip(90, 30, {kRed, kGreen, kBlue}).save(path("button.png")));
    CImageMatrix matrix;
    EXPECT_TRUE(matrix.isEmpty());
    ASSERT_TRUE(matrix.loadImage(utf8(path("button.png")), 3, 1));
    EXPECT_EQ(matrix.cols(), 3);
    EXPECT_EQ(matrix.rows(), 1);
    EXPECT_EQ(matrix.cellWidth(), 30);
    EXPECT_EQ(matrix.cellHeight(), 30);
    const QRgb expected[] = {kRed, kGreen, kBlue};
    for (int column = 0; column < 3; ++column) {
        SCOPED_TRACE(column);
        const CImage& cell = matrix.imageAt(column, 0);
        EXPECT_EQ(cell.sizeRef(), CSize(30, 30));
        EXPECT_EQ(cell.pixmap().size(), QSize(30, 30));
        EXPECT_EQ(pixelAt(cell.pixmap(), 0, 0), expected[column]);
        EXPECT_EQ(pixelAt(cell.pixmap(), 29, 29), expected[column]);
    }
    EXPECT_FALSE(matrix.loadImage(utf8(path("missing.png")), 3, 1));
    EXPECT_EQ(matrix.cols(), 3);
}

TEST_F(ImageMatrixTest, RowsAndColumnsIndexRowByRow)
{
    QImage grid(20, 20, QImage::Format_ARGB32);
    grid.fill(kRed);
    for (int y = 10; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            grid.setPixel(x, y, x < 10 ? kGreen : kBlue);
    CImageMatrix matrix;
    ASSERT_TRUE(matrix.loadImage(fromImage(grid), 2u, 2u));
    EXPECT_EQ(pixelAt(matrix.imageAt(0, 1).pixmap(), 5, 5), kGreen);
    EXPECT_EQ(pixelAt(matrix.imageAt(1, 1).pixmap(), 5, 5), kBlue);
    EXPECT_EQ(pixelAt(matrix.imageAt(1, 0).pixmap(), 5, 5), kRed);
}

TEST_F(ImageMatrixTest, UnevenWidthLeavesTheLastColumnOut)
{
    CImageMatrix matrix;
    ASSERT_TRUE(matrix.loadImage(fromImage(strip(100, 30, {kRed, kGreen, kBlue})), 3u, 1u));
    EXPECT_EQ(matrix.cellWidth(), 33);
    EXPECT_EQ(matrix.imageAt(2, 0).sizeRef(), CSize(33, 30));
    EXPECT_EQ(matrix.imageAt(2, 0).sourceRect(), CPosition(66, 0, 33, 30));
}

TEST_F(ImageMatrixTest, RefusedLoadsKeepTheCells)
{
    CImageMatrix matrix;
    ASSERT_TRUE(matrix.loadImage(fromImage(strip(90, 30, {kRed, kGreen, kBlue})), 3u, 1u));
    const CImage other = fromImage(strip(40, 40, {kBlue}));
    struct Row
    {
        const char* name;
        CImage image;
        unsigned cols;
        unsigned rows;
    };
    const Row rows[] = {
        {"empty image", CImage(), 2u, 2u},
        {"no rows", other, 2u, 0u},
        {"no columns", other, 0u, 2u},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_FALSE(matrix.loadImage(row.image, row.cols, row.rows));
        EXPECT_EQ(matrix.cols(), 3);
        EXPECT_EQ(matrix.cellWidth(), 30);
        EXPECT_EQ(pixelAt(matrix.imageAt(2, 0).pixmap(), 0, 0), kBlue);
    }
}

TEST_F(ImageMatrixTest, ClearKeepsTheSourceSizeForTheNextImage)
{
    CImageMatrix matrix;
    ASSERT_TRUE(matrix.loadImage(fromImage(strip(90, 30, {kRed, kGreen, kBlue})), 3u, 1u));
    matrix.clear();
    EXPECT_TRUE(matrix.isEmpty());
    EXPECT_EQ(matrix.cols(), 0);
    EXPECT_EQ(matrix.sourceImage().sizeRef(), CSize(90, 30));
    matrix.assignImage(fromImage(strip(180, 60, {kGreen})));
    EXPECT_EQ(matrix.sourceImage().sizeRef(), CSize(90, 30));
    EXPECT_EQ(pixelAt(matrix.sourceImage().pixmap(), 0, 0), kGreen);
}

TEST_F(ImageMatrixTest, SetCellSizeScalesCellsAndSource)
{
    CImageMatrix matrix;
    ASSERT_TRUE(matrix.loadImage(fromImage(strip(90, 30, {kRed, kGreen, kBlue})), 3u, 1u));
    matrix.setCellSize(60, 60);
    EXPECT_EQ(matrix.cellWidth(), 60);
    EXPECT_EQ(matrix.imageAt(1, 0).sizeRef(), CSize(60, 60));
    EXPECT_EQ(pixelAt(matrix.imageAt(1, 0).pixmap(), 59, 59), kGreen);
    EXPECT_EQ(matrix.sourceImage().sizeRef(), CSize(180, 60));

    // A cell of its own size keeps its proportion to the cell.
    matrix.cropCell(0, 0, 0, 0, 30, 0);
    EXPECT_EQ(matrix.imageAt(0, 0).sizeRef(), CSize(30, 60));
    matrix.setCellSize(120, 30);
    EXPECT_EQ(matrix.imageAt(0, 0).sizeRef(), CSize(60, 30));
    EXPECT_EQ(matrix.imageAt(1, 0).sizeRef(), CSize(120, 30));
    matrix.updateCellSize();
    EXPECT_EQ(matrix.cellWidth(), 120);
}

TEST_F(ImageMatrixTest, SetCellSizeFromNoCellSize)
{
    // From a cell size of zero there is no proportion to keep: the cells take
    // the new size.
    CImageMatrix matrix;
    ASSERT_TRUE(matrix.loadImage(fromImage(strip(90, 30, {kRed, kGreen, kBlue})), 3u, 1u));
    matrix.setCellSize(0, 0);
    EXPECT_EQ(matrix.imageAt(0, 0).sizeRef(), CSize(0, 0));
    matrix.setCellSize(20, 10);
    EXPECT_EQ(matrix.imageAt(0, 0).sizeRef(), CSize(20, 10));
    EXPECT_EQ(matrix.imageAt(2, 0).sizeRef(), CSize(20, 10));
}

TEST_F(ImageMatrixTest, CropCellAndRegions)
{
    QImage ring(20, 10, QImage::Format_ARGB32);
    ring.fill(Qt::transparent);
    for (int y = 2; y < 8; ++y)
        for (int x = 2; x < 8; ++x)
            ring.setPixel(x, y, kRed);
    CImageMatrix matrix;
    ASSERT_TRUE(matrix.loadImage(fromImage(ring), 2u, 1u));
    EXPECT_EQ(matrix.regionAt(0, 0), QRegion(2, 2, 6, 6));
    EXPECT_TRUE(matrix.regionAt(1, 0).isEmpty());
    matrix.cropCell(0, 0, 2, 2, 1, 3);
    EXPECT_EQ(matrix.imageAt(0, 0).sizeRef(), CSize(7, 5));
    EXPECT_EQ(pixelAt(matrix.imageAt(0, 0).pixmap(), 0, 0), kRed);
    EXPECT_EQ(matrix.regionAt(0, 0), QRegion(0, 0, 6, 5));
    EXPECT_TRUE(CImageMatrix().regionAt(3, 3).isEmpty());
}

using ImageMatrixDeathTest = ImageMatrixTest;

TEST_F(ImageMatrixDeathTest, CellOutsideTheMatrixStopsTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    CImageMatrix matrix;
    ASSERT_TRUE(matrix.loadImage(fromImage(strip(20, 10, {kRed, kBlue})), 2u, 1u));
    EXPECT_DEATH(matrix.imageAt(2, 0), "idx < \\(int\\)m_imgs.size\\(\\)");
    EXPECT_DEATH(matrix.cropCell(0, 1, 1, 0, 0, 0), "imageAt");
}

TEST_F(ImageMatrixTest, ImageFontLaysCharactersSideBySide)
{
    CImageFont font;
    font.setCharImage("1", CImage(10, 20, 0xFF0000FFu));
    font.setCharImage("2", CImage(12, 18, 0xFFFF0000u));
    font.setCharImage("\xE2\x82\xAC", CImage(5, 5, 0xFF00FF00u)); // the euro sign

    const CImage twelve = font.render("12");
    EXPECT_EQ(twelve.sizeRef(), CSize(22, 20));
    EXPECT_EQ(pixelAt(twelve.pixmap(), 9, 0), kRed);
    EXPECT_EQ(pixelAt(twelve.pixmap(), 10, 0), kBlue);
    EXPECT_EQ(pixelAt(twelve.pixmap(), 21, 17), kBlue);
    EXPECT_EQ(qAlpha(pixelAt(twelve.pixmap(), 21, 18)), 0);

    struct Row
    {
        const char* text;
        CSize size;
    };
    const Row rows[] = {
        {"1x2", CSize(22, 20)},
        {"x", CSize(0, 0)},
        {"", CSize(0, 0)},
        {"\xE2\x82\xAC" "1", CSize(15, 20)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(font.render(row.text).sizeRef(), row.size);
    }
    EXPECT_EQ(pixelAt(font.render("\xE2\x82\xAC" "1").pixmap(), 0, 0), kGreen);

    font.setCharImage("1", CImage(4, 4, 0xFF00FF00u));
    EXPECT_EQ(font.render("1").sizeRef(), CSize(4, 4));
    font.clear();
    EXPECT_TRUE(font.render("12").isNull());
}

} // namespace imagematrixtest
