// Images kept with the point they are drawn at.

#include "scl/graphics/ImageWithPoint.h"

#include "scl/graphics/GraphicsTestSupport.h"

#include <gtest/gtest.h>

using namespace Vivor::scl;

namespace imagewithpointtest {

class ImageWithPointTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { graphicstest::ensureApplicationWithFonts(); }
};

QRgb firstPixel(const CImage& image)
{
    return image.pixmap().toImage().convertToFormat(QImage::Format_ARGB32).pixel(0, 0);
}

} // namespace imagewithpointtest

using namespace imagewithpointtest;

TEST_F(ImageWithPointTest, Constructors)
{
    const CImageWithPoint empty;
    EXPECT_TRUE(empty.isNull());
    EXPECT_EQ(empty.point(), CPoint(0, 0));

    const CImageWithPoint sized(7, -3, 20, 10);
    EXPECT_EQ(sized.point(), CPoint(7, -3));
    EXPECT_EQ(sized.sizeRef(), CSize(20, 10));
    EXPECT_EQ(qAlpha(firstPixel(sized)), 0);

    const CImageWithPoint atPoint(CPoint(4, 5));
    EXPECT_TRUE(atPoint.isNull());
    EXPECT_EQ(atPoint.point(), CPoint(4, 5));

    const CImage red(6, 4, 0xFF0000FFu);
    const CImageWithPoint copied(CPoint(1, 2), red);
    EXPECT_EQ(copied.point(), CPoint(1, 2));
    EXPECT_EQ(copied.sizeRef(), CSize(6, 4));
    EXPECT_EQ(firstPixel(copied), qRgba(255, 0, 0, 255));
}

TEST_F(ImageWithPointTest, AssignmentsReplaceWhatTheyName)
{
    CImageWithPoint piece(CPoint(10, 20), CImage(6, 4, 0xFF0000FFu));

    // A plain image replaces the picture only.
    piece = CImage(3, 3, 0xFFFF0000u);
    EXPECT_EQ(piece.point(), CPoint(10, 20));
    EXPECT_EQ(piece.sizeRef(), CSize(3, 3));
    EXPECT_EQ(firstPixel(piece), qRgba(0, 0, 255, 255));

    // A new point leaves the picture.
    piece.setPoint(CPoint(-5, 8));
    EXPECT_EQ(piece.point(), CPoint(-5, 8));
    EXPECT_EQ(piece.sizeRef(), CSize(3, 3));

    // Another image with point replaces both.
    const CImageWithPoint other(CPoint(1, 1), CImage(2, 5, 0xFF00FF00u));
    piece = other;
    EXPECT_EQ(piece.point(), CPoint(1, 1));
    EXPECT_EQ(piece.sizeRef(), CSize(2, 5));
    EXPECT_EQ(firstPixel(piece), qRgba(0, 255, 0, 255));
}
