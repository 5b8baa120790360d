#include "scl/static/Ampersands.h"
#include "scl/static/ControlBitmap.h"
#include "scl/static/StaticGeometry.h"

#include "scl/window/WindowDoubles.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Vivor::scl;
using qal::base::CStringUtf8;

namespace staticpartstest {

TEST(StaticAmpersands, EscapeAndRemove)
{
    struct Row
    {
        const char* text;
        const char* escaped;
        const char* withoutFirst;
    };
    const Row rows[] = {
        {"Tom&Jerry", "Tom&&Jerry", "TomJerry"},
        {"Tom&&Jerry", "Tom&&Jerry", "Tom&Jerry"},
        {"a&b&c", "a&&b&&c", "ab&c"},
        {"a&&&b", "a&&&b", "a&&b"},
        {"&", "&&", ""},
        {"&start and end&", "&&start and end&&", "start and end&"},
        {"none", "none", "none"},
        {"", "", ""},
        {"\xC3\xA9&\xC3\xA9", "\xC3\xA9&&\xC3\xA9", "\xC3\xA9\xC3\xA9"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_STREQ(escapeAmpersands(row.text).c_str(), row.escaped);
        EXPECT_STREQ(removeFirstAmpersand(row.text).c_str(), row.withoutFirst);
    }
}

TEST(StaticImageRect, FitsTheCellKeepingItsProportions)
{
    struct Row
    {
        const char* name;
        CPosition client;
        CSize cell;
        CPosition expected;
    };
    const Row rows[] = {
        {"square cell in a wide area", CPosition(0, 0, 100, 50), CSize(20, 20), CPosition(25, 0, 50, 50)},
        {"wide cell in a square area", CPosition(0, 0, 100, 100), CSize(40, 20), CPosition(0, 25, 100, 50)},
        {"same size", CPosition(0, 0, 40, 20), CSize(40, 20), CPosition(0, 0, 40, 20)},
        {"odd difference truncates its half", CPosition(0, 0, 101, 50), CSize(10, 10), CPosition(25, 0, 50, 50)},
        {"rounded height", CPosition(0, 0, 10, 10), CSize(3, 1), CPosition(0, 3, 10, 3)},
        {"cell of no width", CPosition(0, 0, 100, 50), CSize(0, 20), CPosition(50, 0, 0, 50)},
        {"cell of no height", CPosition(0, 0, 100, 50), CSize(20, 0), CPosition(0, 25, 100, 0)},
        {"empty cell", CPosition(0, 0, 100, 50), CSize(0, 0), CPosition(0, 25, 100, 0)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(imageRectToFit(row.client, row.cell), row.expected);
    }
}

TEST(StaticKeepInsideParent, ShrinksWhatReachesOut)
{
    struct Row
    {
        const char* name;
        CPosition position;
        bool widthGiven;
        CSize expected;
    };
    const CPosition parent(0, 0, 100, 50);
    const Row rows[] = {
        {"start-aligned, 5 past the right edge", CPosition(75, 0, 30, 10, haLeft, vaTop), false, CSize(25, 10)},
        {"centred, 5 past the right edge", CPosition(90, 0, 30, 10, haCenter, vaTop), false, CSize(19, 10)},
        {"end-aligned is not shrunk on the right", CPosition(105, 0, 30, 10, haRight, vaTop), false,
         CSize(30, 10)},
        {"a given width is not shrunk on the right", CPosition(75, 0, 30, 10, haLeft, vaTop), true, CSize(30, 10)},
        {"end-aligned, 5 past the left edge", CPosition(25, 0, 30, 10, haRight, vaTop), true, CSize(25, 10)},
        {"centred, 5 past the left edge", CPosition(10, 0, 30, 10, haCenter, vaTop), true, CSize(20, 10)},
        {"start-aligned left of the parent stays", CPosition(-5, 0, 30, 10, haLeft, vaTop), false, CSize(30, 10)},
        {"bottom-aligned, 8 above the top edge", CPosition(0, 12, 20, 20, haLeft, vaBottom), false,
         CSize(20, 12)},
        {"middle, 5 past the bottom edge", CPosition(0, 45, 20, 20, haLeft, vaMiddle), false, CSize(20, 9)},
        {"centred wider than twice its overhang", CPosition(0, 0, 30, 10, haCenter, vaTop), true, CSize(0, 10)},
        {"inside stays", CPosition(10, 10, 20, 20, haLeft, vaTop), false, CSize(20, 20)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CPosition position = row.position;
        position.widthGiven = row.widthGiven;
        position.heightGiven = row.widthGiven;
        keepInsideParent(parent, position);
        EXPECT_EQ(position.size(), row.expected);
        EXPECT_EQ(position.x, row.position.x);
        EXPECT_EQ(position.y, row.position.y);
    }
}

TEST(StaticUncutImageRect, OnlyAStaticCutShortByItsParentDrawsPastItsClientArea)
{
    struct Row
    {
        const char* name;
        CPosition position;
        bool given;
        CSize natural;
        CPosition expected;
    };
    const CPosition client(0, 0, 320, 130);
    const Row rows[] = {
        {"cut at the bottom: the cell keeps its height", CPosition(0, 0, 320, 130, haLeft, vaTop), false,
         CSize(320, 200), CPosition(0, 0, 320, 200)},
        {"cut at the right: the cell keeps its width", CPosition(0, 0, 320, 130, haLeft, vaTop), false,
         CSize(400, 130), CPosition(0, 0, 400, 130)},
        {"not cut", CPosition(0, 0, 320, 130, haLeft, vaTop), false, CSize(320, 130), CPosition(0, 0, 320, 130)},
        {"a cell smaller than the area is stretched as before", CPosition(0, 0, 320, 130, haLeft, vaTop), false,
         CSize(160, 65), CPosition(0, 0, 320, 130)},
        {"a given size squeezes the cell", CPosition(0, 0, 320, 130, haLeft, vaTop), true, CSize(320, 200),
         CPosition(0, 0, 320, 130)},
        {"end-aligned axes are not cut at the far edge", CPosition(0, 0, 320, 130, haRight, vaBottom), false,
         CSize(400, 200), CPosition(0, 0, 320, 130)},
        {"centred axes neither", CPosition(0, 0, 320, 130, haCenter, vaMiddle), false, CSize(400, 200),
         CPosition(0, 0, 320, 130)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CPosition position = row.position;
        position.widthGiven = row.given;
        position.heightGiven = row.given;
        EXPECT_EQ(uncutImageRect(client, row.natural, position), row.expected);
    }
}

TEST(StaticControlBitmap, ReleasesAndRebuildsEveryCell)
{
    windowdoubles::ensureApplication();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage states(20, 20, QImage::Format_ARGB32);
    states.fill(qRgb(255, 0, 0));
    for (int y = 10; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            states.setPixel(x, y, qRgb(0, 0, 255));
    const QString file = dir.filePath("states.png");
    ASSERT_TRUE(states.save(file));

    CControlBitmap bitmap;
    ASSERT_TRUE(bitmap.m_images.loadImage(CStringUtf8(file.toUtf8().constData()), 2, 2));
    bitmap.releaseImages();
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 2; ++column) {
            EXPECT_TRUE(bitmap.m_images.imageAt(column, row).isUnloaded());
            EXPECT_TRUE(bitmap.m_images.imageAt(column, row).pixmap().isNull());
        }
    bitmap.loadImages();
    const QRgb expected[2] = {qRgb(255, 0, 0), qRgb(0, 0, 255)};
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 2; ++column) {
            SCOPED_TRACE(testing::Message() << column << "," << row);
            const CImage& cell = bitmap.m_images.imageAt(column, row);
            EXPECT_FALSE(cell.isUnloaded());
            ASSERT_EQ(cell.pixmap().size(), QSize(10, 10));
            EXPECT_EQ(cell.pixmap().toImage().convertToFormat(QImage::Format_ARGB32).pixel(5, 5), expected[row]);
        }
}

} // namespace staticpartstest
