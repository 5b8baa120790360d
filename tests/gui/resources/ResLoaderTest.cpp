#include "gui/resources/ResLoader.h"

#include "gui/SkinTestFolders.h"
#include "base/errors/Exception.h"
#include "gui/resources/ResDataProvider.h"
#include "gui/skins/NLSTagProvider.h"
#include "scl/fonts/Font.h"
#include "scl/geometry/Position.h"
#include "scl/images/Image.h"
#include "scl/images/ImageMatrix.h"
#include "support/GuiApplication.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace resloadertest {
namespace {

using qal::base::CStringUtf8;
using namespace Vivor::gui;
using Vivor::scl::CPosition;

constexpr const char* kLayout = R"(<skin>
  <font face="Roboto" size="11" color="#102030"/>
  <btn-ok><pos x="1"/></btn-ok>
  <btn-ok.ru><pos x="2"/></btn-ok.ru>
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

class ResLoaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::ensureGuiApplication("gui_tests");
        m_skin.write("res.xml", kLayout);
        m_skin.writePng("img/p.png", 16, 8, qRgb(10, 20, 30));
        m_skin.writePng("img/g.png", 30, 20, qRgb(10, 20, 30));
        m_provider.setRootPath(m_skin.path());
    }

    skintest::CSkinFolder m_skin;
    CResFSDataProviderWithNLS m_provider;
    CNLSTagProvider m_tags;
};

TEST_F(ResLoaderTest, BadDocumentsThrowTheXmlErrorsAndLeaveNoDocument)
{
    m_skin.write("broken.xml", "<skin>\n  <a>\n</skin>");
    m_skin.write("empty.xml", "");
    CResLoader loader(&m_provider, &m_tags);
    loader.loadDocument(m_skin.path("res.xml"));
    EXPECT_TRUE(loader.hasDocument());

    try {
        loader.loadDocument(m_skin.path("broken.xml"));
        FAIL() << "no error";
    } catch (const qal::base::xml::EXmlException& error) {
        EXPECT_NE(std::string(error.what()).find(" at row "), std::string::npos) << error.what();
    }
    EXPECT_FALSE(loader.hasDocument());
    EXPECT_FALSE(loader.hasNode("/panel"));

    EXPECT_THROW(loader.loadDocument(m_skin.path("missing.xml")), qal::base::xml::EXmlException);
    EXPECT_THROW(loader.loadDocument(m_skin.path("empty.xml")), qal::base::xml::EXmlException);
}

TEST_F(ResLoaderTest, MissingLayoutsAndPicturesAreLoggedWithTheirPaths)
{
    qal::test::CLogCapture::configureAll();
    CResLoader loader(&m_provider, &m_tags);
    EXPECT_THROW(loader.loadDocument(m_skin.path("missing.xml")), qal::base::xml::EXmlException);
    loader.loadDocument(m_skin.path("res.xml"));
    Vivor::scl::CImage image;
    EXPECT_FALSE(loader.loadImage("/panel", image, "missing", ""));

    const std::vector<qal::test::CCapturedRecord> records = qal::test::CLogCapture::records("Vivor.Gui.CResLoader");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].level, "ERROR");
    EXPECT_NE(records[0].message.find(m_skin.path("missing.xml").c_str()), std::string::npos) << records[0].message;
    EXPECT_EQ(records[1].level, "WARN ");
    EXPECT_NE(records[1].message.find(m_skin.path("img/none.png").c_str()), std::string::npos) << records[1].message;
    EXPECT_NE(records[1].message.find("/skin/panel/missing"), std::string::npos) << records[1].message;
}

TEST_F(ResLoaderTest, NodesAreFoundByPathWithTheLanguageVariantFirst)
{
    CResLoader loader(&m_provider, &m_tags);
    loader.loadDocument(m_skin.path("res.xml"));
    EXPECT_FALSE(loader.hasNode(""));
    EXPECT_TRUE(loader.hasNode("/panel/item[name=b]"));
    EXPECT_TRUE(loader.hasNode("/panel/"));
    EXPECT_FALSE(loader.hasNode("/panel/item[name=c]"));
    EXPECT_THROW(loader.node("/panel/nothing"), qal::base::xml::EElementNotFound);
    {
        skintest::CScopedLanguage language("ru");
        EXPECT_EQ(loader.node("/btn-ok/pos").attribute("x").asInt(), 2);
    }
    {
        skintest::CScopedLanguage language("de");
        EXPECT_EQ(loader.node("/btn-ok/pos").attribute("x").asInt(), 1);
    }
    CResLoader withoutTags(&m_provider, nullptr);
    withoutTags.loadDocument(m_skin.path("res.xml"));
    skintest::CScopedLanguage language("ru");
    EXPECT_EQ(withoutTags.node("/btn-ok/pos").attribute("x").asInt(), 1);
}

TEST_F(ResLoaderTest, PositionsImagesAndFontsOfTheSkin)
{
    CResLoader loader(&m_provider, &m_tags);
    loader.loadDocument(m_skin.path("res.xml"));

    CPosition position(9, 9, 9, 9);
    EXPECT_TRUE(loader.loadPos("/panel/item[name=a]", position, "pos"));
    EXPECT_EQ(position, CPosition(10, 20, 30, 0, Vivor::scl::haRight, Vivor::scl::vaBottom));
    EXPECT_TRUE(position.widthGiven);
    EXPECT_FALSE(position.heightGiven);
    EXPECT_FALSE(loader.loadPos("/panel", position, "pos"));
    EXPECT_TRUE(position.isNull());
    EXPECT_THROW(loader.loadPos("/nothing", position, "pos"), qal::base::xml::EElementNotFound);
    EXPECT_TRUE(loader.loadPosOfElement(loader.node("/panel/item[name=b]/pos"), position, "pos"));
    EXPECT_EQ(position, CPosition(5, 6, 0, 0, Vivor::scl::haCenter, Vivor::scl::vaMiddle));
    EXPECT_FALSE(loader.loadPosOfElement(qal::base::xml::CXmlElem(), position, "pos"));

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
} // namespace resloadertest
