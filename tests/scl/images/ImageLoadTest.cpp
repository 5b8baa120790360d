#include "scl/images/Image.h"
#include "scl/images/ImageCaches.h"
#include "scl/images/ScreenDensity.h"

#include "scl/images/ImageTestSupport.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Vivor::scl;
using qal::base::CStringUtf8;

namespace imageloadtest {
namespace {

using imagetest::fromImage;
using imagetest::pixelAt;
using imagetest::ScreenRatio;
using imagetest::utf8;



QString writePng(const QString& path, int width, int height, QColor color)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    EXPECT_TRUE(image.save(path, "PNG"));
    return path;
}

// Left half red, right half blue, on a 300 x 200 view box.
const char kFeltSvg[] = "<?xml version=\"1.0\"?>\n"
                        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"300\" height=\"200\" "
                        "viewBox=\"0 0 300 200\">"
                        "<rect x=\"0\" y=\"0\" width=\"150\" height=\"200\" fill=\"#ff0000\"/>"
                        "<rect x=\"150\" y=\"0\" width=\"150\" height=\"200\" fill=\"#0000ff\"/></svg>\n";

void writeText(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A GIF of 1 x 1 frames.
QByteArray gifWithFrames(int count)
{
    QByteArray gif = QByteArray::fromHex("47494638396101000100800000000000ffffff");
    for (int i = 0; i < count; ++i)
        gif += QByteArray::fromHex("21f9040000000a002c0000000001000100000202440100");
    return gif + QByteArray::fromHex("3b");
}


} // namespace

class ImageLoadTest : public imagetest::CImageFolderTest
{
};


TEST_F(ImageLoadTest, HighDensityVariantsFollowTheScreen)
{
    struct Row
    {
        const char* name;
        double ratio;
        bool plainVariant2;
        int scale;
        double pixmapRatio;
        QRgb colour;
    };
    const Row rows[] = {
        {"ratio 2 reads the density-2 variant", 2.0, true, 2, 2.0, qRgb(0, 255, 0)},
        {"ratio 3 falls back to the density-2 variant", 3.0, true, 2, 2.0, qRgb(0, 255, 0)},
        {"ratio 1 reads the plain file", 1.0, true, 1, 1.0, qRgb(255, 0, 0)},
        {"ratio 2 without a variant reads the plain file", 2.0, false, 1, 1.0, qRgb(255, 0, 0)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir dir;
        const QString plain = writePng(dir.filePath("chip.png"), 10, 8, Qt::red);
        if (row.plainVariant2)
            writePng(dir.filePath("chip@2x.png"), 20, 16, Qt::green);
        ScreenRatio screen(row.ratio);
        CImage image;
        ASSERT_TRUE(image.load(utf8(plain)));
        EXPECT_EQ(image.scale(), row.scale);
        EXPECT_DOUBLE_EQ(image.pixmap().devicePixelRatio(), row.pixmapRatio);
        EXPECT_EQ(image.naturalSize(), CSize(10, 8));
        EXPECT_EQ(image.sizeRef(), CSize(10, 8));
        EXPECT_EQ(image.sourceRect(), CPosition(0, 0, 10, 8));
        EXPECT_STREQ(image.fileName().c_str(), utf8(plain).c_str());
        EXPECT_EQ(pixelAt(image.pixmap(), 0, 0), row.colour);
    }
}

TEST_F(ImageLoadTest, VariantNamesAreMadeFromStemAndExtension)
{
    writePng(path("noext@2x"), 2, 2, Qt::red);
    writePng(path("a.b.png"), 2, 2, Qt::red);
    writePng(path("a.b@3x.png"), 2, 2, Qt::red);

    CStringUtf8 noDot = utf8(path("noext"));
    EXPECT_EQ(CImage::findScaledVariant(noDot, 2), 2);
    EXPECT_STREQ(noDot.c_str(), utf8(path("noext@2x")).c_str());

    CStringUtf8 twoDots = utf8(path("a.b.png"));
    EXPECT_EQ(CImage::findScaledVariant(twoDots, 4), 3);
    EXPECT_STREQ(twoDots.c_str(), utf8(path("a.b@3x.png")).c_str());

    CStringUtf8 none = utf8(path("a.b.png"));
    EXPECT_EQ(CImage::findScaledVariant(none, 2), 1);
    EXPECT_STREQ(none.c_str(), utf8(path("a.b.png")).c_str());
    EXPECT_EQ(CImage::findScaledVariant(none, 1), 1);
    EXPECT_EQ(CImage::findScaledVariant(none, 0), 0);
}

TEST_F(ImageLoadTest, KindsOfFileBySuffixAndFrames)
{
    writeText(path("two.gif"), gifWithFrames(2));
    writeText(path("one.gif"), gifWithFrames(1));

    EXPECT_TRUE(CImage::isSvgFile("felt.Svg"));
    EXPECT_TRUE(CImage::isSvgFile("felt.SVGZ"));
    EXPECT_FALSE(CImage::isSvgFile("felt.svg.png"));
    EXPECT_FALSE(CImage::isSvgFile("svg"));
    EXPECT_TRUE(CImage::isAnimatedFile(utf8(path("two.gif"))));
    EXPECT_FALSE(CImage::isAnimatedFile(utf8(path("one.gif"))));
    EXPECT_FALSE(CImage::isAnimatedFile(utf8(path("missing.gif"))));

    CImage animated;
    ASSERT_TRUE(animated.load(utf8(path("two.gif"))));
    EXPECT_TRUE(animated.isDeferred());
    EXPECT_EQ(animated.sizeRef(), CSize(1, 1));
    EXPECT_FALSE(animated.isNull());
    // Its first frame on demand; an assigned copy drops it, a constructed
    // copy keeps it.
    EXPECT_FALSE(animated.pixmap().isNull());
    CImage constructed(animated);
    EXPECT_FALSE(constructed.pixmap().isNull());
    CImage assigned;
    assigned = animated;
    EXPECT_TRUE(assigned.isDeferred());
    EXPECT_EQ(assigned.width(), 1);
    CImage plain;
    ASSERT_TRUE(plain.load(utf8(path("one.gif"))));
    EXPECT_FALSE(plain.isDeferred());
    EXPECT_EQ(plain.sizeRef(), CSize(1, 1));
    EXPECT_FALSE(plain.pixmap().isNull());
}

TEST_F(ImageLoadTest, SourceRectangles)
{
    QImage pixels(60, 60, QImage::Format_ARGB32);
    pixels.fill(Qt::red);
    for (int y = 20; y < 60; ++y)
        for (int x = 20; x < 60; ++x)
            pixels.setPixel(x, y, qRgb(0, 0, 255));
    ASSERT_TRUE(pixels.save(path("board.png")));

    {
        CImage whole;
        ASSERT_TRUE(whole.load(utf8(path("board.png")), CPosition(10, 10, 0, 20)));
        EXPECT_EQ(whole.sourceRect(), CPosition(0, 0, 60, 60));
        EXPECT_EQ(whole.sizeRef(), CSize(60, 60));
    }
    {
        ScreenRatio screen(2.0);
        ASSERT_TRUE(QFile::copy(path("board.png"), path("tile.png")));
        ASSERT_TRUE(QFile::copy(path("board.png"), path("tile@2x.png")));
        CImage part;
        ASSERT_TRUE(part.load(utf8(path("tile.png")), CPosition(10, 10, 20, 20)));
        EXPECT_EQ(part.pixmap().size(), QSize(40, 40));
        EXPECT_DOUBLE_EQ(part.pixmap().devicePixelRatio(), 2.0);
        EXPECT_EQ(part.naturalSize(), CSize(20, 20));
        EXPECT_EQ(part.sizeRef(), CSize(20, 20));
        EXPECT_EQ(part.sourceRect(), CPosition(10, 10, 20, 20));
        // Device (20, 20) is the first blue pixel.
        EXPECT_EQ(pixelAt(part.pixmap(), 0, 0), qRgb(0, 0, 255));
        EXPECT_EQ(pixelAt(part.pixmap(), 39, 39), qRgb(0, 0, 255));
    }
}

TEST_F(ImageLoadTest, FailedLoadsLeaveTheImageEmpty)
{
    writeText(path("broken.png"), "not an image");
    writeText(path("broken.svg"), "<svg");
    CImage image(4, 4, 0xFF0000FFu);
    for (const char* name : {"missing.png", "broken.png", "broken.svg", "missing.svg"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(image.load(utf8(path(name))));
        EXPECT_TRUE(image.isNull());
        EXPECT_EQ(image.sizeRef(), CSize());
        EXPECT_TRUE(image.fileName().empty());
    }
}

TEST_F(ImageLoadTest, SvgRendersAndIsCachedUnderItsKey)
{
    const QString oldCurrent = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
    writeText(path("felt.svg"), kFeltSvg);

    CImage felt;
    ASSERT_TRUE(felt.load("felt.svg"));
    EXPECT_TRUE(felt.isSvg());
    EXPECT_EQ(felt.naturalSize(), CSize(300, 200));
    EXPECT_FALSE(felt.pixmap().isNull());

    CImage small;
    felt.scaled(150, 100, small);
    EXPECT_STREQ(small.renderCacheKey().c_str(), "felt.svg (0,0 300x200) (150x100) 1");
    const auto& pixmaps = CImageCaches::instance().pixmaps;
    EXPECT_NE(pixmaps.find("felt.svg (0,0 300x200) (150x100) 1"), pixmaps.end());
    EXPECT_EQ(small.pixmap().size(), QSize(150, 100));
    EXPECT_EQ(pixelAt(small.pixmap(), 10, 50), qRgb(255, 0, 0));
    EXPECT_EQ(pixelAt(small.pixmap(), 140, 50), qRgb(0, 0, 255));

    // The renderer is shared by later loads of the file.
    CImage again;
    ASSERT_TRUE(again.load("felt.svg"));
    EXPECT_EQ(CImageCaches::instance().renderers.at("felt.svg").use_count(), 4);

    // Switching keep rendered off gives the pixels back.
    again.setKeepRendered(false);
    CImage copy(again);
    EXPECT_TRUE(copy.isSvg());
    again.setKeepRendered(true);
    EXPECT_EQ(pixelAt(again.pixmap(), 299, 0), qRgb(0, 0, 255));
    ASSERT_TRUE(QDir::setCurrent(oldCurrent));
}

TEST_F(ImageLoadTest, PixmapCacheIsDroppedWholeBeyondItsLimit)
{
    CImage::clearImageCaches();
    QImage dot(1, 1, QImage::Format_RGB32);
    dot.fill(Qt::white);
    CImage image;
    for (std::size_t i = 0; i <= CImageCaches::kPixmapLimit; ++i) {
        const QString name = path(QStringLiteral("dot%1.png").arg(i));
        ASSERT_TRUE(dot.save(name));
        ASSERT_TRUE(image.load(utf8(name)));
    }
    auto& caches = CImageCaches::instance();
    EXPECT_EQ(caches.pixmaps.size(), CImageCaches::kPixmapLimit + 1);
    ASSERT_TRUE(image.load(utf8(path("dot0.png"))));
    EXPECT_EQ(caches.pixmaps.size(), 1u);
    EXPECT_EQ(caches.sizes.size(), CImageCaches::kPixmapLimit + 1);
}

TEST_F(ImageLoadTest, LoadFromData)
{
    CImage svg;
    const QByteArray xml(kFeltSvg);
    ASSERT_TRUE(svg.loadFromData(reinterpret_cast<const std::uint8_t*>(xml.constData()), xml.size()));
    EXPECT_TRUE(svg.isSvg());
    EXPECT_EQ(svg.sizeRef(), CSize(300, 200));
    EXPECT_EQ(svg.sourceRect(), CPosition(0, 0, 300, 200));

    // Without the declaration the bytes go to the raster readers: no vector
    // image, whatever the installed image plugins make of them.
    const QByteArray bare = xml.mid(xml.indexOf("<svg"));
    CImage raster;
    raster.loadFromData(reinterpret_cast<const std::uint8_t*>(bare.constData()), bare.size());
    EXPECT_FALSE(raster.isSvg());

    writePng(path("p.png"), 7, 5, Qt::green);
    QFile file(path("p.png"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray png = file.readAll();
    CImage fromPng;
    ASSERT_TRUE(fromPng.loadFromData(reinterpret_cast<const std::uint8_t*>(png.constData()), png.size()));
    EXPECT_EQ(fromPng.sizeRef(), CSize(7, 5));
    EXPECT_EQ(pixelAt(fromPng.pixmap(), 6, 4), qRgb(0, 255, 0));

    const QByteArray gif = gifWithFrames(2);
    CImage animated;
    ASSERT_TRUE(animated.loadFromData(reinterpret_cast<const std::uint8_t*>(gif.constData()), gif.size()));
    EXPECT_TRUE(animated.isDeferred());
    EXPECT_EQ(animated.sizeRef(), CSize());
}

TEST_F(ImageLoadTest, FileSizesWithoutDecoding)
{
    const CStringUtf8 later = utf8(path("later.png"));
    EXPECT_EQ(CImage::imageFileSize(later), CSize());
    writePng(path("later.png"), 12, 9, Qt::red);
    EXPECT_EQ(CImage::imageFileSize(later), CSize(12, 9));

    writeText(path("felt.svg"), kFeltSvg);
    EXPECT_EQ(CImage::imageFileSize(utf8(path("felt.svg"))), CSize(300, 200));

    // Answered from the size cache once known, until the cache is cleared.
    QFile::remove(path("later.png"));
    EXPECT_EQ(CImage::imageFileSize(later), CSize(12, 9));
    CImage::removeCachedImages(utf8(path("later")));
    EXPECT_EQ(CImage::imageFileSize(later), CSize());
    EXPECT_EQ(CImageCaches::instance().sizes.count(CImageCaches::key(utf8(path("felt.svg")))), 1u);
}

TEST_F(ImageLoadTest, ColourAndTransparentConstructors)
{
    CImage coloured(3, 2, 0x80FF2010u);
    EXPECT_EQ(coloured.sizeRef(), CSize(3, 2));
    EXPECT_EQ(coloured.sourceRect(), CPosition(0, 0, 3, 2));
    const QColor c = QColor::fromRgba(pixelAt(coloured.pixmap(), 2, 1));
    EXPECT_EQ(c.alpha(), 0x80);
    // Premultiplied storage may move a channel by one.
    EXPECT_NEAR(c.red(), 0x10, 1);
    EXPECT_NEAR(c.green(), 0x20, 1);
    EXPECT_NEAR(c.blue(), 0xFF, 1);

    ScreenRatio screen(2.0);
    CImage clear(5, 4);
    EXPECT_EQ(clear.pixmap().size(), QSize(10, 8));
    EXPECT_DOUBLE_EQ(clear.pixmap().devicePixelRatio(), 2.0);
    EXPECT_EQ(clear.sizeRef(), CSize(5, 4));
    EXPECT_EQ(qAlpha(pixelAt(clear.pixmap(), 9, 7)), 0);
}

TEST_F(ImageLoadTest, UnloadAndReloadRebuildTheShownPart)
{
    QImage pixels(40, 20, QImage::Format_ARGB32);
    pixels.fill(Qt::red);
    for (int y = 0; y < 20; ++y)
        for (int x = 20; x < 40; ++x)
            pixels.setPixel(x, y, qRgb(0, 0, 255));
    ASSERT_TRUE(pixels.save(path("strip.png")));

    CImage image;
    ASSERT_TRUE(image.load(utf8(path("strip.png")), CPosition(20, 0, 20, 20)));
    CImage shown;
    image.scaled(10, 10, shown);
    shown.unload();
    EXPECT_TRUE(shown.isUnloaded());
    EXPECT_TRUE(shown.pixmap().isNull());
    EXPECT_FALSE(shown.isNull());
    shown.reload();
    EXPECT_FALSE(shown.isUnloaded());
    EXPECT_EQ(shown.pixmap().size(), QSize(10, 10));
    EXPECT_EQ(pixelAt(shown.pixmap(), 0, 0), qRgb(0, 0, 255));

    // An image without a file keeps its pixels.
    CImage own;
    own.setPixmap(shown.pixmap());
    own.unload();
    EXPECT_FALSE(own.isUnloaded());
    EXPECT_FALSE(own.pixmap().isNull());

    // A file that went away leaves the image unloaded.
    shown.unload();
    CImage::clearImageCaches();
    QFile::remove(path("strip.png"));
    shown.reload();
    EXPECT_TRUE(shown.isUnloaded());
}

TEST_F(ImageLoadTest, SetSourceRectCropsAPlainImage)
{
    QImage pixels(40, 20, QImage::Format_ARGB32);
    pixels.fill(Qt::red);
    for (int y = 0; y < 20; ++y)
        for (int x = 20; x < 40; ++x)
            pixels.setPixel(x, y, qRgb(0, 0, 255));
    ASSERT_TRUE(pixels.save(path("strip.png")));
    CImage image;
    ASSERT_TRUE(image.load(utf8(path("strip.png"))));
    image.setSourceRect(CPosition(20, 0, 20, 20));
    EXPECT_EQ(image.sizeRef(), CSize(20, 20));
    EXPECT_EQ(image.pixmap().size(), QSize(20, 20));
    EXPECT_EQ(pixelAt(image.pixmap(), 0, 0), qRgb(0, 0, 255));

    // A null rectangle and an image without a file are left alone.
    image.setSourceRect(CPosition());
    EXPECT_EQ(image.sizeRef(), CSize(20, 20));
    CImage own(8, 8, 0xFF00FF00u);
    own.setSourceRect(CPosition(0, 0, 4, 4));
    EXPECT_EQ(own.sizeRef(), CSize(8, 8));
}

TEST_F(ImageLoadTest, SetPixmapAndClear)
{
    QPixmap pixmap(30, 20);
    pixmap.setDevicePixelRatio(2.0);
    pixmap.fill(Qt::red);
    CImage image;
    image.setKeepRendered(false);
    image.setPixmap(pixmap);
    EXPECT_EQ(image.scale(), 2);
    EXPECT_EQ(image.sizeRef(), CSize(15, 10));
    EXPECT_EQ(image.sourceRect(), CPosition(0, 0, 15, 10));
    image.setPixmap(QPixmap());
    EXPECT_TRUE(image.isNull());
    EXPECT_EQ(image.sourceRect(), CPosition());
    image.setPixmap(pixmap);
    image.clear();
    EXPECT_TRUE(image.isNull());
    EXPECT_FALSE(image.keepRendered());
    EXPECT_EQ(image.scale(), 1);
}

} // namespace imageloadtest
