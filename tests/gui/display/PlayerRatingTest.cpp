#include "gui/display/PlayerRating.h"

#include "gui/SkinTestFolders.h"
#include "gui/resources/ResDataProvider.h"
#include "gui/resources/ResLoader.h"
#include "gui/skins/NLSTagProvider.h"
#include "scl/images/Image.h"
#include "support/GuiApplication.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace playerratingtest {
namespace {

using qal::base::CStringUtf8;
using namespace Vivor::gui;

// The colour of the cell at (column, row) of the test grid.
QRgb cellColour(int column, int row)
{
    return qRgb(40 + column * 60, 40 + row * 80, 200);
}

class PlayerRatingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::ensureGuiApplication("gui_tests");
        // Two rows of three 10 x 10 cells, each of its own colour.
        QImage grid(30, 20, QImage::Format_ARGB32);
        for (int row = 0; row < 2; ++row) {
            for (int column = 0; column < 3; ++column) {
                for (int y = 0; y < 10; ++y) {
                    for (int x = 0; x < 10; ++x)
                        grid.setPixel(column * 10 + x, row * 10 + y, cellColour(column, row));
                }
            }
        }
        m_skin.write("res.xml", "<skin><rating><imgm src=\"img/rating.png\" cols=\"3\" rows=\"2\"/></rating>"
                                "<other/></skin>");
        m_skin.makeFolder("img");
        ASSERT_TRUE(grid.save(Vivor::toQString(m_skin.path("img/rating.png")), "PNG"));
        m_provider.setRootPath(m_skin.path());
        m_loader = std::make_unique<CResLoader>(&m_provider, &m_tags);
        m_loader->loadDocument(m_skin.path("res.xml"));
    }

    skintest::CSkinFolder m_skin;
    CResFSDataProviderWithNLS m_provider;
    CNLSTagProvider m_tags;
    std::unique_ptr<CResLoader> m_loader;
};

struct CCellCase
{
    std::uint32_t rating;
    std::int32_t subrating;
    int column;
    int row;
};

TEST_F(PlayerRatingTest, LevelsAndSubLevelsPickTheirCellsClampedToTheGrid)
{
    CRatingImages ratings;
    EXPECT_FALSE(ratings.hasImageFor());
    ASSERT_TRUE(ratings.loadImage(*m_loader, "/rating"));
    ASSERT_TRUE(ratings.hasImageFor());

    const CCellCase cases[] = {
        {5, -1, 1, 1}, {5, 7, 2, 1}, {1, 0, 0, 0}, {1, -1, 0, 0}, {2, 1, 1, 1},   {3, -1, 2, 0},
        {4, -1, 0, 1}, {9, -1, 2, 1}, {7, -1, 0, 1}, {2, 0, 0, 1}, {0, 0, 0, 1}, {100, 100, 2, 1},
    };
    for (const CCellCase& c : cases) {
        const QImage cell = ratings.getImage(c.rating, c.subrating).pixmap().toImage();
        EXPECT_EQ(cell.pixel(5, 5), cellColour(c.column, c.row)) << c.rating << " / " << c.subrating;
    }
}

TEST_F(PlayerRatingTest, AnElementWithoutTheGridLoadsNothing)
{
    CRatingImages ratings;
    EXPECT_FALSE(ratings.loadImage(*m_loader, "/other"));
    EXPECT_FALSE(ratings.hasImageFor());
    EXPECT_THROW(ratings.loadImage(*m_loader, "/missing"), qal::base::xml::EElementNotFound);
}

TEST_F(PlayerRatingTest, TheShippedSkinHasFiveLevelsOfThreeSubLevels)
{
    CResFSDataProviderWithNLS provider;
    provider.setRootPath(concat(skintest::shippedContentFolder(), "skins_mobile/client/base"));
    CResLoader loader(&provider, &m_tags);
    loader.loadDocument(concat(provider.rootPath(), "/res.xml"));
    CRatingImages ratings;
    ASSERT_TRUE(ratings.loadImage(loader, "/player-rating"));
    EXPECT_EQ(ratings.images().rows(), 5);
    EXPECT_EQ(ratings.images().cols(), 3);
    EXPECT_EQ(ratings.getImage(3, 2).width(), 48);
}

} // namespace
} // namespace playerratingtest
