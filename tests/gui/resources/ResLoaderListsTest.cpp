#include "gui/resources/ResLoader.h"

#include "ControlLoaderFixture.h"
#include "base/errors/Exception.h"
#include "scl/images/ImageMatrix.h"
#include "scl/richedit/IRichEdit.h"
#include "scl/touchlist/TouchedListViewCellDesc.h"
#include "scl/widgets/WidgetRichEdit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace resloaderliststest {

using qal::base::CStringUtf8;
using namespace Vivor::scl;
using Vivor::gui::CResLoader;
using Vivor::gui::NamedImages;

class CRichEvents : public IRichEditEvents
{
};

constexpr const char* kLayout = R"xml(<skin>
  <font face="Roboto" size="10"/>
  <list>
    <cell id="price"><pos x="3" y="4" w="50" h="10"/><font size="15"/><img src="dot.png"/></cell>
    <cell id="title" capitalize="true" text="lobby.title"><resize w="K"/></cell>
    <cell><pos x="1" y="1"/></cell>
  </list>
  <icons-owner>
    <icons>
      <icon id="a" tooltip="tip.a" src="dot.png"/>
      <icon id="gone" src="missing.png"/>
      <icon src="dot.png"/>
    </icons>
  </icons-owner>
  <named cols="1" rows="3"><img src="rows.png"/>
    <smile id="smile" imgIndex="1"/><wink id="wink"/><far id="far" imgIndex="7"/><top id="top" imgIndex="0"/>
  </named>
  <chat>
    <view>
      <pos x="5" y="6" w="200" h="100"/>
      <colorset player="#FF0000"/>
      <background_colors even=""/>
      <text autourl="true" capitalize="true">hello world</text>
      <icons><icon id=":)" src="dot.png"/></icons>
    </view>
    <smileys cols="1" rows="2"><img src="rows.png"/><s id=":(" imgIndex="1"/></smileys>
    <bare/>
  </chat>
  <rows><background_colors even="#00FF00" odd="#0000FF"/></rows>
  <lines main="First" text="texts/lines.txt"/>
  <bomlines text="/texts/bom.txt"/>
  <notext/>
  <chars><img char="1" src="dot.png"/><img src="dot.png"/><img char="2" src="missing.png"/>
    <img char="1" src="rows.png"/></chars>
  <attrs x="12px" y="abc" z="-3" big="99999999999"/>
  <ints><n v="4"/><m v="9"/><n/><n v="5x"/></ints>
  <fill w="30" h="20" color="#102030"/>
  <scaled><resize w="K" h="K"/></scaled>
</skin>)xml";

class ResLoaderListsTest : public controlloaderfixture::CControlLoaderTest
{
protected:
    void SetUp() override
    {
        CControlLoaderTest::SetUp();
        load(kLayout);
        writePng("dot.png", 8, 6);
        writePng("rows.png", 10, 30);
    }

    CResLoader& loader() { return m_skin->loader(); }

    CRichEvents m_events;
};

} // namespace resloaderliststest

using namespace resloaderliststest;

TEST_F(ResLoaderListsTest, CellItemsAreReadAndReplacedByName)
{
    Vivor::gui::CListItemContext context;
    context.parent = form();
    context.font.setSize(9);
    CTouchedListViewCellDesc desc;
    desc.scaling.heightMode = CScaling::Proportional;
    const std::size_t before = desc.items.size();
    const auto cells = loader().node("/list").children("cell");

    loader().readCellItem(context, desc, cells[0], "");
    const CTouchedListViewItemDesc* price = desc.findItemDesc("price");
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->position, CPosition(3, 4, 50, 10));
    EXPECT_DOUBLE_EQ(price->font.size(), 15.0);
    EXPECT_EQ(price->images.cellWidth(), 8);
    // Without a rule of its own the item has the description's.
    EXPECT_EQ(price->scaling.heightMode, CScaling::Proportional);
    EXPECT_EQ(price->altScaling.heightMode, CScaling::Proportional);
    EXPECT_FALSE(price->capitalize);

    loader().readCellItem(context, desc, cells[1], "");
    const CTouchedListViewItemDesc* title = desc.findItemDesc("title");
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->capitalize);
    EXPECT_DOUBLE_EQ(title->font.size(), 9.0);
    EXPECT_EQ(title->scaling.widthMode, CScaling::Proportional);
    EXPECT_EQ(title->scaling.heightMode, CScaling::Keep);
    EXPECT_EQ(title->altScaling.widthMode, CScaling::Proportional);
    EXPECT_EQ(title->text, CStringUtf8("lobby.title"));
    EXPECT_EQ(desc.items.size(), before + 2);

    // A given name wins over "id" and replaces the earlier item of that name.
    loader().readCellItem(context, desc, cells[2], "price");
    EXPECT_EQ(desc.findItemDesc("price")->position, CPosition(1, 1, 100, 20));
    EXPECT_EQ(desc.items.size(), before + 2);

    // No name and no "id": the load ends.
    EXPECT_THROW(loader().readCellItem(context, desc, cells[2], ""), qal::base::xml::EAttributeNotFound);

    CTouchedListViewHeaderCellDesc header;
    loader().readHeaderCellItem(context, header, cells[0], "text");
    EXPECT_EQ(header.findItemDesc("text")->position, CPosition(3, 4, 50, 10));
}

TEST_F(ResLoaderListsTest, IconListsLeaveOutIconsWhoseImageIsMissing)
{
    NamedImages icons{{"stale", nullptr, ""}};
    loader().loadIconList("/icons-owner", icons);
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(icons[0].id, CStringUtf8("a"));
    EXPECT_EQ(icons[0].tooltip, CStringUtf8("tip.a"));
    EXPECT_EQ(icons[0].image->width(), 8);
    EXPECT_EQ(icons[1].id, CStringUtf8());

    loader().loadIconList("/nothing", icons);
    EXPECT_TRUE(icons.empty());
}

TEST_F(ResLoaderListsTest, NamedImagesAreRowsOfOneMatrix)
{
    NamedImages images;
    loader().readNamedImages(loader().node("/named"), images);
    // "wink" has no index and "far" names a row the matrix lacks.
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[0].id, CStringUtf8("smile"));
    EXPECT_EQ(images[0].image->height(), 10);
    EXPECT_EQ(images[1].id, CStringUtf8("top"));
    EXPECT_TRUE(images[1].tooltip.empty());
}

TEST_F(ResLoaderListsTest, ARichEditTakesItsColoursTextAndImages)
{
    CWidgetRichEdit edit(&m_events);
    edit.setSharedImagesName("smileys");
    loader().loadRichEdit(form(), 31, "/chat/view", 0, &edit, "player", "admin", "system", nullptr);
    ASSERT_TRUE(edit.isWindow());
    EXPECT_EQ(edit.textColors(), (std::vector<std::uint32_t>{0xFF0000FFu, 0xFF000000u, 0xFF000000u}));
    EXPECT_EQ(edit.widget()->geometry(), QRect(5, 6, 200, 100));
    EXPECT_EQ(edit.namedImages().count(":)"), 1u);
    EXPECT_EQ(edit.namedImages().count(":("), 1u);
    CStringUtf8 plain;
    edit.textWithImageNames(plain);
    EXPECT_EQ(plain, CStringUtf8("HELLO WORLD"));

    // A second load appends the colours again; the member form is the same.
    IRichEdit* member = &edit;
    loader().loadRichEditRef(form(), 31, "/chat/view", 0, member, "player", nullptr);
    EXPECT_EQ(edit.textColors().size(), 4u);
}

TEST_F(ResLoaderListsTest, WithoutColourNamesNoColoursAreTouched)
{
    CWidgetRichEdit edit(&m_events);
    edit.addTextColor(0x11u);
    loader().loadRichEdit(form(), 31, "/chat/bare", 0, &edit);
    EXPECT_EQ(edit.textColors(), std::vector<std::uint32_t>{0x11u});
    loader().loadRichEditWithColorNames(form(), 31, "/chat/bare", 0, &edit, {"player"});
    // No colour set: opaque black for every name.
    EXPECT_EQ(edit.textColors(), (std::vector<std::uint32_t>{0x11u, 0xFF000000u}));
}

TEST_F(ResLoaderListsTest, BackgroundColoursAndColourSets)
{
    // An empty "even" is black; a missing "odd" is 0.
    EXPECT_EQ(loader().loadBackgroundColors("/chat/view"), 0xFF000000ull);
    EXPECT_EQ(loader().loadBackgroundColors("/rows"), (0xFFFF0000ull << 32) | 0xFF00FF00ull);
    EXPECT_EQ(loader().loadBackgroundColors("/missing"), 0u);

    std::vector<std::uint32_t> colors;
    loader().loadColorsVariadic("/chat/view", "colorset", true, colors, "player", "admin", nullptr);
    EXPECT_EQ(colors, (std::vector<std::uint32_t>{0xFF0000FFu, 0u}));
    loader().loadColorsVariadic("/missing", "colorset", false, colors, "player", nullptr);
    EXPECT_EQ(colors, std::vector<std::uint32_t>{0xFF000000u});
    loader().loadColorsVariadic("/missing", "colorset", true, colors, "a", "b", nullptr);
    EXPECT_EQ(colors, (std::vector<std::uint32_t>{0u, 0u}));

    Vivor::gui::CInsets insets{1, 1, 1, 1};
    loader().loadOffsets("/missing", insets);
    EXPECT_EQ(insets, Vivor::gui::CInsets());
}

TEST_F(ResLoaderListsTest, TextLinesSkipEmptyMarkedAndBrokenLines)
{
    folder().write("texts/lines.txt", std::string("a\n\nb\r\n\xC3\x28\nc\r\r"));
    folder().write("texts/bom.txt", std::string("\xEF\xBB\xBFtitle\nnext"));
    CStringUtf8 mainText("old");
    EXPECT_EQ(loader().loadTextLines("/lines", mainText), (std::vector<CStringUtf8>{"a", "b", "c"}));
    EXPECT_EQ(mainText, CStringUtf8("First"));
    EXPECT_EQ(loader().loadTextLines("/bomlines", mainText), std::vector<CStringUtf8>{"next"});
    EXPECT_TRUE(mainText.empty());

    EXPECT_THROW(loader().loadTextLines("/notext", mainText), qal::base::xml::EAttributeNotFound);
    folder().write("texts/lines.txt", std::string());
    EXPECT_THROW(loader().loadTextLines("/lines", mainText), qal::base::EOSError);
}

TEST_F(ResLoaderListsTest, CharImagesAttributeMapsAndIntegerLists)
{
    Vivor::gui::CharImages chars{{"x", CImage(1, 1)}};
    EXPECT_TRUE(loader().loadCharImages("/chars", chars));
    ASSERT_EQ(chars.size(), 1u);
    // The later image of the same character wins.
    EXPECT_EQ(chars["1"].height(), 30);
    EXPECT_FALSE(loader().loadCharImages("/missing", chars));
    EXPECT_TRUE(chars.empty());

    Vivor::gui::AttributeMap map{{"old", 1}};
    EXPECT_TRUE(loader().loadAttributeMap("/attrs", map));
    EXPECT_EQ(map, (Vivor::gui::AttributeMap{{"big", 2147483647}, {"x", 12}, {"y", 0}, {"z", -3}}));
    EXPECT_FALSE(loader().loadAttributeMap("/missing", map));
    EXPECT_EQ(map.size(), 4u);

    std::vector<int> ints{99};
    EXPECT_TRUE(loader().loadChildIntList("/ints", "n", "v", ints));
    EXPECT_EQ(ints, (std::vector<int>{4, 5}));
    EXPECT_FALSE(loader().loadChildIntList("/missing", "n", "v", ints));
    EXPECT_EQ(ints, (std::vector<int>{4, 5}));

    CSize size;
    std::uint32_t color = 0;
    EXPECT_TRUE(loader().loadColorFill("/fill", size, color));
    EXPECT_EQ(size, CSize(30, 20));
    EXPECT_EQ(color, 0xFF302010u);
}

TEST_F(ResLoaderListsTest, AScaledImageFollowsTheRuleOnlyWhileTheLoaderScales)
{
    const CStringUtf8 file = folder().path("rows.png");
    CImage image;
    EXPECT_TRUE(loader().loadScaledImage("/scaled", image, file));
    EXPECT_EQ(image.width(), 10);
    loader().setSizes(CSize(100, 100), CSize(200, 150));
    EXPECT_TRUE(loader().loadScaledImage("/scaled", image, file));
    EXPECT_EQ(image.width(), 20);
    EXPECT_EQ(image.height(), 45);
    EXPECT_FALSE(loader().loadScaledImage("/scaled", image, folder().path("missing.png")));
    // A missing element is caught too.
    EXPECT_FALSE(loader().loadScaledImage("/missing", image, file));
    loader().clearSizes();
}
