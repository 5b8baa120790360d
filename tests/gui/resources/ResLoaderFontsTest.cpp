#include "gui/resources/ResLoader.h"

#include "gui/SkinTestFolders.h"
#include "base/errors/Exception.h"
#include "gui/resources/ResDataProvider.h"
#include "gui/resources/SkinColor.h"
#include "scl/fonts/Font.h"
#include "scl/graphics/Gradient.h"
#include "gui/resources/LoaderFixture.h"

#include <QGradient>

#include <gtest/gtest.h>

namespace resloaderfontstest {
namespace {

using qal::base::CStringUtf8;
using namespace Vivor::gui;
using Vivor::scl::CFont;
using Vivor::scl::CSize;

class ResLoaderFontsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        loaderfixture::ensureWidgetsApplication();
        m_provider.setRootPath(m_skin.path());
    }

    void load(const char* xml) { m_loader.loadXml(xml); }

    CFont font(const char* path, const char* name = "font", bool* found = nullptr)
    {
        CFont result;
        const bool was = m_loader.loadFont(path, result, name);
        if (found != nullptr)
            *found = was;
        return result;
    }

    skintest::CSkinFolder m_skin;
    CResFSDataProvider m_provider;
    CResLoader m_loader{&m_provider, nullptr};
};

TEST(SkinColorTest, ColourTextsGiveRedInTheLowByte)
{
    struct Row
    {
        const char* text;
        std::uint32_t color;
    };
    const Row rows[] = {
        {" #FF0000 ", 0xFF0000FFu}, {"#FF0000", 0xFF0000FFu}, {"#112233", 0xFF332211u}, {"#80FF0000", 0x800000FFu},
        {"#00aBcD", 0xFFCDAB00u},   {"#F00", 0u},             {"FF0000", 0u},           {"#GG0000", 0u},
        {"#FF00000", 0u},           {"", 0xFF000000u},        {"  \t", 0xFF000000u},
    };
    for (const Row& row : rows)
        EXPECT_EQ(parseColor(row.text), row.color) << '"' << row.text << '"';
    // Without the trim the parser refuses spaces.
    EXPECT_EQ(colorFromText(" #FF0000"), 0u);
}

TEST_F(ResLoaderFontsTest, FontComesFromTheNearestEnclosingElementOrIsTheDefault)
{
    load(R"(<skin>
  <dlg>
    <font face="Roboto" size="14" bold="true" italic="true" underline="true" color="#102030"
          shadow-blur-radius="3" shadow-color="#80000000" shadow-offset-x="2"/>
    <btn><pos x="1"/></btn>
  </dlg>
  <bare><btn/></bare>
</skin>)");
    bool found = false;
    const CFont inherited = font("/dlg/btn", "font", &found);
    EXPECT_TRUE(found);
    EXPECT_EQ(inherited.face(), CStringUtf8("Roboto"));
    EXPECT_EQ(inherited.size(), 14.0);
    EXPECT_EQ(inherited.designSize(), 14.0);
    EXPECT_TRUE(inherited.isBold());
    EXPECT_TRUE(inherited.isItalic());
    EXPECT_TRUE(inherited.isUnderline());
    EXPECT_EQ(inherited.color(), 0xFF302010u);
    EXPECT_EQ(inherited.shadowBlurRadius(), 3);
    EXPECT_EQ(inherited.shadowColor(), 0x80000000u);
    EXPECT_EQ(inherited.shadowOffset(), Vivor::scl::CPoint(2, 0));

    const CFont none = font("/bare/btn", "font", &found);
    EXPECT_FALSE(found);
    EXPECT_EQ(none.face(), CStringUtf8("Arial"));
    EXPECT_EQ(none.size(), 10.0);
    EXPECT_EQ(none.color(), 0xFF000000u);
    EXPECT_EQ(none.quality(), Vivor::scl::fqClearType);

    load(R"(<skin><dlg><btn><font size="big"/></btn></dlg></skin>)");
    EXPECT_THROW(font("/dlg/btn"), qal::base::EConversionException);
}

TEST_F(ResLoaderFontsTest, QualityNamesMatchByUpperCasePrefix)
{
    struct Row
    {
        const char* text;
        int quality;
    };
    const Row rows[] = {
        {"antialiased_quality", Vivor::scl::fqAntialiased}, {"NONANTIALIASED_QUALITY", Vivor::scl::fqNonAntialiased},
        {"ClearType", Vivor::scl::fqClearType},             {"default", Vivor::scl::fqDefault},
        {"draft", Vivor::scl::fqDraft},                     {"proof_quality", Vivor::scl::fqProof},
        {"fine", Vivor::scl::fqClearType},                  {"", Vivor::scl::fqClearType},
    };
    for (const Row& row : rows) {
        load((std::string(R"(<skin><btn><font quality=")") + row.text + R"("/></btn></skin>)").c_str());
        EXPECT_EQ(font("/btn").quality(), row.quality) << row.text;
    }
}

TEST_F(ResLoaderFontsTest, MissingAttributesAreInheritedFromEnclosingFontElements)
{
    load(R"(<skin>
  <font face="Skin" size="9"/>
  <dlg>
    <font color="#0000FF" size="12"/>
    <font-hover color="#00FF00"/>
    <btn>
      <font-hover bold="true"/>
      <font-alt italic="true"/>
    </btn>
  </dlg>
  <plain>
    <font color="#0000FF"/>
    <btn><font-hover bold="true"/></btn>
  </plain>
</skin>)");
    const CFont hover = font("/dlg/btn", "font-hover");
    EXPECT_TRUE(hover.isBold());
    EXPECT_EQ(hover.color(), 0xFF00FF00u); // the dialog's font-hover
    EXPECT_EQ(hover.size(), 12.0);         // the dialog's font
    EXPECT_EQ(hover.face(), CStringUtf8("Skin"));

    const CFont alternative = font("/dlg/btn", "font-alt");
    EXPECT_TRUE(alternative.isItalic());
    EXPECT_EQ(alternative.color(), 0xFFFF0000u); // no font-alt above: the font's

    EXPECT_EQ(font("/plain/btn", "font-hover").color(), 0xFFFF0000u);
}

TEST_F(ResLoaderFontsTest, SizeVariantsFollowTheLayoutSizeWhileScaling)
{
    load(R"(<skin>
  <dlg>
    <btn>
      <font face="Roboto">
        <font w="0" h="0" size="10"/>
        <font w="800" h="600" size="20" bold="true"/>
        <font w="1200" h="900" size="30"/>
        <font w="2000" size="99"/>
      </font>
    </btn>
    <scaled>
      <resize h="K"/>
      <font size="10"/>
    </scaled>
  </dlg>
</skin>)");
    // Not scaling: the first variant, unscaled.
    CFont chosen = font("/dlg/btn");
    EXPECT_EQ(chosen.size(), 10.0);
    EXPECT_EQ(chosen.face(), CStringUtf8("Roboto")); // inherited from the container

    struct Row
    {
        CSize current;
        double size;
    };
    const Row rows[] = {
        {CSize(1000, 700), 20.0}, {CSize(799, 1000), 10.0}, {CSize(1200, 900), 30.0}, {CSize(5000, 800), 20.0},
    };
    for (const Row& row : rows) {
        m_loader.setSizes(CSize(500, 350), row.current);
        EXPECT_EQ(font("/dlg/btn").size(), row.size) << row.current.width << "x" << row.current.height;
    }

    // The rule in force scales the size and the scaled size becomes the design size.
    m_loader.setSizes(CSize(400, 300), CSize(800, 600));
    const CFont scaled = font("/dlg/scaled");
    EXPECT_EQ(scaled.size(), 20.0);
    EXPECT_EQ(scaled.designSize(), 20.0);
    EXPECT_EQ(scaled.scaling().heightMode, Vivor::scl::CScaling::Proportional);
    m_loader.clearSizes();
    const CFont unscaled = font("/dlg/scaled");
    EXPECT_EQ(unscaled.size(), 10.0);
    EXPECT_EQ(unscaled.scaling().heightMode, Vivor::scl::CScaling::Proportional);
}

TEST_F(ResLoaderFontsTest, ColourListsFillMissingColoursWithTheDefault)
{
    load(R"(<skin><dlg><colors normal="#FF0000" hot=" #00FF00"/></dlg></skin>)");
    const std::vector<CStringUtf8> names{"normal", "hot", "disabled"};
    struct Row
    {
        const char* child;
        bool zeroDefault;
        std::vector<std::uint32_t> colors;
    };
    const Row rows[] = {
        {"colors", false, {0xFF0000FFu, 0xFF00FF00u, 0xFF000000u}},
        {"colors", true, {0xFF0000FFu, 0xFF00FF00u, 0u}},
        {"nothing", false, {0xFF000000u, 0xFF000000u, 0xFF000000u}},
        {"nothing", true, {0u, 0u, 0u}},
    };
    for (const Row& row : rows) {
        std::vector<std::uint32_t> colors{1, 2, 3, 4, 5};
        m_loader.readColors(m_loader.node("/dlg"), row.child, row.zeroDefault, colors, names);
        EXPECT_EQ(colors, row.colors) << row.child << " " << row.zeroDefault;
    }
}

TEST_F(ResLoaderFontsTest, GradientsAreLinearTopToBottomUnlessTold)
{
    load(R"(<skin>
  <plain><stops><stop position="0" color="#FF0000"/><stop position="1" color="#800000FF"/></stops></plain>
  <points type="linear"><start><pos x="0" y="1"/></start><final_stop><pos x="1"/></final_stop></points>
  <radial type="radial"><stops><stop position="0.5" color="#00FF00"/></stops></radial>
  <inherited>
    <font color="#0000FF"/>
    <grad><stops><stop position="0"/></stops></grad>
  </inherited>
  <colourless><stops><stop position="0"/></stops></colourless>
  <unplaced><stops><stop color="#000000"/></stops></unplaced>
  <pointless><start/></pointless>
</skin>)");
    std::unique_ptr<Vivor::scl::CGradient> gradient;
    EXPECT_TRUE(m_loader.readGradient(m_loader.node("/plain"), gradient));
    auto* linear = dynamic_cast<Vivor::scl::CLinearGradient*>(gradient.get());
    ASSERT_NE(linear, nullptr);
    EXPECT_EQ(linear->start(), Vivor::scl::CPoint(0, 0));
    EXPECT_EQ(linear->finalStop(), Vivor::scl::CPoint(0, 1));
    const QGradientStops stops = gradient->gradient()->stops();
    ASSERT_EQ(stops.size(), 2);
    EXPECT_EQ(stops[0].second, QColor(255, 0, 0, 255));
    EXPECT_EQ(stops[1].second, QColor(0, 0, 255, 128));

    EXPECT_TRUE(m_loader.readGradient(m_loader.node("/points"), gradient));
    linear = dynamic_cast<Vivor::scl::CLinearGradient*>(gradient.get());
    ASSERT_NE(linear, nullptr);
    EXPECT_EQ(linear->start(), Vivor::scl::CPoint(0, 1));
    EXPECT_EQ(linear->finalStop(), Vivor::scl::CPoint(1, 0));
    EXPECT_FALSE(gradient->hasStops());

    // A radial gradient keeps the one held and adds its stops to it.
    Vivor::scl::CGradient* held = gradient.get();
    EXPECT_TRUE(m_loader.readGradient(m_loader.node("/radial"), gradient));
    EXPECT_EQ(gradient.get(), held);
    EXPECT_EQ(gradient->gradient()->stops().size(), 1);
    std::unique_ptr<Vivor::scl::CGradient> none;
    EXPECT_TRUE(m_loader.readGradient(m_loader.node("/radial"), none));
    EXPECT_FALSE(none);

    // A stop's colour is inherited like a font's.
    EXPECT_TRUE(m_loader.readGradient(m_loader.node("/inherited/grad"), gradient));
    EXPECT_EQ(gradient->gradient()->stops().at(0).second, QColor(0, 0, 255, 255));

    EXPECT_THROW(m_loader.readGradient(m_loader.node("/colourless"), gradient), qal::base::xml::EXmlNullNode);
    EXPECT_THROW(m_loader.readGradient(m_loader.node("/unplaced"), gradient), qal::base::xml::EAttributeNotFound);
    EXPECT_THROW(m_loader.readGradient(m_loader.node("/pointless"), gradient), qal::base::xml::EElementNotFound);
    EXPECT_THROW(m_loader.readGradient(qal::base::xml::CXmlElem(), gradient), qal::base::xml::EXmlNullNode);
}

} // namespace
} // namespace resloaderfontstest
