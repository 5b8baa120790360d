#include "gui/resources/CardSetImage.h"
#include "base/errors/Exception.h"
#include "gui/resources/ImageVariants.h"
#include "gui/resources/ResLoader.h"

#include "gui/SkinTestFolders.h"
#include "gui/resources/ResDataProvider.h"
#include "gui/skinsmanager/TableSkinsManagers.h"
#include "scl/images/Image.h"
#include "scl/images/ImageMatrix.h"
#include "scl/images/ScreenDensity.h"
#include "gui/resources/LoaderFixture.h"

#include <QImage>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace imagesourcestest {
namespace {

using qal::base::CStringUtf8;
using namespace Vivor::gui;
using Vivor::scl::CImage;
using Vivor::scl::CSize;

struct File
{
    const char* name;
    int width;
    int height;
};

// Each file of a case in a colour of its own, so the loaded pixels tell
// which file was chosen.
QRgb colourOf(int index)
{
    return qRgb(20 + index * 23, 200 - index * 17, 60 + index * 11);
}

class ScreenRatio
{
public:
    explicit ScreenRatio(double ratio) { Vivor::scl::overrideScreenPixelRatio(ratio); }
    ~ScreenRatio() { Vivor::scl::overrideScreenPixelRatio(0); }
    ScreenRatio(const ScreenRatio&) = delete;
    ScreenRatio& operator=(const ScreenRatio&) = delete;
};

class ImageSourcesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        loaderfixture::ensureWidgetsApplication();
        clearExistenceCaches();
    }
    void TearDown() override { clearExistenceCaches(); }

    // Writes the files into a fresh skin and answers the name of the one
    // whose pixels the element image got.
    std::string chosenFile(const std::vector<File>& files, const char* layout, const char* element, int scaleMode,
                           bool* scaled = nullptr, CSize* designSize = nullptr)
    {
        m_skin = std::make_unique<skintest::CSkinFolder>();
        std::map<QRgb, std::string> names;
        int index = 0;
        for (const File& file : files) {
            const QRgb colour = colourOf(index++);
            m_skin->writePng((std::string("img/") + file.name).c_str(), file.width, file.height, colour);
            names[colour] = file.name;
        }
        m_provider.setRootPath(m_skin->path());
        clearExistenceCaches();
        m_loader.loadXml(layout);
        m_loader.setScaleMode(scaleMode);
        m_loader.setSizes(CSize(100, 100), CSize(200, 200));
        CImage image;
        bool wasScaled = false;
        CSize size;
        if (!m_loader.loadElementImage(m_loader.node(element), image, wasScaled, size, "", 1, 1))
            return "(none)";
        if (scaled != nullptr)
            *scaled = wasScaled;
        if (designSize != nullptr)
            *designSize = size;
        const auto found = names.find(image.pixmap().toImage().pixel(0, 0));
        return found == names.end() ? "(unknown)" : found->second;
    }

    std::unique_ptr<skintest::CSkinFolder> m_skin;
    CResFSDataProvider m_provider;
    CResLoader m_loader{&m_provider, nullptr};
};

constexpr const char* kScaledLayout =
    R"(<skin><resize w="K" h="K"/><ctl><img src="img/bg.png"/></ctl></skin>)";

TEST(ImageVariantsTest, VariantNamesSplitAtTheLastDot)
{
    struct Row
    {
        const char* path;
        const char* suffix;
        bool withDot;
        const char* name;
    };
    const Row rows[] = {
        {"bg.png", "16x9", true, "bg.16x9.png"},   {"img/bg.png", "@2x", false, "img/bg@2x.png"},
        {"bg", "16x9", true, "bg.16x9"},           {"img.v2/bg", "3", true, "img.3.v2/bg"},
        {"bg.1.png", "@3x", false, "bg.1@3x.png"}, {"", "4x3", true, ".4x3"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(variantFileName(row.path, row.suffix, row.withDot), CStringUtf8(row.name)) << row.path;
    EXPECT_EQ(numberedVariantFileName("bg.png", 3), CStringUtf8("bg.3.png"));
    EXPECT_EQ(numberedVariantFileName("bg.16x9.png", 10), CStringUtf8("bg.16x9.10.png"));

    const char* const suffixes[] = {"4x3", "13x6", "185x9", "2x1", "16x9", "17x10", "5x3", "16x10", "3x2", "4x3", "4x3"};
    for (int mode = 0; mode <= 10; ++mode)
        EXPECT_STREQ(aspectSuffixOfMode(mode), suffixes[mode]) << mode;
    const auto fallbacks = [](int mode) {
        std::vector<std::string> texts;
        for (const char* suffix : aspectFallbackSuffixes(mode))
            texts.emplace_back(suffix);
        return texts;
    };
    using Texts = std::vector<std::string>;
    const Texts sixteenByNine{"16x9"};
    const Texts expected[] = {{}, sixteenByNine, sixteenByNine, sixteenByNine, {"17x10", "16x10"}, sixteenByNine,
                              {}, {"5x3", "16x9"}, {}, {}, {}};
    for (int mode = 0; mode <= 10; ++mode)
        EXPECT_EQ(fallbacks(mode), expected[mode]) << mode;
    EXPECT_TRUE(isAbsoluteSkinPath("/a"));
    EXPECT_TRUE(isAbsoluteSkinPath("\\a"));
    EXPECT_FALSE(isAbsoluteSkinPath("a/"));
    EXPECT_FALSE(isAbsoluteSkinPath(""));
}

TEST_F(ImageSourcesTest, ScaledLayoutsPickTheVariantClosestToTheScaledSize)
{
    // bg.png is 50 x 25 throughout: the rule doubles it to a 100 x 50 target.
    struct Row
    {
        const char* what;
        int scaleMode;
        std::vector<File> files;
        const char* chosen;
        bool scaled;
    };
    const Row rows[] = {
        {"aspect variant", 4, {{"bg.png", 50, 25}, {"bg.16x9.png", 100, 50}}, "bg.16x9.png", true},
        {"numbered up to the target",
         9,
         {{"bg.png", 50, 25}, {"bg.1.png", 60, 30}, {"bg.2.png", 80, 40}, {"bg.3.png", 100, 50}},
         "bg.3.png",
         true},
        {"numbered search stops at the first gap",
         9,
         {{"bg.png", 50, 25}, {"bg.1.png", 60, 30}, {"bg.3.png", 100, 50}},
         "bg.1.png",
         true},
        {"density variant", 9, {{"bg.png", 50, 25}, {"bg@2x.png", 100, 50}}, "bg@2x.png", true},
        {"first fallback of 16:9", 4, {{"bg.png", 50, 25}, {"bg.16x10.png", 70, 35}, {"bg.17x10.png", 60, 30}},
         "bg.17x10.png", true},
        {"second fallback of 16:9", 4, {{"bg.png", 50, 25}, {"bg.16x10.png", 70, 35}}, "bg.16x10.png", true},
        {"5:3 has no fallback", 6, {{"bg.png", 50, 25}, {"bg.16x9.png", 100, 50}, {"bg.1.png", 90, 45}},
         "bg.1.png", true},
        {"without variants the file itself", 8, {{"bg.png", 50, 25}, {"bg.16x9.png", 100, 50}}, "bg.png", false},
        {"a larger numbered variant is passed", 4,
         {{"bg.png", 50, 25}, {"bg.16x9.png", 80, 40}, {"bg.16x9.1.png", 100, 50}, {"bg.16x9.2.png", 100, 50}},
         "bg.16x9.1.png", true},
        {"an oversized aspect variant ends the search", 4,
         {{"bg.png", 50, 25}, {"bg.16x9.png", 120, 60}, {"bg.16x9.1.png", 90, 45}}, "bg.16x9.png", true},
        {"density beats a too large numbered variant", 4,
         {{"bg.png", 50, 25}, {"bg.16x9.png", 50, 25}, {"bg.16x9.1.png", 150, 75}, {"bg.16x9@2x.png", 100, 50}},
         "bg.16x9@2x.png", true},
        {"a density variant further off than the best is passed", 9,
         {{"bg.png", 50, 25}, {"bg.1.png", 95, 45}, {"bg@2x.png", 120, 60}, {"bg.1@2x.png", 100, 50}},
         "bg.1.png", true},
    };
    for (const Row& row : rows) {
        bool scaled = !row.scaled;
        CSize design;
        EXPECT_EQ(chosenFile(row.files, kScaledLayout, "/ctl/img", row.scaleMode, &scaled, &design), row.chosen)
            << row.what;
        EXPECT_EQ(scaled, row.scaled) << row.what;
        EXPECT_EQ(design, CSize(50, 25)) << row.what;
    }
}

TEST_F(ImageSourcesTest, HighDensityScreensLookAtNoDensityVariant)
{
    const std::vector<File> files{{"bg.png", 50, 25}, {"bg.16x9.png", 50, 25}, {"bg.16x9@2x.png", 100, 50}};
    const auto chosenWidth = [&]() {
        chosenFile(files, kScaledLayout, "/ctl/img", 4);
        CImage image;
        bool scaled = false;
        CSize size;
        EXPECT_TRUE(m_loader.loadElementImage(m_loader.node("/ctl/img"), image, scaled, size, "", 1, 1));
        return image.width();
    };
    // Chosen as the 100 x 50 variant itself.
    EXPECT_EQ(chosenWidth(), 100);
    // The 50 x 25 aspect variant is chosen; the image itself then takes the
    // screen's density file at that logical size.
    ScreenRatio ratio(2.0);
    EXPECT_EQ(chosenWidth(), 50);
}

TEST_F(ImageSourcesTest, UnscaledLayoutsAndImagesWithoutRulesLoadTheFileAsNamed)
{
    const std::vector<File> files{{"bg.png", 50, 25}, {"bg.16x9.png", 100, 50}};
    bool scaled = true;
    EXPECT_EQ(chosenFile(files, R"(<skin><ctl><img src="img/bg.png"/></ctl></skin>)", "/ctl/img", 4, &scaled),
              "bg.png");
    EXPECT_FALSE(scaled);
    m_loader.clearSizes();
    CImage image;
    CSize size;
    ASSERT_TRUE(m_loader.loadElementImage(m_loader.node("/ctl/img"), image, scaled, size, "", 1, 1));
    EXPECT_EQ(size, CSize(50, 25));
    EXPECT_FALSE(m_loader.loadElementImage(m_loader.node("/ctl/img"), image, scaled, size, "", 0, 1));
    EXPECT_FALSE(m_loader.loadElementImage(qal::base::xml::CXmlElem(), image, scaled, size, "", 1, 1));
}

TEST_F(ImageSourcesTest, ChosenVariantsEndAtTheScaledDesignSizeUnderApplyToScaled)
{
    chosenFile({{"bg.png", 50, 25}, {"bg.1.png", 90, 45}},
               R"(<skin><resize w="K" h="K" apply-to-scaled="true"/><ctl><img src="img/bg.png"/></ctl></skin>)",
               "/ctl/img", 9);
    CImage image;
    ASSERT_TRUE(m_loader.loadImage("/ctl", image, "img", ""));
    EXPECT_EQ(image.sizeRef(), CSize(100, 50));
}

TEST_F(ImageSourcesTest, ScalingTemplatesGuideTheChoice)
{
    // The template is 20 x 10: the target is 40 x 20, met by its variant 1,
    // which picks the image's variant 1 whatever that one's size.
    const char* layout =
        R"(<skin><resize w="K" h="K" scaling-template="img/tmpl.png"/><ctl><img src="img/bg.png"/></ctl></skin>)";
    EXPECT_EQ(chosenFile({{"bg.png", 60, 60},
                          {"bg.1.png", 120, 120},
                          {"bg.2.png", 130, 130},
                          {"tmpl.png", 20, 10},
                          {"tmpl.1.png", 40, 20},
                          {"tmpl.2.png", 40, 20}},
                         layout, "/ctl/img", 9),
              "bg.1.png");
    // Without the image's own variant the pair is incomplete.
    EXPECT_EQ(chosenFile({{"bg.png", 60, 60}, {"tmpl.png", 20, 10}, {"tmpl.1.png", 40, 20}}, layout, "/ctl/img", 9),
              "bg.png");
    // A template that cannot be read: the image as named.
    EXPECT_EQ(chosenFile({{"bg.png", 60, 60}, {"bg.1.png", 120, 120}}, layout, "/ctl/img", 9), "bg.png");
}

TEST_F(ImageSourcesTest, CardTemplatesUseTheCardBackSkinsSmallCard)
{
    // content/skins_mobile/client/base is the skin; content/cards the cards folder.
    skintest::CSkinFolder content;
    content.writePng("skins_mobile/client/base/img/bg.png", 30, 30, colourOf(0));
    content.writePng("skins_mobile/client/base/img/bg.1.png", 60, 60, colourOf(1));
    content.writePng("skins_mobile/client/base/img/bg.2.png", 90, 90, colourOf(2));
    content.writePng("cards/back/base/minicard.png", 20, 30, colourOf(3));
    content.writePng("cards/back/base/minicard.1.png", 40, 60, colourOf(4));
    content.writePng("cards/back/blue/minicard.png", 10, 15, colourOf(5));
    content.writePng("cards/back/blue/minicard.2.png", 20, 30, colourOf(6));
    content.writeSkin("skins_mobile/card_back/red", "Red");
    content.writeSkin("skins_mobile/card_back/blue", "Blue");
    m_provider.setRootPath(content.path("skins_mobile/client/base"));
    m_loader.loadXml(
        R"(<skin><resize w="K" h="K" scaling-template="minicard.png"/><ctl><img src="img/bg.png"/></ctl></skin>)");
    m_loader.setSizes(CSize(100, 100), CSize(200, 200));
    m_loader.setScaleMode(9);
    EXPECT_EQ(m_loader.cardsFolder(), CStringUtf8("../../../cards"));

    CClientCardBackSkinsManager& cardBacks = getClientCardBackSkinsManager();
    cardBacks.addSkin(0);
    const auto chosenColour = [this]() {
        clearExistenceCaches();
        CImage image;
        bool scaled = false;
        CSize size;
        EXPECT_TRUE(m_loader.loadElementImage(m_loader.node("/ctl/img"), image, scaled, size, "", 1, 1));
        return image.pixmap().toImage().pixel(0, 0);
    };
    // red has no small card of its own: base's 20 x 30 doubles to 40 x 60,
    // its variant 1.
    cardBacks.findSkin(0)->LoadSkinFromPath(content.path("skins_mobile/card_back/red"));
    EXPECT_EQ(chosenColour(), colourOf(1));
    // blue has its own: 10 x 15 doubles to 20 x 30, which no pair of
    // variants meets, so the image is loaded as named.
    cardBacks.findSkin(0)->LoadSkinFromPath(content.path("skins_mobile/card_back/blue"));
    EXPECT_EQ(chosenColour(), colourOf(0));
    cardBacks.removeSkin(0);
}

TEST_F(ImageSourcesTest, PositionsCropAndSizesResizeUnlessTheSourceIsOverridden)
{
    m_skin = std::make_unique<skintest::CSkinFolder>();
    QImage sheet(40, 20, QImage::Format_ARGB32);
    sheet.fill(qRgb(1, 2, 3));
    sheet.setPixel(10, 5, qRgb(200, 100, 50));
    m_skin->makeFolder("img");
    sheet.save(QString::fromUtf8(m_skin->path("img/sheet.png").c_str()), "PNG");
    m_skin->writePng("img/other.png", 7, 7, qRgb(9, 9, 9));
    m_provider.setRootPath(m_skin->path());
    m_loader.loadXml(R"(<skin>
  <cropped><img src="img/sheet.png"><pos x="10" y="5" w="12" h="8"/></img></cropped>
  <sized><img src="img/sheet.png" w="20" h="10"/></sized>
  <fill><img w="30" h="10" color="#FF0000"/></fill>
  <clear><img w="30" h="10"/></clear>
</skin>)");
    CImage image;
    bool scaled = false;
    CSize size;
    ASSERT_TRUE(m_loader.loadElementImage(m_loader.node("/cropped/img"), image, scaled, size, "", 1, 1));
    EXPECT_EQ(image.sizeRef(), CSize(12, 8));
    EXPECT_EQ(size, CSize(12, 8));
    EXPECT_EQ(image.pixmap().toImage().pixel(0, 0), qRgb(200, 100, 50));
    ASSERT_TRUE(m_loader.loadElementImage(m_loader.node("/sized/img"), image, scaled, size, "", 1, 1));
    EXPECT_EQ(image.sizeRef(), CSize(20, 10));
    EXPECT_EQ(size, CSize(20, 10));

    for (const char* element : {"/cropped/img", "/sized/img", "/fill/img"}) {
        ASSERT_TRUE(m_loader.loadElementImage(m_loader.node(element), image, scaled, size, "img/other.png", 1, 1))
            << element;
        EXPECT_EQ(image.sizeRef(), CSize(7, 7)) << element;
        EXPECT_EQ(size, CSize(7, 7)) << element;
    }

    ASSERT_TRUE(m_loader.loadElementImage(m_loader.node("/fill/img"), image, scaled, size, "", 1, 1));
    EXPECT_EQ(image.sizeRef(), CSize(30, 10));
    EXPECT_FALSE(scaled);
    EXPECT_EQ(image.pixmap().toImage().pixel(3, 3), qRgb(255, 0, 0));
    ASSERT_TRUE(m_loader.loadColorFillImage(m_loader.node("/clear/img"), image));
    EXPECT_EQ(qAlpha(image.pixmap().toImage().pixel(3, 3)), 0);
    EXPECT_FALSE(m_loader.loadColorFillImage(m_loader.node("/sized/img"), image));

    // A fill is resized per cell in a scaled layout.
    m_loader.loadXml(R"(<skin><resize w="K" h="K"/><fill><img w="30" h="10" color="#FF0000"/></fill></skin>)");
    m_loader.setSizes(CSize(100, 100), CSize(150, 200));
    ASSERT_TRUE(m_loader.loadElementImage(m_loader.node("/fill/img"), image, scaled, size, "", 3, 1));
    EXPECT_TRUE(scaled);
    EXPECT_EQ(size, CSize(30, 10));
    EXPECT_EQ(image.sizeRef(), CSize(45, 20));
}


TEST_F(ImageSourcesTest, CardSetImagesComeFromTheCurrentCardsSkinsFaceFolder)
{
    skintest::CSkinFolder content;
    content.makeFolder("skins_mobile/client/base");
    content.makeFolder("cards/face/blue");
    content.writeSkin("skins_mobile/cards/red", "Red");
    content.writeSkin("skins_mobile/cards/blue", "Blue");
    m_provider.setRootPath(content.path("skins_mobile/client/base"));
    m_loader.loadXml(R"(<skin>
  <deck>
    <rpath src="sets/"/>
    <cards><set><img src="set.png"/></set><absolute><img src="/all/set.png"/></absolute><bare/><blank><img src=""/></blank></cards>
  </deck>
</skin>)");
    CClientCardsSkinsManager& cards = getClientCardsSkinsManager();
    cards.addSkin(0);
    struct Row
    {
        const char* skin;
        const char* set;
        const char* source;
    };
    const Row rows[] = {
        {"red", "/deck/cards/set", "../../../cards/face/base/sets/set.png"},
        {"blue", "/deck/cards/set", "../../../cards/face/blue/sets/set.png"},
        {"blue", "/deck/cards/absolute", "../../../cards/face/blue/all/set.png"},
        {"blue", "/deck/cards/bare", ""},
        {"blue", "/deck/cards/blank", ""},
    };
    for (const Row& row : rows) {
        clearExistenceCaches();
        cards.findSkin(0)->LoadSkinFromPath(content.path((std::string("skins_mobile/cards/") + row.skin).c_str()));
        EXPECT_EQ(cardSetImageSource(m_loader, "/face/", row.set, "img"), CStringUtf8(row.source)) << row.set;
    }
    EXPECT_THROW(cardSetImageSource(m_loader, "/face/", "/deck/none", "img"), qal::base::xml::EElementNotFound);
    cards.removeSkin(0);
}

} // namespace
} // namespace imagesourcestest
