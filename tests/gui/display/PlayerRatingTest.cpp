#include "gui/display/PlayerRating.h"

#include "gui/SkinTestFolders.h"
#include "gui/resources/ResDataProvider.h"
#include "gui/resources/ResLoader.h"
#include "gui/skins/NLSTagProvider.h"
#include "gui/texts/SkinLSBase.h"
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
        m_skin.write("res.xml", "<skin><rating><imgm cols=\"3\" rows=\"2\"><img src=\"img/rating.png\"/></imgm></rating>"
                                "<other/></skin>");
        m_skin.makeFolder("img");
        ASSERT_TRUE(grid.save(Vivor::toQString(m_skin.path("img/rating.png")), "PNG"));
        m_provider.setRootPath(m_skin.path());
        m_loader = std::make_unique<CResLoader>(&m_provider, &m_tags);
        m_loader->loadXml(skintest::fileText(m_skin.path("res.xml")));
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
    loader.loadXml(skintest::fileText(concat(provider.rootPath(), "/res.xml")));
    CRatingImages ratings;
    ASSERT_TRUE(ratings.loadImage(loader, "/player-rating"));
    EXPECT_EQ(ratings.images().rows(), 5);
    EXPECT_EQ(ratings.images().cols(), 3);
    EXPECT_EQ(ratings.getImage(3, 2).width(), 48);
}

// Texts of a skin bundle over the default bundle, as forms read them.
class CSkinTexts : public CSkinLSBase
{
public:
    Vivor::CStringBundle& getSkinStrings() const override { return m_bundle; }

    mutable Vivor::CStringBundle m_bundle;
};

struct CNameCase
{
    std::uint32_t rating;
    std::int32_t subrating;
    bool withStrings;
    const char* name;
};

TEST(PlayerRatingNamesTest, NamesRunUntilTheFirstMissingLevel)
{
    CSkinTexts texts;
    texts.m_bundle.setText("common-value.rating_1", "Bronze");
    texts.m_bundle.setText("common-value.rating_2", "Silver");
    texts.m_bundle.setText("common-value.rating_4", "Platinum");
    texts.m_bundle.setText("common-value.subrating_1", "%1, step %1");
    CRatingImages ratings;
    ratings.loadRatingNames(texts);
    ASSERT_EQ(ratings.names().size(), 3u);
    EXPECT_EQ(ratings.names()[0], "");

    const CNameCase cases[] = {
        {1, -1, true, "Bronze"},        {2, -1, false, "Silver"}, {7, -1, true, ""},
        {3, -1, true, ""},              {0, -1, true, ""},        {2, 1, true, "Silver, step Silver"},
        {2, 1, false, "Silver"},        {2, 0, true, "Silver"},   {9, 1, true, ", step "},
    };
    for (const CNameCase& c : cases) {
        EXPECT_EQ(ratings.getRatingName(c.rating, c.subrating, c.withStrings ? &texts : nullptr), c.name)
            << c.rating << " / " << c.subrating;
    }
}

TEST(PlayerRatingNamesTest, WithoutNamesEveryLevelIsNameless)
{
    CSkinTexts texts;
    texts.m_bundle.setText("common-value.subrating_0", "%1 (first)");
    CRatingImages ratings;
    EXPECT_TRUE(ratings.names().empty());
    EXPECT_EQ(ratings.getRatingName(0, -1, nullptr), "");
    EXPECT_EQ(ratings.getRatingName(3, -1, &texts), "");
    EXPECT_EQ(ratings.getRatingName(3, 0, &texts), " (first)");
}

// The shipped texts name the shipped skin's five levels and three sub-levels.
TEST(PlayerRatingNamesTest, TheShippedTextsNameEveryShippedLevel)
{
    Vivor::CStringBundle shipped;
    shipped.loadFromFile(concat(skintest::shippedContentFolder(), "strings.txt"));
    CSkinTexts texts;
    for (const char* key : {"common-value.rating_1", "common-value.rating_2", "common-value.rating_3",
                            "common-value.rating_4", "common-value.rating_5", "common-value.subrating_0",
                            "common-value.subrating_1", "common-value.subrating_2"})
        texts.m_bundle.setText(key, shipped.getText(key));
    CRatingImages ratings;
    ratings.loadRatingNames(texts);
    EXPECT_EQ(ratings.names().size(), 6u);
    EXPECT_EQ(ratings.getRatingName(5, 2, &texts), "Master III");
    EXPECT_EQ(ratings.getRatingName(1, 0, &texts), "Newcomer I");
}

} // namespace
} // namespace playerratingtest
