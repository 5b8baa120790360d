#include "gui/resources/ResLoader.h"

#include "gui/SkinTestFolders.h"
#include "base/errors/Exception.h"
#include "gui/resources/ResDataProvider.h"
#include "gui/skins/NLSTagProvider.h"
#include "scl/fonts/Font.h"
#include "scl/geometry/Position.h"
#include "scl/images/Image.h"
#include "scl/images/ImageMatrix.h"
#include "gui/resources/LoaderFixture.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace resloaderearlytest {
namespace {

using qal::base::CStringUtf8;
using namespace Vivor::gui;

constexpr const char* kLayout = R"(<skin>
  <font face="Roboto" size="11" color="#102030"/>
  <panel>
    <item name="a"><pos x="10" y="20" w="30" align="right" valign="bottom"/></item>
    <item name="b"><pos x="5" y="6" align="center" valign="middle"/></item>
    <picture src="img/p.png"/>
    <grid src="img/g.png" cols="3" rows="2"/>
    <sized src="img/p.png" w="8" h="4"/>
    <missing src="img/none.png"/>
    <inner><font face="Roboto" size="20" bold="true"/></inner>
  </panel>
</skin>)";

class ResLoaderEarlyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        loaderfixture::ensureWidgetsApplication();
        m_skin.write("res.xml", kLayout);
        m_skin.writePng("img/p.png", 16, 8, qRgb(10, 20, 30));
        m_skin.writePng("img/g.png", 30, 20, qRgb(10, 20, 30));
        m_provider.setRootPath(m_skin.path());
    }

    skintest::CSkinFolder m_skin;
    CResFSDataProviderWithNLS m_provider;
    CNLSTagProvider m_tags;
};

TEST_F(ResLoaderEarlyTest, MissingPicturesAreLoggedWithTheirPaths)
{
    qal::test::CLogCapture::configureAll();
    CResLoader loader(&m_provider, &m_tags);
    loader.loadXml(skintest::fileText(m_skin.path("res.xml")));
    Vivor::scl::CImage image;
    EXPECT_FALSE(loader.loadImage("/panel", image, "missing", ""));

    const std::vector<qal::test::CCapturedRecord> records = qal::test::CLogCapture::records("Vivor.Gui.CResLoader");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].level, "WARN ");
    EXPECT_NE(records[0].message.find(m_skin.path("img/none.png").c_str()), std::string::npos) << records[0].message;
    EXPECT_NE(records[0].message.find("/skin/panel/missing"), std::string::npos) << records[0].message;
}

TEST_F(ResLoaderEarlyTest, ImagesGridsAndFontsOfTheSkin)
{
    CResLoader loader(&m_provider, &m_tags);
    loader.loadXml(skintest::fileText(m_skin.path("res.xml")));

    Vivor::scl::CImage image(3, 3);
    EXPECT_FALSE(loader.loadImage("/panel", image, "nothing", ""));
    EXPECT_EQ(image.width(), 3);
    EXPECT_FALSE(loader.loadImage("/panel", image, "missing", ""));
    EXPECT_EQ(image.width(), 3);
    EXPECT_TRUE(loader.loadImage("/panel", image, "picture", ""));
    EXPECT_EQ(image.width(), 16);
    EXPECT_TRUE(loader.loadImage("/panel", image, "sized", ""));
    EXPECT_EQ(image.width(), 8);
    EXPECT_EQ(image.height(), 4);

    Vivor::scl::CImageMatrix matrix;
    EXPECT_TRUE(loader.loadImageMatrix("/panel", matrix, "grid", ""));
    EXPECT_EQ(matrix.cols(), 3);
    EXPECT_EQ(matrix.rows(), 2);
    EXPECT_EQ(matrix.cellWidth(), 10);
    EXPECT_FALSE(loader.loadImageMatrix("/panel", matrix, "nothing", ""));

    Vivor::scl::CFont font;
    EXPECT_TRUE(loader.loadFontOfElement(loader.node("/panel/inner"), font, "font"));
    EXPECT_EQ(font.size(), 20);
    EXPECT_TRUE(font.isBold());
    EXPECT_TRUE(loader.loadFontOfElement(loader.node("/panel/item[name=a]"), font, "font"));
    EXPECT_EQ(font.size(), 11);
    EXPECT_FALSE(font.isBold());
    EXPECT_EQ(font.color(), 0xFF302010u);
    EXPECT_FALSE(loader.loadFontOfElement(loader.node("/panel"), font, "typeface"));
}

} // namespace
} // namespace resloaderearlytest
