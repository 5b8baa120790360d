#include "scl/images/Image.h"
#include "scl/images/ScreenDensity.h"

#include "scl/images/ImageTestSupport.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Vivor::scl;
using qal::base::CStringUtf8;

namespace imagecompositiontest {
namespace {

using imagetest::fromImage;
using imagetest::pixelAt;
using imagetest::ScreenRatio;
using imagetest::utf8;




// A colour value (0xAABBGGRR) of an opaque colour.
std::uint32_t colorValue(int red, int green, int blue)
{
    return 0xFF000000u | (static_cast<std::uint32_t>(blue) << 16) | (static_cast<std::uint32_t>(green) << 8)
           | static_cast<std::uint32_t>(red);
}

// Left half red, right half blue.
QImage halves(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::red);
    for (int y = 0; y < height; ++y)
        for (int x = width / 2; x < width; ++x)
            image.setPixel(x, y, qRgb(0, 0, 255));
    return image;
}


} // namespace

class ImageCompositionTest : public imagetest::CImageFolderTest
{
};


TEST_F(ImageCompositionTest, ScaledToTheSameOrAnEmptySize)
{
    CImage image = fromImage(halves(20, 10));
    CImage same;
    image.scaled(20, 10, same);
    EXPECT_EQ(same.pixmap().cacheKey(), image.pixmap().cacheKey());

    CImage flat;
    image.scaled(0, 10, flat);
    EXPECT_EQ(flat.sizeRef(), CSize(0, 10));
    EXPECT_TRUE(flat.pixmap().isNull());
    EXPECT_EQ(flat.sourceRect(), image.sourceRect());
}

TEST_F(ImageCompositionTest, EnlargingTakesTheHighDensityVariant)
{
    ASSERT_TRUE(halves(100, 100).save(path("logo.png")));
    QImage sharp(200, 200, QImage::Format_ARGB32);
    sharp.fill(Qt::green);
    ASSERT_TRUE(sharp.save(path("logo@2x.png")));

    ScreenRatio screen(1.0);
    CImage image;
    ASSERT_TRUE(image.load(utf8(path("logo.png"))));
    EXPECT_EQ(pixelAt(image.pixmap(), 0, 0), qRgb(255, 0, 0));
    CImage large;
    image.scaled(200, 200, large);
    EXPECT_EQ(large.pixmap().size(), QSize(200, 200));
    EXPECT_EQ(pixelAt(large.pixmap(), 0, 0), qRgb(0, 255, 0));
    EXPECT_EQ(pixelAt(large.pixmap(), 199, 199), qRgb(0, 255, 0));

    // A small enlargement stays with the file's own pixels.
    CImage bit;
    image.scaled(120, 120, bit);
    EXPECT_EQ(pixelAt(bit.pixmap(), 0, 0), qRgb(255, 0, 0));
}

TEST_F(ImageCompositionTest, TargetDensityOnAHighDensityScreen)
{
    ScreenRatio screen(2.0);
    const CImage image(100, 100, colorValue(0, 128, 0));
    struct Row
    {
        int width;
        int height;
        QSize pixels;
        double ratio;
    };
    const Row rows[] = {
        {400, 400, QSize(400, 400), 1.0}, // large: not beyond its own density
        {300, 400, QSize(600, 800), 2.0},
        {320, 320, QSize(320, 320), 1.0},
        {319, 320, QSize(638, 640), 2.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.width << "x" << row.height);
        CImage scaled;
        image.scaled(row.width, row.height, scaled);
        EXPECT_EQ(scaled.pixmap().size(), row.pixels);
        EXPECT_DOUBLE_EQ(scaled.pixmap().devicePixelRatio(), row.ratio);
        EXPECT_EQ(scaled.sizeRef(), CSize(row.width, row.height));
    }
}

TEST_F(ImageCompositionTest, ScalingStartsFromTheFilesSourcePart)
{
    ASSERT_TRUE(halves(40, 20).save(path("strip.png")));
    CImage image;
    ASSERT_TRUE(image.load(utf8(path("strip.png")), CPosition(20, 0, 20, 20)));
    CImage small;
    image.scaled(5, 5, small);
    CImage large;
    small.scaled(40, 40, large);
    // Rebuilt from the file's blue half, not from the 5 x 5 pixels.
    EXPECT_EQ(large.pixmap().size(), QSize(40, 40));
    EXPECT_EQ(pixelAt(large.pixmap(), 0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(pixelAt(large.pixmap(), 39, 39), qRgb(0, 0, 255));
}

TEST_F(ImageCompositionTest, ScaledToFit)
{
    const CImage wide(40, 20, colorValue(255, 0, 0));
    const CImage tall(20, 40, colorValue(255, 0, 0));
    const CImage box(100, 60, colorValue(0, 0, 0));
    struct Row
    {
        const char* name;
        const CImage& source;
        CSize result;
    };
    const CImage flat(0, 0, 0);
    const Row rows[] = {
        {"wide follows the width", wide, CSize(100, 50)},
        {"tall follows the height", tall, CSize(30, 60)},
        {"no size keeps its own", flat, CSize(0, 0)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CImage fitted;
        row.source.scaledToFit(box, fitted);
        EXPECT_EQ(fitted.sizeRef(), row.result);
    }
}

TEST_F(ImageCompositionTest, CopyRectIntoEmptyDestinations)
{
    const CImage image = fromImage(halves(20, 10));
    struct Row
    {
        const char* name;
        CPosition rect;
        CPoint point;
        CSize size;
        QRgb topLeft;
        bool plainCopy;
    };
    const Row rows[] = {
        {"(-1, -1) clears and copies to (0, 0)", CPosition(10, 0, 10, 10), CPoint(-1, -1), CSize(10, 10),
         qRgb(0, 0, 255), false},
        {"the whole image at (0, 0) is a plain copy", CPosition(0, 0, 20, 10), CPoint(0, 0), CSize(20, 10),
         qRgb(255, 0, 0), true},
        {"x = -4 drops the first four columns", CPosition(0, 0, 10, 10), CPoint(-4, 0), CSize(6, 10),
         qRgb(255, 0, 0), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CImage destination;
        if (row.point == CPoint(-1, -1))
            destination = CImage(3, 3, colorValue(0, 255, 0));
        image.copyRectTo(row.rect, destination, row.point);
        EXPECT_EQ(destination.sizeRef(), row.size);
        EXPECT_TRUE(destination.layers().empty());
        EXPECT_EQ(destination.pixmap().cacheKey() == image.pixmap().cacheKey(), row.plainCopy);
        EXPECT_EQ(pixelAt(destination.pixmap(), 0, 0), row.topLeft);
    }
}

TEST_F(ImageCompositionTest, CopyIntoAnImageWithContentAddsALayerAndPaints)
{
    CImage destination(30, 30, colorValue(0, 255, 0));
    const CImage image = fromImage(halves(20, 10));
    image.copyRectTo(CPosition(10, 0, 10, 10), destination, CPoint(5, 5));
    ASSERT_EQ(destination.layers().size(), 1u);
    EXPECT_EQ(destination.layers()[0].offset, CPoint(5, 5));
    EXPECT_EQ(destination.layers()[0].image.sizeRef(), CSize(10, 10));
    EXPECT_EQ(destination.layers()[0].image.sourceRect(), CPosition(10, 0, 10, 10));
    EXPECT_EQ(pixelAt(destination.pixmap(), 4, 4), qRgb(0, 255, 0));
    EXPECT_EQ(pixelAt(destination.pixmap(), 5, 5), qRgb(0, 0, 255));
    EXPECT_EQ(pixelAt(destination.pixmap(), 14, 14), qRgb(0, 0, 255));
    EXPECT_EQ(pixelAt(destination.pixmap(), 15, 15), qRgb(0, 255, 0));

    // An empty destination at a positive point becomes a canvas of the copy.
    CImage canvas;
    image.copyRectTo(CPosition(0, 0, 10, 10), canvas, CPoint(2, 0));
    EXPECT_EQ(canvas.sizeRef(), CSize(10, 10));
    EXPECT_EQ(canvas.layers().size(), 1u);
    EXPECT_EQ(qAlpha(pixelAt(canvas.pixmap(), 1, 0)), 0);
    EXPECT_EQ(pixelAt(canvas.pixmap(), 2, 0), qRgb(255, 0, 0));
}

TEST_F(ImageCompositionTest, LayersAreRedrawnAtANewSize)
{
    ASSERT_TRUE(halves(20, 20).save(path("badge.png")));
    CImage badge;
    ASSERT_TRUE(badge.load(utf8(path("badge.png"))));
    CImage destination(40, 40, colorValue(0, 255, 0));
    badge.copyRectTo(badge.rect(), destination, CPoint(20, 20));
    CImage twice;
    destination.scaled(80, 80, twice);
    ASSERT_EQ(twice.layers().size(), 1u);
    EXPECT_EQ(twice.layers()[0].offset, CPoint(40, 40));
    EXPECT_EQ(twice.layers()[0].image.sizeRef(), CSize(40, 40));
    EXPECT_EQ(pixelAt(twice.pixmap(), 36, 36), qRgb(0, 255, 0));
    EXPECT_EQ(pixelAt(twice.pixmap(), 41, 41), qRgb(255, 0, 0));
    EXPECT_EQ(pixelAt(twice.pixmap(), 78, 78), qRgb(0, 0, 255));
}

TEST_F(ImageCompositionTest, BrightnessAndOpacity)
{
    QImage half(10, 10, QImage::Format_ARGB32);
    half.fill(Qt::transparent);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 5; ++x)
            half.setPixel(x, y, qRgb(255, 255, 255));
    const CImage image = fromImage(half);

    CImage dark;
    image.copyToWithBrightness(0, 0, dark, 0);
    EXPECT_EQ(dark.brightness(), 0);
    EXPECT_EQ(pixelAt(dark.pixmap(), 2, 2), qRgba(64, 64, 64, 255));
    EXPECT_EQ(qAlpha(pixelAt(dark.pixmap(), 7, 2)), 0);

    CImage faded;
    image.copyToWithOpacity(0, 0, faded, 128);
    EXPECT_EQ(faded.opacity(), 128);
    EXPECT_NEAR(qAlpha(pixelAt(faded.pixmap(), 2, 2)), 128, 1);

    // A rebuilt copy keeps its level.
    CImage larger;
    dark.scaled(20, 20, larger);
    EXPECT_EQ(pixelAt(larger.pixmap(), 4, 4), qRgba(64, 64, 64, 255));
    EXPECT_EQ(qAlpha(pixelAt(larger.pixmap(), 15, 4)), 0);

    // Pixels without an alpha channel are opaque everywhere.
    QImage solid(4, 4, QImage::Format_RGB32);
    solid.fill(Qt::white);
    CImage darkSolid;
    fromImage(solid).copyToWithBrightness(0, 0, darkSolid, 0);
    EXPECT_EQ(pixelAt(darkSolid.pixmap(), 3, 3), qRgba(64, 64, 64, 255));
}

TEST_F(ImageCompositionTest, Recolored)
{
    const std::uint32_t red = colorValue(255, 0, 0);
    const std::uint32_t blue = colorValue(0, 0, 255);
    struct Row
    {
        QRgb pixel;
        QRgb family;
        QRgb exact;
    };
    const Row rows[] = {
        {qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(0, 0, 255)},
        {qRgb(128, 0, 0), qRgb(0, 0, 128), qRgb(128, 0, 0)},
        {qRgb(60, 0, 0), qRgb(60, 0, 0), qRgb(60, 0, 0)},
        {qRgb(200, 200, 0), qRgb(0, 0, 200), qRgb(200, 200, 0)},
        {qRgb(0, 255, 0), qRgb(0, 255, 0), qRgb(0, 255, 0)},
    };
    QImage pixels(static_cast<int>(std::size(rows)), 1, QImage::Format_ARGB32);
    for (int i = 0; i < pixels.width(); ++i)
        pixels.setPixel(i, 0, rows[i].pixel);
    const CImage image = fromImage(pixels);
    const CImage family = image.recolored(red, blue, false);
    const CImage exact = image.recolored(red, blue, true);
    for (int i = 0; i < pixels.width(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pixelAt(family.pixmap(), i, 0), rows[i].family);
        EXPECT_EQ(pixelAt(exact.pixmap(), i, 0), rows[i].exact);
    }
    // Nothing to change gives a plain copy.
    const CImage unchanged = image.recolored(colorValue(1, 2, 3), blue, true);
    EXPECT_EQ(unchanged.pixmap().cacheKey(), image.pixmap().cacheKey());
    EXPECT_TRUE(CImage().recolored(red, blue, false).isNull());
}

TEST_F(ImageCompositionTest, ExtendedDrawToAndAlphaMask)
{
    const CImage image(10, 10, colorValue(255, 0, 0));
    CImage canvas;
    image.extended(5, 20, 2, 12, canvas);
    EXPECT_EQ(canvas.sizeRef(), CSize(20, 12));
    EXPECT_EQ(qAlpha(pixelAt(canvas.pixmap(), 4, 2)), 0);
    EXPECT_EQ(pixelAt(canvas.pixmap(), 5, 2), qRgb(255, 0, 0));
    EXPECT_EQ(pixelAt(canvas.pixmap(), 14, 11), qRgb(255, 0, 0));

    // A round mask of another size.
    QImage round(40, 40, QImage::Format_ARGB32);
    round.fill(Qt::transparent);
    {
        QPainter painter(&round);
        painter.setBrush(Qt::black);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(0, 0, 40, 40);
    }
    const CImage mask = fromImage(round);
    CImage avatar;
    image.drawTo(mask, avatar);
    EXPECT_EQ(avatar.sizeRef(), CSize(40, 40));
    EXPECT_EQ(pixelAt(avatar.pixmap(), 20, 20), qRgb(255, 0, 0));
    EXPECT_EQ(qAlpha(pixelAt(avatar.pixmap(), 1, 1)), 0);

    CImage masked(40, 40, colorValue(0, 0, 255));
    masked.setAlphaMask(mask);
    EXPECT_EQ(qAlpha(pixelAt(masked.pixmap(), 1, 1)), 0);
    EXPECT_EQ(pixelAt(masked.pixmap(), 20, 20), qRgb(0, 0, 255));
    EXPECT_FALSE(masked.opaqueRegion().contains(QPoint(1, 1)));
    EXPECT_TRUE(masked.opaqueRegion().contains(QPoint(20, 20)));
}

TEST_F(ImageCompositionTest, PaintsImageAndLayersIntoAPosition)
{
    CImage base(10, 10, colorValue(255, 0, 0));
    const CImage dot(4, 4, colorValue(0, 0, 255));
    dot.copyRectTo(dot.rect(), base, CPoint(6, 6));

    QImage target(40, 40, QImage::Format_ARGB32);
    target.fill(Qt::white);
    {
        QPainter painter(&target);
        base.paint(&painter, CPosition(30, 30, 10, 10, haRight, vaBottom));
        base.paint(&painter, CPoint(0, 0));
    }
    EXPECT_EQ(target.pixel(20, 20), qRgb(255, 0, 0));
    EXPECT_EQ(target.pixel(27, 27), qRgb(0, 0, 255));
    EXPECT_EQ(target.pixel(30, 30), qRgb(255, 255, 255));
    EXPECT_EQ(target.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(target.pixel(9, 9), qRgb(0, 0, 255));
    EXPECT_EQ(target.pixel(10, 10), qRgb(255, 255, 255));
}

TEST_F(ImageCompositionTest, SaveToMemory)
{
    const CImage image = fromImage(halves(8, 4));
    EXPECT_EQ(CImage().saveToMemory(nullptr, true), 0);
    const int length = image.saveToMemory(nullptr, true);
    ASSERT_GT(length, 0);
    std::uint8_t* bytes = nullptr;
    ASSERT_EQ(image.saveToMemory(&bytes, true), length);
    std::unique_ptr<std::uint8_t[]> owned(bytes);
    QImage decoded;
    ASSERT_TRUE(decoded.loadFromData(bytes, length, "PNG"));
    EXPECT_EQ(decoded.pixel(7, 3), qRgb(0, 0, 255));

    std::uint8_t* jpeg = nullptr;
    const int jpegLength = image.saveToMemory(&jpeg, false);
    std::unique_ptr<std::uint8_t[]> ownedJpeg(jpeg);
    ASSERT_GT(jpegLength, 2);
    EXPECT_EQ(jpeg[0], 0xFF);
    EXPECT_EQ(jpeg[1], 0xD8);
}

} // namespace imagecompositiontest
