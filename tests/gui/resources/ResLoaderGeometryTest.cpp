#include "gui/resources/ResLoader.h"

#include "base/errors/Exception.h"
#include "gui/resources/LoaderFixture.h"
#include "scl/scaling/Scaler.h"
#include "scl/scaling/Scaling.h"

#include <gtest/gtest.h>

#include <string>

namespace resloadergeometrytest {
namespace {

using qal::base::CStringUtf8;
using loaderfixture::CLoaderSkin;
using namespace Vivor::gui;
using Vivor::scl::CPosition;
using Vivor::scl::CScaling;
using Vivor::scl::CSize;

constexpr const char* kDialogs = R"(<skin>
  <dlg>
    <pos x="10" y="10"/>
    <btn><pos x="5" y="6" w="30"/></btn>
    <fixed><pos x="5" y="6" abs="true"/></fixed>
    <box>
      <pos x="100" y="50" w="40" h="10" align="center" valign="bottom"/>
      <item><pos x="1" y="2"/></item>
    </box>
    <stop>
      <pos x="7" y="7" abs="true"/>
      <item><pos x="1" y="1"/></item>
    </stop>
    <plain/>
    <bad><pos x="1px"/></bad>
  </dlg>
</skin>)";

TEST(ResLoaderGeometryTest, PositionsAreRelativeToTheEnclosingPositionsUpToAnAbsoluteOne)
{
    CLoaderSkin skin(kDialogs);
    struct Row
    {
        const char* path;
        CPosition expected;
        bool widthGiven;
        bool heightGiven;
    };
    const Row rows[] = {
        // Its own place plus the dialog's (10, 10); "w" alone leaves the
        // default height of 20.
        {"/dlg/btn", CPosition(15, 16, 30, 20), true, false},
        {"/dlg/fixed", CPosition(5, 6, 100, 20), false, false},
        // A centred, bottom-aligned box anchored at (100, 50), 40 x 10, has
        // its corner at (80, 40).
        {"/dlg/box/item", CPosition(91, 52, 100, 20), false, false},
        {"/dlg/box", CPosition(110, 60, 40, 10, 1, 2), true, true},
        // The walk stops after the absolute enclosing position.
        {"/dlg/stop/item", CPosition(8, 8, 100, 20), false, false},
    };
    for (const Row& row : rows) {
        CPosition position(9, 9, 9, 9);
        EXPECT_TRUE(skin.loader().loadPos(row.path, position, "pos")) << row.path;
        EXPECT_EQ(position, row.expected) << row.path << " " << position.x << "," << position.y;
        EXPECT_EQ(position.widthGiven, row.widthGiven) << row.path;
        EXPECT_EQ(position.heightGiven, row.heightGiven) << row.path;
    }

    CPosition position(9, 9, 9, 9);
    EXPECT_FALSE(skin.loader().loadPos("/dlg/plain", position, "pos"));
    EXPECT_EQ(position, CPosition(0, 0, 100, 20));
    EXPECT_THROW(skin.loader().loadPos("/dlg/none", position, "pos"), qal::base::xml::EElementNotFound);
    EXPECT_THROW(skin.loader().loadPos("/dlg/bad", position, "pos"), qal::base::EConversionException);

    position = CPosition(9, 9, 9, 9);
    EXPECT_FALSE(skin.loader().readPos(qal::base::xml::CXmlElem(), position, "pos"));
    EXPECT_EQ(position, CPosition(9, 9, 9, 9));
    EXPECT_THROW(skin.loader().readPosAttributes(qal::base::xml::CXmlElem()), qal::base::xml::EXmlNullNode);
    // The element's own attributes only.
    EXPECT_EQ(skin.loader().readPosAttributes(skin.loader().node("/dlg/btn/pos")), CPosition(5, 6, 30, 20));
}

TEST(ResLoaderGeometryTest, ScalingRulesComeFromTheNearestElementThatHasOne)
{
    CLoaderSkin skin(R"(<skin>
      <resize x="D" y="D" w="D" h="D"/>
      <dlg>
        <resize x="K" y="k" w="D" h="Q" apply-to-scaled="true" save-proportions="True"
                scale-pos-on-proportional-resizing="true" scaling-template="wide">
          <scaling from="1.5" factor="1.1"/>
          <scaling from="0.5" factor="0.9"/>
          <scaling from="1.5" factor="1.2"/>
        </resize>
        <btn/>
        <own><resize w="K"/></own>
        <broken><resize><scaling from="1"/></resize></broken>
        <junk><resize><scaling from="1" factor="x"/></resize></junk>
      </dlg>
      <other><btn/></other>
    </skin>)");
    CResLoader& loader = skin.loader();

    CScaling rule;
    ASSERT_TRUE(loader.loadScaling("/dlg/btn", rule, "resize"));
    EXPECT_EQ(rule.xMode, CScaling::Proportional);
    EXPECT_EQ(rule.yMode, CScaling::Keep);
    EXPECT_EQ(rule.widthMode, CScaling::Offset);
    EXPECT_EQ(rule.heightMode, CScaling::Keep);
    EXPECT_TRUE(rule.applyToScaled);
    EXPECT_FALSE(rule.saveProportions);
    EXPECT_TRUE(rule.scalePositionsOnProportionalResizing);
    EXPECT_EQ(rule.templateName, "wide");
    EXPECT_TRUE(rule.roundResults);
    EXPECT_EQ(rule.factors(), (std::vector<CScaling::Factor>{{0.5f, 0.9f}, {1.5f, 1.2f}}));

    ASSERT_TRUE(loader.loadScaling("/dlg/own", rule, "resize"));
    EXPECT_EQ(rule.widthMode, CScaling::Proportional);
    EXPECT_EQ(rule.xMode, CScaling::Keep);
    EXPECT_TRUE(rule.factors().empty());
    // The root element's rule serves every element without a nearer one.
    ASSERT_TRUE(loader.loadScaling("/other/btn", rule, "resize"));
    EXPECT_EQ(rule.xMode, CScaling::Offset);
    // The rule element itself.
    ASSERT_TRUE(loader.readScaling(loader.node("/dlg/own/resize"), rule, "resize"));
    EXPECT_EQ(rule.widthMode, CScaling::Proportional);

    rule = CScaling(1, 1, 1, 1);
    EXPECT_FALSE(loader.loadScaling("/dlg/btn", rule, "resize-alt"));
    EXPECT_EQ(rule.xMode, 1);
    EXPECT_FALSE(loader.readScaling(qal::base::xml::CXmlElem(), rule, "resize"));
    try {
        loader.loadScaling("/dlg/broken", rule, "resize");
        FAIL() << "no error";
    } catch (const qal::base::xml::EAttributeNotFound& error) {
        EXPECT_EQ(std::string(error.what()), "CXmlElem: Attribute factor not found in /skin/dlg/broken/resize/scaling");
    }
    EXPECT_THROW(loader.loadScaling("/dlg/junk", rule, "resize"), qal::base::EConversionException);
}

constexpr const char* kScaled = R"(<skin>
  <dlg>
    <resize x="K" y="D" w="K" h="K"/>
    <pos x="0" y="0" w="100" h="100"/>
    <btn>
      <pos x="10" y="20" w="30" h="40"/>
      <offset l="2" t="4" r="6" b="8"/>
    </btn>
    <text><offset l="3" b="5"/></text>
    <fixed><resize/><pos x="10" y="20" w="30" h="40"/><offset l="2" t="4"/></fixed>
  </dlg>
</skin>)";

TEST(ResLoaderGeometryTest, PositionsAndInsetsAreScaledOnlyWhileTheLoaderScales)
{
    CLoaderSkin skin(kScaled);
    CResLoader& loader = skin.loader();
    CPosition position;
    CInsets insets;

    // Equal sizes: no scaling, even with proportional rules.
    loader.setSizes(CSize(100, 100), CSize(100, 100));
    ASSERT_TRUE(loader.loadPos("/dlg/btn", position, "pos"));
    EXPECT_EQ(position, CPosition(10, 20, 30, 40));
    loader.readOffsets(loader.node("/dlg/btn"), insets);
    EXPECT_EQ(insets, (CInsets{2, 4, 6, 8}));

    // Twice as wide and three times as high: x and sizes in proportion, y
    // moved by the height difference of 200.
    loader.setSizes(CSize(100, 100), CSize(200, 300));
    ASSERT_TRUE(loader.loadPos("/dlg/btn", position, "pos"));
    EXPECT_EQ(position, CPosition(20, 220, 60, 120));
    EXPECT_TRUE(position.widthGiven);
    loader.readOffsets(loader.node("/dlg/btn"), insets);
    EXPECT_EQ(insets, (CInsets{4, 12, 12, 24}));
    loader.readOffsets(loader.node("/dlg/text"), insets);
    EXPECT_EQ(insets, (CInsets{6, 0, 0, 15}));
    // A rule of its own that keeps everything.
    ASSERT_TRUE(loader.loadPos("/dlg/fixed", position, "pos"));
    EXPECT_EQ(position, CPosition(10, 20, 30, 40));
    loader.readOffsets(loader.node("/dlg/fixed"), insets);
    EXPECT_EQ(insets, (CInsets{2, 4, 0, 0}));

    insets = CInsets{1, 1, 1, 1};
    loader.readOffsets(loader.node("/dlg"), insets);
    EXPECT_EQ(insets, CInsets());
    EXPECT_THROW(loader.readOffsets(qal::base::xml::CXmlElem(), insets), qal::base::xml::EXmlNullNode);

    loader.clearSizes();
    ASSERT_TRUE(loader.loadPos("/dlg/btn", position, "pos"));
    EXPECT_EQ(position, CPosition(10, 20, 30, 40));
}

} // namespace
} // namespace resloadergeometrytest
